// SPDX-License-Identifier: GPL-3.0-or-later
// Steering without a keyboard: on a touch screen, once the page has been touched, the window that
// takes the keys itself (the game window) gets three buttons that press the left, down and right
// arrows, held down as a key is. A key pressed on a real keyboard takes them away for good.
mergeInto(LibraryManager.library, {
    $Touch__deps: ['$Page', '$Forms'],
    $Touch: {
        el: null,
        touched: false,
        keyboard: false,
        keys: {left: 'ArrowLeft', down: 'ArrowDown', right: 'ArrowRight'},
        wanted: function () {
            var top = Forms.top();
            return Touch.touched && !Touch.keyboard && top && top.kind === 'form'
                && top.maximized && !Forms.chain(top).length;
        },
        update: function () {
            if (!Touch.wanted()) {
                if (Touch.el)
                    Touch.el.hidden = true;
                return;
            }
            if (!Touch.el)
                Touch.make();
            Touch.el.hidden = false;
        },
        press: function (key) {
            var top = Forms.top();
            if (top && top.kind === 'form')
                Page.post({kind: Page.Kind.Key, target: top.id, a: 0, key: key, code: key});
        },
        make: function () {
            var el = document.createElement('div');
            el.className = 'touch';
            el.hidden = true;
            ['left', 'down', 'right'].forEach(function (name) {
                var button = document.createElement('button');
                button.type = 'button';
                button.tabIndex = -1;
                button.dataset.key = name;
                button.setAttribute('aria-label', {left: 'Gauche', down: 'Bas', right: 'Droite'}[name]);
                var repeat = null;
                var stop = function () {
                    clearTimeout(repeat);
                    clearInterval(repeat);
                    repeat = null;
                };
                button.addEventListener('pointerdown', function (e) {
                    e.preventDefault();
                    stop();
                    Touch.press(Touch.keys[name]);
                    // As a held key repeats.
                    repeat = setTimeout(function () {
                        repeat = setInterval(function () { Touch.press(Touch.keys[name]); }, 50);
                    }, 400);
                });
                ['pointerup', 'pointercancel', 'pointerleave'].forEach(function (type) {
                    button.addEventListener(type, stop);
                });
                button.addEventListener('contextmenu', function (e) { e.preventDefault(); });
                el.appendChild(button);
            });
            document.body.appendChild(el);
            Touch.el = el;
        },
    },

    web_touch_init__deps: ['$Touch'],
    web_touch_init: function () {
        document.addEventListener('pointerdown', function (e) {
            if (e.pointerType === 'touch' && !Touch.touched) {
                Touch.touched = true;
                Touch.update();
            }
        }, true);
        document.addEventListener('touchstart', function () {
            if (!Touch.touched) {
                Touch.touched = true;
                Touch.update();
            }
        }, {capture: true, passive: true});
        document.addEventListener('keydown', function (e) {
            if (e.isTrusted && !Touch.keyboard) {
                Touch.keyboard = true;
                Touch.update();
            }
        }, true);
        document.addEventListener('brozets-top', Touch.update);
    },
});
