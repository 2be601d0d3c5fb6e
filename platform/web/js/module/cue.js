// The waiting cue: a small pot stirring at the foot of the screen while the game waits, for a
// scene's packs or for its graphics context to come back. A tap while the context is lost (the
// canvas draws nothing) is answered by the cue with a hop.
(function(ck) {
'use strict';
var kHopMs = 350;
var reasons = {scene: false, context: false};
window.cookabooCueHops = 0;

function cue() { return document.getElementById('wait'); }
function show() {
    var element = cue();
    if (element) element.hidden = !(reasons.scene || reasons.context);
}
ck.cue = function(reason, on) {
    reasons[reason] = on;
    show();
};

function hop() {
    var element = cue();
    if (!reasons.context || !element) return;
    ++window.cookabooCueHops;
    element.classList.remove('hop');
    // Read back so that the hop starts again on a second tap.
    void element.offsetWidth;
    element.classList.add('hop');
    setTimeout(function() { element.classList.remove('hop'); }, kHopMs);
}

ck.whenParsed(function() {
    var canvas = document.getElementById('canvas');
    if (!canvas) return;
    canvas.addEventListener('webglcontextlost', function() { ck.cue('context', true); });
    canvas.addEventListener('webglcontextrestored', function() { ck.cue('context', false); });
    window.addEventListener('pointerdown', hop, true);
});
})(Module.ck);
