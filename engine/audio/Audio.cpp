/*
 * Plays effects and music through SDL_mixer from one shared state, which keeps the wanted volumes
 * and pauses apart from the device. The first load opens the device and falls back on SDL's dummy
 * driver. Setters store their value and then call applyState, which does nothing until the device
 * is open; opening applies what was stored. An effect goes from the cache to a channel, and its
 * handle leads back to that channel for as long as no later effect has taken it.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// At 44100 frames a second this is about 23 ms of sound, which adds to the delay before an effect
// is heard.
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 32;
// SDL_mixer takes -1 for every channel at once, and as a loop count for no end.
constexpr int kAllVoices = -1;
constexpr int kForever = -1;
constexpr float kLowestPitch = 0.25f;
constexpr float kHighestPitch = 4;

struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using Chunk = std::unique_ptr<Mix_Chunk, Free>;
using Music = std::unique_ptr<Mix_Music, Free>;

// The voice at index n describes channel n. It stays as it was after its sound has ended, until
// another effect takes the channel.
struct Voice {
    SoundHandle handle = 0;
    float gain = 1;
    bool paused = false;
};

enum class Device { Untried, Open, Failed };

struct Mixer {
    Device device = Device::Untried;
    std::map<std::pair<std::string, float>, Chunk> effects;  // By full path and pitch.
    std::map<std::string, Music> pieces;                     // By full path.
    std::array<Voice, kVoices> voices;
    // Grows with each effect, so among the voices a smaller handle means an earlier start.
    SoundHandle lastHandle = 0;
    std::string currentPiece;
    float effectsVolume = 1;
    float musicVolume = 1;
    bool musicPaused = false;
    bool suspended = false;
    std::function<void(std::string_view)> observer;
};

Mixer& mixer() {
    return immortal<Mixer>();
}

bool isOpen() {
    return mixer().device == Device::Open;
}

// Clamps before scaling to SDL_mixer's range, whose top is 128: 0.5 gives 64, and a gain that
// lifts the product above 1 gives no more than 128.
int toMixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

/// Brings the device in line with the volumes and with what is paused.
void applyState() {
    if (!isOpen()) return;
    const Mixer& state = mixer();
    for (int channel = 0; channel < kVoices; ++channel) {
        const Voice& voice = state.voices[channel];
        Mix_Volume(channel, toMixVolume(voice.gain * state.effectsVolume));
        (voice.paused || state.suspended ? Mix_Pause : Mix_Resume)(channel);
    }
    Mix_VolumeMusic(toMixVolume(state.musicVolume));
    (state.musicPaused || state.suspended ? Mix_PauseMusic : Mix_ResumeMusic)();
}

bool tryOpening() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0) return true;
    // Undoes the initialisation, so that the next attempt starts the subsystem afresh and reads
    // the driver hint again.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool open() {
    // The outcome is remembered, failure included, so a missing device is not tried again for each
    // sound. shutDown resets it.
    if (mixer().device != Device::Untried) return isOpen();
    // Quitting is the view's business; without one, nobody would read the event that a signal becomes.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    bool opened = tryOpening();
    if (!opened) {
        log("[audio::open] no sound device; playing in silence");
        // The override priority makes the hint win even over a driver set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        opened = tryOpening();
    }
    mixer().device = opened ? Device::Open : Device::Failed;
    // SDL_mixer opens with only 8 channels; the voices beyond those need this call.
    if (opened) Mix_AllocateChannels(kVoices);
    applyState();
    return opened;
}

/// Playing samples as if they had been recorded at another rate changes their pitch.
void changePitch(Mix_Chunk& chunk, float pitch) {
    SDL_AudioCVT conversion;
    // Claims the samples were recorded at `pitch` times the rate. At pitch 2, going from 88200 to
    // 44100 halves their number, so the sound is an octave higher and half as long. Any answer but
    // 1 means no conversion is needed or possible, and the sound stays as it is.
    if (SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, kStereo, static_cast<int>(kSampleRate * pitch), AUDIO_S16SYS,
                          kStereo, kSampleRate) != 1) {
        return;
    }
    conversion.len = static_cast<int>(chunk.alen);
    // The conversion works in place, so the buffer first grows to the largest size it may need. It
    // comes from SDL's allocator, since SDL_mixer frees it with the chunk.
    conversion.buf = static_cast<Uint8*>(SDL_realloc(chunk.abuf, std::size_t{chunk.alen} * conversion.len_mult));
    // A failed realloc leaves the old buffer valid, so the sound still plays at its own pitch.
    if (!conversion.buf) return;
    // Stored before converting, because the old address is no longer valid even if the conversion
    // fails.
    chunk.abuf = conversion.buf;
    if (SDL_ConvertAudio(&conversion) == 0) chunk.alen = conversion.len_cvt;
}

Mix_Chunk* loadEffect(std::string_view file, float pitch) {
    if (!open()) return nullptr;
    const std::string path = files::fullPath(file);
    // A file that fails to load leaves an empty entry, so the next call tries it, and logs it,
    // again.
    Chunk& chunk = mixer().effects[{path, pitch}];
    if (chunk) return chunk.get();
    chunk.reset(Mix_LoadWAV(path.c_str()));
    if (chunk) {
        changePitch(*chunk, std::clamp(pitch, kLowestPitch, kHighestPitch));
    } else {
        files::logUnreadable("sound", file);
    }
    return chunk.get();
}

Mix_Music* loadMusic(std::string_view file) {
    if (!open()) return nullptr;
    const std::string path = files::fullPath(file);
    Music& music = mixer().pieces[path];
    if (!music) music.reset(Mix_LoadMUS(path.c_str()));
    if (!music) files::logUnreadable("sound", file);
    return music.get();
}

/// A silent voice, or else the one that began first.
int takeChannel() {
    for (int channel = 0; channel < kVoices; ++channel) {
        // A paused channel counts as playing, so a paused sound is not taken for a silent one.
        if (!Mix_Playing(channel)) return channel;
    }
    const auto& voices = mixer().voices;
    return static_cast<int>(std::ranges::min_element(voices, {}, &Voice::handle) - voices.begin());
}

std::optional<int> channelOf(SoundHandle handle) {
    const auto& voices = mixer().voices;
    const auto voice = std::ranges::find(voices, handle, &Voice::handle);
    // Voices that have not been used hold handle 0, so 0 would otherwise match one of them.
    if (handle == 0 || voice == voices.end() || !isOpen()) return std::nullopt;
    return static_cast<int>(voice - voices.begin());
}

void setEffectsPaused(bool paused) {
    // Marks the silent voices too. playEffect replaces the whole voice, so an effect begun after
    // the pause is heard.
    for (Voice& voice : mixer().voices) voice.paused = paused;
    applyState();
}

void announce(std::string_view file) {
    if (mixer().observer) mixer().observer(file);
}

}  // namespace

SoundHandle playEffect(std::string_view file, const EffectOptions& options) {
    Mix_Chunk* chunk = loadEffect(file, options.pitch);
    if (!chunk) return 0;
    const int channel = takeChannel();
    // SDL_mixer drops a channel's panning when its sound ends, so the old sound must be halted
    // before the panning is set for the new one.
    Mix_HaltChannel(channel);
    const Voice& voice = mixer().voices[channel] = {.handle = ++mixer().lastHandle, .gain = options.gain};
    const auto side = [](float share) { return static_cast<Uint8>(std::clamp(share, 0.f, 1.f) * UINT8_MAX); };
    // Panning only lowers the far side. A pan of 0 gives 255 on both; 0.5 gives 127 on the left,
    // while 1.5 on the right is clamped to 255.
    Mix_SetPanning(channel, side(1 - options.pan), side(1 + options.pan));
    Mix_Volume(channel, toMixVolume(voice.gain * mixer().effectsVolume));
    Mix_PlayChannel(channel, chunk, options.loop ? kForever : 0);
    // An effect started in the background waits, and setSuspended(false) lets it go on.
    if (mixer().suspended) Mix_Pause(channel);
    announce(file);
    return voice.handle;
}

bool isEffectPlaying(SoundHandle handle) {
    const std::optional<int> channel = channelOf(handle);
    return channel && Mix_Playing(*channel) && !mixer().voices[*channel].paused;
}

void stopEffect(SoundHandle handle) {
    // If a later effect has taken the channel, the old handle matches no voice, and the newer
    // sound is left alone.
    if (const std::optional<int> channel = channelOf(handle)) Mix_HaltChannel(*channel);
}

void pauseAllEffects() {
    setEffectsPaused(true);
}

void resumeAllEffects() {
    setEffectsPaused(false);
}

void stopAllEffects() {
    if (isOpen()) Mix_HaltChannel(kAllVoices);
}

void preloadEffect(std::string_view file) {
    // Only the normal pitch is prepared; any other is a separate cache entry, loaded at its first
    // playing.
    loadEffect(file, 1);
}

void setEffectsVolume(float volume) {
    mixer().effectsVolume = std::clamp(volume, 0.f, 1.f);
    applyState();
}

float getEffectsVolume() {
    return mixer().effectsVolume;
}

void playMusic(std::string_view file, bool loop) {
    // The old piece stops even if the new one then fails to load.
    stopMusic();
    Mix_Music* music = loadMusic(file);
    if (!music) return;
    mixer().currentPiece = files::fullPath(file);
    mixer().musicPaused = false;
    Mix_PlayMusic(music, loop ? kForever : 1);
    // A new piece ends an earlier pause, but while suspended this pauses it again at once.
    applyState();
    announce(file);
}

void stopMusic(bool release) {
    if (!isOpen()) return;
    Mix_HaltMusic();
    // The path is kept after a plain stop, so a later call with `release` still frees that piece.
    // The halt comes first, as the data must not be freed while in use.
    if (release) mixer().pieces.erase(mixer().currentPiece);
}

void pauseMusic() {
    mixer().musicPaused = true;
    applyState();
}

void resumeMusic() {
    mixer().musicPaused = false;
    applyState();
}

bool isMusicPlaying() {
    // Suspension is not looked at, so music waiting in the background still counts as playing.
    return isOpen() && Mix_PlayingMusic() && !mixer().musicPaused;
}

void preloadMusic(std::string_view file) {
    loadMusic(file);
}

void setMusicVolume(float volume) {
    mixer().musicVolume = std::clamp(volume, 0.f, 1.f);
    applyState();
}

float getMusicVolume() {
    return mixer().musicVolume;
}

void setSuspended(bool suspended) {
    mixer().suspended = suspended;
    applyState();
}

void setPlayObserver(std::function<void(std::string_view file)> observer) {
    mixer().observer = std::move(observer);
}

// A device that could not be opened is tried again by the next sound after this, as by a new process, and not the
// silent stand-in that took its place.
void shutDown() {
    if (isOpen()) {
        stopAllEffects();
        stopMusic();
        // Chunks and music must be freed while SDL_mixer is still open. Volumes, pauses and the
        // handle count outlive the closing, so old handles are not given out again.
        mixer().effects.clear();
        mixer().pieces.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    mixer().device = Device::Untried;
}

}  // namespace engine::audio
