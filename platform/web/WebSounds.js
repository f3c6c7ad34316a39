// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's two theme sounds, played by WebAudio. A browser lets a page play sound only once
// the player has pressed a key or touched it: the first such press unlocks the sound and fetches
// the two files; a beep before that is silent, as on a desktop without a sound device. Between
// beeps the sound is suspended: a running context makes the browser mix silence all the time.
// A browser with no sound device never starts it, and some (Firefox) keep trying meanwhile, a
// thread of theirs busy all the game: a context that has not started within a few seconds is
// let go, and the beeps are silent, as on a desktop without a sound device.
mergeInto(LibraryManager.library, {
    $Sounds: {
        names: ['dialog-information', 'dialog-error'],
        context: null,
        buffers: {},
        playing: 0,
        startLimit: 5000,
        given: false,
        unlock: function () {
            if (Sounds.context || Sounds.given)
                return;
            var Context = window.AudioContext || window.webkitAudioContext;
            if (!Context)
                return;
            var context = Sounds.context = new Context();
            var started = false;
            // Started once in the player's gesture, so that it may start again later without one.
            context.resume().then(function () {
                started = true;
                Sounds.rest();
            }, function () { });
            setTimeout(function () {
                if (started || context.state === 'running' || Sounds.context !== context)
                    return;
                Sounds.given = true;
                Sounds.context = null;
                Sounds.buffers = {};
                context.close().catch(function () { });
            }, Sounds.startLimit);
            Sounds.names.forEach(function (name) {
                fetch('sounds/' + name + '.mp3', {credentials: 'omit'})
                    .then(function (response) { return response.ok ? response.arrayBuffer() : null; })
                    .then(function (bytes) {
                        return bytes && new Promise(function (resolve, reject) {
                            context.decodeAudioData(bytes, resolve, reject);
                        });
                    })
                    .then(function (buffer) {
                        if (buffer && Sounds.context === context)
                            Sounds.buffers[name] = buffer;
                    })
                    .catch(function () { });
            });
        },
        // Suspended while no beep plays.
        rest: function () {
            if (Sounds.context && Sounds.playing === 0 && Sounds.context.state === 'running')
                Sounds.context.suspend().catch(function () { });
        },
    },

    web_sounds_init__deps: ['$Sounds'],
    web_sounds_init: function () {
        // Some browsers count only the end of a touch as the player's gesture.
        ['keydown', 'pointerdown', 'touchstart', 'touchend'].forEach(function (type) {
            document.addEventListener(type, Sounds.unlock, {capture: true, passive: true});
        });
    },

    web_sound_play__deps: ['$Sounds'],
    web_sound_play: function (nameUtf8) {
        var buffer = Sounds.buffers[UTF8ToString(nameUtf8)];
        if (!Sounds.context || !buffer)
            return;
        // Even while it reads running: a suspension asked for may still be under way.
        Sounds.context.resume().catch(function () { });
        var source = Sounds.context.createBufferSource();
        source.buffer = buffer;
        source.connect(Sounds.context.destination);
        ++Sounds.playing;
        source.onended = function () {
            --Sounds.playing;
            Sounds.rest();
        };
        source.start();
    },
});
