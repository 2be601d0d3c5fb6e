// The packs of pictures and sounds, fetched by scene in the order a child meets them: the packs of
// one rank together, each rank once the one before is in, and the title's once the wasm is in too
// (the first frame waits for the wasm, the title has the splash's 1.5 s to come). The scene the game
// waits for, and those after the scene just entered, come first. A pack that cannot be had after its
// tries waits to be asked again (at a scene change, when the network returns, or at the retry tap);
// the scene on screen plays on, and only a scene whose packs are missing shows the no-connection picture.
(function(ck) {
'use strict';
// `env`: packs (the site's list), fetch (a pack to its checked bytes), now, offline (shows or hides
// the no-connection picture), gone (a pack the server no longer has), problem (what no try mends)
// and done (every pack is in).
ck.packQueue = function(env) {
    var all = env.packs;
    var landed = {};     // url -> ArrayBuffer
    var listeners = [];  // each gets every pack as it lands (the module unpacks them)
    var queue = all.slice();
    var busy = false;
    var wasmIn = false;
    var stuck = null;  // why the last fetch failed, until the packs are asked again
    var failedHard = null;
    var waitingFor = '';  // the scene the game waits for ("" when none)
    var arrivals = [];    // each pack as it lands, on the page's clock

    function ready(scene) {
        return all.every(function(p) { return landed[p.url] || p.scenes.indexOf(scene) < 0; });
    }
    // The picture covers the screen only while the game waits for a scene that cannot come.
    function showOffline() { env.offline(!!stuck && !!waitingFor && !ready(waitingFor)); }

    function next() {
        if (busy || stuck || failedHard || !queue.length) return;
        var rank = queue[0].rank;
        if (rank > 0 && !wasmIn) return;
        var group = queue.filter(function(p) { return p.rank === rank; });
        busy = true;
        Promise
            .all(group.map(function(p) {
                return env.fetch(p).then(function(buffer) {
                    landed[p.url] = buffer;
                    arrivals.push({url: p.url, at: env.now()});
                    queue.splice(queue.indexOf(p), 1);
                    listeners.forEach(function(job) { job(p, buffer); });
                });
            }))
            .then(
                function() {
                    busy = false;
                    if (!queue.length) env.done();
                    next();
                },
                function(error) {
                    busy = false;
                    if (error.network || error.gone) {
                        stuck = error;
                        showOffline();
                        if (error.gone) env.gone(error);
                    } else {
                        failedHard = error;
                        env.problem(error);
                    }
                });
    }

    // Moves the packs these scenes need to the front, in their order.
    function prefer(scenes) {
        var first = queue.filter(function(p) { return p.scenes.some(function(s) { return scenes.indexOf(s) >= 0; }); });
        if (!first.length) return;
        var rank = Math.min.apply(null, queue.map(function(p) { return p.rank; }));
        queue = first.concat(queue.filter(function(p) { return first.indexOf(p) < 0; }));
        // Fetched at the rank of the front of the queue, one after another.
        first.forEach(function(p, i) { p.rank = rank - first.length + i; });
    }

    function retry() {
        if (!stuck) return;
        stuck = null;
        env.offline(false);
        next();
    }

    return {
        all: all,
        arrivals: arrivals,
        ready: ready,
        order: function() { return queue.map(function(p) { return p.url; }); },
        wasmArrived: function() {
            wasmIn = true;
            next();
        },
        start: next,
        onLanded: function(job) {
            listeners.push(job);
            all.forEach(function(p) {
                if (landed[p.url]) job(p, landed[p.url]);
            });
        },
        prefer: prefer,
        // The game waits for a scene ("" once it no longer does): its packs come first.
        waitFor: function(scene) {
            waitingFor = scene;
            if (scene) prefer([scene]);
            showOffline();
        },
        // After the scene just entered come the scenes of later packs: theirs are fetched first, and
        // what failed is asked again.
        entered: function(scene) {
            var own = all.filter(function(p) { return p.scenes.indexOf(scene) >= 0; });
            if (own.length) {
                var after = Math.max.apply(null, own.map(function(p) { return all.indexOf(p); }));
                var later = [];
                all.slice(after + 1).forEach(function(p) {
                    p.scenes.forEach(function(s) {
                        if (later.indexOf(s) < 0) later.push(s);
                    });
                });
                prefer(later);
            }
            retry();
        },
        retry: retry,
        stuck: function() { return stuck; },
    };
};
})(Module.ck);
