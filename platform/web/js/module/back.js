// The browser's Back is the game's back key: an entry of our own stays on top of the
// page's history, and each Back that takes it off is handed to the game and put back.
// It is made at once, so Back before the first touch stays too; Chromium skips entries made
// before any gesture in its own Back, so there a close watcher (Android's Back) takes it.
(function(ck) {
'use strict';
var guarded = false;
function guard() {
    if (guarded) return;
    guarded = true;
    history.pushState({cookaboo: true}, '');
}
guard();
window.addEventListener('popstate', function() {
    if (!guarded) return;
    guarded = false;
    if (Module._cookaboo_back) Module._cookaboo_back();
    guard();
});

function watch() {
    var watcher = new CloseWatcher();
    watcher.onclose = function() {
        if (Module._cookaboo_back) Module._cookaboo_back();
        watch();
    };
}
if (typeof CloseWatcher === 'function' && window.matchMedia && window.matchMedia('(pointer: coarse)').matches) {
    watch();
    // Escape is the game's own key (on its release): it must not also close the watcher.
    window.addEventListener('keydown', function(e) {
        if (e.key === 'Escape') e.preventDefault();
    }, true);
}
})(Module.ck);
