/* Counts the frames a program presents, the same way for any SDL program: loaded
 * with LD_PRELOAD, it wraps SDL_RenderPresent and SDL_GL_SwapWindow (a swap inside
 * a present counts once). After COOKABOO_FRAMES_WARMUP seconds from the first frame
 * it counts for COOKABOO_FRAMES_SECONDS, then writes one line to COOKABOO_FRAMES_OUT:
 *     <first frame, CLOCK_MONOTONIC ns> <frames counted> <seconds they took>
 * With COOKABOO_FRAMES_SECONDS=0 the line is written at the first frame. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef void (*Present)(void*);

static long long nowNs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

static double setting(const char* name, double fallback) {
    const char* v = getenv(name);
    return v ? atof(v) : fallback;
}

static long long firstNs, warmEndsNs, countStartNs;
static long frames;
static int written, nested;

static void finish(long long now) {
    const char* out = getenv("COOKABOO_FRAMES_OUT");
    FILE* f = out ? fopen(out, "w") : NULL;
    if (f) {
        fprintf(f, "%lld %ld %.6f\n", firstNs, frames, countStartNs ? (double)(now - countStartNs) / 1e9 : 0.0);
        fclose(f);
    }
    written = 1;
}

/* Frames are counted from the first one after the warm-up: N more frames in T seconds. */
static void frameShown(void) {
    const long long now = nowNs();
    const double seconds = setting("COOKABOO_FRAMES_SECONDS", 5);
    if (written) return;
    if (!firstNs) {
        firstNs = now;
        warmEndsNs = now + (long long)(setting("COOKABOO_FRAMES_WARMUP", 1) * 1e9);
        if (seconds <= 0) finish(now);
        return;
    }
    if (now < warmEndsNs) return;
    if (!countStartNs) {
        countStartNs = now;
        return;
    }
    ++frames;
    if ((double)(now - countStartNs) / 1e9 >= seconds) finish(now);
}

static void* real(const char* name) {
    void* f = dlsym(RTLD_NEXT, name);
    if (!f) {
        fprintf(stderr, "frame count: %s not found\n", name);
        abort();
    }
    return f;
}

void SDL_RenderPresent(void* renderer) {
    static Present present;
    if (!present) present = (Present)real("SDL_RenderPresent");
    ++nested;
    present(renderer);
    --nested;
    frameShown();
}

void SDL_GL_SwapWindow(void* window) {
    static Present swap;
    if (!swap) swap = (Present)real("SDL_GL_SwapWindow");
    swap(window);
    if (!nested) frameShown();
}
