// Before a link leaves the game, an element above the canvas asks a grown-up the game's
// sum. The game hands over the shapes to draw (design space, y up; four corners and a
// colour each) and takes each press back; a press that passes opens the link from inside
// the page's own pointer event, so the new tab is allowed. window.cookabooGate tells the
// page's tests the sum and where the keys are.
(function(ck) {
'use strict';
var kDesign = {width: 1096, height: 640};
var kMostPixelsPerPoint = 2;
var pressed = new Set();  // pointers that went down on the gate
var shapes = null;
window.cookabooGate = {
    up: false
};

function element() { return document.getElementById('gate'); }

function draw() {
    var gate = element();
    if (!gate || !shapes) return;
    var scale = Math.min(window.devicePixelRatio || 1, kMostPixelsPerPoint);
    gate.width = Math.round(gate.clientWidth * scale);
    gate.height = Math.round(gate.clientHeight * scale);
    var context = gate.getContext('2d');
    context.setTransform(gate.width / kDesign.width, 0, 0, -gate.height / kDesign.height, 0, gate.height);
    context.clearRect(0, 0, kDesign.width, kDesign.height);
    for (var i = 0; i < shapes.length; i += 12) {
        context.beginPath();
        context.moveTo(shapes[i], shapes[i + 1]);
        for (var k = 1; k < 4; ++k) context.lineTo(shapes[i + 2 * k], shapes[i + 2 * k + 1]);
        context.closePath();
        var c = function(v) { return Math.round(Math.min(1, Math.max(0, v)) * 255); };
        context.fillStyle = 'rgba(' + c(shapes[i + 8]) + ',' + c(shapes[i + 9]) + ',' + c(shapes[i + 10]) + ',' +
            Math.min(1, Math.max(0, shapes[i + 11])) + ')';
        context.fill();
    }
}

ck.showGate = function(newShapes, state) {
    shapes = newShapes;
    window.cookabooGate = Object.assign({up: true}, state);
    var gate = element();
    if (!gate) return;
    gate.hidden = false;
    draw();
};

ck.hideGate = function() {
    shapes = null;
    pressed.clear();
    window.cookabooGate = {up: false};
    var gate = element();
    if (gate) gate.hidden = true;
};

window.addEventListener('resize', draw);
// The page may load this script after its content is parsed (the module loads asynchronously).
ck.whenParsed(function() {
    var gate = element();
    if (!gate) return;
    gate.addEventListener('pointerdown', function(e) {
        pressed.add(e.pointerId);
        e.preventDefault();
    });
    gate.addEventListener('pointercancel', function(e) { pressed.delete(e.pointerId); });
    // A key acts as it is let go, when the browser counts the press as the grown-up's gesture.
    gate.addEventListener('pointerup', function(e) {
        if (!pressed.delete(e.pointerId) || !Module._cookaboo_gate_press) return;
        var box = gate.getBoundingClientRect();
        Module._cookaboo_gate_press(
            (e.clientX - box.left) * kDesign.width / box.width,
            kDesign.height - (e.clientY - box.top) * kDesign.height / box.height);
    });
});
})(Module.ck);
