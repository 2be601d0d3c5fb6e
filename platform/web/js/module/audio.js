// Music and effects on one AudioContext. Files come from the packaged assets and are
// decoded once. The context is made at the first gesture the browser lets sound start from
// (made before, it would start suspended, with a warning): music and looping effects started
// before it are kept and begin then. A single effect (a click) asked for meanwhile sounds only
// if the gesture follows within a moment (the game hears a touch when it begins, the browser
// allows sound when it ends).
(function(ck) {
'use strict';
var kGestureGraceMs = 600;
var Context = window.AudioContext || window.webkitAudioContext;
var context = null;
var decoded = new Map();  // path -> Promise of AudioBuffer
var effects = new Map();  // id -> { source, stopped }
var music = null;         // { source, stopped, file }
var problems = [];
var pagesHidden = false;  // the game is waiting: no sound
var waiting = [];         // effects asked for before sound was allowed

function buffer(path) {
    if (!decoded.has(path)) {
        decoded.set(path, new Promise(function(resolve, reject) {
                        var bytes = FS.readFile(path);
                        // decodeAudioData takes the bytes over, so it gets a copy of its own.
                        context.decodeAudioData(
                            bytes.slice().buffer, resolve, function() { reject(new Error('cannot decode ' + path)); });
                    }));
    }
    return decoded.get(path);
}

function start(entry, path, loop, pitch, pan, gain, onEnd) {
    buffer(path)
        .then(function(audio) {
            if (entry.stopped) return;
            var source = context.createBufferSource();
            source.buffer = audio;
            source.loop = loop;
            source.playbackRate.value = pitch;
            var level = context.createGain();
            level.gain.value = gain;
            var last = level;
            if (context.createStereoPanner) {
                var panner = context.createStereoPanner();
                panner.pan.value = pan;
                level.connect(panner);
                last = panner;
            }
            source.connect(level);
            last.connect(context.destination);
            source.onended = onEnd;
            entry.source = source;
            source.start();
        })
        .catch(function(error) {
            problems.push(String(error.message || error));
            console.warn('cookaboo: ' + (error.message || error));
        });
}

function halt(entry) {
    entry.stopped = true;
    if (entry.source) {
        try {
            entry.source.stop();
        } catch (e) { /* never started */
        }
    }
}

// Once the page has had a gesture (full screen may have used up its moment), sound may start.
function allowed() { return !navigator.userActivation || navigator.userActivation.hasBeenActive; }
function open() {
    if (context || !Context || !allowed()) return context;
    context = new Context();
    if (pagesHidden) context.suspend();
    context.addEventListener('statechange', started);
    if (music && !music.source) start(music, music.file, music.loop, 1, 0, 1, music.onEnd);
    // A context made in a gesture may be running already, with no change of state to hear.
    Promise.resolve().then(started);
    return context;
}

function resume() {
    if (open() && context.state !== 'running' && !pagesHidden) context.resume();
}
// Sound is allowed at last: single effects asked for a moment ago sound now.
function started() {
    if (context.state !== 'running') return;
    var now = performance.now();
    var due = waiting;
    waiting = [];
    due.forEach(function(entry) {
        if (!entry.stopped && (entry.loop || now <= entry.deadline)) {
            entry.launch();
        } else {
            entry.stopped = true;
            effects.delete(entry.id);
        }
    });
}
// Every gesture may be the one the browser waits for (or one after a refusal).
['touchend', 'pointerup', 'mousedown', 'click', 'keydown', 'touchstart'].forEach(function(
    type) { window.addEventListener(type, resume, true); });

ck.audio = {
    playMusic: function(path, loop) {
        if (music) halt(music);
        var entry = {source: null, stopped: false, file: path, loop: loop};
        entry.onEnd = function() {
            if (music === entry) music = null;
        };
        music = entry;
        if (context) start(entry, path, loop, 1, 0, 1, entry.onEnd);
    },
    stopMusic: function() {
        if (music) halt(music);
        music = null;
    },
    playEffect: function(id, path, loop, pitch, pan, gain) {
        if (!Context) return;
        var entry = {source: null, stopped: false, id: id, loop: loop};
        effects.set(id, entry);
        entry.launch = function() { start(entry, path, loop, pitch, pan, gain, function() { effects.delete(id); }); };
        if (context && (loop || context.state === 'running')) {
            entry.launch();
        } else {
            entry.deadline = performance.now() + kGestureGraceMs;
            waiting.push(entry);
        }
    },
    stopEffect: function(id) {
        var entry = effects.get(id);
        if (!entry) return;
        halt(entry);
        effects.delete(id);
    },
    stopAllEffects: function() {
        effects.forEach(halt);
        effects.clear();
    },
    // While the game waits (a hidden page, an upright phone, a lost context) it is silent;
    // when it goes on, so does the sound, where it was.
    hold: function(held) {
        pagesHidden = held;
        if (!context) return;
        if (held)
            context.suspend();
        else
            resume();
    },
    stopEverything: function() {
        this.stopAllEffects();
        this.stopMusic();
    },
    // What is sounding, for the page and its tests.
    status: function() {
        return {
            state: context ? context.state : 'none',
            music: music ? {file: music.file, started: !!music.source} : null,
            effects: effects.size,
            problems: problems.slice(),
        };
    },
};
window.cookabooAudio = ck.audio;
})(Module.ck);
