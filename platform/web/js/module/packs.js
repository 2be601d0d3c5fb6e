// The packs as the module takes them (the page fetches them: Module.ck.packs); each is unpacked as
// it lands. The game starts once the wasm and the splash's pack are in; the host holds the splash
// until the title's packs are in, and a scene whose packs are still coming is made once they are
// (the host asks sceneReady, and shows the waiting cue meanwhile). A page opened on one scene
// (?scene=NAME) waits for every pack.
(function(ck) {
'use strict';
var kAssetDir = '/assets';
var waitForAll = new URLSearchParams(window.location.search).has('scene');
var packs = ck.packs;
var unpacked = {};  // url -> true
var boot = packs.all[0];
ck.moduleRan = true;
ck.assetsReady = false;

function unpack(pack, buffer) {
    if (unpacked[pack.url]) return;
    try {
        pack.files.forEach(function(file) {
            var path = kAssetDir + '/' + file[0];
            FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
            FS.writeFile(path, new Uint8Array(buffer, file[1], file[2]));
        });
    } catch (error) {
        throw ck.trouble(pack.url, 'cannot be unpacked (' + (error.message || error) + ')');
    }
    unpacked[pack.url] = true;
    if (pack === boot) removeRunDependency('cookaboo-boot');
    if (packs.all.every(function(p) { return unpacked[p.url]; })) {
        ck.assetsReady = true;
        if (waitForAll) removeRunDependency('cookaboo-packs');
        if (ck.registerWorker) ck.registerWorker();
    }
}

ck.sceneReady = function(
    scene) { return packs.all.every(function(p) { return unpacked[p.url] || p.scenes.indexOf(scene) < 0; }); };
// The game waits for a scene ("" once it no longer does): the cue shows and its packs come first.
ck.waitFor = function(scene) {
    if (scene && ck.deploy.leaving(scene)) return;
    ck.cue('scene', !!scene);
    if (scene) (window.cookabooWaits = window.cookabooWaits || []).push({scene: scene, at: performance.now()});
    packs.waitFor(scene);
};

Module.instantiateWasm = function(imports, done) {
    ck.wasm(imports).then(function(result) { done(result.instance, result.module); }).catch(ck.problem);
    return {};
};
Module.preRun = (Module.preRun || []).concat(function() {
    FS.mkdirTree(kAssetDir);
    addRunDependency('cookaboo-boot');
    if (waitForAll) addRunDependency('cookaboo-packs');
    packs.onLanded(function(pack, buffer) {
        try {
            unpack(pack, buffer);
        } catch (error) {
            ck.problem(error);
        }
    });
});

// The loading pot goes when the game's first frame is on the canvas.
Module.postRun = (Module.postRun || []).concat(function() { requestAnimationFrame(function() { ck.firstFrame(); }); });
})(Module.ck);
