// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows as panels of the page: a title bar holding the caption (and, on the game
// window, a close box) over a client area of the window's client size. Panels shown modally stack
// above the others, which are inert meanwhile; the top one has the keyboard: its Tab chain, its
// keys, and the focus back where it was when a panel above it closes. A window that fills the
// screen asks the browser for the whole screen while it is up.
mergeInto(LibraryManager.library, {
    $Forms__deps: ['$Page'],
    $Forms: {
        panels: {},
        stack: [],
        titleHeight: 0,
        fullscreen: false,

        makePanel: function (id, name, kind) {
            var el = document.createElement('div');
            el.className = kind === 'message' ? 'form message' : 'form';
            el.dataset.name = name;
            el.tabIndex = -1;
            el.hidden = true;
            var title = document.createElement('div');
            title.className = 'title';
            title.style.height = title.style.lineHeight = Forms.titleHeight + 'px';
            var caption = document.createElement('span');
            caption.className = 'caption';
            title.appendChild(caption);
            var client = document.createElement('div');
            client.className = 'client';
            el.appendChild(title);
            el.appendChild(client);
            document.body.appendChild(el);
            var panel = {id: id, el: el, title: title, caption: caption, client: client, kind: kind,
                centred: true, placed: false, dragged: false, maximized: false, focus: null};
            Forms.panels[id] = panel;
            Forms.dragBy(panel);
            return panel;
        },

        dragBy: function (panel) {
            panel.title.addEventListener('pointerdown', function (e) {
                if (panel.maximized || e.button !== 0 || e.target.closest('button'))
                    return;
                e.preventDefault();
                var startX = e.clientX - panel.el.offsetLeft;
                var startY = e.clientY - panel.el.offsetTop;
                panel.title.setPointerCapture(e.pointerId);
                var move = function (m) {
                    var page = Page.viewport();
                    // The title bar stays within reach.
                    var left = Math.min(Math.max(m.clientX - startX, 40 - panel.el.offsetWidth),
                        page.width - 40);
                    var top = Math.min(Math.max(m.clientY - startY, 0), page.height - Forms.titleHeight);
                    panel.el.style.left = Math.round(left) + 'px';
                    panel.el.style.top = Math.round(top) + 'px';
                    panel.dragged = true;
                };
                var end = function () {
                    panel.title.removeEventListener('pointermove', move);
                    panel.title.removeEventListener('pointerup', end);
                    panel.title.removeEventListener('pointercancel', end);
                };
                panel.title.addEventListener('pointermove', move);
                panel.title.addEventListener('pointerup', end);
                panel.title.addEventListener('pointercancel', end);
            });
        },

        top: function () {
            var id = Forms.stack[Forms.stack.length - 1];
            return id === undefined ? null : Forms.panels[id];
        },

        place: function (panel) {
            var page = Page.viewport();
            if (panel.maximized) {
                panel.el.style.left = panel.el.style.top = '0px';
                return;
            }
            if (!panel.centred || panel.dragged)
                return;
            var left = Math.floor((page.width - panel.el.offsetWidth) / 2);
            var top = Math.floor((page.height - panel.el.offsetHeight) / 2);
            panel.el.style.left = Math.max(0, left) + 'px';
            panel.el.style.top = Math.max(0, top) + 'px';
        },

        // A window that fills the page keeps the size it was laid out for while it is up; when the
        // page changes size meanwhile (the full screen left, a tablet turned), it is drawn scaled
        // to fit, rather than with its baskets off the page.
        fitMaximized: function (panel) {
            var page = Page.viewport();
            var width = panel.client.offsetWidth;
            var height = panel.client.offsetHeight + Forms.titleHeight;
            var scale = width && height ? Math.min(page.width / width, page.height / height) : 1;
            if (Math.abs(scale - 1) < 0.002) {
                panel.el.style.transform = '';
                return;
            }
            var left = (page.width - width * scale) / 2;
            var top = (page.height - height * scale) / 2;
            panel.el.style.transformOrigin = '0 0';
            panel.el.style.transform = 'translate(' + left + 'px, ' + top + 'px) scale(' + scale + ')';
        },

        // The stops of the Tab key, in the order the program gives them; a radio group is one
        // stop, its chosen item.
        chain: function (panel) {
            var stops = Array.prototype.slice.call(panel.el.querySelectorAll('[data-tab]'))
                .filter(function (el) { return !el.hidden && !el.closest('[hidden]'); });
            stops.sort(function (a, b) { return Number(a.dataset.tab) - Number(b.dataset.tab); });
            return stops.map(function (el) {
                if (el.tagName !== 'FIELDSET')
                    return el;
                return el.querySelector('input:checked') || el.querySelector('input');
            }).filter(function (el) { return el; });
        },

        focusFirst: function (panel) {
            var stops = Forms.chain(panel);
            (stops.length ? stops[0] : panel.el).focus({preventScroll: true});
        },

        // The panel on top takes the keyboard; every other is inert.
        restack: function () {
            var top = Forms.top();
            Forms.stack.forEach(function (id, index) {
                var panel = Forms.panels[id];
                panel.el.style.zIndex = String(10 + index);
                panel.el.inert = panel !== top;
            });
            document.dispatchEvent(new CustomEvent('brozets-top', {detail: top}));
            if (!top)
                return;
            var focus = top.focus;
            if (focus && top.el.contains(focus) && !focus.closest('[hidden]'))
                focus.focus({preventScroll: true});
            else
                Forms.focusFirst(top);
        },

        open: function (panel) {
            var top = Forms.top();
            if (top && top !== panel)
                top.focus = document.activeElement;
            Forms.stack = Forms.stack.filter(function (id) { return id !== panel.id; });
            Forms.stack.push(panel.id);
            panel.el.hidden = false;
            if (panel.maximized)
                Forms.fitMaximized(panel);
            if (!panel.placed || panel.maximized) {
                Forms.place(panel);
                panel.placed = true;
            }
            Forms.restack();
        },

        close: function (panel) {
            panel.el.hidden = true;
            panel.focus = null;
            Forms.stack = Forms.stack.filter(function (id) { return id !== panel.id; });
            Forms.restack();
        },

        plain: function (e) {
            return !e.ctrlKey && !e.altKey && !e.metaKey;
        },

        // The number of the control an element belongs to, 0 for none.
        controlOf: function (panel, el) {
            for (; el && el !== panel.el; el = el.parentElement) {
                if (el.brozetsControl)
                    return el.brozetsControl;
            }
            return 0;
        },

        onKey: function (e) {
            var top = Forms.top();
            if (!top)
                return;
            if (top.kind === 'message') {
                if (Forms.plain(e) && (e.key === 'Enter' || e.key === 'Escape')) {
                    e.preventDefault();
                    Page.post({kind: Page.Kind.Dismiss, target: top.id});
                } else if (e.key === 'Tab') {
                    e.preventDefault();
                }
                return;
            }
            var stops = Forms.chain(top);
            var shift = (e.shiftKey ? 1 : 0) | (e.altKey ? 2 : 0) | (e.ctrlKey ? 4 : 0);
            var key = {kind: Page.Kind.Key, target: top.id, a: shift, b: Forms.controlOf(top, e.target),
                key: e.key, code: e.code};
            // Where Tab goes the program decides (DialogKey), as on the desktops.
            if (e.key === 'Tab' && Forms.plain(e)) {
                e.preventDefault();
                Page.post(key);
                return;
            }
            var target = e.target;
            if (target.tagName === 'TEXTAREA')
                return;
            if (target.tagName === 'BUTTON' && top.el.contains(target)
                && (e.key === 'Enter' || e.key === ' '))
                return;
            if (target.type === 'radio' && (e.key === ' ' || e.key.indexOf('Arrow') === 0))
                return;
            // A window with no control to take the keys has them all, bar the browser's own.
            var browsers = ['F5', 'F11', 'F12'];
            if (!stops.length && Forms.plain(e) && browsers.indexOf(e.key) < 0)
                e.preventDefault();
            Page.post(key);
        },

        onResize: function () {
            Forms.stack.forEach(function (id) {
                var panel = Forms.panels[id];
                if (panel.maximized)
                    Forms.fitMaximized(panel);
                Forms.place(panel);
            });
        },
    },

    web_forms_init__deps: ['$Forms'],
    web_forms_init: function (titleHeight) {
        Forms.titleHeight = titleHeight;
        document.addEventListener('keydown', Forms.onKey, true);
        window.addEventListener('resize', Forms.onResize);
    },

    web_form_create__deps: ['$Forms'],
    web_form_create: function (id, nameUtf8) {
        Forms.makePanel(id, UTF8ToString(nameUtf8), 'form');
    },

    web_form_destroy__deps: ['$Forms'],
    web_form_destroy: function (id) {
        var panel = Forms.panels[id];
        if (!panel)
            return;
        if (!panel.el.hidden)
            Forms.close(panel);
        panel.el.remove();
        delete Forms.panels[id];
    },

    web_form_caption__deps: ['$Forms'],
    web_form_caption: function (id, textUtf8) {
        Forms.panels[id].caption.textContent = UTF8ToString(textUtf8);
    },

    web_form_colour__deps: ['$Forms'],
    web_form_colour: function (id, cssUtf8) {
        Forms.panels[id].client.style.backgroundColor = UTF8ToString(cssUtf8);
    },

    web_form_client__deps: ['$Forms'],
    web_form_client: function (id, width, height) {
        var panel = Forms.panels[id];
        panel.client.style.width = width + 'px';
        panel.client.style.height = height + 'px';
        if (!panel.el.hidden && panel.maximized)
            Forms.fitMaximized(panel);
        else if (!panel.el.hidden)
            Forms.place(panel);
    },

    web_form_position__deps: ['$Forms'],
    web_form_position: function (id, left, top, centred) {
        var panel = Forms.panels[id];
        panel.centred = !!centred;
        if (!centred) {
            panel.el.style.left = left + 'px';
            panel.el.style.top = top + 'px';
        }
    },

    web_form_show__deps: ['$Forms'],
    web_form_show: function (id, modal, maximized, closeBox) {
        var panel = Forms.panels[id];
        panel.maximized = !!maximized;
        panel.el.classList.toggle('maximized', panel.maximized);
        var box = panel.title.querySelector('button.close');
        if (closeBox && !box) {
            box = document.createElement('button');
            box.className = 'close';
            box.setAttribute('aria-label', 'Fermer');
            box.tabIndex = -1;
            box.addEventListener('mousedown', function (e) { e.preventDefault(); });
            box.addEventListener('click', function () {
                Page.post({kind: Page.Kind.Close, target: id});
            });
            panel.title.appendChild(box);
        } else if (!closeBox && box) {
            box.remove();
        }
        Forms.open(panel);
        if (modal)
            Forms.focusFirst(panel);
        if (!modal)
            document.body.dataset.ready = '1';
    },

    web_form_hide__deps: ['$Forms'],
    web_form_hide: function (id) {
        var panel = Forms.panels[id];
        if (panel && !panel.el.hidden)
            Forms.close(panel);
    },

    // The whole screen for a window that fills it, where the browser allows it; Ready once the
    // page has its new size, or at once when it stays as it is.
    web_form_fullscreen__deps: ['$Forms'],
    web_form_fullscreen: function (request) {
        var done = function () { Page.post({kind: Page.Kind.Ready, target: request}); };
        var root = document.documentElement;
        if (!document.fullscreenEnabled || document.fullscreenElement || !root.requestFullscreen) {
            done();
            return;
        }
        var finished = false;
        var finish = function () {
            if (finished)
                return;
            finished = true;
            window.removeEventListener('resize', finish);
            done();
        };
        setTimeout(finish, 1000);
        root.requestFullscreen({navigationUI: 'hide'}).then(function () {
            Forms.fullscreen = true;
            // Escape is the game's: a long press still leaves the full screen.
            if (navigator.keyboard && navigator.keyboard.lock)
                navigator.keyboard.lock(['Escape']).catch(function () { });
            if (window.innerWidth === screen.width && window.innerHeight === screen.height)
                finish();
            else
                window.addEventListener('resize', finish);
        }, finish);
    },

    web_form_leave_fullscreen__deps: ['$Forms'],
    web_form_leave_fullscreen: function () {
        if (!Forms.fullscreen)
            return;
        Forms.fullscreen = false;
        if (navigator.keyboard && navigator.keyboard.unlock)
            navigator.keyboard.unlock();
        if (document.fullscreenElement)
            document.exitFullscreen().catch(function () { });
    },
});
