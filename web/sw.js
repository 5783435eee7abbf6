// SPDX-License-Identifier: GPL-3.0-or-later
// The page's service worker: keeps one build's files for use without a
// network. scripts/build-web puts the build's list in front of this file
// (self.globeBuild: every file's size and SHA-256), so a new build is a new
// worker. It installs beside the old one, which keeps serving its own build's
// files until the page asks the new one to take over: the two builds' files
// never mix. Each file is checked against its hash before it is kept, so a
// server caught in the middle of an update cannot leave a mixed copy either.
"use strict";

const build = self.globeBuild;
const cacheName = "animal-globe-" + build.version;
const scope = new URL("./", self.location).href;

function hex(buffer) {
  return [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, "0")).join("");
}

// Fetches one of the build's files past the browser's HTTP cache (or takes the
// response given) and keeps it when its bytes are the ones built.
async function download(cache, name, given) {
  if (!(name in build.hashes)) return;
  const url = new URL(name, scope).href;
  if (await cache.match(url)) return;
  const response = given || await fetch(url, {cache: "no-cache"});
  if (!response.ok) throw new Error(name + ": HTTP " + response.status);
  const body = await response.arrayBuffer();
  const hash = hex(await crypto.subtle.digest("SHA-256", body));
  if (hash !== build.hashes[name]) throw new Error(name + ": not this build's file");
  const headers = {"Content-Type": response.headers.get("Content-Type") || "application/octet-stream"};
  await cache.put(url, new Response(body, {headers}));
}

// The files on their way into the cache, by name: a file is downloaded once
// even when the page asks for it while the worker is keeping it (the page
// asks the worker to keep a later file just before it loads it).
const keeping = new Map();
function keep(cache, name, given) {
  if (keeping.has(name)) return keeping.get(name);
  const kept = download(cache, name, given).finally(() => keeping.delete(name));
  keeping.set(name, kept);
  return kept;
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    // The page and everything it loads before the app starts; each language's
    // recorded names are kept once the page has used them.
    for (const name of build.precache) await keep(cache, name);
    // The first build on this browser takes over at once; a later one waits
    // for the page (which offers "a new version is ready").
    const others = (await caches.keys()).filter((k) => k.startsWith("animal-globe-") && k !== cacheName);
    if (others.length === 0) self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const key of await caches.keys()) {
      if (key.startsWith("animal-globe-") && key !== cacheName) await caches.delete(key);
    }
    await self.clients.claim();
    for (const client of await self.clients.matchAll()) client.postMessage({type: "ready", version: build.version});
  })());
});

self.addEventListener("message", (event) => {
  const data = event.data || {};
  if (data.type === "activate") {
    self.skipWaiting();
  } else if (data.type === "status") {
    if (event.source) event.source.postMessage({type: "ready", version: build.version});
  } else if (data.type === "keep" && Array.isArray(data.files)) {
    event.waitUntil(caches.open(cacheName).then(async (cache) => {
      for (const name of data.files) {
        try {
          await keep(cache, name);
        } catch (e) {
          // Kept the next time the page asks for it.
        }
      }
    }));
  }
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || !request.url.startsWith(scope)) return;
  const url = new URL(request.url);
  let name = url.pathname.slice(new URL(scope).pathname.length);
  // The page itself is opened with its command line in the query string.
  if (request.mode === "navigate" && (name === "" || name === "index.html")) name = "index.html";
  else if (url.search !== "") return;
  // The list of this build's files is the worker's own.
  if (name === "build-info.js") {
    const text = "self.globeBuild = " + JSON.stringify(build) + ";\n";
    event.respondWith(new Response(text, {headers: {"Content-Type": "text/javascript"}}));
    return;
  }
  if (!(name in build.hashes)) return;
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    const url = new URL(name, scope).href;
    const kept = await cache.match(url);
    if (kept) return kept;
    // On its way into the cache: taken from there once it is in.
    if (keeping.has(name)) {
      try {
        await keeping.get(name);
        const now = await cache.match(url);
        if (now) return now;
      } catch (e) {
        // Not kept (a failed download, another build's file): from the network.
      }
    }
    // Not kept yet (a language's names on their first use): from the network,
    // and kept for the next time when it is this build's file.
    const response = await fetch(request);
    if (response.ok) event.waitUntil(keep(cache, name, response.clone()).catch(() => {}));
    return response;
  })());
});
