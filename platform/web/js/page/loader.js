// The page's loader: the wasm streamed into the module as it asks for it (the page's preload has it
// coming already) and the packs by scene, both counted into the loading pot as their bytes arrive,
// checked against the build's digests, and kept in this build's cache for offline play.
(function(ck) {
'use strict';
// A download that brings no byte for this long is asked again (the wasm sooner: its notice must
// come within 8 s); a pack is asked this many times before it waits to be asked again, the wasm
// before the notice for the parent.
var kStallMs = 4000;
var kWasmStallMs = 2500;
var kPackTries = 3;
var kWasmTries = 2;

var total = SITE.wasmSize + SITE.packs.reduce(function(sum, p) { return sum + p.size; }, 0);
var arrived = 0;
var fill = document.getElementById('potFill');
var bar = document.getElementById('bar');
// The pot's inside runs from y 80 to 180.
function show(bytes) {
    arrived += bytes;
    var part = Math.min(1, arrived / total);
    fill.setAttribute('y', String(180 - 100 * part));
    fill.setAttribute('height', String(100 * part));
    bar.style.width = (100 * part) + '%';
}

// Every file the page fetches goes into this build's cache once it is checked (unless it came from
// there), so the worker never downloads it again; a failure to keep one only costs a download. A
// cached copy found wrong is dropped, so the next try asks the network.
var keeping = [];
var caching = 'serviceWorker' in navigator && !!window.caches;
function keep(url, copy) {
    if (!caching) return;
    keeping.push(
        caches.open(CACHE)
            .then(function(
                cache) { return cache.match(url).then(function(hit) { return hit || cache.put(url, copy); }); })
            .catch(function() {}));
}
function drop(url) {
    if (caching)
        keeping.push(caches.open(CACHE).then(function(cache) { return cache.delete(url); }).catch(function() {}));
}
// Settles once every file kept or dropped so far is (or has failed to be).
ck.kept = function() { return Promise.all(keeping); };

var download = ck.downloader({
    fetch: function(url, options) { return fetch(url, options); },
    subtle: window.crypto && window.crypto.subtle,
    now: function() { return performance.now(); },
    setTimeout: function(job, ms) { return setTimeout(job, ms); },
    clearTimeout: function(timer) { clearTimeout(timer); },
    onBytes: show,
    keep: keep,
    drop: drop,
});
ck.sinceLastBytes = download.sinceLastBytes;

var packs = ck.packQueue({
    packs: SITE.packs,
    fetch: function(p) { return download.whole(p.url, p.size, kStallMs, kPackTries); },
    now: function() { return performance.now(); },
    offline: ck.offline,
    problem: ck.problem,
    gone: function() { ck.deploy.check(); },
    done: function() { bar.hidden = true; },
});
ck.packs = packs;
// Each pack as it lands, on the page's clock (for tests and the benchmark).
window.cookabooLanded = packs.arrivals;

// The wasm, asked again on a stall or a damaged download.
ck.wasm = function(imports) {
    return download.tries(kWasmTries, function() {
        return download.watched(SITE.wasm, SITE.wasmSize, kWasmStallMs, packs.wasmArrived).then(function(response) {
            return WebAssembly.instantiateStreaming(response, imports)
                .catch(function(error) { throw response.ckFailure() || error; });
        });
    });
};

// The network is back: what waited is asked for again at once.
window.addEventListener('online', function() { packs.retry(); });
packs.start();

ck.firstFrame = function() { document.getElementById('loading').hidden = true; };
})(Module.ck);
