/*
 * Turns sound ids and names into file paths and hands them to the audio engine, after the tests
 * that may keep a sound silent. The three playEffect methods each apply their own choice of tests
 * (the player's option, the skip flag, the cool-downs) and end in play2d. The cool-downs sit in
 * one map that update has to run down; without it, a sound that has started one would stay
 * blocked. Music takes a separate path, where m_music remembers the last track asked for so that a
 * repeated request does not restart it.
 */
#include "foundation/SoundManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "battle/session/GameManager.h"
#include "data/player/GameDataManager.h"
#include "engine/audio/Audio.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/SceneManager.h"

using namespace engine;

namespace {

constexpr float kMusicVolume = 0.8f;
// Seconds. At 60 steps a second, a crowd effect that has just played is refused for about 18
// steps.
constexpr float kEffectCoolDown = 0.3f;
/// The effects that a whole crowd can set off in one frame.
constexpr std::array kCrowdEffects{SoundId::HumanDieGhost, SoundId::IceBoltExplosion};
/// The skeleton sounds of fighting, which would spoil the battle's ending.
constexpr std::array kMutedAtGameOver{1002, 1003, 1004, 1009, 1010, 1024};

// One row of a table from id to file; the template lets effects and music share findFile.
template <class Id>
struct SoundFile {
    Id id;
    std::string_view file;
};

// Paths here are complete, folder included, as some files lie outside "sound/". They therefore go
// to play2d without soundPath.
constexpr SoundFile<SoundId> kEffectFiles[]{
    {SoundId::HumanDieGhost, "sound/effect_human_die_ghost.wav"},
    {SoundId::IceBoltExplosion, "sound/effect_tank_explosion_ice_bolt.wav"},
    {SoundId::TankSkillActive, "sound/effect_tank_skill_active.wav"},
    {SoundId::OpenTreasureBox, "sound/effect_etc_open_treasurebox.wav"},
    {SoundId::GetPotion, "sound/effect_etc_get_potion.wav"},
    {SoundId::Alert, "sound/effect_etc_alert.wav"},
    {SoundId::Encounter, "sound/effect_etc_encounter.wav"},
    {SoundId::ButtonClick, "sound_title/effect_ui_button_click.wav"},
    {SoundId::BuyResource, "sound/effect_ui_buy_resource.wav"},
    {SoundId::LevelUp, "sound/effect_ui_levelup.wav"},
    {SoundId::Fail, "sound/effect_ui_fail.wav"},
    {SoundId::BattleStart, "sound/effect_ui_battle_start.wav"},
    {SoundId::BattleStart2, "sound/effect_ui_battle_start2.wav"},
    {SoundId::Star, "sound/effect_ui_star.wav"},
    {SoundId::DropStartMenu, "sound_title/effect_ui_drop_start_menu.wav"},
    {SoundId::Victory, "sound/effect_ui_victory.wav"},
    {SoundId::DestroyBigTower, "sound/effect_common_destory_big_tower.wav"},
    {SoundId::DestroyRock, "sound/effect_common_destory_rock.wav"},
    {SoundId::Lose, "sound/effect_ui_lose.wav"},
    {SoundId::Slot, "sound/effect_ui_slot.wav"},
    {SoundId::VoiceDoubleKo, "sound/voice_ko_doubleko.wav"},
    {SoundId::VoiceGameStart, "sound/voice_ko_gamestart.wav"},
    {SoundId::VoiceGuildEnter, "sound/voice_ko_guildenter.wav"},
    {SoundId::VoiceLose, "sound/voice_ko_lose.wav"},
    {SoundId::VoiceRepulse, "sound/voice_ko_repulse.wav"},
    {SoundId::VoiceTitle, "sound/voice_ko_title.wav"},
    {SoundId::VoiceWin, "sound/voice_ko_win.wav"},
    {SoundId::IceCannonExplosion, "sound/effect_tank_explosion_ice_cannon.wav"},
    {SoundId::RichKing1, "sound/effect_ui_richking1.wav"},
    {SoundId::RichKing2, "sound/effect_ui_richking2.wav"},
};

// Multi and MultiAlternate share a file but are different ids, so a change from one to the other
// starts the track again.
constexpr SoundFile<MusicId> kMusicFiles[]{
    {MusicId::IntroEarly, "sound_title/bgm_intro_early.mp3"},
    {MusicId::Intro, "sound/bgm_intro.mp3"},
    {MusicId::Single, "sound/bgm_single.mp3"},
    {MusicId::Multi, "sound/bgm_multi.mp3"},
    {MusicId::Victory, "sound/bgm_victory.mp3"},
    {MusicId::MultiAlternate, "sound/bgm_multi.mp3"},
};

// Searches the table from the top and compares the id member of each row. An id without a row
// gives an empty string, which the callers take as "nothing to play".
template <class Id>
std::string findFile(const auto& files, Id id) {
    const auto found = std::ranges::find(files, id, &SoundFile<Id>::id);
    return found != std::end(files) ? std::string(found->file) : "";
}

std::string soundPath(std::string_view name) {
    return fmt::format("sound/{}", name);
}

GameDataManager& player() {
    return *GameDataManager::sharedGameDataManager();
}

// Both must hold: outside the battle scene the game state is not even read, so the skeleton sounds
// are not muted there.
bool isBattleOver() {
    return SceneManager::sharedSceneManager()->getCurrentSceneType() == SceneType::Game &&
           GameManager::sharedGameManager()->getGameState() == GameState::GameOver;
}

// A player whose best stage equals m_multiOpenStage still counts as new; the next stage ends it.
bool isNewPlayer() {
    return player().getMaxStage() <= TemplateManager::sharedTemplateManager()->globals().m_multiOpenStage;
}

}  // namespace

SoundManager* SoundManager::getInstance() {
    static SoundManager instance;
    return &instance;
}

void SoundManager::init() {
    // The entry itself marks an effect as one that cools down, since playEffect tests for its
    // presence. The 0 lets the first play through.
    for (const SoundId id : kCrowdEffects) m_coolDowns[static_cast<int>(id)] = 0;
    setBgmVolume(kMusicVolume);
}

void SoundManager::update(float dt) {
    // Timers at 0 are left alone, and entries are not erased, so the marks made by init last.
    for (auto& [id, left] : m_coolDowns) timers::runsOut(left, dt);
}

bool SoundManager::startCoolDown(int id, float seconds) {
    // An id seen for the first time gets an entry of 0 here and so passes at once.
    float& left = m_coolDowns[id];
    if (Util::isOver(left, 0.f)) return false;
    // Set only when the sound is let through. Refused requests do not lengthen the wait, so a
    // constant stream of them still sounds once per period.
    left = seconds;
    return true;
}

// Does not look at m_effectSkip, so effects played by id are still heard while the others are
// skipped.
SoundManager::Handle SoundManager::playEffect(SoundId id) {
    if (!player().isSoundEffect()) return 0;
    const int number = static_cast<int>(id);
    // The presence test must come first: startCoolDown creates missing entries and would put every
    // effect under a cool-down.
    if (m_coolDowns.contains(number) && !startCoolDown(number, kEffectCoolDown)) return 0;
    return play2d(getFilename(id));
}

SoundManager::Handle SoundManager::playEffect(std::string_view name, bool force) {
    // Force overrides the skip flag but not the player's option.
    if (!player().isSoundEffect() || (m_effectSkip && !force)) return 0;
    return play2d(soundPath(name));
}

SoundManager::Handle SoundManager::playEffectByRig(int id, float coolDown, std::string_view name) {
    if (!player().isSoundEffect() || m_effectSkip) return 0;
    // Tested before the cool-down, so that a muted event does not start one.
    if (std::ranges::count(kMutedAtGameOver, id) && isBattleOver()) return 0;
    // Events with an id of 0 or below bypass the cool-down and may overlap freely. A positive id
    // with a coolDown of 0 is not held back either.
    if (id > 0 && !startCoolDown(id, coolDown)) return 0;
    return play2d(soundPath(name));
}

SoundManager::Handle SoundManager::play2d(std::string_view path, bool loop, float pitch) {
    // An empty path, as from an id without a file, becomes the "none" handle and does not reach
    // the engine.
    return path.empty() ? 0 : audio::playEffect(path, {.loop = loop, .pitch = pitch});
}

void SoundManager::stopEffect(Handle handle) {
    audio::stopEffect(handle);
}

void SoundManager::pauseEffectAll() {
    audio::pauseAllEffects();
}

void SoundManager::resumeEffectAll() {
    audio::resumeAllEffects();
}

void SoundManager::stopEffectAll() {
    audio::stopAllEffects();
}

void SoundManager::setEffectSkip(bool skip) {
    m_effectSkip = skip;
    // Stops every effect, including those played by id, which the flag itself does not hold back.
    // Switching the flag off brings nothing back.
    if (skip) stopEffectAll();
}

void SoundManager::preloadEffect(std::string_view path) {
    if (!path.empty()) audio::preloadEffect(path);
}

void SoundManager::preloadEffect(const CharacterTemplate* unit) {
    if (!unit) return;
    for (const std::string& name : {unit->sound_spawn, unit->sound_die}) {
        // The unit data may say "no sound" with a blank or with the word "empty"; neither may
        // become a path.
        if (!name.empty() && name != "empty") preloadEffect(soundPath(name));
    }
}

void SoundManager::preloadBGM(std::string_view path) {
    audio::preloadMusic(path);
}

void SoundManager::playBgm(MusicId id, bool force) {
    // With music switched off the request is dropped whole, so getBgmType goes on answering the
    // earlier track.
    if (!player().isSoundBgm()) return;
    // Swapped before the comparison below, so m_music holds IntroEarly and a second request for
    // Intro is recognised as the same track.
    if (id == MusicId::Intro && isNewPlayer()) id = MusicId::IntroEarly;
    // The playing test matters because stopBgm leaves m_music as it was: after a stop, the same id
    // has to start again.
    if (id == m_music && !force && isBgmPlaying()) return;

    m_music = id;
    // An id without a file is still remembered in m_music, while the music that was playing goes
    // on.
    if (const std::string file = getBgmFilename(id); !file.empty()) audio::playMusic(file, true);
}

void SoundManager::stopBgm(bool release) {
    audio::stopMusic(release);
}

void SoundManager::pauseBgm() {
    audio::pauseMusic();
}

void SoundManager::resumeBgm() {
    // The option is tested again here, so that returning to the game does not bring back music the
    // player has switched off.
    if (player().isSoundBgm()) audio::resumeMusic();
}

bool SoundManager::isBgmPlaying() const {
    return audio::isMusicPlaying();
}

void SoundManager::setBgmVolume(float volume) {
    m_musicVolume = volume;
    audio::setMusicVolume(m_musicVolume);
}

std::string SoundManager::getFilename(SoundId id) {
    return findFile(kEffectFiles, id);
}

std::string SoundManager::getBgmFilename(MusicId id) {
    return findFile(kMusicFiles, id);
}
