// The service worker, registered once the game is in and kept: its script (named with this page's
// picture set) is asked for on every visit, never from the HTTP cache, and a new build's worker
// fills its cache from what this page kept. Once no worker is being installed, the sets this
// build's cache keeps whole are noted for an offline start.
(function (ck) {
  'use strict';
  if (!('serviceWorker' in navigator)) return;
  function settled(registration) {
    var coming = registration.installing || registration.waiting;
    if (!coming) return registration;
    return new Promise(function (resolve) {
      coming.addEventListener('statechange', function () {
        if (coming.state === 'activated' || coming.state === 'redundant') resolve(settled(registration));
      });
    });
  }
  ck.registerWorker = function () {
    var script = new URL('sw.js?set=' + ck.density, location.href).href;
    ck.kept().then(function () { return navigator.serviceWorker.getRegistration(); })
      .then(function (registration) {
        var newest = registration && (registration.installing || registration.waiting || registration.active);
        if (!newest || newest.scriptURL !== script || registration.updateViaCache !== 'none')
          return navigator.serviceWorker.register(script, { updateViaCache: 'none' });
        return registration.update().then(function () { return registration; }, function () { return registration; });
      })
      .then(settled)
      .then(function () { return caches.match(SITE.keptMark, { cacheName: CACHE }); })
      .then(function (kept) { return kept ? kept.json() : null; })
      .then(function (sets) {
        if (sets) localStorage.setItem(KEPT_SETS, JSON.stringify({ version: SITE.version, sets: sets }));
        window.cookabooOffline = !!sets && sets.indexOf(ck.density) >= 0;
      })
      .catch(function (e) { if (navigator.onLine !== false) console.warn('cookaboo: ' + e); });
  };
})(Module.ck);
