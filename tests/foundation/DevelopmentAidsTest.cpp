/*
 * Checks two helpers for development: one writes a report file when a play status arrives out of
 * turn, the other collects the effect resources in use. Reports are counted in the writable
 * folder, which must hold none when the test starts.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/Files.h"
#include "foundation/debug/EffectInfoDataManager.h"
#include "foundation/files/ErrorLogDataManager.h"
#include "support/EngineTest.h"

using DevelopmentAids = EngineTest;

TEST_F(DevelopmentAids, ASkippedPlayStatusFilesAReport) {
    const auto reports = [] {
        return std::ranges::count_if(
            std::filesystem::directory_iterator(engine::files::writablePath()),
            [](const auto& file) { return file.path().stem().string().starts_with("ErrorReport("); });
    };
    ErrorLogDataManager statuses;
    statuses.reset();
    // The statuses may run from 1 to 6 and start over at 1. Each first argument has its own
    // sequence, and its first status may be any, as with 9 starting at 4.
    for (const int status : {1, 2, 3, 4, 5, 6, 1}) statuses.setPlayStatus(8, status);
    statuses.setPlayStatus(9, 4);
    EXPECT_EQ(reports(), 0);
    // Number 8 stands at 1, so going to 3 skips 2 and files a report. The new status is stored all
    // the same.
    statuses.setPlayStatus(8, 3);
    EXPECT_EQ(reports(), 1);
    EXPECT_EQ(statuses.getPlayStatus(8), 3);
}

TEST_F(DevelopmentAids, EffectsAreCollectedOnceAndOnlyForTheChosenCategory) {
    constexpr int kMissile = 250'000'001;
    constexpr int kTower = 130'000'001;
    EffectInfoDataManager effects;
    effects.setSaveType(EffectInfoDataManager::SaveType::Missile);
    effects.insertData(kMissile, "trail", "a");
    // Nothing is collected until setDoing turns collecting on, so "a" leaves no trace and "b" is
    // the first entry.
    EXPECT_TRUE(effects.getEntries().empty());

    effects.setDoing(true);
    effects.insertData(kMissile, "trail", "b");
    effects.insertData(kMissile, "trail", "c");
    effects.insertData(kTower, "flame", "d");
    // A resource name is kept once for each effect, with the value that came first. The tower is
    // ignored because the chosen category is missiles; insertDataAllType passes over that choice
    // and also takes the id 0.
    EXPECT_THAT(effects.getEntries().at(kMissile).m_resources, testing::ElementsAre(testing::FieldsAre("trail", "b")));
    EXPECT_FALSE(effects.getEntries().contains(kTower));
    effects.insertDataAllType(kTower, "flame", "d");
    EXPECT_TRUE(effects.getEntries().contains(kTower));
    effects.insertDataAllType(0, "spark", "e");
    EXPECT_THAT(effects.getEntries().at(0).m_resources, testing::ElementsAre(testing::FieldsAre("spark", "e")));
}
