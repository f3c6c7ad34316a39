// SPDX-License-Identifier: GPL-3.0-or-later
// Hands the page to its service worker (sw.js), which keeps the page's own files so that, once
// opened, it plays with no network. Only a page served over http(s) can have one: the single file
// opened from a disk needs none.
'use strict';
if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol))
    navigator.serviceWorker.register('sw.js').catch(() => { });
