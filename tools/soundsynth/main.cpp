// soundsynth OUTDIR
// Synthesises the game's music loop and its two win sounds as 16-bit PCM WAV
// files (backgroundMusic-mini.wav, win1.wav, win2.wav) in OUTDIR. Everything
// is computed from the score below with a fixed random seed, so every run
// writes the same samples. scripts/make-sounds encodes the files into the
// formats the game loads (Ogg Vorbis for the music, MP3 for the win sounds).
//
// The music is a 36 s loop in A minor at 80 beats a minute: a soft electric
// piano plays the chords as arpeggios over a warm pad and a round bass, with a
// few bell notes above. Notes that ring past the end of the loop wrap round to
// its start, and the echo runs over the loop twice before it is kept, so the
// last sample leads into the first without a seam. The two win sounds are
// played together over a 750 ms fade-in: win1 climbs an arpeggio into a
// ringing C major chord, win2 swells a pad under a shower of high bells.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Rate = 44100;
constexpr double Pi = 3.14159265358979323846;

// A stereo buffer of float samples.
struct Track {
    std::vector<float> left;
    std::vector<float> right;
    bool loop = false;  // notes past the end wrap to the start

    explicit Track(double seconds, bool isLoop = false)
        : left(static_cast<size_t>(seconds * Rate)), right(left.size()), loop(isLoop) {}
    size_t size() const { return left.size(); }

    // Adds a mono sample at frame i with a constant-power pan (-1 left .. 1 right).
    void add(long i, double v, double pan) {
        long n = static_cast<long>(size());
        if (loop) {
            i %= n;
            if (i < 0) i += n;
        } else if (i < 0 || i >= n) {
            return;
        }
        double a = (pan + 1) * Pi / 4;
        left[static_cast<size_t>(i)] += static_cast<float>(v * std::cos(a));
        right[static_cast<size_t>(i)] += static_cast<float>(v * std::sin(a));
    }
};

double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Electric piano: two-operator FM whose brightness fades faster than its
// loudness, as a struck tine does.
void piano(Track& t, double start, double note, double length, double velocity, double pan) {
    const double f = midiHz(note);
    const double ring = length + 1.2;  // s, the tail after the key is let go
    const long n = static_cast<long>(ring * Rate), s0 = static_cast<long>(start * Rate);
    for (long i = 0; i < n; ++i) {
        double time = static_cast<double>(i) / Rate;
        double attack = std::min(1.0, time / 0.004);
        double decay = std::exp(-time / (0.9 + 120.0 / f));
        double release = time < length ? 1.0 : std::exp(-(time - length) / 0.25);
        double index = 1.6 * std::exp(-time / 0.18) + 0.25;
        double mod = std::sin(2 * Pi * f * time) * index;
        double tine = 0.12 * std::exp(-time / 0.05) * std::sin(2 * Pi * f * 7.0 * time);
        double v = (std::sin(2 * Pi * f * time + mod) + tine) * attack * decay * release;
        t.add(s0 + i, v * velocity, pan);
    }
}

// Bell: inharmonic partials with their own decays, for the melody and the sparkles.
void bell(Track& t, double start, double note, double velocity, double pan, double ringSeconds = 2.4) {
    const double f = midiHz(note);
    struct Partial { double ratio, gain, decay; };
    const Partial partials[] = {{1.0, 1.0, 1.0}, {2.0, 0.45, 0.55}, {2.76, 0.25, 0.35}, {5.4, 0.10, 0.15},
                                {8.93, 0.05, 0.08}};
    const long n = static_cast<long>(ringSeconds * Rate), s0 = static_cast<long>(start * Rate);
    for (long i = 0; i < n; ++i) {
        double time = static_cast<double>(i) / Rate;
        double attack = std::min(1.0, time / 0.002);
        double v = 0;
        for (const Partial& p : partials) {
            v += p.gain * std::exp(-time / (p.decay * ringSeconds * 0.4)) * std::sin(2 * Pi * f * p.ratio * time);
        }
        t.add(s0 + i, v * attack * velocity * 0.5, pan);
    }
}

// Pad: a few slightly detuned voices of a soft, band-limited saw, slow in and slow out.
void pad(Track& t, double start, double note, double length, double velocity, double pan) {
    const double f = midiHz(note);
    const double attackTime = 0.9, releaseTime = 1.4;
    const long n = static_cast<long>((length + releaseTime) * Rate), s0 = static_cast<long>(start * Rate);
    const double detune[] = {-0.07, 0.0, 0.06};  // semitones
    for (long i = 0; i < n; ++i) {
        double time = static_cast<double>(i) / Rate;
        double env = std::min(1.0, time / attackTime);
        env = env * env * (3 - 2 * env);
        if (time > length) env *= std::exp(-(time - length) / (releaseTime / 3));
        double v = 0;
        for (double d : detune) {
            double fd = f * std::pow(2.0, d / 12.0);
            for (int h = 1; h <= 5; ++h) v += std::sin(2 * Pi * fd * h * time + h * d) / (h * h);
        }
        double breathe = 1 + 0.08 * std::sin(2 * Pi * 0.21 * time);
        t.add(s0 + i, v * env * breathe * velocity / 3, pan);
    }
}

// Bass: a round sine with a little second harmonic and a soft attack.
void bass(Track& t, double start, double note, double length, double velocity) {
    const double f = midiHz(note);
    const long n = static_cast<long>((length + 0.3) * Rate), s0 = static_cast<long>(start * Rate);
    for (long i = 0; i < n; ++i) {
        double time = static_cast<double>(i) / Rate;
        double env = std::min(1.0, time / 0.02) * std::exp(-time / 2.5);
        if (time > length) env *= std::exp(-(time - length) / 0.08);
        double v = std::sin(2 * Pi * f * time) + 0.18 * std::sin(4 * Pi * f * time);
        t.add(s0 + i, v * env * velocity, 0);
    }
}

// A stereo echo (two cross-fed delay lines with damping) and a light diffusion,
// mixed under the dry signal. A loop is processed twice round so the echo of
// its end lands on its start.
void echo(Track& t, double wet) {
    const size_t n = t.size();
    const size_t dl = static_cast<size_t>(0.3375 * Rate), dr = static_cast<size_t>(0.45 * Rate);
    std::vector<float> bl(dl, 0), br(dr, 0);
    std::vector<float> outL(n), outR(n);
    size_t il = 0, ir = 0;
    float lpL = 0, lpR = 0;
    const int passes = t.loop ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t i = 0; i < n; ++i) {
            float yl = bl[il], yr = br[ir];
            lpL += 0.35f * (yl - lpL);
            lpR += 0.35f * (yr - lpR);
            bl[il] = t.left[i] * 0.5f + lpR * 0.42f;
            br[ir] = t.right[i] * 0.5f + lpL * 0.42f;
            il = (il + 1) % dl;
            ir = (ir + 1) % dr;
            outL[i] = yl;
            outR[i] = yr;
        }
        if (!t.loop) break;
    }
    for (size_t i = 0; i < n; ++i) {
        t.left[i] += static_cast<float>(wet) * outL[i];
        t.right[i] += static_cast<float>(wet) * outR[i];
    }
}

// Scales the track so its loudest sample is `peak` (0..1).
void normalise(Track& t, double peak) {
    float m = 0;
    for (size_t i = 0; i < t.size(); ++i) m = std::max({m, std::abs(t.left[i]), std::abs(t.right[i])});
    if (m <= 0) return;
    float k = static_cast<float>(peak / m);
    for (size_t i = 0; i < t.size(); ++i) {
        t.left[i] *= k;
        t.right[i] *= k;
    }
}

// A short fade at the end of a one-shot so it stops on silence.
void fadeOut(Track& t, double seconds) {
    size_t n = std::min(t.size(), static_cast<size_t>(seconds * Rate));
    for (size_t k = 0; k < n; ++k) {
        size_t i = t.size() - 1 - k;
        float g = static_cast<float>(k) / static_cast<float>(n);
        t.left[i] *= g;
        t.right[i] *= g;
    }
}

bool writeWav(const std::filesystem::path& path, const Track& t) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t frames = static_cast<std::uint32_t>(t.size());
    const std::uint32_t dataBytes = frames * 4;
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(2);  // stereo
    u32(Rate);
    u32(Rate * 4);
    u16(4);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (size_t i = 0; i < t.size(); ++i) {
        for (float s : {t.left[i], t.right[i]}) {
            long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
            u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
        }
    }
    return static_cast<bool>(out);
}

// --- The music loop ---

struct Chord {
    int bassNote;
    std::vector<int> tones;  // the arpeggio's notes, low to high
    std::vector<int> padNotes;
};

Track music() {
    const double beat = 60.0 / 80.0;  // s
    const double bar = 4 * beat;
    // A minor: i9 - VImaj7 - IIImaj7 - v7 - iv9 - VImaj7 - i - Vsus4, then i9 - VImaj7 - iv7 - V7.
    const std::vector<Chord> chords = {
        {45, {57, 60, 64, 67, 71}, {57, 64, 67, 71}},  // Am9
        {41, {57, 60, 64, 65, 69}, {53, 57, 60, 64}},  // Fmaj7
        {48, {55, 59, 60, 64, 67}, {55, 60, 64, 71}},  // Cmaj7
        {40, {55, 59, 62, 64, 67}, {52, 55, 59, 62}},  // Em7
        {38, {57, 60, 62, 64, 65}, {53, 57, 60, 64}},  // Dm9
        {41, {57, 60, 64, 65, 69}, {53, 57, 60, 64}},  // Fmaj7
        {45, {57, 60, 64, 69, 72}, {57, 60, 64, 69}},  // Am
        {40, {56, 59, 62, 64, 68}, {52, 56, 59, 62}},  // E7
        {45, {57, 60, 64, 67, 71}, {57, 64, 67, 71}},  // Am9
        {41, {57, 60, 64, 65, 69}, {53, 57, 60, 64}},  // Fmaj7
        {38, {57, 60, 62, 65, 69}, {50, 57, 60, 65}},  // Dm7
        {40, {56, 59, 62, 64, 68}, {52, 56, 59, 62}},  // E7
    };
    Track t(bar * static_cast<double>(chords.size()), true);
    std::mt19937 random(20240317);
    std::uniform_real_distribution<double> jitter(-0.008, 0.008);
    std::uniform_real_distribution<double> touch(0.85, 1.0);
    // Arpeggio order over five tones, eighth notes: up and back down.
    const int order[8] = {0, 2, 1, 3, 2, 4, 3, 1};
    for (size_t c = 0; c < chords.size(); ++c) {
        const Chord& ch = chords[c];
        const double t0 = bar * static_cast<double>(c);
        bass(t, t0, ch.bassNote, 2 * beat - 0.1, 0.40);
        bass(t, t0 + 2 * beat, ch.bassNote + (c % 4 == 3 ? 7 : 12), 2 * beat - 0.1, 0.26);
        for (size_t k = 0; k < ch.padNotes.size(); ++k) {
            pad(t, t0, ch.padNotes[k], bar - 0.2, 0.11, k % 2 ? 0.45 : -0.45);
        }
        for (int e = 0; e < 8; ++e) {
            const int note = ch.tones[static_cast<size_t>(order[e])];
            const double accent = (e % 2 == 0 ? 1.0 : 0.78) * touch(random);
            piano(t, t0 + e * beat / 2 + jitter(random), note, beat * 0.45, 0.16 * accent, -0.25 + 0.07 * e);
        }
    }
    // Bell phrases every second bar, from A minor pentatonic, answering one another.
    struct Note { double at; int note; };  // at: beats from the loop's start
    const std::vector<Note> melody = {
        {2.0, 76}, {3.0, 79}, {3.5, 76}, {10.0, 74}, {11.0, 72}, {18.0, 76}, {19.0, 81}, {19.5, 79},
        {26.0, 76}, {27.0, 74}, {27.5, 72}, {34.0, 72}, {35.0, 76}, {42.0, 74}, {43.0, 72}, {43.5, 69},
    };
    for (const Note& m : melody) bell(t, m.at * beat, m.note, 0.20, 0.35);
    echo(t, 0.38);
    normalise(t, 0.70);
    return t;
}

// --- The win sounds ---

Track win1() {
    Track t(2.8);
    // An arpeggio climbing over one and a half octaves of C major ...
    const int climb[] = {60, 64, 67, 72, 76, 79};
    for (int i = 0; i < 6; ++i) {
        piano(t, 0.04 + 0.085 * i, climb[i], 0.5, 0.25 + 0.04 * i, -0.5 + 0.2 * i);
        bell(t, 0.04 + 0.085 * i, climb[i] + 12, 0.10, -0.5 + 0.2 * i, 1.2);
    }
    // ... into a ringing chord that rises out of the fade-in.
    for (int n : {60, 64, 67, 72}) piano(t, 0.6, n, 1.4, 0.30, (n - 66) / 12.0);
    for (int n : {72, 79, 84}) bell(t, 0.6, n, 0.22, (n - 78) / 10.0, 2.2);
    bass(t, 0.6, 36, 1.6, 0.35);
    echo(t, 0.30);
    fadeOut(t, 0.25);
    normalise(t, 0.80);
    return t;
}

Track win2() {
    Track t(3.2);
    // A soft major-ninth swell ...
    for (int n : {48, 55, 60, 64, 67, 74}) pad(t, 0.0, n, 1.9, 0.16, (n - 60) / 20.0);
    // ... under a shower of high bells from the C major pentatonic, thinning out.
    const int scale[] = {84, 86, 88, 91, 93, 96, 98, 100};
    std::mt19937 random(7302);
    std::uniform_int_distribution<int> pick(0, 7);
    std::uniform_real_distribution<double> side(-0.8, 0.8);
    double at = 0.25;
    for (int i = 0; i < 18; ++i) {
        bell(t, at, scale[pick(random)], 0.16 * (1.0 - i / 24.0), side(random), 1.1);
        at += 0.06 + 0.012 * i;
    }
    echo(t, 0.35);
    fadeOut(t, 0.3);
    normalise(t, 0.75);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: soundsynth OUTDIR\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    struct Item { const char* name; Track (*make)(); };
    const Item items[] = {{"backgroundMusic-mini.wav", music}, {"win1.wav", win1}, {"win2.wav", win2}};
    for (const Item& item : items) {
        if (!writeWav(out / item.name, item.make())) {
            std::cerr << "soundsynth: cannot write " << (out / item.name) << "\n";
            return 1;
        }
        std::cout << (out / item.name).string() << "\n";
    }
    return 0;
}
