/*
 * Plays a short generated sound through SDL and checks what the audio functions report with a
 * working device, with none, and with damaged input. The device is chosen through environment
 * variables, which have to be set before the first sound opens it. After that, only a shutdown
 * lets another choice take effect.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        using namespace std::string_literals;
        // A tenth of a second at one level: mono, 8 bits, 8,000 samples a second.
        const std::string header =
            "RIFF\x44\x03\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1F\0\0\x40\x1F\0\0\x01\0\x08\0data\x20\x03\0\0"s;
        // The header announces 0x320 = 800 data bytes, so exactly 800 samples must follow. Silence
        // in 8-bit WAV is 0x80, which makes 0xC0 a steady level that can be told from it.
        provideFile("hum.wav", header + std::string(800, '\xC0'));
    }

    /// Plays the hum on a device that writes to a file, and answers whether anything but silence came out.
    bool recordHum() {
        const std::string recording = files::writablePath() + "device.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        const audio::SoundHandle hum = audio::playEffect("hum.wav", {.pitch = 2});
        // A handle of 0 means that the sound was not played. Otherwise frames run until it ends,
        // so that the device has had time to write it.
        if (hum == 0 || !runUntil([&] { return !audio::isEffectPlaying(hum); })) return false;
        // Shut down before reading, so that the device has finished with the file. An empty
        // recording counts as silence too.
        audio::shutDown();
        return files::read(recording).find_first_not_of('\0') != std::string::npos;
    }
};

TEST_F(AudioTest, AnEffectReachesTheDevice) {
    EXPECT_TRUE(recordHum());
}

TEST_F(AudioTest, AfterAShutDownAMissingDeviceIsTriedAgain) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    audio::playEffect("hum.wav");  // In silence, with no device to play on.
    audio::shutDown();
    EXPECT_TRUE(recordHum());
}

TEST_F(AudioTest, WithoutADeviceEverythingWorksInSilence) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const audio::SoundHandle first = audio::playEffect("hum.wav", {.loop = true});
    const audio::SoundHandle second = audio::playEffect("hum.wav", {.loop = true});
    audio::stopEffect(first);
    EXPECT_FALSE(audio::isEffectPlaying(first));
    audio::pauseAllEffects();
    EXPECT_FALSE(audio::isEffectPlaying(second));
    audio::resumeAllEffects();
    EXPECT_TRUE(audio::isEffectPlaying(second));

    audio::playMusic("hum.wav", true);
    audio::pauseMusic();
    // Coming back from suspension must not start music that was paused before it; only
    // resumeMusic() does.
    audio::setSuspended(true);
    audio::setSuspended(false);
    EXPECT_FALSE(audio::isMusicPlaying());
    audio::resumeMusic();
    EXPECT_TRUE(audio::isMusicPlaying());
    audio::stopMusic(true);
    EXPECT_FALSE(audio::isMusicPlaying());
    EXPECT_THAT(logged(LogLevel::Error), testing::IsEmpty());
}

TEST_F(AudioTest, DamagedSoundsAreLoggedAndNotPlayed) {
    provideFile("noise.wav", "RIFF");
    // Four bytes are a cut header. This sound and the absent music each leave one Missing entry,
    // hence two below.
    EXPECT_EQ(audio::playEffect("noise.wav"), 0u);
    audio::playMusic("absent.mp3", true);
    EXPECT_FALSE(audio::isMusicPlaying());
    EXPECT_EQ(logged(LogLevel::Missing).size(), 2u);
}

}  // namespace
