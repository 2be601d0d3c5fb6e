// The service worker, registered once the game is in and kept: its script (named with this page's
// picture set) is asked for on every visit, never from the HTTP cache, and a new build's worker
// fills its cache from what this page kept. Once no worker is being installed, the sets this
// build's cache keeps whole are noted for an offline start. Whether a new build is out is asked at
// each scene change and whenever the page is hidden, not only when the browser finds time for it.
(function(ck) {
'use strict';
// Scene changes come often: the server is asked at most this often for them.
var kLeastBetweenChecksMs = 15000;
var lastCheckAt = -Infinity;
ck.checkForUpdate = function() {};
if (!('serviceWorker' in navigator)) return;
// The worker says what a parent should know (no room to keep the game offline) through the page.
navigator.serviceWorker.addEventListener('message', function(e) {
    if (e.data && e.data.cookabooWarning) console.warn('cookaboo: ' + e.data.cookabooWarning);
});
function settled(registration) {
    var coming = registration.installing || registration.waiting;
    if (!coming) return registration;
    return new Promise(function(resolve) {
        coming.addEventListener('statechange', function() {
            if (coming.state === 'activated' || coming.state === 'redundant') resolve(settled(registration));
        });
    });
}
ck.registerWorker = function() {
    var script = new URL('sw.js?set=' + ck.density, location.href).href;
    ck.kept()
        .then(function() { return navigator.serviceWorker.getRegistration(); })
        .then(function(registration) {
            var newest = registration && (registration.installing || registration.waiting || registration.active);
            if (!newest || newest.scriptURL !== script || registration.updateViaCache !== 'none')
                return navigator.serviceWorker.register(script, {updateViaCache: 'none'});
            return registration.update().then(function() { return registration; }, function() { return registration; });
        })
        .then(settled)
        .then(function() { return caches.match(SITE.keptMark, {cacheName: CACHE}); })
        .then(function(kept) { return kept ? kept.json() : null; })
        .then(function(sets) {
            if (sets) localStorage.setItem(KEPT_SETS, JSON.stringify({version: SITE.version, sets: sets}));
            window.cookabooOffline = !!sets && sets.indexOf(ck.density) >= 0;
        })
        .catch(function(e) {
            if (navigator.onLine !== false) console.warn('cookaboo: ' + e);
        });
};

// Under software graphics a page drawing every frame can keep the browser from ever running an
// update (measured: never within 6 s at every frame or every second one, at once at every fourth).
// An update not done soon is given room: the game drawn at one frame in kEasedEvery meanwhile.
var kPatientMs = 1000;
var kEasedEvery = 4;
var kLongestEasedMs = 8000;
function easeFramesUntil(done) {
    var plain = window.requestAnimationFrame;
    var easing = false;
    var patience = setTimeout(function() {
        easing = true;
        window.requestAnimationFrame = function(job) {
            var left = kEasedEvery;
            function step(time) { return --left > 0 ? plain.call(window, step) : job(time); }
            return plain.call(window, step);
        };
    }, kPatientMs);
    var longest = new Promise(function(resolve) { setTimeout(resolve, kLongestEasedMs); });
    Promise.race([done, longest]).then(function() {
        clearTimeout(patience);
        if (easing) window.requestAnimationFrame = plain;
    });
}

// Asks the server for the worker's script now, for a new build; `always` for a page going hidden.
ck.checkForUpdate = function(always) {
    var now = performance.now();
    if (!navigator.serviceWorker.controller || (!always && now - lastCheckAt < kLeastBetweenChecksMs)) return;
    lastCheckAt = now;
    var done = navigator.serviceWorker.getRegistration()
                   .then(function(registration) {
                       if (registration) return registration.update();
                   })
                   .catch(function() { /* offline, or the server failing: asked again later */ });
    easeFramesUntil(done);
};
document.addEventListener('visibilitychange', function() {
    if (document.hidden) ck.checkForUpdate(true);
});
})(Module.ck);
