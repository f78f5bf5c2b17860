// A fixture for the player's data: a few rows of its own in the tables, a blank screen that notes what it is told, and
// shorthands for what replies do.
#pragma once

#include <gmock/gmock.h>
#include <json/value.h>

#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "foundation/vocabulary/PopupType.h"
#include "foundation/vocabulary/RefreshCode.h"
#include "foundation/vocabulary/SceneType.h"
#include "support/EngineTest.h"
#include "support/Tables.h"

class PlayerTest : public EngineTest {
protected:
    static constexpr double kLoginTime = 1'800'000'000'000;

    // Warriors cost 2 and archers 3. The two warriors are of one set.
    static constexpr int kWarrior = 110101011;
    static constexpr int kVeteranWarrior = 110101014;  // Tier 4.
    static constexpr int kEinherjarWarrior = 110101121;
    static constexpr int kArcher = 110103011;
    static constexpr int kNumen = 110305901;
    static constexpr int kVillager = 111101101;
    static constexpr int kTank = 120101001;
    static constexpr int kSword = 160401001;   // For any class.
    static constexpr int kShield = 160402001;  // For warriors; sorts before the sword.
    static constexpr int kGoldItem = 160601001;
    static constexpr int kHeartItem = 160603001;
    static constexpr int kHeroPiece = 160806001;  // Stackable; ten make a hero of tier 2.
    static constexpr int kChest = 160701001;      // Another item, kept with the hero cards.
    static constexpr int kDraught = 160917001;    // Drunk at once.
    static constexpr int kWarriorCard = 161008001;

    PlayerTest();
    ~PlayerTest() override;

    static Json::Value json(std::string_view text);
    /// Applies game data: level 3 and stage 5 for "Astrid", with `changes` laid over them.
    static void logIn(std::string_view changes = "{}");
    /// An acquisition entry with the given further members.
    static Json::Value entry(int templateId, const std::string& uniqueId, std::string_view more = "{}");
    static void acquire(int templateId, const std::string& uniqueId, std::string_view more = "{}");
    static void wait(double milliseconds);

    /// Runs `play` in a copy of this process, so that only its files remain.
    static void inEarlierRun(const std::function<void()>& play);

    /// Puts a blank screen of that type in place.
    static void showScreen(SceneType type = SceneType::Game);
    static const std::vector<RefreshCode>& refreshesHeard();
    static const std::vector<int>& dialoguesShown();
    /// Builds the popup that was asked for, if any, as a blank one, and closes it again.
    static PopupType takeRequestedPopup();

    static GameDataManager& player() { return *GameDataManager::sharedGameDataManager(); }
    static ResourceManager& resources() { return *ResourceManager::getInstance(); }
    static ItemDataManager& owned() { return *ItemDataManager::sharedItemDataManager(); }
    static DeckManager& decks() { return *DeckManager::sharedDeckManager(); }
    static NewObjectManager& marks() { return *NewObjectManager::sharedInstance(); }

    template <class Records>
    static std::vector<std::string> idsOf(const Records& records) {
        std::vector<std::string> ids;
        for (const auto& record : records) ids.push_back(record->m_uniqueId);
        return ids;
    }
};
