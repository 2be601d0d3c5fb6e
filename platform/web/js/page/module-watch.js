// The module's script: a failure is said at once, naming the file and the server's answer; a
// script that has not run while nothing at all has arrived for a while is said to stall.
(function(ck) {
'use strict';
var kModuleWaitMs = 5000;
var kLookEveryMs = 250;
ck.moduleFailed = function() {
    fetch('{{JS}}', {method: 'HEAD', cache: 'no-store'})
        .then(
            function(r) {
                return r.ok ? 'cannot be run' :
                              'the server answered ' + r.status + (r.statusText ? ' ' + r.statusText : '');
            },
            function() { return 'no network'; })
        .then(function(what) { ck.fatal('{{JS}}: ' + what); });
};
var watch = setInterval(function() {
    if (ck.moduleRan || window.cookabooError) return clearInterval(watch);
    if (ck.sinceLastBytes() > kModuleWaitMs) ck.fatal('{{JS}}: no answer from the server');
}, kLookEveryMs);
})(Module.ck);
