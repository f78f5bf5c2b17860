/*
 * Renders voices into one mono buffer and offers the finishing steps for it. Each note is played
 * by reading precomputed wave tables at a moving phase, adding noise, filtering the result and
 * shaping its strength, then adding it to the shared mix. The mix grows as notes need room and may
 * exceed 1, so normalize belongs last, after addHall and wrapAround.
 */
#include "baker/sound/Synthesizer.h"

#include <numbers>

#include "baker/source/Problems.h"
#include "baker/source/Scatter.h"

namespace baker {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kVibratoRate = 5.5;
constexpr double kShortestRelease = 0.012;
constexpr double kHighestHarmonic = 14000;
constexpr size_t kCycleLength = 2048;
constexpr size_t kControlStep = 16;  // samples between updates of pitch and brightness

// Strengths of 24 harmonics that weaken with their number. A step of 2 leaves the even ones at
// zero: series(2, 1) begins 1, 0, 1/3, 0, 1/5.
std::vector<double> series(int step, double falloff) {
    std::vector<double> harmonics(24);
    for (size_t n = 1; n <= harmonics.size(); n += step) harmonics[n - 1] = 1 / std::pow(n, falloff);
    return harmonics;
}

const std::map<std::string, Instrument> kInstruments{
    {"silence", {}},
    {"sine", {.harmonics = {1}}},
    {"triangle", {.harmonics = series(2, 2)}},
    {"square", {.harmonics = series(2, 1)}},
    {"saw", {.harmonics = series(1, 1)}},
    {"noise", {.noise = 1}},
    {"harp", {.harmonics = series(1, 1.5), .ring = 1.1, .mellowing = 5}},
    {"bell",
     {.harmonics = {1, 0.15, 0.45, 0, 0.3, 0, 0, 0.2, 0, 0, 0.1}, .ring = 1.2, .mellowing = 4, .detune = 0.003}},
    {"flute",
     {.harmonics = {1, 0.3, 0.12, 0.04}, .noise = 0.04, .attack = 0.05, .ring = 0.1, .holds = true, .vibrato = 0.14}},
    {"horn",
     {.harmonics = series(1, 0.9), .attack = 0.05, .ring = 0.14, .holds = true, .vibrato = 0.05, .lowpass = 1500}},
    {"strings",
     {.harmonics = series(1, 1),
      .attack = 0.16,
      .ring = 0.35,
      .holds = true,
      .vibrato = 0.08,
      .detune = 0.005,
      .lowpass = 2400}},
    {"choir",
     {.harmonics = {1, 0.55, 0.7, 0.25, 0.06, 0.03, 0.08, 0.05},
      .attack = 0.25,
      .ring = 0.5,
      .holds = true,
      .vibrato = 0.12,
      .detune = 0.007}},
    {"bass", {.harmonics = series(1, 1.4), .ring = 0.5, .mellowing = 3, .lowpass = 900}},
    {"drum",
     {.harmonics = {1, 0.2}, .noise = 0.25, .attack = 0.001, .ring = 0.15, .pitchDrop = 1.2, .noiseBrightness = 6}},
    {"snare", {.harmonics = {0.4}, .noise = 1, .attack = 0.001, .pitchDrop = 0.5, .noiseBrightness = 30}},
};

size_t sampleAt(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

// The share of the gap to its input that a one-pole low-pass filter closes with each sample. 1500
// Hz gives about 0.19; higher cutoffs approach 1, which lets everything through.
double smoothing(double hertz) {
    return 1 - std::exp(-kTurn * hertz / kSampleRate);
}

// One period of the overtones that lie within hearing at this pitch, and one of the fundamental alone.
class Cycle {
public:
    Cycle(const std::vector<double>& harmonics, double pitch) {
        double power = 0;
        // Harmonics above the limit would come near half the sample rate, beyond which they fold
        // back as false tones. At 1000 Hz the first 13 remain. The fundamental is kept at any
        // pitch.
        for (size_t n = 1; n <= harmonics.size() && (n == 1 || n * pitch < kHighestHarmonic); ++n) {
            power += harmonics[n - 1] * harmonics[n - 1];
            auto& table = n == 1 ? m_fundamental : m_overtones;
            // Stepping through the sine n times as fast gives the nth harmonic.
            for (size_t i = 0; i < kCycleLength; ++i) table[i] += harmonics[n - 1] * sine()[i * n % kCycleLength];
        }
        // Evens out the power of rich and plain waves. The lower bound of 1 keeps a weak wave,
        // such as that of the snare, from being raised.
        m_gain = 1 / std::sqrt(std::max(1.0, power));
    }

    // The phase counts turns, not radians, and must not be negative. Only its fraction matters:
    // 1.25 leads to index 512, a quarter of the way through the cycle.
    double at(double phase, double brightness) const {
        const size_t index = static_cast<size_t>(phase * kCycleLength) % kCycleLength;
        return (m_fundamental[index] + m_overtones[index] * brightness) * m_gain;
    }

private:
    using Table = std::array<double, kCycleLength>;

    static const Table& sine() {
        static const Table table = [] {
            Table values;
            for (size_t i = 0; i < kCycleLength; ++i) values[i] = std::sin(kTurn * i / kCycleLength);
            return values;
        }();
        return table;
    }

    Table m_fundamental{};
    Table m_overtones{};
    double m_gain = 1;
};

double pitchAt(const Instrument& instrument, const Note& note, double time) {
    // Position among the pitches, where 1.5 is halfway from the second to the third. It stops at
    // the last one while the note rings on. There must be at least one pitch, and a length above
    // zero.
    const double along = std::min(time / note.length, 1.0) * (note.pitches.size() - 1);
    const size_t from = static_cast<size_t>(along);
    const size_t to = std::min(from + 1, note.pitches.size() - 1);
    // Slides by equal ratios, as the ear hears them: halfway from 880 to 220 is 440, not 550.
    const double slid = note.pitches[from] * std::pow(note.pitches[to] / note.pitches[from], along - from);
    const double waver = instrument.vibrato * std::sin(kTurn * kVibratoRate * time);
    // The extra pitch of a struck skin dies away fast. A drop of 1.2 starts at 2.2 times the pitch
    // and is down to about 1.04 times after 0.1 seconds.
    return slid * std::exp2(waver / 12) * (1 + instrument.pitchDrop * std::exp(-time * 35));
}

double strengthAt(const Instrument& instrument, double time, double length, double end) {
    const double rise = instrument.attack > time ? time / instrument.attack : 1;
    const double left = 1 - time / end;
    // A held note stays at full strength for its length, then falls in a straight line to zero at
    // the end. Others fade from the start along a cube, with an eighth left halfway. The end must
    // lie after the length, or the division fails.
    return rise * (instrument.holds ? std::min(1.0, (end - time) / (end - length)) : left * left * left);
}

void play(const Instrument& instrument, const Note& note, Scatter& scatter, Samples& mix) {
    // The shortest release keeps a note without ring from stopping with a click, and keeps the end
    // after the length for strengthAt.
    const double end = note.length + std::max(instrument.ring, kShortestRelease);
    const size_t first = sampleAt(note.start);
    const size_t count = sampleAt(end);
    mix.resize(std::max(mix.size(), first + count));

    // Built for the highest pitch of a slide, so that its harmonics stay within the limit all
    // along.
    const Cycle cycle(instrument.harmonics, std::ranges::max(note.pitches));
    const double damping = instrument.lowpass > 0 ? smoothing(instrument.lowpass) : 1;
    double phase = 0, step = 0, brightness = 0, noiseFilter = 0, noiseGain = 0;
    std::array<double, 2> hiss{}, output{};
    for (size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        // The powers and exponentials are too costly to repeat for each sample. The first pass
        // always comes here, so the values are set before they are used.
        if (i % kControlStep == 0) {
            const double pitch = pitchAt(instrument, note, time);
            step = pitch / kSampleRate;
            brightness = std::exp(-time * instrument.mellowing);
            noiseFilter = smoothing(pitch * instrument.noiseBrightness);
            noiseGain = instrument.noise * 1.4 / std::sqrt(noiseFilter);  // dull noise would otherwise be faint
        }
        // Adding up steps, rather than multiplying pitch by time, keeps the wave unbroken when the
        // pitch changes.
        phase += step;
        double value = cycle.at(phase, brightness);
        // A second reading runs slightly faster and beats against the first: 0.003 at 440 Hz is
        // 1.32 Hz apart.
        if (instrument.detune > 0) value = 0.65 * value + 0.45 * cycle.at(phase * (1 + instrument.detune), brightness);
        if (instrument.noise > 0) {
            hiss[0] += noiseFilter * (scatter.between(-1, 1) - hiss[0]);
            hiss[1] += noiseFilter * (hiss[0] - hiss[1]);
            value += hiss[1] * noiseGain;
        }
        // Two filter stages in a row cut more steeply than one. With a damping of 1 they pass the
        // value on unchanged.
        output[0] += damping * (value - output[0]);
        output[1] += damping * (output[0] - output[1]);
        mix[first + i] += static_cast<float>(output[1] * note.volume * strengthAt(instrument, time, note.length, end));
    }
}

}  // namespace

Instrument Instrument::named(const std::string& name) {
    const auto found = kInstruments.find(name);
    if (found == kInstruments.end()) throw Mistake("unknown wave or instrument \"{}\"", name);
    // Returns a copy, so a voice can change its settings without touching the table.
    return found->second;
}

Samples synthesize(const std::vector<Voice>& voices) {
    Samples mix;
    // One source of noise serves all notes in turn, so adding or moving a noisy note also alters
    // the noise of those after it.
    Scatter scatter(1);
    for (const Voice& voice : voices) {
        for (const Note& note : voice.notes) play(voice.instrument, note, scatter, mix);
    }
    return mix;
}

void addHall(Samples& samples) {
    constexpr double kTailSeconds = 1.5;
    constexpr float kFeedback = 0.76f;
    constexpr float kDamping = 0.35f;
    constexpr float kWetness = 0.07f;
    constexpr std::array<size_t, 6> kDelays{1687, 1949, 2207, 2549, 2843, 3121};

    samples.resize(samples.size() + sampleAt(kTailSeconds));
    // Each delay line must be fed from the sound as it was, not from samples that already hold the
    // echoes of the lines before it. The copy includes the silent tail, through which the lines
    // ring out.
    const Samples dry = samples;
    for (const size_t delay : kDelays) {
        Samples line(delay);
        float dulled = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            // Holds what was stored one delay ago, and is overwritten below for the next round. As
            // the feedback is below 1, the echoes die away, growing duller each time.
            float& echo = line[i % delay];
            dulled += kDamping * (echo - dulled);
            samples[i] += dulled * kWetness;
            echo = dry[i] + dulled * kFeedback;
        }
    }
}

void wrapAround(Samples& samples, double seconds) {
    const size_t length = sampleAt(seconds);
    // Tails longer than the whole tune go round more than once. The seconds must come to at least
    // one sample, or the remainder has no divisor.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void normalize(Samples& samples, float peak) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // Silence has no peak to scale by.
    if (loudest == 0) return;
    for (float& sample : samples) sample *= peak / loudest;
}

}  // namespace baker
