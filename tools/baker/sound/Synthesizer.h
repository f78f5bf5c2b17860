// Turns notes into samples: one channel, between -1 and 1.
#pragma once

#include <string>
#include <vector>

namespace baker {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

struct Instrument {
    std::vector<double> harmonics;  // the strength of each, from the fundamental up
    double noise = 0;
    double attack = 0.004;       // seconds
    double ring = 0;             // seconds that it sounds on after its length
    bool holds = false;          // keeps its strength until released, where others die away
    double mellowing = 0;        // how fast the overtones fade, per second
    double vibrato = 0;          // semitones
    double detune = 0;           // of a second voice, as a fraction of the pitch
    double pitchDrop = 0;        // a struck skin starts this much higher
    double noiseBrightness = 1;  // as a multiple of the pitch
    double lowpass = 0;          // hertz; 0 is open

    static Instrument named(const std::string& name);
};

struct Note {
    double start = 0;
    double length = 0;
    std::vector<double> pitches;  // hertz, slid through in turn
    double volume = 1;
};

struct Voice {
    Instrument instrument;
    std::vector<Note> notes;
};

Samples synthesize(const std::vector<Voice>& voices);

// Adds the sound of a stone hall, which makes the samples longer.
void addHall(Samples& samples);

// Lays what sounds beyond the end over the beginning.
void wrapAround(Samples& samples, double seconds);

void normalize(Samples& samples, float peak);

}  // namespace baker
