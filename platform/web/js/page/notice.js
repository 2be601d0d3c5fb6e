// What the parent and the child are shown when something goes wrong: words with a tap to try
// again over a plain backdrop for what no retry mends, the wordless no-connection picture for a
// scene whose packs cannot be had.
(function(ck) {
'use strict';
ck.showNotice = function(text, tryAgain) {
    var notice = document.getElementById('notice');
    notice.querySelector('span').textContent = text;
    notice.querySelector('button').hidden = !tryAgain;
    notice.hidden = false;
};
// Something stopped the game (a module that cannot be had, a missing picture, no WebGL): said in
// words, and kept for tests. Only the first is said: what follows adds nothing.
ck.fatal = function(message) {
    if (window.cookabooError) return;
    window.cookabooError = message;
    console.error('cookaboo: ' + message);
    document.getElementById('loading').hidden = true;
    ck.showNotice('Cookaboo stopped: ' + message, true);
};
ck.problem = function(error) { ck.fatal(String((error && error.message) || error)); };
// A tap on the picture (or the network coming back) asks again, and the game goes on where it was.
ck.offline = function(on) {
    window.cookabooNoConnection = on;
    document.getElementById('offline').hidden = !on;
};
document.getElementById('offline').addEventListener('click', function() { ck.packs.retry(); });
document.querySelector('#notice button').addEventListener('click', function() { location.reload(); });
})(Module.ck);
