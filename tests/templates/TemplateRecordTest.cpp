/*
 * Feeds small JSON texts to the template records and to TemplateDocument and checks what comes out
 * of them. Most tests build one record from one row with recordOf and compare its fields, its
 * slots or its kind tests. The parser tests call parse directly and look at the rows it leaves
 * behind; parse returns true when it refuses a text, so EXPECT_FALSE around it means success.
 * Apart from the found documents, which come from a folder on disk, the inputs are made in the
 * tests themselves.
 */
#include <gmock/gmock.h>

#include "baker/Installation.h"
#include "engine/core/Files.h"

#include "support/Tables.h"
#include "templates/AniTemplate.h"
#include "templates/BuffTemplate.h"
#include "templates/CharacterAniTemplate.h"
#include "templates/CharacterTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/MapTemplate.h"
#include "templates/SkillTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TankTemplate.h"
#include "templates/TowerTemplate.h"
#include "templates/modes/TempleTemplate.h"
#include "templates/progress/CollectionTemplate.h"
#include "templates/rewards/RewardMailTemplate.h"
#include "templates/shop/GachaTemplate.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(TemplateRecordTest, AValueOfTheWrongTypeReadsAsMissing) {
    const auto unit = recordOf<CharacterTemplate>(R"({"id": "7", "tier": 2.5, "grade": 9000000000, "width": [1],
        "hp": "many", "speed": null, "skin_name": 1, "att_enable_air": true, "strength": 9000000000, "kind": 3, "kind": 4})");

    // The four int fields are given a string, a fraction, a number above INT_MAX and an array. All
    // end as 0: 2.5 is not cut to 2 here, and 9000000000 is neither clamped nor wrapped.
    EXPECT_THAT((std::array{unit.id, unit.tier, unit.grade, unit.width}), testing::Each(0));
    EXPECT_EQ(unit.m_hp, 0);
    EXPECT_EQ(unit.m_speed, 0);
    EXPECT_EQ(unit.skin_name, "");
    // A JSON true is no number, so it reads as missing and the flag stays false. Tables have to
    // write flags as numbers, as "loop": 7 does further down.
    EXPECT_FALSE(unit.att_enable_air);
    // The same 9000000000 that grade refuses is kept here, since this field is not bound to the
    // range of an int.
    EXPECT_EQ(unit.m_strength, 9e9);
    // Of two equal keys in one row the first wins.
    EXPECT_EQ(unit.kind, 3);
}

TEST(TemplateRecordTest, ADocumentEndsAtItsLastBracketAndSkipsWhatIsNoRow) {
    TemplateDocument document;
    // The bytes after the closing bracket are ignored. Of the four elements, 5 and [] are no
    // objects and are skipped, while {} counts as a row without keys, which makes two rows.
    EXPECT_FALSE(document.parse("[{\"id\": 1}, 5, [], {}]\x07\x07 rest"));
    EXPECT_EQ(document.rows().size(), 2);

    // An empty text, an object where the array should be, an object that is never closed, and
    // 100000 nested brackets. The last must be refused by depth, for a reader that simply recursed
    // could exhaust the stack.
    for (const std::string& broken :
         {std::string(), std::string("{}"), std::string("[{]"), std::string(100'000, '[') + "]"}) {
        EXPECT_TRUE(document.parse(broken));
        // The document is used again on purpose: it still holds the two rows from above when the
        // empty text comes, so a refusal also has to drop earlier rows.
        EXPECT_TRUE(document.rows().empty());
    }
}

TEST(TemplateRecordTest, WhatIsNestedInARowReadsAsMissingAndAFarNumberSpoilsTheDocument) {
    TemplateDocument document;
    // The second element is an array, so the object within it does not become a row and its "g"
    // must not leak into the first one.
    EXPECT_FALSE(document.parse(R"([{"a": [1, {"b": 2}], "c": 3, "d": true, "e": {"f": 4}}, [{"g": 5}]])"));
    ASSERT_EQ(document.rows().size(), 1);
    const TemplateRow& row = document.rows().front();
    EXPECT_EQ(int(row["c"]), 3);
    // "a" and "e" hold containers, "b" and "f" lie inside them, "d" is a bool and "g" belongs to
    // no row. A lookup of any of them gives 0 instead of failing.
    for (const char* key : {"a", "b", "d", "e", "f", "g"}) EXPECT_EQ(int(row[key]), 0) << key;

    // The last one, a long fraction far below one, once read beyond the end of a table of powers.
    for (const std::string& far :
         {std::string(R"([{"id": 1e400}])"), std::string(R"([{"id": -1e400}])"), std::string(R"([{"id": 1e-400}])"),
          "[{\"id\": 0." + std::string(60, '0') + "1e-300}]"}) {
        // 1e400 is too large for a double and 1e-400 too small. The long fraction is 60 zeros and
        // a 1 after the point, times 1e-300, which is 1e-361. One such number costs the whole
        // document and not just its row.
        EXPECT_TRUE(document.parse(far)) << far;
        EXPECT_TRUE(document.rows().empty());
    }
}

// Texts that once brought the reader down, each kept as it was found.
TEST(TemplateRecordTest, FoundDocumentsAreRefusedWhole) {
    // The folder is found by way of the installed content directory, so the test does not depend
    // on the working directory.
    const auto found = baker::installedSettings().content.parent_path() / "tests/templates/found";
    int cases = 0;
    for (const auto& entry : std::filesystem::directory_iterator(found)) {
        TemplateDocument document;
        EXPECT_TRUE(document.parse(engine::files::read(entry.path().string()))) << entry.path();
        EXPECT_TRUE(document.rows().empty());
        ++cases;
    }
    // Without this count an empty folder would let the test pass with nothing tried.
    EXPECT_GT(cases, 0);
}

TEST(TemplateRecordTest, NumbersAreNarrowedAsEachKeyAsks) {
    // 12.96 becomes 13 but 12.94 becomes 12, so rate is neither cut off, which would give 12
    // twice, nor rounded to the nearest whole number, which would give 13 twice.
    EXPECT_EQ(recordOf<GachaTemplate>(R"({"rate": 12.96})").rate, 13);
    EXPECT_EQ(recordOf<GachaTemplate>(R"({"rate": 12.94})").rate, 12);
    EXPECT_EQ(recordOf<SkillTemplate>(R"({"duration_cid": 12.7})").duration_cid, 12);
    // This key drops the fraction and clamps at the int limit, unlike grade above, which reads as
    // 0 when the number is too large.
    EXPECT_EQ(recordOf<SkillTemplate>(R"({"duration_cid": 1e30})").duration_cid, INT_MAX);
    // A colour channel keeps the low eight bits: 300 - 256 = 44. The green key is absent and gives
    // 0.
    EXPECT_EQ(recordOf<BuffTemplate>(R"({"color_r": 300, "color_b": 7})").color, engine::Color3(44, 0, 7));
    EXPECT_TRUE(recordOf<AniTemplate>(R"({"loop": 7})").loop);
}

TEST(TemplateRecordTest, OnlySomeNamesTreatEmptyAsNone) {
    // Both keys carry the same word, but only icon turns it into no name. The other field hands
    // "empty" on as a real name, so its users have to deal with it.
    const auto item = recordOf<ItemTemplate>(R"({"icon": "empty", "tier_transcendence_icon": "empty"})");
    EXPECT_EQ(item.icon, "");
    EXPECT_EQ(item.tier_transcendence_icon, "empty");

    const auto tower = recordOf<TowerTemplate>(R"({"icon_name1": "Empty", "icon_name2": "empty"})");
    EXPECT_EQ(tower.icon_name1, "Empty");
    EXPECT_EQ(tower.icon_name2, "");

    // These keys count from 0, so the suffix is the index itself, unlike skill1, which lands in
    // skills[0].
    const auto map = recordOf<MapTemplate>(R"({"particle_filename_0": "snow", "particle_filename_3": "empty"})");
    EXPECT_EQ(map.particles[0].filename, "snow");
    EXPECT_EQ(map.particles[3].filename, "");
}

TEST(TemplateRecordTest, NumberedKeysLandInTheirSlots) {
    const auto unit = recordOf<CharacterTemplate>(
        R"({"skill1": 1, "skill_rate1": 29.96, "skill2": 2, "skill_rate2": 5, "skill3": 3, "skill4": 4, "skill_rate4": 5})");
    EXPECT_EQ(unit.skills[0].rate, 30);
    // Skill 3 has no rate, and the count stops there. Skill 4 is complete but comes after the gap,
    // so the result is 2 and not 3.
    EXPECT_EQ(unit.m_skillCount, 2);

    const auto item = recordOf<ItemTemplate>(R"({"option_type_02": 8, "option_type_05": 1})");
    EXPECT_THAT(item.option_types, ElementsAre(0, 8, 0, 0, 1, 0));
    // Options are counted wherever they stand: slots 02 and 05 give 2 in spite of the gap between
    // them.
    EXPECT_EQ(item.option_count, 2);

    const auto stage = recordOf<StageTemplate>(R"({"usable_class_07": 1, "usable_hale_mode": 1})");
    // The class key sets slot 7 and the separate hale key sets slot 10. The loop starts at -1
    // because a slot below the range must answer false too.
    for (int slot = -1; slot <= 13; ++slot) EXPECT_EQ(stage.isUsable(slot), slot == 7 || slot == 10) << slot;

    const auto ani = recordOf<AniTemplate>(R"({"impact_time1": 0.4, "impact_time3": 0.0005, "impact_time4": 1.2})");
    // The list is packed. Time 2 is absent and 0.0005 is too small to count, so the fourth time
    // moves up to index 1.
    EXPECT_THAT(ani.m_impactTimes, ElementsAre(0.4f, 1.2f));
    EXPECT_EQ(recordOf<CharacterAniTemplate>(R"({"victory": 9})").getAniId(AniType::Victory), 9);
    // Index 0 stays 0 although skill1_max_lv is 9; the second skill's limit lands at index 1.
    EXPECT_THAT(recordOf<TankTemplate>(R"({"skill1_max_lv": 9, "skill2_max_lv": 5})").skill_max_lvs,
                ElementsAre(0, 5, 0, 0));
    EXPECT_EQ(recordOf<TempleTemplate>(R"({"enemy_07_lv": 4})").slots[7].enemy_lv, 4);
}

TEST(TemplateRecordTest, CountsFollowWhatIsSet) {
    // The count cuts the list: two ids are given, but a count of 1 keeps only the first.
    EXPECT_THAT(recordOf<CollectionTemplate>(R"({"count": 1, "template1_id": 5, "template2_id": 6})").template_ids,
                ElementsAre(5));
    EXPECT_EQ(recordOf<CollectionTemplate>(R"({"count": 9})").count, 7);
    const auto none = recordOf<CollectionTemplate>(R"({"count": -2, "template1_id": 5})");
    EXPECT_THAT(none.template_ids, IsEmpty());
    // A count above the range is lowered to 7, but a negative one is kept as it is while the list
    // stays empty. Loop over template_ids rather than trust count as a size.
    EXPECT_EQ(none.count, -2);

    const auto mail = recordOf<RewardMailTemplate>(
        R"({"item1_category": 16, "item1_id": 1, "item2_id": 2, "item3_category": 11, "item3_id": 3})");
    // Item 2 has no category and is not counted, but it does not end the count either: items 1 and
    // 3 give 2.
    EXPECT_EQ(mail.getItemCount(), 2);
}

template <class Record>
Record ofKind(int type, int recordClass, int kind = 0) {
    // The doubled braces are how fmt writes a single one. Every record made here has a
    // hero_book_type of 8, so a test that needs another value writes its own row, as the one for
    // isSnowWarlord does.
    return recordOf<Record>(
        fmt::format(R"({{"type": {}, "class": {}, "kind": {}, "hero_book_type": 8}})", type, recordClass, kind));
}

TEST(TemplateRecordTest, KindTestsLookAtExactlyTheCodesThatDefineThem) {
    // Class 7 means one unit under type 2 and another under type 3, so neither number is enough
    // alone.
    EXPECT_TRUE(ofKind<CharacterTemplate>(2, 7).isDeathKnight());
    EXPECT_FALSE(ofKind<CharacterTemplate>(2, 7).isSpiderBig());
    EXPECT_TRUE(ofKind<CharacterTemplate>(3, 7).isSpiderBig());
    EXPECT_TRUE(ofKind<CharacterTemplate>(3, 23).isYmir());
    EXPECT_TRUE(ofKind<CharacterTemplate>(1, 1).isBeastWarrior());
    EXPECT_FALSE(ofKind<CharacterTemplate>(2, 1).isBeastWarrior());
    EXPECT_FALSE(ofKind<CharacterTemplate>(1, 1, 1).isBossGodType());
    EXPECT_TRUE(ofKind<CharacterTemplate>(2, 22).isFlyType());
    EXPECT_TRUE(recordOf<CharacterTemplate>(R"({"type": 2, "class": 3, "hero_book_type": 3})").isSnowWarlord());
    EXPECT_FALSE(ofKind<CharacterTemplate>(2, 15, 1).isFireScorpionSmall());
    EXPECT_TRUE(ofKind<CharacterTemplate>(2, 18, 2).isFireScorpionNormal());
    // For each class from 0 to 13 the paired tests must agree, whichever classes they accept.
    // Classes 11, 12 and 13 are the tutorial ones.
    for (int npcClass = 0; npcClass <= 13; ++npcClass) {
        const auto npc = ofKind<CharacterTemplate>(11, npcClass);
        EXPECT_EQ(npc.isNpcSmithy(), npc.isNpcGuardBlackSmith()) << npcClass;
        EXPECT_EQ(npc.isNpcJeweller(), npc.isNpcGuardJeweller()) << npcClass;
        EXPECT_EQ(npc.isNpcTutorial(), npcClass >= 11) << npcClass;
    }

    EXPECT_TRUE(ofKind<TowerTemplate>(2, 1, 15).isThor());
    EXPECT_TRUE(ofKind<TowerTemplate>(12, 1).isMultiCannon());
    EXPECT_FALSE(ofKind<TowerTemplate>(12, 1).isTowerArrow());
    EXPECT_TRUE(ofKind<TowerTemplate>(15, 0).isIcyRoad());
    // Class 11 must answer to the air barricade alone and class 19 to the bomb turret alone, so
    // that the more general sounding test does not take them in as well.
    EXPECT_FALSE(ofKind<TowerTemplate>(1, 11).isGimmickBarricade());
    EXPECT_TRUE(ofKind<TowerTemplate>(1, 11).isGimmickAirBarricade());
    EXPECT_FALSE(ofKind<TowerTemplate>(1, 19).isCeilingTurret());
    EXPECT_TRUE(ofKind<TowerTemplate>(1, 19).isCeilingTurretBomb());

    EXPECT_TRUE(ofKind<BuffTemplate>(17, 5).isBuffHeal());
    // The 17 now stands in the class instead of the type and no longer makes a heal, so the type
    // decides.
    EXPECT_FALSE(ofKind<BuffTemplate>(1, 17).isBuffHeal());
    EXPECT_TRUE(ofKind<MapTemplate>(34, 0).isAlfheim());
    EXPECT_TRUE(ofKind<MapTemplate>(24, 0).isThorCave2());
}

}  // namespace
