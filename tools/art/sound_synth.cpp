// Cookaboo's sound synthesiser: makes every sound of the game as a 16-bit mono WAV file.
// Usage: cookaboo_synth NAME OUT.wav   (NAME is a sound file name such as "click.mp3" or "bg_music.mp3").
// Everything is computed from seeded noise, so the same program always writes the same files.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The echo lengths in room() are counted in samples, so another rate here would also change the
// size of that room.
constexpr int kRate = 44100;
constexpr double kTau = 2 * std::numbers::pi;
using Samples = std::vector<double>;

int samplesFor(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

// A small, portable random generator (xorshift64*), so noise is the same on every machine.
class Noise {
public:
    // An all-zero state would stay zero through every shift and give no noise at all; the + 1
    // makes seed 0 start from 1.
    explicit Noise(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    double uniform() {  // [0, 1)
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        // The top 53 bits, all that a double holds exactly, are divided by 2^53, so the result
        // never reaches 1.
        return static_cast<double>((state_ * 0x2545F4914F6CDD1Dull) >> 11) / 9007199254740992.0;
    }
    double between(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    double white() { return between(-1, 1); }

private:
    std::uint64_t state_;
};

// A second-order filter with the usual cookbook shapes.
class Biquad {
public:
    enum class Shape { LowPass, HighPass, BandPass };
    // Frequency must lie between 0 and half of kRate, and q above 0. Past half the rate sin(w)
    // turns negative, alpha with it, and the output can grow without bound. A larger q makes alpha
    // smaller and a band narrower.
    Biquad(Shape shape, double frequency, double q) {
        const double w = kTau * frequency / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
        double b0 = 0, b1 = 0, b2 = 0;
        switch (shape) {
        case Shape::LowPass:
            // These three add up to 2(1 - c), the same as the feedback side, so a constant input
            // passes at gain 1. The high-pass set below adds up to 0 and blocks it.
            b0 = (1 - c) / 2;
            b1 = 1 - c;
            b2 = (1 - c) / 2;
            break;
        case Shape::HighPass:
            b0 = (1 + c) / 2;
            b1 = -(1 + c);
            b2 = (1 + c) / 2;
            break;
        case Shape::BandPass:
            b0 = alpha;
            b1 = 0;
            b2 = -alpha;
            break;
        }
        // Dividing by a0 here saves a division for every sample in operator().
        const double a0 = 1 + alpha;
        b0_ = b0 / a0;
        b1_ = b1 / a0;
        b2_ = b2 / a0;
        a1_ = -2 * c / a0;
        a2_ = (1 - alpha) / a0;
    }
    double operator()(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        // The older value must be moved on before the newer one overwrites it, for inputs and
        // outputs alike.
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    // The last two inputs and outputs live in the object, so each signal needs a Biquad of its
    // own; a shared one would mix their histories.
    double b0_, b1_, b2_, a1_, a2_, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Runs a filter over a looping signal twice and keeps the second pass, so the result loops without a seam.
Samples filterLoop(const Samples& in, const std::function<double(double)>& filter) {
    Samples out(in.size());
    // The first pass leaves the filter as it stands at the loop's end, and the second starts from
    // there. This works because the callers' lambdas hold their filters by reference, so the state
    // survives between passes.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < in.size(); ++i) out[i] = filter(in[i]);
    return out;
}

// Adds a sound into a loop, wrapping what runs past the end round to the start.
void addWrapped(Samples& loop, const Samples& sound, int start, double gain) {
    // A signed length lets a negative position wrap too: in a loop of 10, position 13 lands on 3,
    // and -3 becomes -3 + 10 = 7. The loop must not be empty, or the remainder divides by zero.
    const auto n = static_cast<long>(loop.size());
    for (std::size_t i = 0; i < sound.size(); ++i)
        loop[((start + static_cast<long>(i)) % n + n) % n] += gain * sound[i];
}

// Unlike addWrapped, this drops what runs past the end: 4 samples added at 8 into 10 leave only
// the first two. The start must not be negative.
void addAt(Samples& out, const Samples& sound, int start, double gain) {
    for (std::size_t i = 0; i < sound.size() && start + i < out.size(); ++i) out[start + i] += gain * sound[i];
}

// Note 69 is 440 Hz and every 12 notes double it, so 81 gives 880 Hz.
double midiToHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Short fades at both ends so a sound never starts or stops with a click.
void fadeEnds(Samples& s, double inSeconds, double outSeconds) {
    // A length of 0 skips its loop, so nothing is divided by zero. Callers pass 0 for the start
    // when the sound has its own attack ramp.
    const int in = samplesFor(inSeconds), out = samplesFor(outSeconds);
    for (int i = 0; i < in && i < static_cast<int>(s.size()); ++i)
        s[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / in);
    // The same curve counted back from the last sample, which is multiplied by 0.
    for (int i = 0; i < out && i < static_cast<int>(s.size()); ++i)
        s[s.size() - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / out);
}

double peakOf(const Samples& s) {
    double p = 0;
    for (double x : s) p = std::max(p, std::abs(x));
    return p;
}

void normalise(Samples& s, double peakDb) {
    // The gain brings the loudest sample to peakDb: a peak of 2.0 and -4 dB give 0.631 / 2 =
    // 0.315. Silence gets gain 0 instead of a division by zero.
    const double p = peakOf(s), g = p > 0 ? std::pow(10.0, peakDb / 20) / p : 0;
    for (double& x : s) x *= g;
}

// ------------------------------------------------------------------ instruments of the music

// Marimba: a sine with a quickly fading fourth partial and a soft mallet knock.
Samples marimba(double hz, double seconds, Noise& noise) {
    Samples s(samplesFor(seconds));
    // The knock is centred on three times the note's pitch, so it rises and falls with the melody.
    Biquad knock(Biquad::Shape::BandPass, hz * 3, 1.2);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double attack = std::min(1.0, t / 0.002);
        // The higher a partial, the sooner it fades: 0.45 s, 0.06 s and 0.015 s to fall to about
        // 37 %. The note starts bright and soon becomes a plain sine.
        s[i] = attack * (std::sin(kTau * hz * t) * std::exp(-t / 0.45) +
                         0.28 * std::sin(kTau * hz * 3.93 * t) * std::exp(-t / 0.06) +
                         0.06 * std::sin(kTau * hz * 9.2 * t) * std::exp(-t / 0.015));
        // The first 10 ms draw 441 numbers from the shared generator. Drawing more or fewer would
        // change every noise-based sound made after this note.
        if (t < 0.01) s[i] += 0.15 * knock(noise.white()) * (1 - t / 0.01);
    }
    fadeEnds(s, 0, 0.05);
    return s;
}

// Ukulele string: a plucked string (Karplus-Strong) started from soft, filtered noise.
Samples pluck(double hz, double seconds, Noise& noise) {
    Samples s(samplesFor(seconds));
    // The delay line holds one period in whole samples, so pitch is rounded: 440 Hz gives 100
    // samples, which sounds at 441 Hz. At least two are kept so that a sample has a neighbour to
    // be averaged with.
    const int period = std::max(2, static_cast<int>(std::lround(kRate / hz)));
    std::vector<double> line(period);
    Biquad soften(Biquad::Shape::LowPass, 3000, 0.7);
    for (double& x : line) x = soften(noise.white());
    for (std::size_t i = 0, j = 0; i < s.size(); ++i, j = (j + 1) % period) {
        const double next = line[(j + 1) % period];
        s[i] = line[j];
        // Each trip round the line averages neighbours, which dulls high tones first, and keeps at
        // most 2 * 0.4985 = 0.997 of the level. At 441 trips a second that leaves about 0.27 after
        // one second. A factor of 0.5 or more would take away this steady loss.
        line[j] = 0.4985 * (line[j] + next);
    }
    fadeEnds(s, 0.001, 0.08);
    return s;
}

Samples bass(double hz, double seconds) {
    Samples s(samplesFor(seconds));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // One envelope covers all three harmonics, so the tone keeps its colour while it fades.
        s[i] = std::min(1.0, t / 0.006) * std::exp(-t / 0.35) *
               (std::sin(kTau * hz * t) + 0.35 * std::sin(kTau * 2 * hz * t) + 0.1 * std::sin(kTau * 3 * hz * t));
    }
    fadeEnds(s, 0, 0.04);
    return s;
}

Samples kick() {
    Samples s(samplesFor(0.18));
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The pitch falls from 125 Hz towards 55 Hz, so phase is summed step by step. Multiplying
        // the current frequency by t instead would bend the pitch wrongly.
        phase += kTau * (55 + 70 * std::exp(-t / 0.03)) / kRate;
        s[i] = std::sin(phase) * std::exp(-t / 0.06) * std::min(1.0, t / 0.001);
    }
    fadeEnds(s, 0, 0.02);
    return s;
}

Samples shaker(Noise& noise, double accent) {
    Samples s(samplesFor(0.07));
    // New filters for each hit start from silence, so no hit carries over the ring of the one
    // before.
    Biquad hp(Biquad::Shape::HighPass, 4500, 0.7), bp(Biquad::Shape::BandPass, 7000, 0.9);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        s[i] = accent * bp(hp(noise.white())) * std::min(1.0, t / 0.006) * std::exp(-t / 0.018);
    }
    fadeEnds(s, 0, 0.01);
    return s;
}

Samples woodblock(double hz) {
    Samples s(samplesFor(0.09));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // After the full 0.09 s this decay is at e^-5, under 1 %, so the closing fade has little
        // left to remove.
        s[i] = (std::sin(kTau * hz * t) + 0.4 * std::sin(kTau * hz * 2.7 * t)) * std::exp(-t / 0.018) *
               std::min(1.0, t / 0.0008);
    }
    fadeEnds(s, 0, 0.01);
    return s;
}

// Notes written like "E5:1 G5:.5 -:1": a pitch (or "-" for a rest) and a length in beats.
struct Note {
    // -1 stands for a rest; music() lets time pass for it without a sound.
    int midi;
    double beats;
};

int parsePitch(std::string_view p) {
    // A letter other than C, D, E, F, G, A or B makes at() throw.
    static const std::map<char, int> steps{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    int n = steps.at(p[0]);
    std::size_t i = 1;
    if (p[i] == '#') {
        ++n;
        ++i;
    }
    if (p[i] == 'b') {
        --n;
        ++i;
    }
    // The octave is a single digit, required after the letter and any sharp or flat. C4 gives 12 *
    // 5 + 0 = 60, E5 gives 12 * 6 + 4 = 76, and Bb3 gives 48 + 10 = 58.
    return 12 * (p[i] - '0' + 1) + n;
}

std::vector<Note> parseNotes(std::string_view text) {
    std::vector<Note> notes;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        if (i >= text.size()) break;
        // The closing space is searched for from the colon on; after the last note there is none,
        // and min() takes the end of the text instead. Every note needs its colon.
        const std::size_t colon = text.find(':', i), end = std::min(text.find(' ', colon), text.size());
        const std::string_view pitch = text.substr(i, colon - i);
        // stod reads ".5" as 0.5, so "E5:.5" becomes {76, 0.5} and "-:1" becomes {-1, 1}.
        notes.push_back(
            {pitch == "-" ? -1 : parsePitch(pitch), std::stod(std::string(text.substr(colon + 1, end - colon - 1)))});
        i = end;
    }
    return notes;
}

// A cheerful kitchen tune: marimba melody, ukulele strums, a round bass and light percussion, 16 bars at 120 bpm.
// Every note is written into the loop with wrap-around, so the end runs seamlessly into the start.
Samples music() {
    constexpr double beat = 0.5;
    constexpr int bars = 16;
    // 16 bars of 4 beats at 0.5 s make 32 s, or 1411200 samples.
    Samples loop(samplesFor(bars * 4 * beat), 0.0);
    // Marimba, strums and shaker all draw from this one generator, so the order of the calls below
    // is part of the result.
    Noise noise(7);
    // Each bar's lengths add up to 4 beats. Time is set afresh at every bar, so a wrong sum would
    // leave a gap or an overlap there but not shift later bars.
    const char* melody[bars] = {
        "C5:.5 E5:.5 G5:1 E5:.5 G5:.5 A5:1",
        "A5:1 G5:.5 E5:.5 C5:1 E5:1",
        "F5:.5 A5:.5 C6:1 A5:.5 F5:.5 A5:1",
        "G5:1.5 F5:.5 E5:1 D5:1",
        "C5:.5 E5:.5 G5:1 E5:.5 G5:.5 C6:1",
        "B5:.5 A5:.5 G5:1 E5:1 A5:1",
        "F5:.5 G5:.5 A5:1 G5:.5 F5:.5 D5:1",
        "C5:2 E5:.5 D5:.5 C5:1",
        "A5:1 A5:.5 G5:.5 F5:1 A5:1",
        "G5:1 G5:.5 F5:.5 E5:1 D5:1",
        "E5:.5 G5:.5 B5:1 G5:.5 E5:.5 G5:1",
        "A5:1.5 G5:.5 E5:2",
        "F5:.5 A5:.5 C6:1 A5:.5 F5:.5 A5:1",
        "G5:.5 A5:.5 B5:1 D6:1 B5:1",
        "C6:1.5 G5:.5 E5:1 G5:1",
        "F5:.5 E5:.5 D5:1 B4:1 G4:1",
    };
    // Chords, two per bar (root for the bass, then the ukulele's four strings).
    const std::map<std::string, std::array<int, 5>> chords{{"C", {48, 67, 60, 64, 72}},  {"Am", {45, 69, 60, 64, 69}},
                                                           {"F", {41, 69, 60, 65, 69}},  {"G", {43, 67, 62, 67, 71}},
                                                           {"Em", {40, 67, 64, 67, 71}}, {"G7", {43, 67, 62, 65, 71}}};
    // Each name must be a key of `chords`, or at() throws.
    const char* harmony[bars][2] = {{"C", "C"}, {"Am", "Am"}, {"F", "F"}, {"G", "G"},  {"C", "C"},   {"Am", "Am"},
                                    {"F", "G"}, {"C", "C"},   {"F", "F"}, {"G", "G"},  {"Em", "Em"}, {"Am", "Am"},
                                    {"F", "F"}, {"G", "G"},   {"C", "C"}, {"G7", "G7"}};

    for (int bar = 0; bar < bars; ++bar) {
        const double barStart = bar * 4 * beat;
        double t = barStart;
        for (const Note& n : parseNotes(melody[bar])) {
            // Each note rings for 1.2 s whatever its written length, which only decides when the
            // next one starts.
            if (n.midi >= 0) addWrapped(loop, marimba(midiToHz(n.midi), 1.2, noise), samplesFor(t), 0.5);
            t += n.beats * beat;
        }
        for (int half = 0; half < 2; ++half) {
            const auto& chord = chords.at(harmony[bar][half]);
            const double h0 = barStart + half * 2 * beat;
            addWrapped(loop, bass(midiToHz(chord[0]), 0.9), samplesFor(h0), 0.42);
            // One beat after the root comes the note 7 semitones above it, shorter and quieter:
            // for C, 48 and then 55.
            addWrapped(loop, bass(midiToHz(chord[0] + 7), 0.5), samplesFor(h0 + beat), 0.3);
            // Strums: down on the beat, a lighter up-strum on the "and".
            for (double at : {0.0, 1.0, 1.5}) {
                // The exact comparison holds because `at` is copied from the list above and 1.5
                // has an exact binary form.
                const bool up = at == 1.5;
                for (int s = 0; s < 4; ++s) {
                    // Entry 0 is the bass root, so strings are 1 to 4: a down-strum plays 1, 2, 3,
                    // 4 and an up-strum 4, 3, 2, 1, each 11 ms after the last.
                    const int string = up ? 4 - s : s + 1;
                    addWrapped(loop, pluck(midiToHz(chord[string]), 0.9, noise), samplesFor(h0 + at * beat + 0.011 * s),
                               up ? 0.12 : 0.18);
                }
            }
        }
        for (int b = 0; b < 4; ++b) {
            const double at = barStart + b * beat;
            if (b % 2 == 0) addWrapped(loop, kick(), samplesFor(at), 0.35);
            for (int e = 0; e < 2; ++e)
                addWrapped(loop, shaker(noise, e ? 1.0 : 0.55), samplesFor(at + e * beat / 2), 0.3);
            // Every second bar ends with a woodblock halfway through its last beat; for bar index
            // 1 that is 2 + 1.5 + 0.25 = 3.75 s.
            if (b == 3 && bar % 2 == 1) addWrapped(loop, woodblock(1100), samplesFor(at + beat / 2), 0.18);
        }
    }
    // A gentle low cut keeps phone speakers happy; it is run as a loop so the seam stays invisible.
    Biquad lowCut(Biquad::Shape::HighPass, 70, 0.7);
    loop = filterLoop(loop, [&](double x) { return lowCut(x); });
    // The level is set last, since the filter changes the peak.
    normalise(loop, -7.0);
    return loop;
}

// ------------------------------------------------------------------ effects

// A soft round "pop": a quick downward sine sweep.
Samples click() {
    Samples s(samplesFor(0.12));
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The sweep starts at 750 Hz and settles towards 330 Hz; the overtone below uses twice the
        // same phase and so stays locked to it.
        phase += kTau * (330 + 420 * std::exp(-t / 0.018)) / kRate;
        s[i] = (std::sin(phase) + 0.15 * std::sin(2 * phase)) * std::min(1.0, t / 0.0015) * std::exp(-t / 0.028);
    }
    fadeEnds(s, 0, 0.03);
    normalise(s, -4.0);
    return s;
}

Samples bell(double hz, double seconds) {
    Samples s(samplesFor(seconds));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // 2.76 and 5.4 are not whole multiples of the pitch, which gives the ring its metallic
        // colour.
        s[i] = std::min(1.0, t / 0.001) * (std::sin(kTau * hz * t) * std::exp(-t / 0.07) +
                                           0.3 * std::sin(kTau * hz * 2.76 * t) * std::exp(-t / 0.03) +
                                           0.1 * std::sin(kTau * hz * 5.4 * t) * std::exp(-t / 0.015));
    }
    fadeEnds(s, 0, 0.04);
    return s;
}

// A brighter button click followed by a tiny rising two-note chime.
Samples buttonClick() {
    Samples s(samplesFor(0.26), 0.0);
    Noise noise(6);
    Biquad tap(Biquad::Shape::BandPass, 3200, 1.5);
    // The tap lasts 529 samples, 12 ms, and is over before the first bell at 30 ms.
    for (int i = 0; i < samplesFor(0.012); ++i) {
        const double t = static_cast<double>(i) / kRate;
        s[i] += (0.9 * tap(noise.white()) + 0.5 * std::sin(kTau * 1900 * t)) * std::exp(-t / 0.003);
    }
    addAt(s, bell(midiToHz(88), 0.2), samplesFor(0.03), 0.55);  // E6
    // This bell ends at 0.25 s, inside the 0.26 s buffer, so addAt cuts nothing off.
    addAt(s, bell(midiToHz(95), 0.15), samplesFor(0.1), 0.45);  // B6
    fadeEnds(s, 0.0005, 0.05);
    normalise(s, -4.0);
    return s;
}

// A muted, low wooden "tock".
Samples mutedClick() {
    Samples s(samplesFor(0.14));
    Noise noise(5);
    Biquad muffle(Biquad::Shape::LowPass, 1400, 0.7), thump(Biquad::Shape::LowPass, 900, 0.7);
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += kTau * (175 + 90 * std::exp(-t / 0.01)) / kRate;
        const double body = std::sin(phase) * std::exp(-t / 0.026) * std::min(1.0, t / 0.001);
        const double knock = thump(noise.white()) * std::exp(-t / 0.004);
        // Body and knock go through one filter as a single signal, so the knock's noise is
        // softened twice.
        s[i] = muffle(body + 0.6 * knock);
    }
    fadeEnds(s, 0, 0.03);
    normalise(s, -4.0);
    return s;
}

// A gentle sizzle with soft bubbling underneath: a steady 6 s loop with no start and no stand-out event.
Samples cooking() {
    Samples loop(samplesFor(6.0), 0.0);
    Noise noise(3);
    // Fine crackle: many tiny, quiet ticks spread evenly over the loop.
    Samples crackle(loop.size(), 0.0);
    // 900 ticks a second over 6 s make 5400.
    for (int k = 0; k < 6 * 900; ++k) {
        const int at = static_cast<int>(noise.uniform() * loop.size());
        // Multiplying two random numbers favours small values: the mean is 0.2 + 0.8 * 0.25 = 0.4,
        // and loud ticks are rare.
        const double amp = 0.2 + 0.8 * noise.uniform() * noise.uniform();
        const int len = samplesFor(0.002 + 0.002 * noise.uniform());
        Samples tick(len);
        // The tick falls to about e^-4, or 2 %, by its end, whatever its length.
        for (int i = 0; i < len; ++i) tick[i] = amp * noise.white() * std::exp(-static_cast<double>(i) / len * 4);
        addWrapped(crackle, tick, at, 1.0);
    }
    Samples hiss(loop.size());
    for (double& x : hiss) x = noise.white();
    Biquad hissBand(Biquad::Shape::BandPass, 5200, 0.6), crackleHigh(Biquad::Shape::HighPass, 2500, 0.7);
    Biquad hissLow(Biquad::Shape::LowPass, 8000, 0.7), crackleLow(Biquad::Shape::LowPass, 7000, 0.7);
    // filterLoop runs both filters in series, and both keep their state from the first pass to the
    // second.
    hiss = filterLoop(hiss, [&](double x) { return hissLow(hissBand(x)); });
    crackle = filterLoop(crackle, [&](double x) { return crackleLow(crackleHigh(x)); });
    // Bubbles: soft, low, rising blips, dense enough to blend into one simmer.
    Samples bubbles(loop.size(), 0.0);
    for (int k = 0; k < 6 * 14; ++k) {
        const int at = static_cast<int>(noise.uniform() * loop.size());
        const double f0 = noise.between(170, 320), amp = noise.between(0.3, 1.0);
        Samples blip(samplesFor(0.05));
        double phase = 0;
        for (std::size_t i = 0; i < blip.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            // The pitch climbs in a straight line to 2.2 times f0 over the 50 ms: 200 Hz ends near
            // 440 Hz.
            phase += kTau * f0 * (1 + 1.2 * t / 0.05) / kRate;
            // Half a sine as the envelope is 0 at both ends, so a blip needs no fades.
            blip[i] = amp * std::sin(phase) * std::sin(std::numbers::pi * t / 0.05);
        }
        addWrapped(bubbles, blip, at, 1.0);
    }
    Biquad bubbleSoft(Biquad::Shape::LowPass, 700, 0.7);
    bubbles = filterLoop(bubbles, [&](double x) { return bubbleSoft(x); });
    for (std::size_t i = 0; i < loop.size(); ++i) {
        // A slow swell that repeats exactly three times per loop keeps the sizzle alive without a seam.
        const double swell = 1 + 0.15 * std::sin(kTau * 3 * static_cast<double>(i) / loop.size());
        loop[i] = swell * (0.5 * hiss[i] + 0.9 * crackle[i]) + 0.35 * bubbles[i];
    }
    normalise(loop, -13.0);
    return loop;
}

// One hand clap: a short burst of band-limited noise.
Samples clap(Noise& noise, double centre) {
    Samples s(samplesFor(0.05));
    Biquad band(Biquad::Shape::BandPass, centre, 1.1), body(Biquad::Shape::BandPass, centre * 0.45, 2.0);
    // A decay drawn for each clap keeps claps from sounding like copies of one another.
    const double tau = noise.between(0.006, 0.011);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate, x = noise.white();
        s[i] = (band(x) + 0.5 * body(x)) * std::min(1.0, t / 0.0004) * std::exp(-t / tau);
    }
    return s;
}

// A child's "yay!": a voice made of harmonics shaped by moving vowel formants (y -> a -> i).
Samples yay(Noise& noise, double pitch, double seconds) {
    Samples s(samplesFor(seconds));
    struct Vowel {
        double f1, f2, f3;
    };
    const Vowel y{380, 2900, 3700}, a{1000, 1700, 3300}, i{480, 2500, 3500};
    const double vibratoRate = noise.between(5, 7), vibratoPhase = noise.between(0, kTau);
    // Sized for harmonics 1 to 39; entry 0 stays unused so that k can index directly.
    std::vector<double> phases(40, 0.0);
    for (std::size_t n = 0; n < s.size(); ++n) {
        const double t = static_cast<double>(n) / kRate, u = t / seconds;
        const auto lerp = [](const Vowel& p, const Vowel& q, double k) {
            return Vowel{p.f1 + (q.f1 - p.f1) * k, p.f2 + (q.f2 - p.f2) * k, p.f3 + (q.f3 - p.f3) * k};
        };
        // The vowel depends on u, the share of the shout already past, so a shorter shout moves
        // faster. At u = 0.235 it is halfway from y to a, with f1 at 690.
        const Vowel v = u < 0.12   ? y
                        : u < 0.35 ? lerp(y, a, (u - 0.12) / 0.23)
                        : u < 0.7  ? a
                                   : lerp(a, i, (u - 0.7) / 0.3);
        // Pitch rises by 22 % up to u = 0.3, then falls to 87 %. Both branches give 1.22 at the
        // joint, so it does not jump.
        const double contour = u < 0.3 ? 1 + 0.22 * u / 0.3 : 1.22 - 0.35 * (u - 0.3) / 0.7;
        const double f0 = pitch * contour * (1 + 0.02 * std::sin(kTau * vibratoRate * t + vibratoPhase));
        double x = 0;
        // Harmonics stop below 7000 Hz: at 500 Hz the last is 13. The limit of 40 protects
        // `phases` when the voice is low.
        for (int k = 1; k < 40 && k * f0 < 7000; ++k) {
            phases[k] += kTau * k * f0 / kRate;
            const double fk = k * f0;
            const auto peak = [fk](double centre, double width) {
                // The weight is 1 at the formant's centre and 0.5 one width away.
                return 1 / (1 + std::pow((fk - centre) / width, 2));
            };
            const double envelope = peak(v.f1, 160) + 0.6 * peak(v.f2, 220) + 0.3 * peak(v.f3, 300);
            x += envelope * std::sin(phases[k]) / std::pow(k, 0.7);
        }
        // The level ramps up over 50 ms, then falls from u = 0.65 on; at u = 0.825 it is 0.5^1.5,
        // about 0.35. As u stays below 1, pow() never gets a negative base.
        const double amp = std::min(1.0, t / 0.05) * (u > 0.65 ? std::pow(1 - (u - 0.65) / 0.35, 1.5) : 1.0);
        s[n] = amp * (x + 0.04 * noise.white());
    }
    fadeEnds(s, 0.005, 0.04);
    return s;
}

// A small room: a few feedback echoes smeared by all-pass filters, for the applause's natural tail.
Samples room(const Samples& dry, double wet) {
    // The result is as long as the input, so echoes past its end are lost; the caller must leave
    // quiet time for them.
    Samples out(dry);
    // The lengths differ, so the echoes, 32 to 35 ms apart, do not pile up on the same samples.
    const int combs[] = {1557, 1617, 1491, 1422};
    for (int length : combs) {
        std::vector<double> line(length, 0.0);
        double low = 0;
        for (std::size_t i = 0, j = 0; i < dry.size(); ++i, j = (j + 1) % length) {
            const double y = line[j];
            low = 0.7 * y + 0.3 * low;
            // What returns is smoothed by `low`, so every echo is duller than the one before. The
            // factor must stay below 1 for the echoes to die away; at 0.78, ten rounds leave about
            // 8 %.
            line[j] = dry[i] + 0.78 * low;
            out[i] += wet * 0.25 * y;
        }
    }
    // These two run one after the other on dry sound and echoes together. In the first, a lone 1
    // comes out as -0.5 at once, 1 after 225 samples, then 0.5, 0.25 and so on.
    for (int length : {225, 556}) {
        std::vector<double> line(length, 0.0);
        for (std::size_t i = 0, j = 0; i < out.size(); ++i, j = (j + 1) % length) {
            // Both values are read before they are overwritten below.
            const double buffered = line[j], x = out[i];
            line[j] = x + 0.5 * buffered;
            out[i] = buffered - 0.5 * x;
        }
    }
    return out;
}

// Children clapping, a short cheer near the start, then the clapping thins out and dies away.
Samples applause() {
    constexpr double length = 4.4;
    Samples dry(samplesFor(length), 0.0);
    Noise noise(2);
    for (int child = 0; child < 16; ++child) {
        const double rate = noise.between(3.6, 5.6), centre = noise.between(1400, 2800), loud = noise.between(0.5, 1.0);
        // No clap starts after 3.3 s, which leaves over a second of the 4.4 s for the echoes.
        const double stop = noise.between(1.8, 3.3);
        // Each gap varies by up to 15 %: at 4 claps a second, between 0.2125 s and 0.2875 s.
        for (double t = noise.between(0.0, 0.18); t < stop; t += (1 / rate) * noise.between(0.85, 1.15)) {
            // Over a child's last 0.8 s claps grow quieter, 0.5 with 0.4 s to go, but never below
            // 0.15.
            const double fadeOut = std::clamp((stop - t) / 0.8, 0.15, 1.0);
            addAt(dry, clap(noise, centre), samplesFor(t), loud * fadeOut);
        }
    }
    for (int voice = 0; voice < 5; ++voice) {
        addAt(dry, yay(noise, noise.between(390, 520), noise.between(0.7, 0.95)),
              samplesFor(0.25 + noise.between(0, 0.09)), 0.42);
    }
    Samples out = room(dry, 0.5);
    // The fade follows room() so that it covers the echo tail as well.
    fadeEnds(out, 0.002, 0.5);
    normalise(out, -3.0);
    return out;
}

void writeWav(const std::string& path, const Samples& s) {
    std::ofstream f(path, std::ios::binary);
    // The bytes go out in memory order, while WAV wants the lowest first, so this relies on a
    // little-endian machine.
    const auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<std::uint32_t>(s.size() * 2);
    f.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 of header less 8 is 36.
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    // Format 1 is plain PCM, and the next field is one channel.
    u16(1);
    u16(1);
    u32(kRate);
    // Bytes per second, then bytes per frame and bits per sample; all three must change together
    // if the sample format does.
    u32(kRate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(bytes);
    // Clamping comes before the cast, where a value past full scale would wrap to the opposite
    // sign. 1.0 becomes 32767 and -1.0 becomes -32767.
    for (double x : s)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0, 1.0) * 32767))));
}

}  // namespace

int main(int argc, char** argv) {
    // The table holds functions, so only the requested sound is computed.
    const std::map<std::string, std::function<Samples()>> sounds{
        {"bg_music.mp3", music},     {"click.mp3", click},     {"Click_6.mp3", buttonClick},
        {"m_click.mp3", mutedClick}, {"cooking.mp3", cooking}, {"clap2.mp3", applause}};
    // The count is tested first, so argv[1] is not looked up when arguments are missing.
    if (argc != 3 || !sounds.contains(argv[1])) {
        std::fprintf(stderr, "usage: cookaboo_synth SOUND OUT.wav, where SOUND is one of:");
        for (const auto& [name, _] : sounds) std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    const Samples s = sounds.at(argv[1])();
    writeWav(argv[2], s);
    double sum = 0;
    for (double x : s) sum += x * x;
    // The mean square is already a square, so it takes 10 * log10 where the peak takes 20. A peak
    // of 0.5 prints as -6.0.
    std::printf("%s: %.2f s, peak %.1f dBFS, rms %.1f dBFS\n", argv[1], static_cast<double>(s.size()) / kRate,
                20 * std::log10(peakOf(s)), 10 * std::log10(sum / s.size()));
    return 0;
}
