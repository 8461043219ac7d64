// The page's service worker: it keeps every file of the site in a cache of
// this version of the site, so that after a first visit the page, its
// WebAssembly core and the search's worker all load with no network.
// web/sw.py fills in VERSION and FILES as scripts/package-web builds the site.
const VERSION = "";
const FILES = [];

const PREFIX = "dravosh-paths-";
const CACHE = PREFIX + VERSION;

// A file of the site by its name in the list, as an address in this worker's
// folder, the site's own.
const address = (name) => new URL(name, self.registration.scope).href;

// Every file, from the server itself (not the browser's HTTP cache, which may
// hold an older version); one that does not come leaves the whole version
// out, and the next visit tries again.
self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then(
    (cache) => cache.addAll(FILES.map((name) => new Request(address(name), { cache: "reload" })))));
});

// This version takes over once no page of the old one is open: the old
// versions' caches go, and a page opened before the worker was there (the
// first visit) is served by it from now on.
self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(PREFIX) && name !== CACHE)
        await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The site's own files from the cache first, whatever the address's query
// (?board=...); the folder's own address is index.html. Anything else, and a
// file the cache has lost, from the network.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET")
    return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname))
    return;
  const name = decodeURIComponent(url.pathname.slice(scope.pathname.length)) || "index.html";
  if (!FILES.includes(name))
    return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(address(name));
    if (kept)
      return kept;
    const response = await fetch(request);
    if (response.ok && !url.search)
      await cache.put(address(name), response.clone());
    return response;
  })());
});
