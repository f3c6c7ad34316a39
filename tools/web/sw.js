// SPDX-License-Identifier: GPL-3.0-or-later
// The page's service worker: it keeps the page's own files in the browser's cache, so that once
// the page has been opened it plays with no network. It stores nothing else: no request to any
// other origin ever reaches it, and nothing about the player is kept. The build fills in the
// lists below (service_worker.py) and names the cache after their contents, so that a new build
// replaces the files of the last one in a single step.
'use strict';

const CACHE = 'brozets-@VERSION@';
// What any game needs, fetched when the worker is installed.
const CORE = @CORE@;
// The basket pictures, one set for each rendering: a device uses one set only, so a set is fetched
// whole the first time one of its pictures is asked for, and never before.
const SETS = @SETS@;
// A teacher's own word lists, beside the page: asked of the server first, so that a changed list
// is seen at the next start, and kept for when there is no network.
const LISTS = 'words/';

const scope = new URL(self.registration.scope);
const relative = (url) => url.href.startsWith(scope.href) ? url.href.slice(scope.href.length) : null;

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(CORE)).then(() => self.skipWaiting()));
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
                await cache.add(path);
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
    const response = await fetch(request);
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

self.addEventListener('fetch', (event) => {
    const request = event.request;
    const url = new URL(request.url);
    if (request.method !== 'GET' || url.origin !== scope.origin)
        return;
    let path = relative(url);
    if (path === null)
        return;
    path = path.replace(/[?#].*$/, '');
    if (request.mode === 'navigate' && (path === '' || path === 'index.html'))
        path = 'index.html';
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
