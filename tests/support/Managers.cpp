/*
 * Brings the process-wide managers back to the state their constructors give them: renewManagers
 * hands them one after another to renew, which destroys the object and builds a new one at the
 * same address. The log is silenced meanwhile, and two resource managers at the end are emptied
 * instead of rebuilt. No frame may run and no other thread may use a manager during the call,
 * since each is for a moment no live object. A manager that is not in the list carries its state
 * into the next test.
 */
#include "support/Managers.h"

#include <memory>

#include "battle/missiles/MissileManager.h"
#include "battle/session/GameEventManager.h"
#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "battle/session/ReplayManager.h"
#include "battle/session/WaveManager.h"
#include "battle/towers/TowerManager.h"
#include "battle/tutorial/DeveloperConsole.h"
#include "battle/units/DamageManager.h"
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemOptionManager.h"
#include "data/marks/NewObjectManager.h"
#include "data/modes/ArenaManager.h"
#include "data/modes/BigBossManager.h"
#include "data/modes/ChapterScenarioManager.h"
#include "data/modes/DayBossDataManager.h"
#include "data/modes/TempleManager.h"
#include "data/modes/WorldBossManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/rewards/AchievementManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "data/rewards/EventManager.h"
#include "data/rewards/GuideDataManager.h"
#include "data/rewards/IntegratedRewardDataManager.h"
#include "data/rewards/ManufactureManager.h"
#include "data/rewards/UnitTrainDataManager.h"
#include "data/shop/MagicShopDataManager.h"
#include "data/shop/PackageManager.h"
#include "data/shop/ShopItemDataManager.h"
#include "data/shop/VipDataManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "data/social/ChatManager.h"
#include "data/social/FriendManager.h"
#include "data/social/GuildDataManager.h"
#include "data/social/ProfileImageDataManager.h"
#include "data/social/ServerInfoDataManager.h"
#include "data/stage/ContinueBattleManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Log.h"
#include "foundation/CookieManager.h"
#include "foundation/SoundManager.h"
#include "foundation/VHLoadingBar.h"
#include "foundation/files/ErrorLogDataManager.h"
#include "foundation/files/FileLogManager.h"
#include "foundation/widgets/TooltipManager.h"
#include "net/NetworkManager.h"
#include "net/NetworkPopupManager.h"
#include "net/patch/AssetBundleManager.h"
#include "net/patch/VHHttpClient.h"
#include "net/platform/GooglePlayIAB.h"
#include "net/platform/PlatformManager.h"
#include "net/platform/PurchaseManager.h"
#include "net/platform/PushManager.h"
#include "rig/CharacterResourceManager.h"
#include "rig/SkeletonDataResourceManager.h"
#include "scenes/units/TeamUIManager.h"
#include "social/OtherUserCommunityManager.h"
#include "templates/worldmap/WorldMapDataManager.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"

namespace {

/// In place, so that what holds the manager's address finds the fresh one there.
template <class Manager>
void renew(Manager& manager) {
    // The destructor and the default constructor are called from within the standard library, so
    // both have to be public. Manager is the type that the accessor points to: if that were a base
    // class, a mere base object would be built in place of the derived one.
    std::destroy_at(&manager);
    // If this constructor threw, the address would be left without a live object while others
    // still pointed to it.
    std::construct_at(&manager);
}

}  // namespace

// The screens go first, since the managers of the account and of the battle are what they let go of on the way out.
void renewManagers() {
    // What the managers say as they start is no test's.
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    // While the scene manager is torn down here, the others still hold what the last test left in
    // them, so a destructor that asks one of them gets the old answer. Further down it would meet
    // managers already renewed.
    renew(*SceneManager::sharedSceneManager());
    renew(*PopupManager::sharedPopupManager());
    renew(*TooltipManager::sharedTooltipManager());
    renew(*NetworkPopupManager::getInstance());
    renew(*VHLoadingBar::sharedLoadingBar());
    renew(*AssetBundleManager::getInstance());
    renew(*VHHttpClient::getInstance());
    // From here on the classes stand in alphabetical order, which says nothing about which depends
    // on which. A destructor late in the list finds the managers above it renewed already, and
    // whatever it wrote into them would stay for the next test. A manager that has to go before
    // these belongs above this line.
    renew(*AchievementManager::sharedAchievementManager());
    renew(*AdventureDataManager::sharedAdventureDataManager());
    renew(*ArenaManager::sharedInstance());
    renew(*BigBossManager::getInstance());
    renew(*ChapterScenarioManager::sharedInstance());
    renew(*ChatManager::sharedChatManager());
    renew(*ContinueBattleManager::sharedContinueBattleManager());
    renew(*CookieManager::sharedCookieManager());
    renew(*DamageManager::sharedInstance());
    renew(*DayBossDataManager::getInstance());
    renew(*DeckManager::sharedDeckManager());
    renew(*DeveloperConsole::getInstance());
    renew(*ErrorLogDataManager::sharedErrorLogDataManager());
    renew(*EventManager::sharedEventManager());
    renew(*FileLogManager::sharedFileLogManager());
    renew(*FriendManager::sharedFriendManager());
    renew(*GameDataManager::sharedGameDataManager());
    renew(*GameEventManager::getInstance());
    renew(*GameManager::sharedGameManager());
    renew(*GooglePlayIAB::sharedInstance());
    renew(*GuideDataManager::sharedGuideDataManager());
    renew(*GuildDataManager::sharedGuildDataManager());
    renew(*IntegratedRewardDataManager::sharedIntegratedRewardDataManager());
    renew(*ItemDataManager::sharedItemDataManager());
    renew(*ItemOptionManager::getInstance());
    renew(*MagicShopDataManager::sharedMagicShopDataManager());
    renew(*ManufactureManager::sharedManufactureManager());
    renew(*MissileManager::sharedMissileManager());
    renew(*MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager());
    renew(*MultiGameManager::sharedInstance());
    renew(*NetworkManager::sharedNetworkManager());
    renew(*NewObjectManager::sharedInstance());
    renew(*OtherUserCommunityManager::sharedOtherUserCommunityManager());
    renew(*PackageManager::sharedPackageManager());
    renew(*PlatformManager::getInstance());
    renew(*ProfileImageDataManager::sharedProfileImageDataManager());
    renew(*PurchaseManager::sharedPurchaseManager());
    renew(*PushManager::getInstance());
    renew(*ReplayManager::sharedInstance());
    renew(*ResourceManager::getInstance());
    renew(*ServerInfoDataManager::sharedServerInfoDataManager());
    renew(*ShopItemDataManager::sharedShopItemDataManager());
    renew(*SoundManager::getInstance());
    renew(*StageManager::getInstance());
    renew(*TeamUIManager::sharedTeamUIManager());
    renew(*TempleManager::sharedInstance());
    renew(*TowerManager::sharedTowerManager());
    renew(*UnitTrainDataManager::sharedUnitTrainDataManager());
    renew(*VipDataManager::sharedVipDataManager());
    renew(*WaveManager::sharedWaveManager());
    renew(*WorldBossManager::getInstance());
    renew(*WorldMapDataManager::sharedWorldMapDataManager());

    // These two objects stay and are only told to let go of what they hold. They come after the
    // last renew, so the destructors above run before anything is released.
    CharacterResourceManager::getInstance()->release();
    SkeletonDataResourceManager::sharedInstance()->releaseSkeletonData();
    // The silent sink covers the two releases as well. A return added above this line would leave
    // it set for the next test.
    engine::setLogSink({});
}
