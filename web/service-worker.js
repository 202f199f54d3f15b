// Keeps the page playable without the network: every file of the game is kept in the page's
// cache when the worker is installed, and each answer from the server replaces its copy there.
// The network is asked first, so a new build served takes effect at the next load; the cache
// only stands in when the server cannot be reached.

const cacheName = 'tubrix';
const files = ['index.html', 'index.js', 'index.wasm', 'index.data', 'audio-worklet.js', 'favicon.png',
               'manifest.webmanifest', 'icons/tubrix-48.png', 'icons/tubrix-128.png',
               'icons/tubrix-256.png'];

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(cacheName)
                        .then((cache) => cache.addAll(files))
                        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
    event.respondWith((async () => {
        const cache = await caches.open(cacheName);
        try {
            const answer = await fetch(request);
            if (answer.ok) await cache.put(request, answer.clone());
            return answer;
        } catch (offline) {
            // The page's address may carry a query (?autoplay): the file is the same.
            const kept = await cache.match(request, {ignoreSearch: true});
            if (kept) return kept;
            throw offline;
        }
    })());
});
