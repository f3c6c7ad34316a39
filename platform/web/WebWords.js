// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's own lists beside the page: words/NAME.txt for each list of the game, fetched once
// at start into the program's in-memory files, where the lists' reader finds them as on a desktop.
// A static host lists no folder, so each name is asked for; a list that is not there, or a page
// opened from a file, leaves the game's own list.
mergeInto(LibraryManager.library, {
    web_words_fetch__deps: ['$Page', '$FS'],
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
                    return response.arrayBuffer();
                })
                .then(function (bytes) {
                    if (!bytes)
                        return;
                    try {
                        FS.mkdir(folder);
                    } catch (e) {
                        // Made for an earlier list.
                    }
                    FS.writeFile(folder + '/' + name + '.txt', new Uint8Array(bytes));
                })
                .catch(function () { });
        };
        Promise.all(names.map(fetchOne)).then(done, done);
    },
});
