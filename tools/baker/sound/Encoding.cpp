/*
 * Packs mono float samples into a complete WAV or MP3 file held in a string. toWav lays out the
 * bytes itself as nested chunks, while toMp3 leaves the work to LAME and lets one thread in at a
 * time.
 */
#include "baker/sound/Encoding.h"

#include <lame/lame.h>

#include "baker/source/Problems.h"

namespace baker {
namespace {

constexpr int kMp3KilobitsPerSecond = 96;
constexpr size_t kMp3Slack = 7200;  // what the encoder may write beyond the samples' own share

void appendLittleEndian(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

// The size covers the body alone, without the eight bytes of name and size. For 100 samples "data"
// says 200 and "RIFF" says 236.
std::string chunk(std::string name, const std::string& body) {
    appendLittleEndian(name, static_cast<uint32_t>(body.size()), 4);
    return name + body;
}

}  // namespace

std::string toWav(const Samples& samples) {
    constexpr int kPcm = 1;
    constexpr int kChannels = 1;
    constexpr int kSampleBytes = 2;
    std::string format;
    appendLittleEndian(format, kPcm, 2);
    appendLittleEndian(format, kChannels, 2);
    appendLittleEndian(format, kSampleRate, 4);
    appendLittleEndian(format, kSampleRate * kSampleBytes, 4);
    appendLittleEndian(format, kSampleBytes, 2);
    appendLittleEndian(format, kSampleBytes * 8, 2);

    std::string data;
    for (const float sample : samples) {
        // The cast keeps a negative number's two's complement, of which the low two bytes are
        // stored: -1 becomes -32767, written as 01 80. Samples must lie within -1 to 1.
        appendLittleEndian(data, static_cast<uint32_t>(std::lround(sample * INT16_MAX)), kSampleBytes);
    }
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

std::string toMp3(const Samples& samples) {
    // The library fills shared tables whenever an encoder starts.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);

    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_set_num_channels(encoder.get(), 1);
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_out_samplerate(encoder.get(), kSampleRate);
    lame_set_brate(encoder.get(), kMp3KilobitsPerSecond);
    lame_set_quality(encoder.get(), 7);
    if (lame_init_params(encoder.get()) < 0) throw Mistake("cannot start the MP3 encoder");

    // LAME's worst case for a call is 1.25 bytes a sample plus the slack. The second slack is room
    // for the flush.
    std::vector<unsigned char> bytes(samples.size() * 5 / 4 + 2 * kMp3Slack);
    const int room = static_cast<int>(bytes.size());
    const int body = lame_encode_buffer_ieee_float(encoder.get(), samples.data(), samples.data(),
                                                   static_cast<int>(samples.size()), bytes.data(), room);
    // A failed encode passes its negative code on, so the flush never gets a negative offset and
    // one test covers both calls.
    const int tail = body < 0 ? body : lame_encode_flush(encoder.get(), bytes.data() + body, room - body);
    if (tail < 0) throw Mistake("cannot encode an MP3");
    // The first frame tells a player how much padding to drop, which closes the gap in a loop.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    // The buffer is larger than the MP3, so only the bytes that the two calls reported are kept.
    return {bytes.begin(), bytes.begin() + body + tail};
}

}  // namespace baker
