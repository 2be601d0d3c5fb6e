// A new build deployed while this one runs: a file of this build the server no longer has is no
// reason to stop. Once the server's page is another build's, the next scene change loads that
// page instead, landing on the scene the child was going to (Home by way of the page's own start);
// the scene on screen plays on meanwhile.
(function(ck) {
'use strict';
var kLandOn = {splashScene: '', Home: ''};
var moved = false;
var checking = null;

ck.deploy = {
    // Is the server's page still this build's?
    check: function() {
        if (moved || checking) return checking;
        // An address of its own, so that neither the worker's cache nor the browser's answers it.
        checking = fetch('./?build=' + Date.now(), {cache: 'no-store'})
                       .then(function(response) { return response.ok ? response.text() : ''; })
                       .then(
                           function(page) {
                               var version = /"version":\s*"([0-9a-f]+)"/.exec(page);
                               moved = !!version && version[1] !== SITE.version;
                           },
                           function() { /* no network: asked again at the next failure */ })
                       .then(function() { checking = null; });
        return checking;
    },
    moved: function() { return moved; },
    // The game is leaving its scene for `scene`: on a new build's page if there is one.
    leaving: function(scene) {
        if (!moved) return false;
        var to = scene in kLandOn ? kLandOn[scene] : scene;
        location.replace(new URL(to ? './?scene=' + encodeURIComponent(to) : './', location.href).href);
        return true;
    },
};
})(Module.ck);
