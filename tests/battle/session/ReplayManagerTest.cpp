// The heroes that a card of the siege deck puts on the field, as a live siege and its replay both deal them.
#include "battle/session/ReplayManager.h"

#include "battle/session/GameManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "support/BattlefieldTest.h"

namespace {

constexpr int kEinherjar = 1;

const CharacterList& heroes() {
    return CharacterManager::sharedCharacterManager()->getHumanCharacters();
}

struct ReplayManagerTest : BattlefieldTest {
    ReplayManagerTest() {
        loadPackagedTables();
        startBattle();
        // An Einherjar warrior of the fifth tier, with no berserker of its class and tier beside it.
        loadRows(TemplateType::Character, R"([{"id": 1, "type": 1, "class": 1, "tier": 5, "hero_book_type": 12,
            "cha_ani_id": 225002001, "hp": 100, "resource_name": "hero_einherjar_warrior", "skin_name": "001_01",
            "width": 30, "width_half_front": 15, "height": 58, "spawn_num": 1, "sound_spawn": "effect_hero_spawn.wav"}])");
        MultiAttackerInfo attacker;
        attacker.m_deck = {"card"};
        ItemDataUnit& unit = attacker.m_units["card"];
        unit.m_uniqueId = "card";
        unit.m_templateId = kEinherjar;
        unit.m_class = 1;
        ReplayManager::sharedInstance()->setAttackerInfo(attacker);
    }
};

TEST_F(ReplayManagerTest, AnEinherjarWithoutABerserkerFightsAsItselfInTheBerserkersTime) {
    GameManager::sharedGameManager()->fullEinherjarBerserkerCount();
    ASSERT_TRUE(GameManager::sharedGameManager()->isEinherjarBerserkerMode());

    ReplayManager::sharedInstance()->spawnAttackerUnit("card");
    ASSERT_EQ(heroes().size(), 1u);
    EXPECT_EQ(heroes().front()->getID(), kEinherjar);
}

}  // namespace
