// SPDX-License-Identifier: GPL-3.0-or-later
// The contract's page side: what the cases ask of the player, queued for contract_page.py
// (window.contractActions), the page's panels read as the player sees them, found by their
// title, and the outcomes (window.contractResults).
mergeInto(LibraryManager.library, {
    $Contract: {
        panel: function (titleUtf8) {
            var wanted = UTF8ToString(titleUtf8);
            var panels = document.querySelectorAll('.form');
            for (var i = 0; i < panels.length; ++i) {
                var caption = panels[i].querySelector('.title .caption');
                if (caption && caption.textContent === wanted && !panels[i].hidden)
                    return panels[i];
            }
            return null;
        },
        shown: function (element) {
            return !!element && !element.hidden && element.getBoundingClientRect().width > 0;
        },
    },

    contract_ask: function (kindUtf8, whatUtf8) {
        window.contractActions = window.contractActions || [];
        window.contractActions.push({kind: UTF8ToString(kindUtf8), what: UTF8ToString(whatUtf8)});
    },

    contract_box_shown__deps: ['$Contract'],
    contract_box_shown: function () {
        return Contract.shown(document.querySelector('.form.message')) ? 1 : 0;
    },

    contract_panel_shown__deps: ['$Contract'],
    contract_panel_shown: function (titleUtf8) {
        return Contract.shown(Contract.panel(titleUtf8)) ? 1 : 0;
    },

    // The client area's width (0) and height (1), and the first (2) and last (3) columns of the
    // label's text from the label's left edge, in CSS pixels as the page lays them out; -1 when
    // not found.
    contract_measure__deps: ['$Contract'],
    contract_measure: function (titleUtf8, captionUtf8, what) {
        var panel = Contract.panel(titleUtf8);
        var client = panel && panel.querySelector('.client');
        if (!client)
            return -1;
        var box = client.getBoundingClientRect();
        if (what === 0)
            return Math.round(box.width);
        if (what === 1)
            return Math.round(box.height);
        var text = UTF8ToString(captionUtf8);
        var elements = client.querySelectorAll('[data-name]');
        for (var i = 0; i < elements.length; ++i) {
            if (elements[i].innerText !== text)
                continue;
            var range = document.createRange();
            range.selectNodeContents(elements[i]);
            var ink = range.getBoundingClientRect();
            var left = elements[i].getBoundingClientRect().left;
            return what === 2 ? Math.round(ink.left - left) : Math.round(ink.right - left) - 1;
        }
        return -1;
    },

    // Whether the panel on top has the keyboard.
    contract_top_has_keyboard: function () {
        var panels = Array.prototype.slice.call(document.querySelectorAll('.form')).filter(
            function (panel) { return !panel.hidden && panel.getBoundingClientRect().width > 0; });
        if (!panels.length)
            return 0;
        panels.sort(function (a, b) { return (Number(a.style.zIndex) || 0) - (Number(b.style.zIndex) || 0); });
        return panels[panels.length - 1].contains(document.activeElement) ? 1 : 0;
    },

    contract_report: function (nameUtf8, skippedUtf8, failuresUtf8) {
        window.contractResults = window.contractResults || [];
        var failures = UTF8ToString(failuresUtf8);
        window.contractResults.push({name: UTF8ToString(nameUtf8), skipped: UTF8ToString(skippedUtf8),
            failures: failures ? failures.split('\n') : []});
    },

    contract_done: function () {
        document.body.dataset.contract = 'done';
    },
});
