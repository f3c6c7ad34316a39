// SPDX-License-Identifier: GPL-3.0-or-later
// The message box: a modal panel centred in the page, titled with the application's title, its
// text (lines wrapped at the width the program gives, half the page's) over a single "OK" button, which Enter and Escape
// press too. Closing it is queued for the program, which waits for it.
mergeInto(LibraryManager.library, {
    web_message_show__deps: ['$Forms', '$Page'],
    web_message_show: function (id, titleUtf8, textUtf8, wrapWidth) {
        var panel = Forms.makePanel(id, 'message', 'message');
        panel.caption.textContent = UTF8ToString(titleUtf8);
        var text = document.createElement('div');
        text.className = 'text';
        text.textContent = UTF8ToString(textUtf8);
        text.style.maxWidth = wrapWidth + 'px';
        var row = document.createElement('div');
        row.className = 'buttons';
        var ok = document.createElement('button');
        ok.type = 'button';
        ok.textContent = 'OK';
        ok.dataset.tab = '0';
        ok.addEventListener('click', function () { Page.post({kind: Page.Kind.Dismiss, target: id}); });
        row.appendChild(ok);
        panel.client.appendChild(text);
        panel.client.appendChild(row);
        Forms.open(panel);
        ok.focus({preventScroll: true});
    },

    web_message_close__deps: ['$Forms'],
    web_message_close: function (id) {
        var panel = Forms.panels[id];
        if (!panel)
            return;
        Forms.close(panel);
        panel.el.remove();
        delete Forms.panels[id];
    },
});
