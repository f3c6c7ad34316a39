// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the event loop. The program's one C++ loop waits in web_wait_event, the
// single call that suspends it (Asyncify); every handler of the page only queues what happened
// and wakes that wait, so that the C++ code runs on one stack, in order, as on a desktop, and a
// box opened from a tick blocks that tick.
mergeInto(LibraryManager.library, {
    $Page: {
        // Kinds of events, as WebEvent.h numbers them.
        Kind: {Click: 1, Choose: 2, Edit: 3, Key: 4, Close: 5, Tick: 6, Dismiss: 7, Ready: 8},
        queue: [],
        wake: null,
        post: function (event) {
            Page.queue.push(event);
            var wake = Page.wake;
            if (wake) {
                Page.wake = null;
                wake();
            }
        },
        // The first event queued that `wanted` accepts, taken off the queue.
        take: function (wanted) {
            for (var i = 0; i < Page.queue.length; ++i) {
                if (wanted(Page.queue[i]))
                    return Page.queue.splice(i, 1)[0];
            }
            return null;
        },
        // Into WebEvent: kind, target, a, b (32 bits each), then key and code (24 bytes each).
        write: function (event, buffer) {
            HEAP32[(buffer >> 2) + 0] = event.kind;
            HEAP32[(buffer >> 2) + 1] = event.target || 0;
            HEAP32[(buffer >> 2) + 2] = event.a || 0;
            HEAP32[(buffer >> 2) + 3] = event.b || 0;
            stringToUTF8(event.key || '', buffer + 16, 24);
            stringToUTF8(event.code || '', buffer + 40, 24);
        },
        // The narrowest page the windows are shown on as designed; on a narrower one (a tablet
        // held upright) they are laid out for a screen of that width, as high as the page is in
        // proportion, and the whole drawn scaled down to fit, so that what the player sees is
        // what the program judges. 0 until the program says.
        narrowest: 0,
        screenEl: null,
        scale: function () {
            var width = Math.floor(window.innerWidth);
            return Page.narrowest && width > 0 && width < Page.narrowest ? width / Page.narrowest : 1;
        },
        // A whole number of the program's pixels, which are CSS pixels unless the page is scaled.
        viewport: function () {
            var scale = Page.scale();
            return {width: scale < 1 ? Page.narrowest : Math.floor(window.innerWidth),
                height: Math.floor(window.innerHeight / scale)};
        },
        // Where the windows' panels go: the program's screen.
        screen: function () {
            if (!Page.screenEl) {
                Page.screenEl = document.createElement('div');
                Page.screenEl.className = 'screen';
                document.body.appendChild(Page.screenEl);
                Page.fit();
            }
            return Page.screenEl;
        },
        fit: function () {
            var el = Page.screenEl;
            if (!el)
                return;
            var page = Page.viewport();
            var scale = Page.scale();
            el.style.width = page.width + 'px';
            el.style.height = page.height + 'px';
            el.style.transform = scale < 1 ? 'scale(' + scale + ')' : '';
        },
    },

    // The program's screen for a page of `narrowest` pixels and more; its version, shown in a
    // corner of the page for whoever wants to know which version a page runs.
    web_page_init__deps: ['$Page'],
    web_page_init: function (narrowest, versionUtf8) {
        Page.narrowest = narrowest;
        window.addEventListener('resize', Page.fit);
        // Beneath the screen, which comes after it.
        var version = document.createElement('div');
        version.className = 'version';
        version.textContent = UTF8ToString(versionUtf8);
        document.body.appendChild(version);
        Page.screen();
    },

    web_wait_event__deps: ['$Page'],
    web_wait_event: function (buffer, onlyKind, onlyTarget) {
        var wanted = function (event) {
            return !onlyKind || (event.kind === onlyKind && event.target === onlyTarget);
        };
        var ready = Page.take(wanted);
        if (ready) {
            Page.write(ready, buffer);
            return 0;
        }
        return Asyncify.handleSleep(function (wakeUp) {
            var look = function () {
                var event = Page.take(wanted);
                if (!event) {
                    Page.wake = look;
                    return;
                }
                Page.write(event, buffer);
                wakeUp(0);
            };
            look();
        });
    },

    web_page_width__deps: ['$Page'],
    web_page_width: function () {
        return Page.viewport().width;
    },

    web_page_height__deps: ['$Page'],
    web_page_height: function () {
        return Page.viewport().height;
    },
});
