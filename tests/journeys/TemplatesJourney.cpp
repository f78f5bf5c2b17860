/*
 * Checks how the game's template tables are loaded, looked up and scaled, first on a small made-up
 * game and then on the packaged tables. For the small game, a fixture writes rows as enciphered
 * files, puts a patch folder ahead of a package folder in the search paths and initialises the
 * template store, which brings in the launch tables. Tests then load the remaining tables on a
 * worker thread and read back rows, special ids and what the managers gathered from them. Store
 * and managers are shared objects, so the order of patching, loading and asking matters within a
 * test.
 */
#include <gmock/gmock.h>

#include <thread>

#include "data/items/ItemDataItem.h"
#include "data/items/ItemOptionManager.h"
#include "data/modes/TempleManager.h"
#include "data/player/ResourceManager.h"
#include "data/rewards/AchievementManager.h"
#include "engine/core/Files.h"
#include "socketlib/VHSocket.h"
#include "support/EngineTest.h"
#include "support/Tables.h"
#include "templates/BuffTemplate.h"
#include "templates/TemplateReader.h"
#include "templates/registry/TemplateTables.h"
#include "templates/worldmap/WorldMapDataManager.h"

namespace {

using engine::LogLevel;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum TemplateType;

// Rows are JSON text by table, tied together by id so that a test can walk from a stage down to a
// buff. Some are there for an edge case: character 110301101 appears twice, and its first row,
// with 1000 hit points, must win over the second with 1. Expected values in the tests are worked
// out from these numbers, so a change here has to be followed there.
const std::map<TemplateType, std::string> kSmallGame{
    {Text, R"([{"id": 607, "string": "Cancel"}])"},
    {ErrorText, R"([{"id": 14, "string": "Not enough gold."}])"},
    {ChatFilter, R"([{"string": "Troll"}])"},
    {Global, R"([{"id": 990000001, "type": 1, "value": 30}])"},
    {Constant, R"([{"id": 320000001, "lv1": 1, "lv2": 1.5}])"},
    {Stage, R"([{"id": 270010001, "type": 1, "kind": 1, "map": 260001001, "boss_id": 110301101, "boss_lv": 2},
                {"id": 270031001, "type": 3, "class": 1, "kind": 1, "sanctuary_id": 480010001},
                {"id": 270031002, "type": 3, "class": 1, "kind": 1, "sanctuary_id": 480010002},
                {"id": 270032002, "type": 3, "class": 2, "kind": 2, "sanctuary_id": 480020002}])"},
    {Map, R"([{"id": 260001001, "type": 1}])"},
    {Character, R"([{"id": 110301101, "type": 3, "class": 1, "kind": 1, "hp": 1000, "hp_cid": 320000001,
                     "cha_ani_id": 220301101, "skill1": 240301101, "skill_rate1": 100},
                    {"id": 110301101, "hp": 1},
                    {"id": 110203101, "type": 2, "class": 3, "skin_name": "001_01"},
                    {"id": 110203102, "type": 2, "class": 3, "skin_name": "002_01"},
                    {"id": 110101082, "type": 1, "class": 1, "hero_book_type": 8, "tier": 2, "skin_name": "001_01"},
                    {"id": 111101101, "type": 11}, {"id": 111201101, "type": 12}, {"id": 111301101, "type": 13}])"},
    {CharacterAni, R"([{"id": 220301101, "stand": 210301001}])"},
    {Ani, R"([{"id": 210301001, "ani_name": "stand", "loop": 1}])"},
    {Skill, R"([{"id": 240301101, "missile_id": 250101301}])"},
    {Missile, R"([{"id": 250101301, "att_min": 20, "att_min_cid": 320000001, "buff1": 230205301}])"},
    {Buff, R"([{"id": 230205301, "type": 2, "class": 5, "duration": 2, "duration_cid": 320000001},
               {"id": 230303001, "type": 3, "class": 3}, {"id": 230401001, "type": 4}])"},
    {Tower, R"([{"id": 130104001, "type": 1, "class": 4}, {"id": 130104101, "type": 1, "class": 4, "kind": 1}])"},
    {Item, R"([{"id": 160601001, "type": 6, "class": 1},
               {"id": 160401111, "type": 4, "option_type_01": 8, "option_value_type_01": 1, "option_value_01": 100,
                "option_type_02": 8, "option_value_type_02": 2, "option_value_02": 50}])"},
    {Achievement, R"([{"id": 1, "group_id": 4, "grade": 3}, {"id": 2, "group_id": 4, "grade": 2}])"},
    {Mission, R"([{"id": 1, "group_id": 4}])"},
    {Collection, R"([{"id": 520000001, "count": 1, "template1_id": 110101082, "reward_item": 120101001}])"},
    {WorldMap, R"([{"id": 3, "class": 2, "kind": 1, "stage": 11, "layer_pos_x": 500, "layer_pos_y": 40},
                   {"id": 4, "class": 2, "kind": 2, "stage": 12, "layer_pos_x": 900},
                   {"id": 1, "class": 1, "kind": 1, "stage": 1, "layer_pos_x": 100}])"},
};

/// The game with a few rows in each table, enciphered as they are packaged.
class TemplatesJourney : public EngineTest {
protected:
    // The files must exist before init, which reads the launch tables. The patch folder comes
    // first in the search paths, so a file there hides the packaged one of the same name.
    TemplatesJourney() {
        const std::string writable = engine::files::writablePath();
        engine::files::setSearchPaths({writable + "patch", writable + "package"});
        for (TemplateType type : TemplateReader::kLaunchTables) package(type);
        for (TemplateType type : TemplateReader::kWorkerTables) package(type);
        templates().init();
    }

    // Takes effect at the next load only; rows already in memory stay until then.
    static void patch(TemplateType type, const std::string& rows) { write("patch", type, rows); }

    // Releases the old tables and fills the worker tables on another thread. The jthread joins
    // when it goes out of scope, so the tables are complete when this returns and a test may ask
    // at once.
    static void loadAsTheTitleScreenDoes() {
        templates().releaseTemplates();
        std::jthread worker([] {
            for (TemplateType type : TemplateReader::kWorkerTables) {
                TemplateReader::sharedTemplateReader()->loadTemplateThreadSafe(type);
            }
        });
    }

private:
    // A table without rows in the small game still gets a file with an empty array. Without one,
    // its load would log a parse error and break the tests that expect an empty error log.
    static void package(TemplateType type) {
        write("package", type, kSmallGame.contains(type) ? kSmallGame.at(type) : "[]");
    }

    // Enciphers the rows and stores them under the path that the reader itself uses for the type.
    // The lookup cache is cleared after the write, so that a patch added once the package has been
    // read is found by the next search. The assertion needs a function returning void, which is
    // why it sits here and not in the constructor.
    static void write(std::string_view folder, TemplateType type, const std::string& rows) {
        const std::string name = fmt::format("{}/{}.vhb", folder, TemplateReader::__getFilePath(type));
        ASSERT_GT(VHSocket::writeSecureFile(name, rows + "\n"), 0);
        engine::files::clearLookupCache();
    }
};

// Nothing but the fixture's constructor has run here, so these answers come from the tables that
// init loads.
TEST_F(TemplatesJourney, TheLaunchTablesAnswerBeforeAnyOther) {
    EXPECT_EQ(templates().getTextString(TextId{607}), "Cancel");
    EXPECT_EQ(templates().getErrorCodeTextString(14), "Not enough gold.");
    // The filter row says Troll, yet TROLL is caught too: case is ignored, and the five letters
    // become five asterisks while the rest of the text stays.
    EXPECT_EQ(templates().ExchangeFilterChat("You TROLL!"), "You *****!");
    EXPECT_EQ(templates().getMaxUnitLevel(), 30);
    // Stages belong to the worker tables, so before those are loaded the lookup gives null and
    // logs no error.
    EXPECT_EQ(templates().findStageTemplateByStage(1), nullptr);
    EXPECT_THAT(logged(LogLevel::Error), IsEmpty());
}

// Follows the ids from stage to map and boss, then from the boss to its animation and through its
// first skill to the missile and the buff. The boss is level 2, where the Constant row's factor is
// 1.5: hit points go from 1000 to 1500, the missile's attack from 20 to 30 and the stun's duration
// from 2 to 3.
TEST_F(TemplatesJourney, AStageLeadsToEverythingThatItsBossFightsWith) {
    loadAsTheTitleScreenDoes();

    const StageTemplate* stage = templates().findStageTemplateByStage(1);
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(templates().findMapTemplate(stage->map)->isMidgard());

    const CharacterTemplate* boss = templates().findCharacterTemplate(stage->boss_id);
    EXPECT_EQ(boss->getHP(stage->boss_lv, 0), 1500);
    const int stand = templates().findCharacterAniTemplate(boss->cha_ani_id)->getAniId(AniType::Stand);
    EXPECT_EQ(templates().findAniTemplate(stand)->ani_name, "stand");

    const SkillTemplate* skill = templates().findSkillTemplate(boss->skills[0].id);
    const MissileTemplate* missile = templates().findMissileTemplate(skill->missile_id);
    EXPECT_EQ(missile->getAttackPowerMin(stage->boss_lv, 0), 30);
    const BuffTemplate* buff = templates().findBuffTemplate(missile->buff1);
    EXPECT_TRUE(buff->isStun());
    EXPECT_EQ(buff->getDuration(stage->boss_lv), 3);
    EXPECT_THAT(logged(LogLevel::Error), IsEmpty());
}

// While rows are filed, the store remembers the ids of special ones and passes others on to the
// managers. No manager is set up by hand here; loading alone has to be enough.
TEST_F(TemplatesJourney, FilingNotesSpecialRowsAndTellsThePlayersManagers) {
    loadAsTheTitleScreenDoes();

    EXPECT_EQ(templates().getCharacterBossIDByBossType(1), 110301101);
    // Both undead rows have class 3 and neither states a kind; they differ in id and skin_name.
    // Kind 2 must lead to the one with skin 002_01.
    EXPECT_EQ(templates().getCharacterUndeadID(3, 2), 110203102);
    EXPECT_EQ(templates().getCharacterHumanID(1), 110101082);
    EXPECT_EQ(templates().getCharacterBuilderID(), 111101101);
    EXPECT_EQ(templates().getCharacterDropshipID(), 111201101);
    EXPECT_EQ(templates().getCharacterProtectGodID(), 111301101);
    EXPECT_EQ(templates().getCharmedBuffID(), 230303001);
    // The two towers share type and class. The one without a kind is meant, not 130104101 with
    // kind 1.
    EXPECT_EQ(templates().getTowerPoisonID(), 130104001);
    // The arguments are hero book type, class and tier, in the order 8, 1, 2 of the row's fields.
    EXPECT_EQ(templates().findCharacterTemplatebyinfo(8, 1, 2)->id, 110101082);
    // One collection row is reachable from both ends: by the war machine it rewards and by the
    // character it asks for.
    EXPECT_EQ(templates().findTankCollectionTemplateByTankID(120101001)->id, 520000001);
    EXPECT_EQ(templates().findCollectionTemplateByMember(110101082)->id, 520000001);
    // Id 1 is in both the Achievement and the Mission table and comes back as a mission. Id 2 is
    // an achievement only, and the same lookup still finds it, with the flag unset.
    EXPECT_TRUE(templates().findMissionTemplate(1)->isMission);
    EXPECT_FALSE(templates().findMissionTemplate(2)->isMission);

    EXPECT_EQ(ResourceManager::getInstance()->GetResourceTemplate(ResourceType::Gold)->id, 160601001);
    // Group 4 has grade 3 followed by grade 2, so the highest grade must be kept rather than the
    // last one filed.
    EXPECT_EQ(AchievementManager::sharedAchievementManager()->GetMaxLevel(EMissionType::Achievement, 4), 3);
    // Class 1 has two temple stages of kind 1, and the earlier counts as its first. Class 2 has a
    // stage of kind 2 only, which does not count, so the answer is 0.
    EXPECT_EQ(TempleManager::sharedInstance()->getFirstTempleTemplateID(1), 480010001);
    EXPECT_EQ(TempleManager::sharedInstance()->getFirstTempleTemplateID(2), 0);
}

// The armour grants 100 flat and 50 percent on the same option. At level 2 the base of 1000
// becomes 1500, the flat bonus makes it 1600 and the percentage 2400. The other order would give
// 2350.
TEST_F(TemplatesJourney, EquipmentAddsItsFlatBonusBeforeItsPercentage) {
    loadAsTheTitleScreenDoes();
    ItemDataItem armour;
    armour.m_templateId = 160401111;
    ItemOptionManager::getInstance()->AppendEquipedOption(armour);

    const CharacterTemplate* unit = templates().findCharacterTemplate(110301101);
    EXPECT_DOUBLE_EQ(unit->getFullOption(static_cast<int>(ItemOptionType::MaxHP), 2, 0), 2400);
    // Neither the unit nor the armour gives anything for this option, so the sum is 0.
    EXPECT_EQ(unit->getFullOption(20, 2, 0), 0);
}

// The rows are deliberately usable in any order: stage 1 comes last, yet the highest stage must be
// 12. A stage without a row, such as 5, has chapter 0, and the two stages of chapter 2 give three
// stars each.
TEST_F(TemplatesJourney, TheWorldMapScrollsToAStageWithinItsChapter) {
    useScreen({.frame = {960, 640}, .design = {480, 320}});
    loadRows(WorldMap, kSmallGame.at(WorldMap));
    auto* world = WorldMapDataManager::sharedWorldMapDataManager();
    // Chapters are built from the loaded rows, so this has to follow loadRows.
    world->init();

    EXPECT_EQ(world->getChapter(12), 2);
    EXPECT_EQ(world->getChapter(5), 0);
    EXPECT_EQ(world->getMaxStage(), 12);
    EXPECT_EQ(world->getChapterMapDataByChapter(2)->getTotalStarCount(), 6);
    EXPECT_EQ(world->getScrollPos(1), engine::Vec2(0, 0));
    // The stage is brought to the middle of the design width of 480: 240 - 500 is -260. Stage 1
    // would give 240 - 100 = 140 and is held at 0, the left end. Stage 12 would give 240 - 900 =
    // -660 and is held at -608, the right end.
    EXPECT_EQ(world->getScrollPos(11), engine::Vec2(-260, 40));
    EXPECT_EQ(world->getScrollPos(12), engine::Vec2(-608, 0));
}

// Loads once, patches four tables and loads again. Besides the rows, whatever was derived from
// them has to go: the lookup by book type, class and tier, the collection by reward, and the gold
// item held by ResourceManager.
TEST_F(TemplatesJourney, APatchedTableLeavesNothingOfTheOldOne) {
    loadAsTheTitleScreenDoes();
    WorldMapDataManager::sharedWorldMapDataManager()->init();
    patch(Buff, R"([{"id": 230501001, "type": 5}])");
    for (TemplateType type : {Character, Collection, Item}) patch(type, "[]");
    loadAsTheTitleScreenDoes();

    EXPECT_EQ(templates().findBuffTemplate(230205301), nullptr);
    EXPECT_THAT(templates().getGuildBuffTemplates(), ElementsAre(testing::Key(230501001)));
    EXPECT_EQ(templates().findCharacterTemplatebyinfo(8, 1, 2), nullptr);
    EXPECT_EQ(templates().findTankCollectionTemplateByTankID(120101001), nullptr);
    EXPECT_EQ(ResourceManager::getInstance()->GetResourceTemplate(ResourceType::Gold), nullptr);
    // The WorldMap table itself is not patched. The chapters are dropped by the reload and stay
    // empty until init is called again.
    EXPECT_THAT(WorldMapDataManager::sharedWorldMapDataManager()->getChapterMapDatas(), IsEmpty());
    // A remembered special id outlives its row: the Character table is now empty, yet the
    // builder's id still answers. Getting an id is therefore no proof that its template can be
    // found.
    EXPECT_EQ(templates().getCharacterBuilderID(), 111101101);
}

// The array breaks off after a comma. One error and an assertion are logged, the Skill table ends
// up empty, and the load goes on, as the missile shows.
TEST_F(TemplatesJourney, ACorruptFileEmptiesOnlyItsOwnTable) {
    patch(Skill, R"([{"id": 240301101,])");
    loadAsTheTitleScreenDoes();

    EXPECT_THAT(logged(LogLevel::Error), ElementsAre(HasSubstr("parse error (template/skill)")));
    // The expected text stops before the line number, so that edits to TemplateReader.cpp do not
    // break the test.
    EXPECT_THAT(logged(LogLevel::Assertion),
                testing::Contains(testing::AllOf(HasSubstr("Assert failed: Skill.json 읽기 실패!"),
                                                 HasSubstr("TemplateReader.cpp function:GetJsonValue line:"))));
    EXPECT_EQ(templates().findSkillTemplate(240301101), nullptr);
    EXPECT_NE(templates().findMissileTemplate(250101301), nullptr);
}

// Unlike a corrupt file, a type with no file logs its parse error without an assertion, after the
// usual line announcing the load.
TEST_F(TemplatesJourney, AKindWithoutAFileLogsItsLoadAndFilesNothing) {
    constexpr auto kNoSuchTable = static_cast<TemplateType>(14);
    EXPECT_EQ(TemplateReader::__getFilePath(kNoSuchTable), "");
    TemplateReader::sharedTemplateReader()->loadTemplateThreadSafe(kNoSuchTable);

    EXPECT_THAT(logged(LogLevel::Info),
                testing::Contains(HasSubstr("[TemplateReader::loadTemplate] templateType : 14")));
    EXPECT_THAT(logged(LogLevel::Error), ElementsAre(HasSubstr("parse error () : ")));
    EXPECT_THAT(logged(LogLevel::Assertion), IsEmpty());
}

using PackagedTemplatesJourney = EngineTest;

// Guards the packaged data against edits that would load without complaint but upset code relying
// on them, such as a summon order that is no longer a permutation of 1 to 7.
TEST_F(PackagedTemplatesJourney, TheGamesOwnTablesLoadAndHoldWhatTheCodeCountsOn) {
    loadPackagedTables();
    EXPECT_THAT(logged(LogLevel::Error), IsEmpty());

    const GlobalTemplate& globals = templates().globals();
    EXPECT_LE(std::reduce(globals.m_requireEnergy.begin(), globals.m_requireEnergy.end()), 16);
    EXPECT_THAT(globals.m_defaultSummonOrder, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(globals.m_rematchCount, globals.m_arenaMatchingValue);
    EXPECT_GT(templates().getUnitEnchantRate(6, 1), 0);
    EXPECT_GT(templates().getItemEnchantRate(6, 1), 0);
    for (int heroClass = 1; heroClass <= kHeroClassCount; ++heroClass) {
        // Stops the test on a missing row, as the next line reads through the pointer.
        ASSERT_NE(templates().findUnitTrainTemplate(heroClass), nullptr) << heroClass;
        EXPECT_EQ(templates().findUnitTrainTemplate(heroClass)->class_, heroClass);
    }
    EXPECT_NE(templates().getItemTemplateSuhmmonNumen(), nullptr);
    // A guild's active buff adds its value to its heroes' option as a percent, as an item's option does.
    for (const auto& [id, buff] : templates().getGuildBuffTemplates()) {
        // A value written as a fraction, say 0.05 for 5 percent, fails here.
        if (buff->is(BuffType::GuildActive)) {
            EXPECT_GE(buff->getValue(1, 0), 1) << id;
        }
    }
    using enum ResourceType;
    for (const ResourceType resource : {Gold, Diamond, Heart, Trophy, Key, BattlePoint, FriendPoint, HonorPoint,
                                        ArenaPoint, GuildPoint, SweepTicket}) {
        const ItemTemplate* item = ResourceManager::getInstance()->GetResourceTemplate(resource);
        ASSERT_NE(item, nullptr) << static_cast<int>(resource);
        EXPECT_TRUE(item->isResource(resource));
    }
}

// Special ids can be set while their rows are absent, so most are followed to a template. The hero
// and god lookups answer 0 when no row fits, so there a nonzero id is what is checked.
TEST_F(PackagedTemplatesJourney, EveryRowThatIsAskedForByItsRoleExists) {
    loadPackagedTables();

    for (const int id : {templates().getCharacterBuilderID(), templates().getCharacterDropshipID(),
                         templates().getCharacterProtectGodID()}) {
        EXPECT_NE(templates().findCharacterTemplate(id), nullptr);
    }
    for (int heroClass = 1; heroClass <= kHeroClassCount; ++heroClass) {
        EXPECT_NE(templates().getCharacterHumanID(heroClass), 0) << heroClass;
    }
    for (const BossClass god : {BossClass::Troll, BossClass::Freyja, BossClass::Thor}) {
        EXPECT_NE(templates().getCharacterBossIDByBossType(static_cast<int>(god)), 0);
    }
    for (const int id : {templates().getBuffDefenseID(), templates().getCharmedBuffID(), templates().getBuffFranticID(),
                         templates().getBuffHideDeleteID()}) {
        EXPECT_NE(templates().findBuffTemplate(id), nullptr);
    }
    EXPECT_NE(templates().findTowerTemplate(templates().getTowerPoisonID()), nullptr);
    EXPECT_NE(templates().findTankTemplate(templates().globals().m_platformTankId), nullptr);
}

// A blow, a fall or a death that looped would never hand its unit back to the next action.
TEST_F(PackagedTemplatesJourney, WhatAUnitMustFinishDoesNotLoop) {
    loadPackagedTables();
    // An id without an animation counts as not looping. Rows may leave animations out, and only
    // those that exist are tested.
    const auto loops = [](int aniId) {
        const AniTemplate* animation = templates().findAniTemplate(aniId);
        return animation && animation->loop;
    };
    constexpr AniType kOnce[] = {AniType::KnockbackBig, AniType::KnockbackSmall, AniType::Standup,   AniType::Die,
                                 AniType::Spawn,        AniType::GroggyStart,    AniType::GroggyEnd, AniType::Fever};
    for (const auto& [id, row] : templates().getCharacterTemplates()) {
        if (const CharacterAniTemplate* set = templates().findCharacterAniTemplate(row->cha_ani_id)) {
            for (const AniType type : kOnce) {
                EXPECT_FALSE(loops(set->getAniId(type))) << id << " animation " << static_cast<int>(type);
            }
        }
        // An air attacker answers a flyer with its sixth skill.
        const bool airAttacker = row->att_enable_air &&
                                 (row->isArcher() || row->isWizard() || row->isBeastEagle() || row->isDragonRogue()) &&
                                 !row->isEinherjarBerserkerWizard();
        // The slots count from zero, so index 5 is the sixth skill.
        if (airAttacker) {
            EXPECT_NE(templates().findSkillTemplate(row->skills[5].id), nullptr) << id;
        }

        // The appearance skill is kept outside the numbered slots and has to be added by hand to
        // be checked with them.
        std::vector<int> skills{row->skill_appearance};
        for (const auto& slot : row->skills) skills.push_back(slot.id);
        for (const int skillId : skills) {
            const SkillTemplate* skill = templates().findSkillTemplate(skillId);
            // Slots that name no existing skill are passed over.
            if (!skill) continue;
            EXPECT_FALSE(loops(skill->ani_id)) << id << " skill " << skillId;
            EXPECT_FALSE(loops(skill->ani_back_id)) << id << " skill " << skillId;
        }
    }

    // The bee that an ent sends out, the hero that a lesson's witch aims at, and the berserker warlord's leap.
    const CharacterTemplate* bee = templates().findCharacterTemplate(templates().getCharacterUndeadID(28, 1));
    ASSERT_NE(bee, nullptr);
    EXPECT_EQ(bee->skin_name, "001_01");
    EXPECT_NE(templates().findCharacterTemplate(111101112), nullptr);
    EXPECT_NE(templates().findAniTemplate(211704008), nullptr);
}

TEST_F(PackagedTemplatesJourney, UndeadVariantsAndWarMachineSkillLevelsFollowOneAnother) {
    loadPackagedTables();

    for (const auto& [id, unit] : templates().getCharacterTemplates()) {
        // Some spores only borrow a later skin of the spore plant; nothing asks for those by class.
        const bool borrowsSkin = unit->isSporeSpiderFire() || unit->isSporeScorpionFire() || unit->isSnowSpore();
        if (!unit->isUndeadType() || borrowsSkin) continue;
        // Going from class and kind back to the same id also proves that no two of these rows
        // share a pair, since the lookup can return just one of them.
        EXPECT_EQ(templates().getCharacterUndeadID(unit->class_, unit->kind), id);
    }
    for (const auto& [id, tank] : templates().getTankTemplates()) {
        // Slot 0 is left out; the later slots keep a row for each skill level.
        for (int slot = 1; slot < TankTemplate::kSkillSlots; ++slot) {
            for (int level = 1; level <= tank->skill_max_lvs[slot]; ++level) {
                // Levels occupy consecutive ids from the slot's first skill: level 1 is that id
                // itself and level 3 is two above it. A gap in the table, or a row of another
                // kind, would give the machine a wrong skill.
                const SkillTemplate* skill = templates().findSkillTemplate(tank->skills[slot] + level - 1);
                EXPECT_TRUE(skill && skill->require_type == 2) << id << ", slot " << slot << ", level " << level;
            }
        }
    }
}

// The first warrior, the first war machine, the palisade and the watchtower as the game packages them. Their curves:
// 320000001 is 1 + 0.1 (i - 1), 320000002 is 1 + 0.06 i, 320000003 is 1 + 0.02 (i - 1), 320000004 is
// 1 - 0.01 (i - 1), 320000006 is i squared, 320000007 is i^1.5 to one decimal and 320000008 is 1 + 0.5 (i - 1).
TEST_F(PackagedTemplatesJourney, PackagedRowsScaleAsTheirCurvesSay) {
    loadPackagedTables();
    const CharacterTemplate& warrior = *templates().findCharacterTemplate(110101011);
    struct UnitCase {
        int level;
        int enchant;
        double hp;
        double strength;
    };
    // Hit points 300 and strength 4, by level and enchant level; past level 100 the factor of level 100 holds.
    for (const UnitCase& unit : {UnitCase{1, 0, 300, 4}, UnitCase{30, 0, 1170, 15.6}, UnitCase{30, 5, 1521, 20.28},
                                 UnitCase{150, 0, 3270, 43.6}, UnitCase{-3, -3, 300, 4}}) {
        // Level 30 has the factor 1 + 0.1 * 29 = 3.9, so 300 becomes 1170; enchant level 5
        // multiplies by 1.3 more, giving 1521. Level 150 uses level 100's factor 10.9, hence 3270.
        // Negative levels fall back to the base values.
        EXPECT_NEAR(warrior.getHP(unit.level, unit.enchant), unit.hp, 1e-9) << unit.level << "/" << unit.enchant;
        EXPECT_NEAR(warrior.getStrength(unit.level, unit.enchant), unit.strength, 1e-9) << unit.level;
    }
    struct Price {
        int level;
        int maxExp;
        int upgradeGold;
    };
    for (const Price& price : {Price{0, 0, 100}, Price{1, 40, 100}, Price{2, 160, 280}, Price{9, 3240, 2700}}) {
        // Experience is 40 times the level squared: 160 at level 2 and 3240 at level 9. Gold is
        // 100 times the rounded power: 2.8 at level 2 and 27 at level 9. At level 0 the experience
        // is 0, while the gold stays at level 1's price.
        EXPECT_EQ(warrior.getMaxExp(price.level), price.maxExp) << price.level;
        EXPECT_EQ(warrior.getUpgradeGold(price.level), price.upgradeGold) << price.level;
    }
    EXPECT_DOUBLE_EQ(warrior.getEnchantGold(3), 800);
    EXPECT_DOUBLE_EQ(warrior.getTranscendenceGold(4), 12000);
    // Attack 34 weighs 10, speed 55 half, range 38 a fifth, attack speed 1 twenty, and criticals of 150 and 10
    // percent twice the unscaled attack.
    EXPECT_NEAR(warrior.getPow(1, 0), 340 + 27.5 + 7.6 + 187 + 20, 1e-4);
    // Only the attack term grows with level and enchanting: 340 * 3.9 * 1.3 is 1723.8. The other
    // terms are those of level 1.
    EXPECT_NEAR(warrior.getPow(30, 5), 1723.8 + 27.5 + 7.6 + 187 + 20, 1e-4);

    // Hit points 3000, shield 1500, energy 80 and its regeneration 4, cool-downs 1.6 (unscaled) and 9.
    const TankTemplate& machine = *templates().findTankTemplate(120101001);
    EXPECT_EQ(machine.getHP(10), 5700);
    EXPECT_EQ(machine.getShield(10), 2850);
    // 80 * 1.18 is 94.4, and the fraction is dropped. At level 100 the plain formula would reach
    // 238.4, but the energy is held at 160, twice its base.
    EXPECT_EQ(machine.getEnergy(10), 94);
    EXPECT_EQ(machine.getEnergy(100), 160);
    EXPECT_FLOAT_EQ(machine.getEnergyRegeneration(10), 4.72f);
    EXPECT_DOUBLE_EQ(machine.getSkillCooltime(0, 50), 1.6);
    // Slot 1 shortens with level, 9 * 0.91 at level 10, whereas slot 0 keeps its 1.6 even at level
    // 50.
    EXPECT_DOUBLE_EQ(machine.getSkillCooltime(1, 10), 8.19);
    EXPECT_EQ(machine.getUpgradeGold(4), 1600);
    EXPECT_EQ(machine.getSkillUpgradeGold(9), 10800);
    // A skill level asks for five war machine levels more than the one before.
    for (const auto& [skillLevel, machineLevel] : {std::pair{1, 1}, std::pair{3, 10}, std::pair{10, 45}}) {
        // The steps give 5 * (level - 1), so 10 for level 3 and 45 for level 10; level 1 asks for
        // 1 instead of 0.
        EXPECT_EQ(machine.getSkillUpgradeLevel(1, skillLevel), machineLevel) << skillLevel;
        EXPECT_EQ(machine.getSkillUpgradeLevel(3, skillLevel), machineLevel) << skillLevel;
    }
    // Checked before the call that goes past the last level, so that the two assertions counted
    // afterwards are known to come from that call alone. It answers 0.
    EXPECT_THAT(logged(LogLevel::Assertion), IsEmpty());
    EXPECT_EQ(machine.getSkillUpgradeLevel(1, 11), 0);
    EXPECT_THAT(logged(LogLevel::Assertion), testing::SizeIs(2));

    // The palisade: hit points 400 and attack 40 to 55, all by curve 320000001, over a scope of 110.
    const TowerTemplate& palisade = *templates().findTowerTemplate(130101001);
    EXPECT_EQ(palisade.getHP(10), 760);
    EXPECT_EQ(palisade.getAttackMin(10), 76);
    // 55 * 1.9 is 104.5 and the half is cut off, not rounded up. The power of 90 is the middle of
    // 76 and 104.
    EXPECT_EQ(palisade.getAttackMax(10), 104);
    EXPECT_EQ(palisade.getAttackPower(10), 90);
    EXPECT_FLOAT_EQ(palisade.getAttackScope(10), 110);
    // The watchtower shoots, and its missile's 14 to 18 make its attack rather than its own 40 to 55.
    const TowerTemplate& watchtower = *templates().findTowerTemplate(130301001);
    // 14 * 1.9 is 26.6 and 18 * 1.9 is 34.2, cut to 26 and 34, with 30 between them.
    EXPECT_EQ(watchtower.getAttackMin(10), 26);
    EXPECT_EQ(watchtower.getAttackMax(10), 34);
    EXPECT_EQ(watchtower.getAttackPower(10), 30);
}

// The two checks differ in strictness: admin stays readable in chat, but a name containing it is
// caught, even inside a longer word.
TEST_F(PackagedTemplatesJourney, ChatIsMaskedAndNamesAreScreened) {
    loadPackagedTables();

    EXPECT_EQ(templates().ExchangeFilterChat("Bullshit, ask the admin"), "********, ask the admin");
    EXPECT_TRUE(templates().IsContainFilterText("TheAdmin"));
}

}  // namespace
