/*
 * Puts buffs and debuffs on units and checks what they do to HP, attack power, animation and the
 * icons over the unit, how long they last and what turns them away. The fixture posts a skeleton
 * at 900; a test gives buffs by id, lets simulated time run and reads the unit or its buff
 * manager. Adding or deleting a buff can take until the next step to show, so tests step the
 * battle before they look.
 */
#include <gmock/gmock.h>

#include "UnitsTest.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "data/items/ItemDataUnit.h"
#include "engine/scene/Sprite.h"
#include "templates/BuffTemplate.h"
#include "templates/TemplateManager.h"

#include <algorithm>
#include <array>

namespace {

class UnitBuffs : public UnitsTest {
protected:
    // The id is 0 when no debuff of the class is held. The classes asked for below are 2 for
    // poison and 15 for fire.
    int heldId(int debuffClass) const {
        const Buff* buff = m_unit->findBuffSameType({BuffType::Debuff, debuffClass});
        return buff ? buff->getID() : 0;
    }

    CharacterBase* m_unit = post(kSkeleton, false, 900);
};

TEST_F(UnitBuffs, PoisonTicksShowsItsIconAndEnds) {
    const int children = m_unit->getChildrenCount();
    give(m_unit, {kPoison});
    EXPECT_EQ(m_unit->getChildrenCount(), children + 1);
    fightFor(4);
    // Two ticks of 8 take the unit from 1,000 to 984, and the icon leaves with the buff.
    EXPECT_EQ(m_unit->getHP(), 1000 - 2 * 8);
    EXPECT_EQ(m_unit->getChildrenCount(), children);
}

TEST_F(UnitBuffs, TheIconsStandInARowCentredOverTheUnitAndCloseUpWhenOneEnds) {
    // Lists the icons' x in the order of the buffs, passing over a buff that has no picture. They
    // stand 16 apart about 0, so two are at -8 and 8, and three at -16, 0 and 16.
    const auto row = [&] {
        std::vector<float> xs;
        for (const auto& buff : m_unit->getBuffManager().getBuffVector()) {
            if (const engine::Sprite* icon = buff->getSpriteState()) {
                EXPECT_FLOAT_EQ(icon->getPositionY(), m_unit->getHeight() + 15);
                xs.push_back(icon->getPositionX());
            }
        }
        return xs;
    };
    give(m_unit, {kMarkedSkin});
    EXPECT_THAT(row(), testing::ElementsAre(0));
    give(m_unit, {kPoison});
    EXPECT_THAT(row(), testing::ElementsAre(-8, 8));
    give(m_unit, {kMarkedMight});
    EXPECT_THAT(row(), testing::ElementsAre(-16, 0, 16));
    fightFor(1.2f);
    EXPECT_THAT(row(), testing::ElementsAre(-8, 8));
}

TEST_F(UnitBuffs, OnlyAnEqualOrHigherGradeReplaces) {
    give(m_unit, {kPoison, kStrongPoison});
    give(m_unit, {kPoison});
    EXPECT_EQ(heldId(2), kStrongPoison);
    fightFor(2);
    give(m_unit, {kStrongPoison});
    fightFor(2);
    EXPECT_EQ(heldId(2), kStrongPoison);
}

TEST_F(UnitBuffs, FreezeStopsTheUnitAndHurtsWhenItBreaks) {
    give(m_unit, {kFreeze});
    const float time = m_unit->getAniTime();
    fightFor(0.5f);
    // The times can be compared exactly because a frozen unit's animation does not advance at all.
    // By 1.1 seconds the ice has broken, which costs 30 HP.
    EXPECT_EQ(m_unit->getAniTime(), time);
    fightFor(0.6f);
    EXPECT_GT(m_unit->getAniTime(), time);
    EXPECT_EQ(m_unit->getHP(), 970);
}

TEST_F(UnitBuffs, TheGateRefuses) {
    CharacterBase* stoic = post(kStoic, false, 950);
    // The refusal is settled before any random number is drawn. The third argument of addBuff,
    // further down, forces the same poison past it.
    EXPECT_EQ(countDraws([&] { stoic->addBuff(kPoison); }), 0);
    stepBattle();
    EXPECT_FALSE(stoic->findBuffOnlyType(BuffType::Debuff));
    stoic->addBuff(kPoison, {}, true);
    stepBattle();
    EXPECT_TRUE(stoic->findBuffOnlyType(BuffType::Debuff));

    stoic->setChangeListType(ChangeListType::JoinHumans);
    stoic->addBuff(kCharm);
    EXPECT_EQ(stoic->getChangeListType(), ChangeListType::None);

    // A ward keeps debuffs off, but a stun is none by then.
    give(m_unit, {kWard});
    give(m_unit, {kPoison, kStun});
    EXPECT_EQ(heldId(2), 0);
    EXPECT_EQ(m_unit->getNowActionType(), ActionType::Groggy);

    CharacterBase* boss = post(kBoss, false, 1000);
    give(boss, {kStun, kFetter, kShield});
    give(boss, {kMight});
    EXPECT_EQ(boss->getNowActionType(), ActionType::Stand);
    EXPECT_FALSE(boss->getBuffManager().hasFetter());
    EXPECT_FLOAT_EQ(boss->getBuffAttackPowerRate(), 1);
}

TEST_F(UnitBuffs, TheThirdStackStaysUntilForced) {
    // The fourth dose goes one past the full stack. Neither two seconds nor delAllDebuff clears
    // it, but delAllBuff does.
    for (int dose = 0; dose < 4; ++dose) give(m_unit, {kStack});
    fightFor(2);
    m_unit->delAllDebuff();
    EXPECT_TRUE(m_unit->hasPoisonStackFull());
    m_unit->delAllBuff();
    EXPECT_FALSE(m_unit->hasPoisonStackFull());
}

TEST_F(UnitBuffs, RatesAddUpAndCountAnEndedBuffUntilItIsRemoved) {
    give(m_unit, {kMight, kWeakness});
    m_unit->delAllDebuff();
    // The shares are added, 1 + 0.2 - 0.1 = 1.1, where multiplying would give 1.08. The call to
    // delAllDebuff only marks the weakness as ended, and it still counts until the next step
    // removes it, which leaves 1.2.
    EXPECT_FLOAT_EQ(m_unit->getBuffAttackPowerRate(), 1.1f);
    stepBattle();
    EXPECT_FLOAT_EQ(m_unit->getBuffAttackPowerRate(), 1.2f);
}

TEST_F(UnitBuffs, ARemedyShortensItsDebuff) {
    give(m_unit, {kFireproof, kFire});
    fightFor(0.9f);
    EXPECT_EQ(heldId(15), kFire);
    fightFor(0.2f);
    EXPECT_EQ(heldId(15), 0);

    // Cut to nothing, the fire goes out at once rather than burning for ever.
    CharacterBase* immune = post(kSkeleton, false, 700);
    give(immune, {kFireImmunity, kFire});
    fightFor(0.1f);
    EXPECT_EQ(immune->findBuffSameType({BuffType::Debuff, 15}), nullptr);
}

TEST_F(UnitBuffs, HealsTakeTheirShareOfTheMaximum) {
    // Raising the maximum while the unit keeps its 1,000 HP shows which of the two the share is
    // taken of.
    m_unit->setHPMax(1234);
    give(m_unit, {kHeal});
    fightFor(1.1f);
    EXPECT_EQ(m_unit->getHP(), 1061);

    CharacterBase* rusalka = post(kRusalka, true, 100);
    rusalka->setHP(1);
    units().healAllRusalka(true, kThird);
    EXPECT_EQ(rusalka->getHP(), 334);
}

TEST_F(UnitBuffs, DoomKillsWhenItRunsOut) {
    give(m_unit, {kDoom});
    fightFor(1.1f);
    EXPECT_TRUE(m_unit->isDie());
}

TEST_F(UnitBuffs, AnAuraReachesNearbyFriendsOnly) {
    const CharacterBase* warlord = post(kWarlord, true, 200);
    // The reach ends about 100 points out: the friend 99 away gets the 1.2 and the one 101 away
    // does not. The warlord's own rate stays at 1.
    const CharacterBase* near = post(kWarrior, true, 299);
    const CharacterBase* far = post(kWarrior, true, 301);
    fightFor(1);
    EXPECT_FLOAT_EQ(near->getBuffAttackPowerRate(), 1.2f);
    EXPECT_FLOAT_EQ(far->getBuffAttackPowerRate(), 1);
    EXPECT_FLOAT_EQ(warlord->getBuffAttackPowerRate(), 1);

    // A beast defender's ward reaches further with every blow that it takes, up to its end.
    CharacterBase* defender = post(kWarrior, true, 600);
    const CharacterBase* beside = post(kWarrior, true, 665);
    const CharacterBase* beyond = post(kWarrior, true, 671);
    give(defender, {kBeastWard});
    fightFor(1);
    EXPECT_FLOAT_EQ(beside->getBuffAttackPowerRate(), 1);
    // At 65 away the first friend is out of reach until the blows have widened the ward; at 71 the
    // other stays out even then.
    for (int blow = 0; blow < 3; ++blow) strike(defender, m_unit, 1);
    fightFor(0.1f);
    EXPECT_FLOAT_EQ(beside->getBuffAttackPowerRate(), 1.2f);
    EXPECT_FLOAT_EQ(beyond->getBuffAttackPowerRate(), 1);
}

TEST_F(UnitBuffs, AFrenzyQuickensEveryAttackUpToItsEnd) {
    CharacterBase* hero = post(kWarrior, true, 860);
    give(hero, {kFrenzy});
    EXPECT_FLOAT_EQ(hero->getBuffManager().getAttackAniSpeedRate(), 1);
    // An attack adds 0.05 until the ceiling is met: the third would come to 1.15 but stops at
    // 1.12.
    for (const float rate : {1.05f, 1.1f, 1.12f, 1.12f}) {
        hero->playAction(ActionType::Attack, 0, true);
        EXPECT_FLOAT_EQ(hero->getBuffManager().getAttackAniSpeedRate(), rate);
    }
}

TEST_F(UnitBuffs, AUnitWithoutEquipmentHasNeutralOptions) {
    // Multipliers start from 1; reductions and the chances to cast a buff from 0.
    constexpr std::array kFractions{7, 9, 13, 14, 15, 16, 17, 18, 19};
    for (int number = 1; number < kItemOptionTypeCount; ++number) {
        const auto type = static_cast<ItemOptionType>(number);
        const float neutral = std::ranges::find(kFractions, number) != kFractions.end() ? 0 : 1;
        EXPECT_EQ(m_unit->getItemOptionValue(type, ItemOptionValueType::Rate), neutral) << number;
        EXPECT_EQ(m_unit->getItemOptionValue(type, ItemOptionValueType::Flat), 0) << number;
    }
    EXPECT_FLOAT_EQ(m_unit->calculateDamageReductionRatio(), 1);
}

TEST_F(UnitBuffs, EachChanceThatEquipmentBringsCallsUpItsBuffOnItsOccasion) {
    struct Case {
        int option;
        int buff;
        const char* occasion;
        // Left empty for the buff that comes without any occasion being staged, so it is tested
        // before it is called.
        std::function<void(CharacterBase& hero, CharacterBase& foe)> meet;
    };
    const auto fight = [](CharacterBase& hero, CharacterBase&) { hero.playAction(ActionType::Attack, 0, true); };
    const auto hit = [](CharacterBase& hero, CharacterBase& foe) { strike(&hero, &foe, 1); };
    const auto ail = [](CharacterBase& hero, CharacterBase&) { hero.addBuff(kPoison); };
    const std::vector<Case> kCases{
        {14, kFury, "attacking", fight},     {15, kIronSkin, "struck", hit}, {16, kMending, "struck", hit},
        {17, kPalisade, "attacking", fight}, {18, kShrug, "ailed", ail},     {19, kWarCry, "coming on", {}},
    };
    for (const Case& each : kCases) {
        // The cases share one battle, so the units and towers of the case before are cleared; a
        // tower left standing could pass the palisade's check by itself.
        units().reset();
        TowerManager::sharedTowerManager()->delAll();
        loadRows(TemplateType::Item,
                 fmt::format(R"([{{"id": 1, "type": 4, "option_type_01": {}, "option_value_type_01": 2,
            "option_value_01": 100, "option_01_buff": {}}}])",
                             each.option, each.buff));
        auto record = std::make_shared<ItemDataUnit>();
        record->m_templateId = kWarrior;
        record->m_items[0].m_templateId = 1;
        record->InitFullStat();
        CharacterBase* foe = post(kSkeleton, false, 900);
        // Made through the manager and not by post, since it has to carry the equipment record.
        CharacterBase* hero = units().createCharacter({.templateId = kWarrior, .record = ItemDataUnitPtr(record)});
        ASSERT_TRUE(hero);
        hero->setPositionX(860);
        stepBattle();
        if (each.meet) each.meet(*hero, *foe);
        stepBattle();
        const BuffTemplate& called = *templates().findBuffTemplate(each.buff);
        EXPECT_TRUE(hero->findBuffOnlyType(called.buffType())) << each.occasion << ", option " << each.option;
        // This buff answers the very poison that calls it up, so the poison must not be held
        // either.
        if (each.option == 18) {
            EXPECT_FALSE(hero->findBuffOnlyType(BuffType::Debuff));
        }
        if (each.option == 17) {
            EXPECT_TRUE(std::ranges::any_of(TowerManager::sharedTowerManager()->getTowers(),
                                            [](const TowerBase* tower) { return tower->isHumanTeam(); }));
        }
    }
}

TEST_F(UnitBuffs, TimedSkillsComeDueInTurn) {
    CharacterBase* unit = post(kTimed, true, 100);
    fightFor(4.2f);
    // Popping hands out the slots in the order they came due and takes them off the queue: within
    // 4.2 seconds slot 1 comes round twice and slot 3 once.
    for (const int slot : {1, 3, 1}) EXPECT_EQ(unit->popReservedSkillTimeSkillIndex(), slot);
    EXPECT_FALSE(unit->isReservedSkillTime());
}

}  // namespace
