/*
 * Checks when sound effects and music start, are refused or are replaced. An observer in the
 * fixture records each file that starts, and each test compares that record or the returned
 * handle, where 0 means that nothing was played. The sound manager and the player's settings are
 * shared by the whole process, so the fixture switches sound on before each test. Cooldowns move
 * only when a test calls update.
 */
#include <gmock/gmock.h>

#include "data/modes/ArenaManager.h"
#include "data/player/GameDataManager.h"
#include "engine/audio/Audio.h"
#include "foundation/SoundManager.h"
#include "foundation/UtilGame.h"
#include "support/EngineTest.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"

using namespace engine;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class SoundManagerTest : public EngineTest {
protected:
    SoundManagerTest() {
        audio::setPlayObserver([this](std::string_view file) { m_played.emplace_back(file); });
        player.setSoundEffect(true);
        player.setSoundBgm(true);
        sound.init();
    }
    // What a test switches on is the whole process's, so it goes off again for the next.
    ~SoundManagerTest() override {
        sound.setEffectSkip(false);
        ArenaManager::sharedInstance()->setArenaMode(false);
        // The observer points into this fixture and must be gone before the fixture is.
        audio::setPlayObserver({});
    }

    /// What has started since this was last asked.
    std::vector<std::string> heard() { return std::exchange(m_played, {}); }

    SoundManager& sound = *SoundManager::getInstance();
    GameDataManager& player = *GameDataManager::sharedGameDataManager();

private:
    std::vector<std::string> m_played;
};

}  // namespace

TEST_F(SoundManagerTest, EveryNumberHasAFileThatPlays) {
    for (int id = 0; id <= 31; ++id) sound.playEffect(SoundId{id});
    // Two of the 32 effect numbers and two of the 8 music numbers start nothing. The empty logs
    // below show that this is not due to a missing file.
    EXPECT_THAT(heard(), SizeIs(30));
    // A high stage keeps the ordinary intro from being exchanged for the early one.
    player.setMaxStage(100);
    for (int id = 0; id <= 7; ++id) sound.playBgm(MusicId{id});
    EXPECT_THAT(heard(), SizeIs(6));
    EXPECT_THAT(logged(LogLevel::Missing), IsEmpty());
    EXPECT_THAT(logged(LogLevel::Error), IsEmpty());
}

TEST_F(SoundManagerTest, OnlyTheEffectsOfACrowdCoolDown) {
    player.setSoundEffect(false);
    // A request made while effects are off must not start the cooldown, or the first ghost sound
    // below would be refused.
    sound.playEffect(SoundId::HumanDieGhost);
    EXPECT_THAT(heard(), IsEmpty());

    player.setSoundEffect(true);
    for (int twice = 0; twice < 2; ++twice) {
        sound.playEffect(SoundId::HumanDieGhost);
        sound.playEffect(SoundId::ButtonClick);
    }
    // In the second round the ghost is still cooling down, while the button click has no cooldown
    // and plays again.
    EXPECT_THAT(heard(), ElementsAre(EndsWith("ghost.wav"), EndsWith("click.wav"), EndsWith("click.wav")));
    sound.update(0.3f);
    EXPECT_NE(sound.playEffect(SoundId::HumanDieGhost), 0u);
}

TEST_F(SoundManagerTest, ASkeletonSoundCoolsDownByItsId) {
    EXPECT_NE(sound.playEffectByRig(1003, 0.5f, "empty.wav"), 0u);
    sound.update(0.4f);
    EXPECT_EQ(sound.playEffectByRig(1003, 0.5f, "empty.wav"), 0u);
    // 0.4 + 0.1 reaches the cooldown of 0.5. The refused attempt in between did not start it anew.
    sound.update(0.1f);
    EXPECT_NE(sound.playEffectByRig(1003, 0.5f, "empty.wav"), 0u);
    // The id 0 has no cooldown, even with a time given.
    for (int twice = 0; twice < 2; ++twice) EXPECT_NE(sound.playEffectByRig(0, 0.5f, "empty.wav"), 0u);
}

TEST_F(SoundManagerTest, SkippingSparesForcedAndNumberedEffects) {
    const auto playing = sound.playEffect(SoundId::Lose);
    sound.setEffectSkip(true);
    // Turning skipping on also stops an effect that is already playing. After that only forced
    // files and numbered effects start.
    EXPECT_FALSE(audio::isEffectPlaying(playing));
    EXPECT_EQ(sound.playEffect("empty.wav", false), 0u);
    EXPECT_EQ(sound.playEffectByRig(0, 0, "empty.wav"), 0u);
    EXPECT_NE(sound.playEffect("empty.wav", true), 0u);
    EXPECT_NE(sound.playEffect(SoundId::ButtonClick), 0u);
}

TEST_F(SoundManagerTest, NewPlayersHearTheQuieterIntro) {
    GlobalTemplate globals;
    globals.m_multiOpenStage = 5;
    globals.m_maxStage = 100;
    TemplateManager::sharedTemplateManager()->SetGlobalTemplate(globals);
    // The opening stage itself still counts as early: at 5 the quieter intro plays, from 6 on the
    // ordinary one. getBgmType reports the piece actually chosen, not the one asked for.
    player.setMaxStage(5);
    sound.playBgm(MusicId::Intro);
    EXPECT_EQ(sound.getBgmType(), MusicId::IntroEarly);
    player.setMaxStage(6);
    sound.playBgm(MusicId::Intro);
    EXPECT_EQ(sound.getBgmType(), MusicId::Intro);
}

TEST_F(SoundManagerTest, MusicRestartsOnlyByForceAndResumesOnlyWhenAllowed) {
    sound.playBgm(MusicId::Single);
    sound.playBgm(MusicId::Single);
    EXPECT_THAT(heard(), SizeIs(1));
    sound.playBgm(MusicId::Single, true);
    // Asking for the music that is already playing changes nothing; the forced request starts it
    // from the beginning.
    EXPECT_THAT(heard(), SizeIs(1));

    sound.pauseBgm();
    // The setting is turned off during the pause, so resuming has to look at it again and leave
    // the music silent.
    player.setSoundBgm(false);
    sound.resumeBgm();
    EXPECT_FALSE(sound.isBgmPlaying());
}

TEST_F(SoundManagerTest, AUnitSpawnsWithItsOwnSoundButSilentlyInTheArena) {
    CharacterTemplate unit;
    unit.sound_spawn = "empty";
    UtilGame::playSpawnUnitSound(&unit);
    // The name "empty" stands for no spawn sound, so no file is started at all. In the arena a
    // file does start, but it is empty.wav in place of the unit's own.
    EXPECT_THAT(heard(), IsEmpty());

    unit.sound_spawn = "effect_ui_star.wav";
    UtilGame::playSpawnUnitSound(&unit);
    ArenaManager::sharedInstance()->setArenaMode(true);
    UtilGame::playSpawnUnitSound(&unit);
    EXPECT_THAT(heard(), ElementsAre("sound/effect_ui_star.wav", "sound/empty.wav"));
}
