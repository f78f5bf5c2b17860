// The one place through which the game plays effects and music. It honours the player's two sound options, and keeps
// a crowded battle from stacking one sound.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/vocabulary/SoundId.h"

struct CharacterTemplate;

class SoundManager {
public:
    /// Names a playing effect; 0 stands for none.
    using Handle = unsigned;

    static SoundManager* getInstance();

    void init();
    /// Runs the cool-downs.
    void update(float dt);

    Handle playEffect(SoundId id);
    /// Plays "sound/" + name; `force` plays it even while effects are skipped.
    Handle playEffect(std::string_view name, bool force = false);
    /// The sound event of a skeleton animation. Events with the same positive id share a cool-down.
    Handle playEffectByRig(int id, float coolDown, std::string_view name);
    Handle play2d(std::string_view path, bool loop = false, float pitch = 1);

    void stopEffect(Handle handle);
    void pauseEffectAll();
    void resumeEffectAll();
    void stopEffectAll();
    /// Silences named effects and skeleton sounds; switching it on also stops what is playing.
    void setEffectSkip(bool skip);

    void preloadEffect(std::string_view path);
    /// The unit's spawn and death sounds.
    void preloadEffect(const CharacterTemplate* unit);
    void preloadBGM(std::string_view path);

    /// Music that is already playing starts again only when forced.
    void playBgm(MusicId id, bool force = false);
    void stopBgm(bool release = false);
    void pauseBgm();
    void resumeBgm();
    bool isBgmPlaying() const;
    MusicId getBgmType() const { return m_music; }
    void setBgmVolume(float volume);

    /// Empty for an unknown id.
    static std::string getFilename(SoundId id);
    static std::string getBgmFilename(MusicId id);

private:
    /// False while the id is still cooling down.
    bool startCoolDown(int id, float seconds);

    MusicId m_music = MusicId::None;
    float m_musicVolume = 1;
    bool m_effectSkip = false;
    /// Seconds left, by effect id or skeleton sound id.
    std::map<int, float> m_coolDowns;
};
