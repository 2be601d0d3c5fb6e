// The page side of the web host, bundled into cookaboo.js ahead of the module:
// the packs of pictures and sounds, the game's trace and dump for the page, Web
// Audio, the grown-up gate and new tabs for links, full screen, the browser's Back
// as the game's back key, and messages when the game stops.

// --- Loading -------------------------------------------------------------------
// The page fetches the wasm and the packs by scene (Module.ckPacks in index.html); each pack is
// unpacked as it lands. The game starts once the wasm and the splash's pack are in; the host holds
// the splash until the title's packs are in, and a scene whose packs are still coming is made
// once they are (the host asks ckSceneReady, and shows the waiting cue meanwhile). A page opened
// on one scene (?scene=NAME) waits for every pack.
Module.ckModuleRan = true;
Module.ckAssetsReady = false;
(function () {
  var kAssetDir = '/assets';
  var waitForAll = new URLSearchParams(window.location.search).has('scene');
  var packs = Module.ckPacks;
  var unpacked = {};  // url -> true
  var boot = packs.all[0];

  function unpack(pack, buffer) {
    if (unpacked[pack.url]) return;
    try {
      pack.files.forEach(function (file) {
        var path = kAssetDir + '/' + file[0];
        FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
        FS.writeFile(path, new Uint8Array(buffer, file[1], file[2]));
      });
    } catch (error) {
      throw Module.ckTrouble(pack.url, 'cannot be unpacked (' + (error.message || error) + ')');
    }
    unpacked[pack.url] = true;
    if (pack === boot) removeRunDependency('cookaboo-boot');
    if (packs.all.every(function (p) { return unpacked[p.url]; })) {
      Module.ckAssetsReady = true;
      if (waitForAll) removeRunDependency('cookaboo-packs');
      if (Module.ckRegisterWorker) Module.ckRegisterWorker();
    }
  }

  Module.ckSceneReady = function (scene) {
    return packs.all.every(function (p) { return unpacked[p.url] || p.scenes.indexOf(scene) < 0; });
  };
  // The game waits for a scene ("" once it no longer does): the cue shows and its packs come first.
  Module.ckWaitFor = function (scene) {
    var cue = document.getElementById('wait');
    if (cue) cue.hidden = !scene;
    if (scene) {
      (window.cookabooWaits = window.cookabooWaits || []).push({ scene: scene, at: performance.now() });
      packs.prefer([scene]);
    }
  };
  // After the scene just entered come the scenes of later packs: theirs are fetched first.
  Module.ckEntered = function (scene) {
    var own = packs.all.filter(function (p) { return p.scenes.indexOf(scene) >= 0; });
    if (!own.length) return;
    var after = Math.max.apply(null, own.map(function (p) { return packs.all.indexOf(p); }));
    var later = [];
    packs.all.slice(after + 1).forEach(function (p) {
      p.scenes.forEach(function (s) { if (later.indexOf(s) < 0) later.push(s); });
    });
    packs.prefer(later);
  };

  Module.instantiateWasm = function (imports, done) {
    Module.ckWasm(imports).then(function (result) { done(result.instance, result.module); }).catch(Module.ckProblem);
    return {};
  };
  Module.preRun = (Module.preRun || []).concat(function () {
    FS.mkdirTree(kAssetDir);
    addRunDependency('cookaboo-boot');
    if (waitForAll) addRunDependency('cookaboo-packs');
    packs.onLanded(function (pack, buffer) {
      try { unpack(pack, buffer); } catch (error) { Module.ckProblem(error); }
    });
  });

  // The loading pot goes when the game's first frame is on the canvas.
  Module.postRun = (Module.postRun || []).concat(function () {
    requestAnimationFrame(function () { Module.ckFirstFrame(); });
  });
})();

// Every trace event of the game, as the headless host writes them (one object each).
window.cookabooTrace = [];
// Each change of scene on the page's own clock as well (for tests and the benchmark).
window.cookabooScenes = [];
Module.ckTraceLine = function (line) {
  var event = JSON.parse(line);
  window.cookabooTrace.push(event);
  if (event.ev !== 'scene') return;
  window.cookabooScenes.push({ op: event.op, scene: event.scene, at: performance.now() });
  if (event.op === 'enter') Module.ckEntered(event.scene);
};

// The running scene's node tree as a dump event (also added to the trace); null before the game runs.
window.cookabooDump = function () {
  if (!Module.calledRun || !Module._cookaboo_dump) return null;
  var before = window.cookabooTrace.length;
  Module._cookaboo_dump();
  var last = window.cookabooTrace[window.cookabooTrace.length - 1];
  return window.cookabooTrace.length > before && last.ev === 'dump' ? last : null;
};

// The game ended itself (the quit dialog's yes): a page cannot close its own tab, so it says so.
Module.ckEnded = function (status) {
  window.cookabooEnded = status;
  Module.ckAudio.stopEverything();
  var canvas = document.getElementById('canvas');
  if (canvas) canvas.style.visibility = 'hidden';
  Module.ckShowNotice('Goodbye! Reload the page to play again.');
};

// Runs `job` once the page's elements are all there: at once if they already are.
Module.ckWhenParsed = function (job) {
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', job);
  else job();
};

// --- User gestures -----------------------------------------------------------
// Browsers start sound, and open tabs, only from a touch, click or key press. Each
// waiting job runs at the first such gesture.
Module.ckGestureJobs = [];
Module.ckOnGesture = function (job) {
  Module.ckGestureJobs.push(job);
};
(function () {
  function runJobs() {
    var jobs = Module.ckGestureJobs;
    Module.ckGestureJobs = [];
    jobs.forEach(function (job) { job(); });
  }
  // Chromium counts the end of a touch as the gesture, not its start; both are listened to.
  ['touchstart', 'touchend', 'pointerdown', 'pointerup', 'mousedown', 'click', 'keydown', 'keyup'].forEach(
    function (type) { window.addEventListener(type, runJobs, true); });
})();

// --- Links -------------------------------------------------------------------
// A link passed by the grown-up gate opens in a new tab (at once from the gate's press,
// else at the next gesture the browser allows it).
Module.ckOpenUrl = function (url) {
  var open = function () { window.open(url, '_blank', 'noopener'); };
  if (navigator.userActivation && navigator.userActivation.isActive) open();
  else Module.ckOnGesture(open);
};

// --- Full screen ---------------------------------------------------------------
// On a touch screen the first gesture asks for the whole screen, then for the landscape
// lock (browsers allow the lock only in full screen); either may be refused, and the game goes on.
(function () {
  var asked = false;
  function ask() {
    if (asked || !(navigator.userActivation && navigator.userActivation.isActive)) return;
    asked = true;
    var page = document.documentElement;
    if (!page.requestFullscreen || document.fullscreenElement) return;
    page.requestFullscreen({ navigationUI: 'hide' }).then(function () {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
    }).catch(function () { /* refused: the turn picture still asks for landscape */ });
  }
  if (window.matchMedia && window.matchMedia('(pointer: coarse)').matches) {
    ['touchend', 'pointerup', 'click'].forEach(function (type) { window.addEventListener(type, ask, true); });
  }
})();

// --- The grown-up gate -------------------------------------------------------------
// Before a link leaves the game, an element above the canvas asks a grown-up the game's
// sum. The game hands over the shapes to draw (design space, y up; four corners and a
// colour each) and takes each press back; a press that passes opens the link from inside
// the page's own pointer event, so the new tab is allowed. window.cookabooGate tells the
// page's tests the sum and where the keys are.
(function () {
  var kDesign = { width: 1096, height: 640 };
  var kMostPixelsPerPoint = 2;
  var pressed = new Set();   // pointers that went down on the gate
  var shapes = null;
  window.cookabooGate = { up: false };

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
      var c = function (v) { return Math.round(Math.min(1, Math.max(0, v)) * 255); };
      context.fillStyle = 'rgba(' + c(shapes[i + 8]) + ',' + c(shapes[i + 9]) + ',' + c(shapes[i + 10]) + ',' +
        Math.min(1, Math.max(0, shapes[i + 11])) + ')';
      context.fill();
    }
  }

  Module.ckShowGate = function (newShapes, state) {
    shapes = newShapes;
    window.cookabooGate = Object.assign({ up: true }, state);
    var gate = element();
    if (!gate) return;
    gate.hidden = false;
    draw();
  };

  Module.ckHideGate = function () {
    shapes = null;
    pressed.clear();
    window.cookabooGate = { up: false };
    var gate = element();
    if (gate) gate.hidden = true;
  };

  window.addEventListener('resize', draw);
  // The page may load this script after its content is parsed (the module loads asynchronously).
  Module.ckWhenParsed(function () {
    var gate = element();
    if (!gate) return;
    gate.addEventListener('pointerdown', function (e) {
      pressed.add(e.pointerId);
      e.preventDefault();
    });
    gate.addEventListener('pointercancel', function (e) { pressed.delete(e.pointerId); });
    // A key acts as it is let go, when the browser counts the press as the grown-up's gesture.
    gate.addEventListener('pointerup', function (e) {
      if (!pressed.delete(e.pointerId) || !Module._cookaboo_gate_press) return;
      var box = gate.getBoundingClientRect();
      Module._cookaboo_gate_press((e.clientX - box.left) * kDesign.width / box.width,
        kDesign.height - (e.clientY - box.top) * kDesign.height / box.height);
    });
  });
})();

// --- Back ----------------------------------------------------------------------
// The browser's Back is the game's back key: an entry of our own stays on top of the
// page's history, and each Back that takes it off is handed to the game and put back.
// It is made at once, so Back before the first touch stays too; Chromium skips entries made
// before any gesture in its own Back, so there a close watcher (Android's Back) takes it.
(function () {
  var guarded = false;
  function guard() {
    if (guarded) return;
    guarded = true;
    history.pushState({ cookaboo: true }, '');
  }
  guard();
  window.addEventListener('popstate', function () {
    if (!guarded) return;
    guarded = false;
    if (Module._cookaboo_back) Module._cookaboo_back();
    guard();
  });

  function watch() {
    var watcher = new CloseWatcher();
    watcher.onclose = function () {
      if (Module._cookaboo_back) Module._cookaboo_back();
      watch();
    };
  }
  if (typeof CloseWatcher === 'function' && window.matchMedia && window.matchMedia('(pointer: coarse)').matches) {
    watch();
    // Escape is the game's own key (on its release): it must not also close the watcher.
    window.addEventListener('keydown', function (e) { if (e.key === 'Escape') e.preventDefault(); }, true);
  }
})();

// --- Sound ---------------------------------------------------------------------
// Music and effects on one AudioContext. Files come from the packaged assets and are
// decoded once. The context is made at the first gesture the browser lets sound start from
// (made before, it would start suspended, with a warning): music and looping effects started
// before it are kept and begin then. A single effect (a click) asked for meanwhile sounds only
// if the gesture follows within a moment (the game hears a touch when it begins, the browser
// allows sound when it ends).
Module.ckAudio = (function () {
  var kGestureGraceMs = 600;
  var Context = window.AudioContext || window.webkitAudioContext;
  var context = null;
  var decoded = new Map();   // path -> Promise of AudioBuffer
  var effects = new Map();   // id -> { source, stopped }
  var music = null;          // { source, stopped, file }
  var problems = [];
  var pagesHidden = false;  // the game is waiting: no sound
  var waiting = [];          // effects asked for before sound was allowed

  function buffer(path) {
    if (!decoded.has(path)) {
      decoded.set(path, new Promise(function (resolve, reject) {
        var bytes = FS.readFile(path);
        // decodeAudioData takes the bytes over, so it gets a copy of its own.
        context.decodeAudioData(bytes.slice().buffer, resolve, function () {
          reject(new Error('cannot decode ' + path));
        });
      }));
    }
    return decoded.get(path);
  }

  function start(entry, path, loop, pitch, pan, gain, onEnd) {
    buffer(path).then(function (audio) {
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
    }).catch(function (error) {
      problems.push(String(error.message || error));
      console.warn('cookaboo: ' + (error.message || error));
    });
  }

  function halt(entry) {
    entry.stopped = true;
    if (entry.source) {
      try { entry.source.stop(); } catch (e) { /* never started */ }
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
    due.forEach(function (entry) {
      if (!entry.stopped && (entry.loop || now <= entry.deadline)) {
        entry.launch();
      } else {
        entry.stopped = true;
        effects.delete(entry.id);
      }
    });
  }
  // Every gesture may be the one the browser waits for (or one after a refusal).
  ['touchend', 'pointerup', 'mousedown', 'click', 'keydown', 'touchstart'].forEach(function (type) {
    window.addEventListener(type, resume, true);
  });

  return {
    playMusic: function (path, loop) {
      if (music) halt(music);
      var entry = { source: null, stopped: false, file: path, loop: loop };
      entry.onEnd = function () { if (music === entry) music = null; };
      music = entry;
      if (context) start(entry, path, loop, 1, 0, 1, entry.onEnd);
    },
    stopMusic: function () {
      if (music) halt(music);
      music = null;
    },
    playEffect: function (id, path, loop, pitch, pan, gain) {
      if (!Context) return;
      var entry = { source: null, stopped: false, id: id, loop: loop };
      effects.set(id, entry);
      entry.launch = function () {
        start(entry, path, loop, pitch, pan, gain, function () { effects.delete(id); });
      };
      if (context && (loop || context.state === 'running')) {
        entry.launch();
      } else {
        entry.deadline = performance.now() + kGestureGraceMs;
        waiting.push(entry);
      }
    },
    stopEffect: function (id) {
      var entry = effects.get(id);
      if (!entry) return;
      halt(entry);
      effects.delete(id);
    },
    stopAllEffects: function () {
      effects.forEach(halt);
      effects.clear();
    },
    // While the game waits (a hidden page, an upright phone, a lost context) it is silent;
    // when it goes on, so does the sound, where it was.
    hold: function (held) {
      pagesHidden = held;
      if (!context) return;
      if (held) context.suspend();
      else resume();
    },
    stopEverything: function () {
      this.stopAllEffects();
      this.stopMusic();
    },
    // What is sounding, for the page and its tests.
    status: function () {
      return {
        state: context ? context.state : 'none',
        music: music ? { file: music.file, started: !!music.source } : null,
        effects: effects.size,
        problems: problems.slice(),
      };
    },
  };
})();
window.cookabooAudio = Module.ckAudio;
