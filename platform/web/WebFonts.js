// SPDX-License-Identifier: GPL-3.0-or-later
// The designs' fonts as web fonts shipped with the page (fonts/), loaded before any window is
// made, and text measured in them on a canvas, as the desktop measures it in its fonts.
mergeInto(LibraryManager.library, {
    $Fonts: {
        faces: [
            // Family as the program names it, file, weight.
            ['Comic Neue', 'ComicNeue-Regular', 'normal'],
            ['Comic Neue', 'ComicNeue-Bold', 'bold'],
            ['Liberation Sans', 'LiberationSans-Regular', 'normal'],
            ['Liberation Sans', 'LiberationSans-Bold', 'bold'],
        ],
        context: null,
        lineHeights: {},
        css: function (family, size, bold, italic) {
            return (italic ? 'italic ' : '') + (bold ? 'bold ' : '') + size + 'px "' + family + '"';
        },
        measure: function (font, text) {
            if (!Fonts.context)
                Fonts.context = document.createElement('canvas').getContext('2d');
            Fonts.context.font = font;
            return Fonts.context.measureText(text);
        },
    },

    web_fonts_load__deps: ['$Page', '$Fonts'],
    web_fonts_load: function (request) {
        var loads = Fonts.faces.map(function (face) {
            var source = 'url(fonts/' + face[1] + '.woff2) format("woff2")';
            var font = new FontFace(face[0], source, {weight: face[2]});
            document.fonts.add(font);
            return font.load().catch(function () { });
        });
        var done = function () { Page.post({kind: Page.Kind.Ready, target: request}); };
        Promise.all(loads).then(done, done);
    },

    web_text_width__deps: ['$Fonts'],
    web_text_width: function (familyUtf8, size, bold, italic, textUtf8) {
        var font = Fonts.css(UTF8ToString(familyUtf8), size, bold, italic);
        return Math.round(Fonts.measure(font, UTF8ToString(textUtf8)).width);
    },

    // The face's ascent and descent, each rounded up: the height of a line of the label.
    web_line_height__deps: ['$Fonts'],
    web_line_height: function (familyUtf8, size, bold, italic) {
        var font = Fonts.css(UTF8ToString(familyUtf8), size, bold, italic);
        if (!(font in Fonts.lineHeights)) {
            var metrics = Fonts.measure(font, 'Hg');
            var ascent = metrics.fontBoundingBoxAscent;
            var descent = metrics.fontBoundingBoxDescent;
            Fonts.lineHeights[font] = ascent === undefined
                ? Math.ceil(size * 1.15) : Math.ceil(ascent) + Math.ceil(descent);
        }
        return Fonts.lineHeights[font];
    },
});
