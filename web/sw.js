// Keeps the game's files so that it starts without a network after the first visit. The network
// comes first while there is one, so a new build is never hidden behind an old copy.
const CACHE = '@CACHE_NAME@';
const FILES = ['./', 'index.html', 'crowdslide.js', 'crowdslide.wasm', 'crowdslide.data', 'manifest.webmanifest',
               'icon-32.png', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(fetch(event.request).then((response) => {
    if (response.ok && new URL(event.request.url).origin === self.location.origin) {
      const copy = response.clone();
      caches.open(CACHE).then((cache) => cache.put(event.request, copy));
    }
    return response;
  }).catch(() => caches.match(event.request, {ignoreSearch: true})
    .then((hit) => hit || Promise.reject(new Error('offline and not cached: ' + event.request.url)))));
});
