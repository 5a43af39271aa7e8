/*
 * Makes a sound from a clip's name alone: the name's hash seeds a small generator, whose draws
 * choose the notes. Effects and melodies both mix their notes into a float buffer, which is scaled
 * to a fixed peak and stored as 16-bit samples. The order of the draws is part of the result:
 * adding, dropping or moving one shifts those after it and so changes the sound. ToWav puts the
 * samples behind a WAV header.
 */
#include "platform/sdl/tone_synth.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr std::string_view kMusicClips[] = {"bgm", "tovrel", "quanming", "quimbo", "chengyu"};
// Major pentatonic steps in semitones: every pick sounds pleasant.
constexpr int kPentatonic[] = {0, 2, 4, 7, 9};

// 32-bit FNV-1a; the multiplication is meant to wrap, which unsigned arithmetic defines.
uint32_t Fnv1a(std::string_view s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// A small deterministic generator seeded from the name.
struct Dice {
    // Must not be 0, since the shifts and xors would then give 0 for ever.
    uint32_t state;
    uint32_t Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // Gives 0 to n - 1; n must be positive.
    int Pick(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
};

// Five degrees make an octave: root 57 and degree 7 give octave 1 and step 2, so 57 + 12 + 4 = 73,
// about 554 Hz. A negative degree would index before the table.
double NoteFrequency(int rootMidi, int degree) {
    int octave = degree / 5, step = degree % 5;
    int midi = rootMidi + 12 * octave + kPentatonic[step];
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Adds a plucked tone (sine with a soft overtone, quick attack, exponential decay).
void AddTone(std::vector<float>& buf, int rate, double start, double length, double freq,
             float gain) {
    size_t first = static_cast<size_t>(start * rate);
    size_t count = static_cast<size_t>(length * rate);
    // A tone that runs past the buffer is cut at its end; one that starts beyond it adds nothing.
    if (first + count > buf.size()) count = buf.size() > first ? buf.size() - first : 0;
    // With a quarter of the length as time constant, the tone has decayed to e^-4, about 2 %, when
    // it ends.
    double attack = 0.006, decay = length / 4;
    for (size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / rate;
        double env = std::min(1.0, t / attack) * std::exp(-t / decay);
        // Fade the last few milliseconds to silence so that loops and tone joins do not click.
        double tail = (length - t) / 0.004;
        if (tail < 1) env *= std::max(0.0, tail);
        double s = std::sin(kTwoPi * freq * t) + 0.25 * std::sin(kTwoPi * 2 * freq * t);
        // Added, not assigned, because neighbouring tones overlap.
        buf[first + i] += static_cast<float>(gain * env * s);
    }
}

std::vector<int16_t> ToPcm(const std::vector<float>& buf) {
    float peak = 0;
    for (float v : buf) peak = std::max(peak, std::fabs(v));
    // Overlapping tones can exceed 1, so the loudest sample is brought to 0.6, about 19660 of
    // 32767. A silent buffer gets scale 0 instead of a division by zero.
    float scale = peak > 0 ? 0.6f / peak : 0;
    std::vector<int16_t> out(buf.size());
    for (size_t i = 0; i < buf.size(); ++i)
        out[i] = static_cast<int16_t>(std::clamp(buf[i] * scale, -1.0f, 1.0f) * 32767);
    return out;
}

SynthesizedClip Effect(Dice& dice, int rate) {
    int tones = 2 + dice.Pick(3);
    int root = 64 + dice.Pick(12);
    double noteLength = 0.06 + 0.02 * dice.Pick(5);
    // Tones start noteLength apart and ring on into the next. The extra 0.12 s is the room the
    // last one needs: three tones of 0.1 s take 0.42 s.
    double total = noteLength * tones + 0.12;
    std::vector<float> buf(static_cast<size_t>(total * rate), 0.0f);
    int degree = dice.Pick(5);
    for (int i = 0; i < tones; ++i) {
        double length = i + 1 == tones ? noteLength + 0.12 : noteLength * 1.6;
        AddTone(buf, rate, i * noteLength, length, NoteFrequency(root, degree), 1.0f);
        // Moves by at most two degrees either way, held within two octaves.
        degree = std::clamp(degree + dice.Pick(5) - 2, 0, 9);
    }
    return {rate, ToPcm(buf)};
}

SynthesizedClip Melody(Dice& dice, int rate) {
    int root = 57 + dice.Pick(10);
    // The tempo is 96 to 136 beats a minute. At 96, an eighth note lasts 60 / 96 / 2 = 0.3125 s
    // and the 16 notes 5 s.
    double beat = 60.0 / (96 + 8 * dice.Pick(6)) / 2;  // eighth notes
    const int notes = 16;
    std::vector<float> buf(static_cast<size_t>(beat * notes * rate), 0.0f);
    int degree = 5 + dice.Pick(5);
    for (int i = 0; i < notes; ++i) {
        // A bass note under each group of four, alternating degrees 0 and 3. It comes before the
        // rest test, so a rest silences only the tune.
        if (i % 4 == 0)
            AddTone(buf, rate, i * beat, beat * 4, NoteFrequency(root - 12, (i / 4) % 2 ? 3 : 0),
                    0.5f);
        // The first note takes no draw here and is never a rest. A rest also skips the step below,
        // so the tune resumes at the degree already chosen.
        if (i > 0 && dice.Pick(6) == 0) continue;  // a rest now and then
        double length = i % 4 == 3 ? beat * 2 : beat * 1.5;
        // Keeps the closing note inside the loop: note 15 would last two beats and gets one.
        length = std::min(length, beat * (notes - i));
        AddTone(buf, rate, i * beat, length, NoteFrequency(root, degree), 0.8f);
        degree = std::clamp(degree + dice.Pick(5) - 2, 2, 12);
    }
    return {rate, ToPcm(buf)};
}

// Lowest byte first, as WAV requires, whatever the host's byte order.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

}  // namespace

bool IsMusicClip(std::string_view name) {
    return std::find(std::begin(kMusicClips), std::end(kMusicClips), name) != std::end(kMusicClips);
}

SynthesizedClip Synthesize(std::string_view name, int sampleRate) {
    // The set low bit keeps the seed from being 0.
    Dice dice{Fnv1a(name) | 1u};
    for (int i = 0; i < 4; ++i) dice.Next();
    return IsMusicClip(name) ? Melody(dice, sampleRate) : Effect(dice, sampleRate);
}

std::vector<uint8_t> ToWav(const SynthesizedClip& clip) {
    const uint32_t dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
    PutU32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, static_cast<uint32_t>(clip.sampleRate));
    // Bytes per second, at two bytes a sample; the next two fields are bytes per frame and bits
    // per sample.
    PutU32(out, static_cast<uint32_t>(clip.sampleRate * 2));
    PutU16(out, 2);
    PutU16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutU32(out, dataBytes);
    size_t at = out.size();
    out.resize(at + dataBytes);
    for (size_t i = 0; i < clip.samples.size(); ++i) {
        // As unsigned, a negative sample keeps its bit pattern: -2 becomes 0xFFFE and is written
        // FE FF.
        uint16_t v = static_cast<uint16_t>(clip.samples[i]);
        out[at + 2 * i] = static_cast<uint8_t>(v);
        out[at + 2 * i + 1] = static_cast<uint8_t>(v >> 8);
    }
    return out;
}

}  // namespace platform
