#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// Music clips loop as short melodies; every other name is a short effect.
bool IsMusicClip(std::string_view name);

// A stand-in sound for a clip without a recording, the same for a name on every run and
// distinct between names: a few tones for an effect, a melody of a few seconds for music.
struct SynthesizedClip {
    int sampleRate = 44100;
    std::vector<int16_t> samples;  // mono
    double seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};
SynthesizedClip Synthesize(std::string_view name, int sampleRate = 44100);

// The clip as a 16-bit mono WAV file in memory, for the mixer to load.
std::vector<uint8_t> ToWav(const SynthesizedClip& clip);

}  // namespace platform
