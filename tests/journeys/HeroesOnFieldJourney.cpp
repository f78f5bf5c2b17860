// The heroes' powers as a player sees them in a real battle: every effect, figure and picture that they show is found.
#include "battle/Battlefield.h"
#include "battle/actions/ActionType.h"
#include "battle/machine/HumanTank.h"
#include "battle/session/GameManager.h"
#include "battle/session/SceneGame.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/player/GameDataManager.h"
#include "data/stage/StageManager.h"
#include "net/NetworkManager.h"
#include "support/Journey.h"
#include "support/Tables.h"
#include "templates/StageTemplate.h"

namespace {

constexpr int kHeimdallr = 110317101;
constexpr int kFreyja = 110302101;
constexpr int kFreyr = 110320101;
constexpr int kElune = 110318101;
constexpr int kHel = 110304101;
constexpr int kJormungand = 110303101;
constexpr int kHrungnir = 110322101;
constexpr int kGarmr = 110315101;
constexpr int kArcher = 110103011;
// enterBattle logs the player in one stage further than this one, at 6, so the battle is on a
// stage already passed and not on the newest.
constexpr int kStage = 5;

CharacterManager& units() {
    return *CharacterManager::sharedCharacterManager();
}

/// Uses the skill in a slot (from 0) afresh.
void useSlot(CharacterBase* hero, int slot) {
    // Standing first takes the hero out of the action in progress, so a skill can follow another
    // one on the same unit, as with both of Hel's.
    hero->playAction(ActionType::Stand);
    // Slots are added to the first skill's number: slot 0 is kFirstSkill itself and slot 3 is the
    // fourth skill.
    hero->playAction(ActionType::Attack, ActionArgument::kFirstSkill + slot, true);
}

}  // namespace

// Sets up a battle in which the tests place units by hand. The tests have no expectations of their
// own: they run through the powers, wait for the right moment and save a picture of it.
class HeroesOnFieldJourney : public Journey {
protected:
    Player enterBattle() {
        const Player player = logIn({.stage = kStage + 1, .diamonds = 100, .things = {kArcher}});
        GameDataManager::sharedGameDataManager()->setPrologue(false);
        // The stage is handed on by address. The copy is a member because a local one would be
        // gone when this method returns, while the battle still goes on.
        m_stage = *templates().findStageTemplateByStage(kStage);
        StageManager::getInstance()->initStage(&m_stage);
        NetworkManager::sharedNetworkManager()->requestSinglePlayStart(kStage, false);
        player.waitFor(SceneType::Game);
        player.waitUntil([] { return GameManager::sharedGameManager()->isPlaying(); }, "play");
        // The tank is reached through the running SceneGame, so this has to come after the waits
        // for the scene and for play.
        SceneGame::current()->getHumanTank()->setSuper(true);
        return player;
    }
    /// A god of the player's, who has made the entrance and waits to be told what to do.
    static CharacterBase* god(const Player& player, int templateId, float x) {
        CharacterBase* hero = units().createNumen(templateId, 1, {x, battlefield::kGroundY}, true);
        // The entrance runs as an Attack action, so the first other action marks its end. A skill
        // asked for earlier would cut into it.
        player.waitUntil([=] { return hero->getNowActionType() != ActionType::Attack; }, "the entrance's end", 6);
        hero->setForceStand(true);
        return hero;
    }
    // A boss is created without a position, so only its x is set here and its height stays as the
    // manager chose it. There is no entrance to wait out: Stand replaces whatever action it began
    // with.
    static CharacterBase* foe(int templateId, float x) {
        CharacterBase* hero = units().createUndeadBoss(templateId, 1);
        hero->setPositionX(x);
        hero->setForceStand(true);
        hero->playAction(ActionType::Stand);
        return hero;
    }

    StageTemplate m_stage;
};

TEST_F(HeroesOnFieldJourney, TheGodsOfThePlayerShowTheirPowers) {
    const Player player = enterBattle();
    const float middle = SceneGame::current()->getScrollViewScreenCenterX();
    // Freyr is created directly because his entrance is the picture wanted here, and god() would
    // return only after it.
    CharacterBase* freyr = units().createNumen(kFreyr, 1, {middle + 60, battlefield::kGroundY}, true);
    player.wait(0.8f);
    saveScreenshot("heroes-freyr-boar");
    // The entrance is over once Freyr himself is visible, so the gods that follow do not share the
    // field with it.
    player.waitUntil([=] { return freyr->isVisible(); }, "Freyr stepping down", 6);

    CharacterBase* elune = god(player, kElune, middle - 120);
    useSlot(elune, 3);
    player.wait(0.9f);
    saveScreenshot("heroes-elune-new-moon");

    CharacterBase* heimdallr = god(player, kHeimdallr, middle - 40);
    // Garmr stands 240 to the right of Heimdallr, from -40 to +200 about the middle, as a foe for
    // the whirlwind. He is not made by foe(), so he is not forced to stand.
    units().createUndeadBoss(kGarmr, 1)->setPositionX(middle + 200);
    useSlot(heimdallr, 1);
    player.wait(0.7f);
    saveScreenshot("heroes-heimdallr-whirlwind");

    CharacterBase* freyja = god(player, kFreyja, middle + 20);
    useSlot(freyja, 0);
    player.wait(0.75f);
    saveScreenshot("heroes-freyja-cat");
}

TEST_F(HeroesOnFieldJourney, TheFoesOfThePlayerShowTheirPowers) {
    const Player player = enterBattle();
    const float middle = SceneGame::current()->getScrollViewScreenCenterX();
    CharacterBase* hel = foe(kHel, middle + 180);
    useSlot(hel, 0);
    player.wait(0.9f);
    saveScreenshot("heroes-hel-fire");
    // Together with the 0.9 before the picture, this gives the fire 1.9 to play before the next
    // skill replaces it.
    player.wait(1);
    useSlot(hel, 3);
    player.wait(1);
    saveScreenshot("heroes-hel-counter");

    CharacterBase* hrungnir = foe(kHrungnir, middle + 120);
    useSlot(hrungnir, 2);
    player.wait(1);
    saveScreenshot("heroes-hrungnir-summon");

    CharacterBase* jormungand = foe(kJormungand, middle + 200);
    useSlot(jormungand, 1);
    player.wait(0.7f);
    saveScreenshot("heroes-jormungand-venom");
    player.wait(1.5f);
    useSlot(jormungand, 2);
    player.wait(1.2f);
    saveScreenshot("heroes-jormungand-roll");
}
