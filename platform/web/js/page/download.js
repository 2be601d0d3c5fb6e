// Downloads for the page: a fetch watched for stalls, its bytes counted as they stream in and
// checked against the build's digest before anything is kept, and asked again after a growing wait.
(function(ck) {
'use strict';
// Answers that mean "later", not "never": asked again as a stall is.
var kTransient = [408, 429, 500, 502, 503, 504];
// The wait before the second try, doubled for each try after it.
var kFirstBackoffMs = 300;
var kLongestBackoffMs = 3000;
// A name with its content's digest in it: "cookaboo.3f2a9c1e5b7d.wasm".
var kHashed = /\.([0-9a-f]{12})\.[a-z0-9]+$/;

// A failure named by its file and what went wrong; a network one may mend itself on another try.
ck.trouble = function(url, what, network) {
    var error = new Error(url + ': ' + what);
    error.network = !!network;
    return error;
};
var trouble = ck.trouble;

ck.digestOf = function(url) {
    var hashed = kHashed.exec(url);
    return hashed ? hashed[1] : null;
};

ck.backoffMs = function(
    tryNumber) { return Math.min(kLongestBackoffMs, kFirstBackoffMs * Math.pow(2, tryNumber - 1)); };

function joined(chunks, length) {
    var bytes = new Uint8Array(length);
    var at = 0;
    chunks.forEach(function(chunk) {
        bytes.set(chunk, at);
        at += chunk.byteLength;
    });
    return bytes;
}

function hex(buffer) {
    return Array.prototype.map
        .call(new Uint8Array(buffer), function(b) { return (b < 16 ? '0' : '') + b.toString(16); })
        .join('');
}

// Does `bytes` have the digest its name says (or are they all there, for a name without one)?
ck.matches = function(subtle, url, bytes, size) {
    if (bytes.byteLength !== size) return Promise.resolve(false);
    var expected = ck.digestOf(url);
    if (!expected || !subtle) return Promise.resolve(true);
    return subtle.digest('SHA-256', bytes).then(function(hash) { return hex(hash).indexOf(expected) === 0; });
};

// The page's downloads. `env` holds what they use of the browser: fetch, crypto.subtle, the clock and
// timers, onBytes (each chunk's length as it arrives), keep (a checked copy for the cache) and drop
// (a cached copy found wrong).
ck.downloader = function(env) {
    var lastBytesAt = env.now();
    // A file asked again is asked of the server itself: the HTTP cache may hold the damaged copy.
    var askedBefore = {};

    // A fetch of `size` bytes whose body streams through as it comes, given up when no byte comes for
    // `stallMs`. Its last bytes are let through only once the whole is checked: a damaged or short
    // download errors the body (and is dropped from the cache), a right one is kept.
    function watched(url, size, stallMs, whenIn) {
        var controller = new AbortController();
        var timer = 0;
        var failure = null;
        function guard() {
            env.clearTimeout(timer);
            timer = env.setTimeout(function() {
                failure = trouble(url, 'no answer from the server', true);
                controller.abort();
            }, stallMs);
        }
        guard();
        var options = {signal: controller.signal};
        if (askedBefore[url]) options.cache = 'reload';
        askedBefore[url] = true;
        return env.fetch(url, options)
            .catch(function() {
                env.clearTimeout(timer);
                throw failure || trouble(url, 'no network', true);
            })
            .then(function(response) {
                if (!response.ok) {
                    env.clearTimeout(timer);
                    var said = 'the server answered ' + response.status +
                        (response.statusText ? ' ' + response.statusText : '');
                    var error = trouble(url, said, kTransient.indexOf(response.status) >= 0);
                    // A hashed file the server no longer has: a newer build has taken this one's place.
                    error.gone = response.status === 404 || response.status === 410;
                    throw error;
                }
                var chunks = [];
                var got = 0;
                var held = null;
                var counter = new TransformStream({
                    transform: function(chunk, out) {
                        guard();
                        got += chunk.byteLength;
                        lastBytesAt = env.now();
                        env.onBytes(chunk.byteLength);
                        chunks.push(chunk);
                        // Each chunk is passed on once the next one comes: the last waits for the check.
                        if (held) out.enqueue(held);
                        held = chunk;
                    },
                    flush: function(out) {
                        env.clearTimeout(timer);
                        var bytes = joined(chunks, got);
                        return ck.matches(env.subtle, url, bytes, size).then(function(right) {
                            if (!right) {
                                env.drop(url);
                                failure = got === size ?
                                    trouble(url, 'arrived damaged', true) :
                                    trouble(url, 'arrived cut short (' + got + ' of ' + size + ' bytes)', true);
                                throw failure;
                            }
                            if (held) out.enqueue(held);
                            env.keep(url, new Response(bytes, {headers: response.headers}));
                            if (whenIn) whenIn();
                        });
                    },
                });
                var copy = new Response(
                    response.body.pipeThrough(counter, {signal: controller.signal}), {headers: response.headers});
                // Why the body broke off, if it did (the body's own error may not say).
                copy.ckFailure = function() { return failure; };
                return copy;
            });
    }

    // `attempt` until it succeeds, up to `count` times while its failures are the network's, waiting
    // longer before each try.
    function tries(count, attempt, tryNumber) {
        var number = tryNumber || 1;
        return attempt().catch(function(error) {
            if (number >= count || !error.network) throw error;
            return new Promise(function(resolve) { env.setTimeout(resolve, ck.backoffMs(number)); })
                .then(function() { return tries(count, attempt, number + 1); });
        });
    }

    // A whole file's bytes, checked, after up to `count` tries.
    function whole(url, size, stallMs, count) {
        return tries(count, function() {
            return watched(url, size, stallMs).then(function(response) {
                return response.arrayBuffer().catch(
                    function() { throw response.ckFailure() || trouble(url, 'the download broke off', true); });
            });
        });
    }

    return {
        watched: watched,
        tries: tries,
        whole: whole,
        sinceLastBytes: function() { return env.now() - lastBytesAt; },
    };
};
})(Module.ck);
