// Browsers start sound, and open tabs, only from a touch, click or key press: the jobs waiting for
// one, links out of the game, and the full screen a touch screen asks for.
(function(ck) {
'use strict';
// Runs `job` once the page's elements are all there: at once if they already are.
ck.whenParsed = function(job) {
    if (document.readyState === 'loading')
        document.addEventListener('DOMContentLoaded', job);
    else
        job();
};

// Browsers start sound, and open tabs, only from a touch, click or key press. Each
// waiting job runs at the first such gesture.
ck.gestureJobs = [];
ck.onGesture = function(job) { ck.gestureJobs.push(job); };
(function() {
function runJobs() {
    var jobs = ck.gestureJobs;
    ck.gestureJobs = [];
    jobs.forEach(function(job) { job(); });
}
// Chromium counts the end of a touch as the gesture, not its start; both are listened to.
['touchstart', 'touchend', 'pointerdown', 'pointerup', 'mousedown', 'click', 'keydown', 'keyup'].forEach(function(
    type) { window.addEventListener(type, runJobs, true); });
})();

// A link passed by the grown-up gate opens in a new tab (at once from the gate's press,
// else at the next gesture the browser allows it).
ck.openUrl = function(url) {
    var open = function() { window.open(url, '_blank', 'noopener'); };
    if (navigator.userActivation && navigator.userActivation.isActive)
        open();
    else
        ck.onGesture(open);
};

// On a touch screen the first gesture asks for the whole screen, then for the landscape
// lock (browsers allow the lock only in full screen); either may be refused, and the game goes on.
(function() {
var asked = false;
function ask() {
    if (asked || !(navigator.userActivation && navigator.userActivation.isActive)) return;
    asked = true;
    var page = document.documentElement;
    if (!page.requestFullscreen || document.fullscreenElement) return;
    page.requestFullscreen({navigationUI: 'hide'})
        .then(function() {
            if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
        })
        .catch(function() { /* refused: the turn picture still asks for landscape */ });
}
if (window.matchMedia && window.matchMedia('(pointer: coarse)').matches) {
    ['touchend', 'pointerup', 'click'].forEach(function(type) { window.addEventListener(type, ask, true); });
}
})();
})(Module.ck);
