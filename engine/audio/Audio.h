// Sound effects and one piece of music at a time. Files are found through the search paths; one that is missing or
// damaged is logged and not played. Without a sound device everything works the same, in silence.
#pragma once

#include <functional>
#include <string_view>

namespace engine::audio {

/// Names one playing of an effect; 0 is none.
using SoundHandle = unsigned;

struct EffectOptions {
    bool loop = false;
    float pitch = 1;
    float pan = 0;  // -1 is left, 1 is right.
    float gain = 1;
};

SoundHandle playEffect(std::string_view file, const EffectOptions& options = {});
bool isEffectPlaying(SoundHandle handle);
void stopEffect(SoundHandle handle);
void pauseAllEffects();
void resumeAllEffects();
void stopAllEffects();
void preloadEffect(std::string_view file);
/// Volumes are 0..1.
void setEffectsVolume(float volume);
float getEffectsVolume();

void playMusic(std::string_view file, bool loop);
/// `release` also frees the music's data.
void stopMusic(bool release = false);
void pauseMusic();
void resumeMusic();
/// False while it is paused.
bool isMusicPlaying();
void preloadMusic(std::string_view file);
void setMusicVolume(float volume);
float getMusicVolume();

/// Silences the device for the time in the background, without touching what is paused and what is not.
void setSuspended(bool suspended);

/// Tells `observer` the file of every effect and piece of music that starts.
void setPlayObserver(std::function<void(std::string_view file)> observer);

/// Stops everything and closes the device.
void shutDown();

}  // namespace engine::audio
