// SPDX-License-Identifier: GPL-3.0-or-later
// The timers' ticks: one timeout a timer, aimed by the program at the next step of its grid.
// A tick carries the arming it belongs to, so one queued before the timer was stopped or set
// again is known as stale.
mergeInto(LibraryManager.library, {
    $Timers: {},

    web_timer_arm__deps: ['$Page', '$Timers'],
    web_timer_arm: function (id, arming, delay) {
        clearTimeout(Timers[id]);
        Timers[id] = setTimeout(function () {
            delete Timers[id];
            Page.post({kind: Page.Kind.Tick, target: id, a: arming});
        }, delay);
    },

    web_timer_stop__deps: ['$Timers'],
    web_timer_stop: function (id) {
        clearTimeout(Timers[id]);
        delete Timers[id];
    },
});
