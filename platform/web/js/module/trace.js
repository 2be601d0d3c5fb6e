// The game's trace and dump for the page and its tests, and the game's own end.
(function(ck) {
'use strict';
// Every trace event of the game, as the headless host writes them (one object each).
window.cookabooTrace = [];
// Each change of scene on the page's own clock as well (for tests and the benchmark).
window.cookabooScenes = [];
ck.traceLine = function(line) {
    var event = JSON.parse(line);
    window.cookabooTrace.push(event);
    if (event.ev !== 'scene') return;
    window.cookabooScenes.push({op: event.op, scene: event.scene, at: performance.now()});
    if (event.op === 'replace') ck.deploy.leaving(event.scene);
    if (event.op !== 'enter') return;
    ck.packs.entered(event.scene);
    ck.checkForUpdate();
};

// The running scene's node tree as a dump event (also added to the trace); null before the game runs.
window.cookabooDump = function() {
    if (!Module.calledRun || !Module._cookaboo_dump) return null;
    var before = window.cookabooTrace.length;
    Module._cookaboo_dump();
    var last = window.cookabooTrace[window.cookabooTrace.length - 1];
    return window.cookabooTrace.length > before && last.ev === 'dump' ? last : null;
};

// The game ended itself (the quit dialog's yes): a page cannot close its own tab, so it says so.
ck.ended = function(status) {
    window.cookabooEnded = status;
    ck.audio.stopEverything();
    var canvas = document.getElementById('canvas');
    if (canvas) canvas.style.visibility = 'hidden';
    ck.showNotice('Goodbye! Reload the page to play again.');
};
})(Module.ck);
