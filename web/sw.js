// Keeps every file of the page, so the page installs and works with no network. A new version
// of the page comes with a new cache name (the build writes it into sw-files.js).
'use strict';

importScripts('sw-files.js');

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(DOSU_CACHE).then((cache) => cache.addAll(DOSU_FILES)));
  self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name !== DOSU_CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// Cache first: after the first visit the page makes no request of the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith((async () => {
    const cache = await caches.open(DOSU_CACHE);
    const url = new URL(event.request.url);
    const key = url.pathname.endsWith('/') ? new Request(url.origin + url.pathname + 'index.html') : event.request;
    const hit = await cache.match(key, { ignoreSearch: true });
    return hit || fetch(event.request);
  })());
});
