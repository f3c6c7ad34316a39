// SPDX-License-Identifier: GPL-3.0-or-later
// What a teacher gives the page: their own lists beside it, and a set-up in its link.
// The lists: words/NAME.txt for each list of the game, fetched once at start into the program's
// in-memory files, where the lists' reader finds them as on a desktop. A static host lists no
// folder, so each name is asked for; a list that is not there, or a page opened from a file,
// leaves the game's own list. Many hosts answer a file they do not have with a page of theirs
// (their index.html, status 200): a page is no list, and counts as no file.
// The set-up: what follows the '#' of the page's address, read where it is, in the browser (a
// fragment is never sent to any server), from a host or from a file alike. A new one given to an
// open page (a teacher pasting another link into the tab) starts the game over with it: the page
// loads again, as it would opened from that link.
mergeInto(LibraryManager.library, {
    $Words: {
        // A page rather than a text: served as HTML, or text that opens as HTML does.
        isPage: function (response, bytes) {
            var type = (response.headers.get('Content-Type') || '').toLowerCase();
            if (/^\s*(text\/html|application\/xhtml\+xml)\b/.test(type))
                return true;
            var start = new TextDecoder('latin1').decode(bytes.subarray(0, 512))
                .replace(/^(\xef\xbb\xbf|\ufeff)/, '').replace(/^\s+/, '').toLowerCase();
            return start.indexOf('<!doctype') === 0 || start.indexOf('<html') === 0;
        },
    },

    // At the page's start: a new fragment given to the open page loads it again, so that the game
    // starts over with the set-up it carries.
    web_words_init: function () {
        window.addEventListener('hashchange', function () { location.reload(); });
    },

    web_words_fetch__deps: ['$Page', '$FS', '$Words'],
    web_words_fetch: function (namesUtf8, folderUtf8, request) {
        var names = UTF8ToString(namesUtf8).split('\n').filter(function (n) { return n; });
        var folder = UTF8ToString(folderUtf8);
        var done = function () { Page.post({kind: Page.Kind.Ready, target: request}); };
        if (location.protocol !== 'http:' && location.protocol !== 'https:') {
            done();
            return;
        }
        var fetchOne = function (name) {
            return fetch('words/' + name + '.txt', {cache: 'no-cache', credentials: 'omit'})
                .then(function (response) {
                    if (!response.ok)
                        return null;
                    return response.arrayBuffer().then(function (buffer) {
                        var bytes = new Uint8Array(buffer);
                        return Words.isPage(response, bytes) ? null : bytes;
                    });
                })
                .then(function (bytes) {
                    if (!bytes)
                        return;
                    try {
                        FS.mkdir(folder);
                    } catch (e) {
                        // Made for an earlier list.
                    }
                    FS.writeFile(folder + '/' + name + '.txt', bytes);
                })
                .catch(function () { });
        };
        Promise.all(names.map(fetchOne)).then(done, done);
    },

    // The fragment as the address carries it, its bytes %HH as the browser wrote them, copied
    // into buffer (size bytes with the terminating zero); its length in UTF-8 bytes.
    web_setup_fragment: function (buffer, size) {
        var fragment = location.hash.replace(/^#/, '');
        if (buffer)
            stringToUTF8(fragment, buffer, size);
        return lengthBytesUTF8(fragment);
    },
});
