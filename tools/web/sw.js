// SPDX-License-Identifier: GPL-3.0-or-later
// The page's service worker: it keeps the page's own files in the browser's cache, so that once
// the page has been opened it plays with no network. It stores nothing else: no request to any
// other origin ever reaches it, and nothing about the player is kept. The build fills in the
// lists below (service_worker.py) and names the cache after the program's version and the files'
// contents, so that a new build replaces the files of the last one in a single step.
//
// How a new version reaches the pupils: the page itself (index.html) is asked of the host at
// every start, and kept only for when there is no network. At that start the worker also reads
// the host's sw.js; when it is another build's, the browser installs that worker, which fetches
// every file afresh from the host, takes the page over and tells it so; the page then reloads
// itself once, at a moment when no game is under way. The files are always fetched past the
// browser's HTTP cache, which a host may let keep an old file for a year, and whose dates a host
// may give wrong.
'use strict';

const VERSION = '@VERSION@';
const CACHE = 'brozets-' + VERSION;
// What any game needs, fetched when the worker is installed.
const CORE = @CORE@;
// The basket pictures, one set for each rendering: a device uses one set only, so a set is fetched
// whole the first time one of its pictures is asked for, and never before.
const SETS = @SETS@;
// A teacher's own word lists, beside the page: asked of the server first, so that a changed list
// is seen at the next start, and kept for when there is no network.
const LISTS = 'words/';
const PAGE = 'index.html';
// The page as the build left it, kept on a first visit.
const PAGE_TEXT = @PAGE@;
const WORKER = 'sw.js';

const scope = new URL(self.registration.scope);
const relative = (url) => url.href.startsWith(scope.href) ? url.href.slice(scope.href.length) : null;

// One request to the host for a file at a time, whoever asks for it (the installation, a set of
// pictures, the page): each gets its own copy of the one answer. `reload` goes past the browser's
// HTTP cache, and leaves the answer there.
const fetching = new Map();

function fromHost(path, mode = 'reload') {
    let answer = fetching.get(path);
    if (!answer) {
        answer = fetch(new Request(path, {cache: mode, credentials: 'same-origin'}));
        fetching.set(path, answer);
        const done = () => fetching.delete(path);
        answer.then(done, done);
    }
    return answer.then((response) => response.clone());
}

async function keep(cache, path, mode, address = path) {
    const response = await fromHost(address, mode);
    if (!response.ok)
        throw new Error(`${path}: ${response.status}`);
    await cache.put(path, response);
}

// The page is not downloaded again for the installation of a new build: the last worker has just
// kept the host's page, at this start or this look for an update.
async function keepPage(cache) {
    for (const name of await caches.keys()) {
        const kept = name.startsWith('brozets-') && name !== CACHE && await (await caches.open(name)).match(PAGE);
        if (kept) {
            await cache.put(PAGE, kept);
            return;
        }
    }
    // A first visit: the page the browser has just received from the host is the build's, which
    // this worker carries, so keeping it costs no second download, even where the worker shares
    // no HTTP cache with the page (WebKit in a private session). A page the host serves edited is
    // kept from the next start on, when the page is asked of the host again.
    await cache.put(PAGE, new Response(PAGE_TEXT, {headers: {'Content-Type': 'text/html; charset=utf-8'}}));
}

self.addEventListener('install', (event) => {
    const each = (cache, path) => path === PAGE ? keepPage(cache) : keep(cache, path, 'reload');
    event.waitUntil(caches.open(CACHE)
        .then((cache) => Promise.all(CORE.map((path) => each(cache, path))))
        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name.startsWith('brozets-') && name !== CACHE)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

const setsFetching = new Set();

async function fetchSet(set) {
    if (setsFetching.has(set))
        return;
    setsFetching.add(set);
    try {
        const cache = await caches.open(CACHE);
        for (const path of set) {
            if (!(await cache.match(path)))
                await keep(cache, path);
        }
    } catch (error) {
        // Offline before the set was whole: the next picture asked for tries again.
    }
    setsFetching.delete(set);
}

async function fromCacheFirst(request, path) {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(path);
    if (kept)
        return kept;
    const response = await fromHost(path);
    if (response.ok)
        await cache.put(path, response.clone());
    return response;
}

async function fromServerFirst(request, path) {
    const cache = await caches.open(CACHE);
    try {
        const response = await fetch(request);
        if (response.ok)
            await cache.put(path, response.clone());
        else if (response.status === 404)
            await cache.delete(path);
        return response;
    } catch (error) {
        const kept = await cache.match(path);
        if (kept)
            return kept;
        throw error;
    }
}

// Whether the host has another build: its sw.js, read past the HTTP cache. The browser's own
// check may be told by the host that nothing changed; once the new sw.js is in the HTTP cache, the
// browser finds it there.
async function lookForUpdate() {
    try {
        const response = await fromHost(WORKER);
        if (response.ok && !(await response.text()).includes(`'${VERSION}'`))
            await self.registration.update();
    } catch (error) {
        // No network: the next start looks again.
    }
}

function same(a, b) {
    const x = new Uint8Array(a);
    const y = new Uint8Array(b);
    return x.length === y.length && x.every((byte, i) => byte === y[i]);
}

// The page from the host, at the address it is opened at, kept for when there is no network;
// `changed` when it is not the one kept.
async function pageFromHost(cache, address = './') {
    const response = await fromHost(address);
    // Redirected: a network's login page, not ours.
    if (!response.ok || response.redirected)
        return {response: null, changed: false};
    const kept = await cache.match(PAGE);
    const changed = !kept || !same(await kept.arrayBuffer(), await response.clone().arrayBuffer());
    if (changed)
        await cache.put(PAGE, response.clone());
    return {response, changed};
}

async function thePage(event, address) {
    const cache = await caches.open(CACHE);
    try {
        const {response} = await pageFromHost(cache, address);
        if (response) {
            event.waitUntil(lookForUpdate());
            return response;
        }
    } catch (error) {
        // No network: the page kept.
    }
    return (await cache.match(PAGE)) || fetch(event.request);
}

// A page open for long asks now and then: an edited page is told to reload, another build is
// installed.
async function check(client) {
    try {
        const {changed} = await pageFromHost(await caches.open(CACHE));
        if (changed && client)
            client.postMessage({brozets: 'changed'});
    } catch (error) {
        return;
    }
    await lookForUpdate();
}

self.addEventListener('message', (event) => {
    if (event.data && event.data.brozets === 'check')
        event.waitUntil(check(event.source));
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    const url = new URL(request.url);
    if (request.method !== 'GET' || url.origin !== scope.origin)
        return;
    let path = relative(url);
    if (path === null)
        return;
    path = path.replace(/[?#].*$/, '');
    if (request.mode === 'navigate' && (path === '' || path === PAGE)) {
        event.respondWith(thePage(event, path || './'));
        return;
    }
    if (path.startsWith(LISTS)) {
        event.respondWith(fromServerFirst(request, path));
        return;
    }
    const set = SETS.find((pictures) => pictures.includes(path));
    if (set) {
        event.respondWith(fromCacheFirst(request, path));
        event.waitUntil(fetchSet(set));
        return;
    }
    if (CORE.includes(path))
        event.respondWith(fromCacheFirst(request, path));
});
