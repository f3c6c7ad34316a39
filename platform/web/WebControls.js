// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of a window as the page's own elements, placed absolutely in its client area:
// pictures as images, buttons, the radio group as a fieldset of radio inputs, the memo as a text
// area, and what every control shares (place, visibility, font, colour, cursor, tab order). The
// player's clicks, choices and typing are queued for the program.
mergeInto(LibraryManager.library, {
    $Controls__deps: ['$Page', '$Forms'],
    $Controls: {
        elements: {},
        pictures: {},
        // A picture drawn from its rendering at twice the size on screens of 1.5 device pixels to
        // the pixel and above, fetched only there; the picture itself elsewhere, or when that
        // rendering is missing or not twice the size.
        showPicture: function (el) {
            var picture = el.picture;
            if (!picture) {
                el.removeAttribute('src');
                return;
            }
            var sharp = picture.twice && window.devicePixelRatio >= 1.5;
            var wanted = sharp ? picture.twice : picture.url;
            if (el.getAttribute('src') === wanted)
                return;
            el.onload = el.onerror = null;
            if (sharp) {
                el.onerror = function () {
                    picture.twice = null;
                    Controls.showPicture(el);
                };
                el.onload = function () {
                    if (el.naturalWidth !== 2 * picture.width || el.naturalHeight !== 2 * picture.height) {
                        picture.twice = null;
                        Controls.showPicture(el);
                    }
                };
            }
            el.src = wanted;
        },
        watchRatio: function () {
            var query = matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)');
            var changed = function () {
                query.removeEventListener('change', changed);
                Object.keys(Controls.elements).forEach(function (id) {
                    var el = Controls.elements[id];
                    if (el.tagName === 'IMG')
                        Controls.showPicture(el);
                });
                Controls.watchRatio();
            };
            query.addEventListener('change', changed);
        },
    },

    // The falling word moves a pixel down at each tick, 64 times a second. Each move written to
    // its style has the browser restyle and lay out the page, build its display list and send it
    // to the compositor again (in Firefox, a tenth of a core for the content process alone). So a
    // control that has taken the same step at a steady pace for a while glides instead: its style
    // stays, and an animation of its transform, which the compositor runs with no layout, carries
    // it on at the pace its moves came at. A move that lands within a pixel of the glide leaves it
    // be; any other change, or no move for two steps, ends it at the program's own place.
    $Glides: {
        // The steps in a row, at most this long apart each, that start a glide.
        after: 16,
        gap: 3,
        // How far one animation could carry the control: far past any window.
        reach: 4096,

        // The move from was to the new place: true while the control glides on and this move
        // leaves its style as it is.
        follow: function (el, was, left, top, width, height) {
            var now = performance.now();
            var dy = top - was.top;
            var step = !el.hidden && dy !== 0 && left === was.left && width === was.width && height === was.height;
            var glide = el.glide;
            if (glide) {
                var shown = glide.top + glide.pace * (now - glide.start);
                if (step && dy === glide.dy && Math.abs(top - shown) <= 1) {
                    Glides.watch(el);
                    return true;
                }
                Glides.stop(el);
            }
            var run = el.run;
            if (!step) {
                el.run = null;
            } else if (!run || run.dy !== dy || now - run.last > Glides.gap * (run.last - run.since) / run.steps) {
                el.run = {dy: dy, steps: 0, since: now, last: now};
            } else {
                run.steps++;
                run.last = now;
                if (run.steps >= Glides.after)
                    Glides.start(el, top, dy, dy * run.steps / (now - run.since), now);
            }
            return false;
        },

        // From top, where its style has it, on at pace pixels a millisecond from the time now
        // (where the browser animates elements at all).
        start: function (el, top, dy, pace, now) {
            if (typeof el.animate !== 'function')
                return;
            var duration = Glides.reach / Math.abs(pace);
            var animation = el.animate([{transform: 'translateY(0)'},
                                        {transform: 'translateY(' + pace * duration + 'px)'}],
                                       {duration: duration, fill: 'forwards'});
            animation.startTime = now;
            el.glide = {top: top, dy: dy, pace: pace, start: now, animation: animation, watchdog: 0};
            Glides.watch(el);
        },

        // Ends the glide unless the next step comes within two.
        watch: function (el) {
            var glide = el.glide;
            clearTimeout(glide.watchdog);
            glide.watchdog = setTimeout(function () {
                Glides.stop(el);
            }, 2 * Math.abs(glide.dy / glide.pace));
        },

        // The glide over, the control set where the program has it; the steps counted again.
        stop: function (el) {
            el.run = null;
            var glide = el.glide;
            if (!glide)
                return;
            el.glide = null;
            clearTimeout(glide.watchdog);
            glide.animation.cancel();
            if (el.place)
                el.style.top = el.place.top + 'px';
        },
    },

    web_controls_init__deps: ['$Controls'],
    web_controls_init: function () {
        Controls.watchRatio();
    },

    web_control_create__deps: ['$Controls'],
    web_control_create: function (id, formId, kindUtf8, nameUtf8) {
        var kind = UTF8ToString(kindUtf8);
        var tag = {label: 'div', image: 'img', button: 'button', radiogroup: 'fieldset', memo: 'textarea'};
        var el = document.createElement(tag[kind]);
        el.className = kind;
        el.dataset.name = UTF8ToString(nameUtf8);
        el.brozetsControl = id;
        if (kind === 'image') {
            el.alt = '';
            el.draggable = false;
        } else if (kind === 'button') {
            el.type = 'button';
            el.addEventListener('click', function () { Page.post({kind: Page.Kind.Click, target: id}); });
        } else if (kind === 'label') {
            el.addEventListener('click', function () { Page.post({kind: Page.Kind.Click, target: id}); });
        } else if (kind === 'radiogroup') {
            el.appendChild(document.createElement('legend'));
            var rows = document.createElement('div');
            rows.className = 'items';
            el.appendChild(rows);
        } else if (kind === 'memo') {
            el.spellcheck = false;
            el.addEventListener('input', function () { Page.post({kind: Page.Kind.Edit, target: id}); });
        }
        Forms.panels[formId].client.appendChild(el);
        Controls.elements[id] = el;
    },

    web_control_destroy__deps: ['$Controls', '$Glides'],
    web_control_destroy: function (id) {
        var el = Controls.elements[id];
        if (!el)
            return;
        Glides.stop(el);
        if (el.picture)
            URL.revokeObjectURL(el.picture.url);
        el.remove();
        delete Controls.elements[id];
    },

    web_element_name__deps: ['$Controls', '$Forms'],
    web_element_name: function (id, nameUtf8) {
        var el = Controls.elements[id] || (Forms.panels[id] && Forms.panels[id].el);
        if (el)
            el.dataset.name = UTF8ToString(nameUtf8);
    },

    // Only what changed is written. A control moved twice in a row while shown, its size kept
    // (the falling word, at each tick), is drawn on a layer of its own from then on: its moves
    // are then the compositor's, and nothing it passes over is drawn again. Its place as the
    // program has it is kept in its data-left and data-top, which no style reads.
    web_control_place__deps: ['$Controls', '$Glides'],
    web_control_place: function (id, left, top, width, height) {
        var el = Controls.elements[id];
        var was = el.place || {};
        var style = el.style;
        var moved = was.left !== left || was.top !== top;
        var kept = was.width === width && was.height === height;
        if (moved || !kept)
            el.moves = moved && kept && !el.hidden ? (el.moves || 0) + 1 : 0;
        if (el.moves === 2)
            style.willChange = 'transform';
        var gliding = Glides.follow(el, was, left, top, width, height);
        if (was.left !== left) {
            style.left = left + 'px';
            el.dataset.left = String(left);
        }
        if (was.top !== top) {
            if (!gliding)
                style.top = top + 'px';
            el.dataset.top = String(top);
        }
        if (was.width !== width)
            style.width = Math.max(0, width) + 'px';
        if (was.height !== height)
            style.height = Math.max(0, height) + 'px';
        el.place = {left: left, top: top, width: width, height: height};
    },

    web_control_show__deps: ['$Controls', '$Glides'],
    web_control_show: function (id, visible) {
        var el = Controls.elements[id];
        if (el.hidden !== !visible)
            Glides.stop(el);
        el.hidden = !visible;
    },

    web_control_font__deps: ['$Controls'],
    web_control_font: function (id, familyUtf8, size, bold, italic, underline, colourUtf8) {
        var style = Controls.elements[id].style;
        style.fontFamily = '"' + UTF8ToString(familyUtf8) + '"';
        style.fontSize = size + 'px';
        style.fontWeight = bold ? 'bold' : 'normal';
        style.fontStyle = italic ? 'italic' : 'normal';
        style.textDecoration = underline ? 'underline' : 'none';
        style.color = UTF8ToString(colourUtf8);
    },

    web_control_background__deps: ['$Controls'],
    web_control_background: function (id, colourUtf8) {
        Controls.elements[id].style.backgroundColor = UTF8ToString(colourUtf8) || 'transparent';
    },

    web_control_hand__deps: ['$Controls'],
    web_control_hand: function (id, hand) {
        Controls.elements[id].style.cursor = hand ? 'pointer' : '';
    },

    // The control's place among its window's Tab stops, as the program orders them; -1: none.
    web_control_tab__deps: ['$Controls'],
    web_control_tab: function (id, position) {
        var el = Controls.elements[id];
        if (position < 0)
            delete el.dataset.tab;
        else
            el.dataset.tab = String(position);
    },

    // The keyboard to the control: to a radio group's chosen item, or its first.
    web_control_focus__deps: ['$Controls'],
    web_control_focus: function (id) {
        var el = Controls.elements[id];
        if (el && el.tagName === 'FIELDSET')
            el = el.querySelector('input:checked') || el.querySelector('input');
        if (el)
            el.focus();
    },

    web_button_caption__deps: ['$Controls'],
    web_button_caption: function (id, textUtf8) {
        Controls.elements[id].textContent = UTF8ToString(textUtf8);
    },

    web_image_picture__deps: ['$Controls'],
    web_image_picture: function (id, bytes, length, width, height, twiceUtf8) {
        var el = Controls.elements[id];
        if (el.picture)
            URL.revokeObjectURL(el.picture.url);
        el.picture = null;
        if (length > 0) {
            var blob = new Blob([HEAPU8.slice(bytes, bytes + length)], {type: 'image/jpeg'});
            var twice = UTF8ToString(twiceUtf8);
            el.picture = {url: URL.createObjectURL(blob), twice: twice || null, width: width, height: height};
        }
        Controls.showPicture(el);
    },

    web_radio_caption__deps: ['$Controls'],
    web_radio_caption: function (id, textUtf8) {
        Controls.elements[id].querySelector('legend').textContent = UTF8ToString(textUtf8);
    },

    web_radio_items__deps: ['$Controls'],
    web_radio_items: function (id, itemsUtf8) {
        var el = Controls.elements[id];
        var rows = el.querySelector('.items');
        rows.textContent = '';
        var items = UTF8ToString(itemsUtf8);
        (items ? items.split('\n') : []).forEach(function (text, index) {
            var label = document.createElement('label');
            var input = document.createElement('input');
            input.type = 'radio';
            input.name = 'radio-' + id;
            input.value = String(index);
            input.addEventListener('change', function () {
                if (input.checked)
                    Page.post({kind: Page.Kind.Choose, target: id, a: index});
            });
            label.appendChild(input);
            label.appendChild(document.createTextNode(text));
            rows.appendChild(label);
        });
        rows.style.gridTemplateRows = 'repeat(' + Math.max(1, rows.children.length) + ', 1fr)';
    },

    web_radio_index__deps: ['$Controls'],
    web_radio_index: function (id, index) {
        var inputs = Controls.elements[id].querySelectorAll('input');
        inputs.forEach(function (input, i) { input.checked = i === index; });
    },

    web_memo_text__deps: ['$Controls'],
    web_memo_text: function (id, textUtf8) {
        var el = Controls.elements[id];
        el.value = UTF8ToString(textUtf8);
        // The caret at the start of the new text, as a desktop's text box puts it.
        el.setSelectionRange(0, 0);
        el.scrollTop = 0;
    },

    web_memo_style__deps: ['$Controls'],
    web_memo_style: function (id, wrap, scrollBars) {
        var el = Controls.elements[id];
        el.wrap = wrap ? 'soft' : 'off';
        el.style.overflow = scrollBars ? 'auto' : 'hidden';
    },

    // What the player typed, for the program to copy; it frees it.
    web_memo_typed__deps: ['$Controls', 'malloc'],
    web_memo_typed: function (id) {
        var text = Controls.elements[id].value;
        var length = lengthBytesUTF8(text) + 1;
        var buffer = _malloc(length);
        stringToUTF8(text, buffer, length);
        return buffer;
    },
});
