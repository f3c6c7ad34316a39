// SPDX-License-Identifier: GPL-3.0-or-later
// A label's text: one block a line, each a line height below the one before, drawn by the
// browser in the label's web font, so that it is sharp at every device pixel ratio.
mergeInto(LibraryManager.library, {
    web_label_lines__deps: ['$Controls'],
    web_label_lines: function (id, linesUtf8, lineHeight) {
        var el = Controls.elements[id];
        el.textContent = '';
        UTF8ToString(linesUtf8).split('\n').forEach(function (text) {
            var line = document.createElement('div');
            line.className = 'line';
            line.style.height = line.style.lineHeight = lineHeight + 'px';
            line.textContent = text;
            el.appendChild(line);
        });
    },
});
