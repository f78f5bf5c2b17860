// What follows a dialogue in a battle: the tutorial's next step, the result, or the screen that a guide points to.
#include <algorithm>
#include <array>
#include <utility>

#include "battle/session/GameManager.h"
#include "battle/session/SceneGame.h"
#include "battle/units/Cage.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataTank.h"
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Log.h"
#include "foundation/CookieManager.h"
#include "foundation/SoundManager.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/TemplateManager.h"
#include "templates/screens/DialogueTemplate.h"
#include "templates/screens/GuideTypeTemplate.h"
#include "ui/PopupManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

constexpr int kDiamondRewardsTab = 4;
constexpr int kGoldRewardsTab = 5;
constexpr int kForgeTutorial = 1;

void selectOwnTank() {
    // With no tank selected, the team screen keeps the choice it had.
    if (const ItemDataTankPtr tank = ItemDataManager::sharedItemDataManager()->getSelectedTankItemData()) {
        TeamUIManager::sharedTeamUIManager()->selectTankTemplateID(tank->m_templateId);
    }
}

void askForDayBosses() {
    NetworkManager::sharedNetworkManager()->requestDayBossList();
}

// One place that a guide can lead to. prepare runs first, and its null default means there is
// nothing to do before the change of screen.
struct GuideJump {
    int guideType;
    SceneType screen;  // None where a reply opens the screen.
    void (*prepare)() = nullptr;
};

// Searched by guideType, so the order of the rows is free. A type without a row, such as 800,
// leads nowhere.
constexpr std::array kGuideJumps{
    GuideJump{100, SceneType::TeamSettingTank, selectOwnTank},
    GuideJump{200, SceneType::Inventory},
    GuideJump{300, SceneType::Inventory},
    GuideJump{400, SceneType::Shop},
    GuideJump{500, SceneType::WorldMap},
    GuideJump{600, SceneType::TempleLobbyNew},
    GuideJump{700, SceneType::ArenaLobby},
    GuideJump{900, SceneType::None, askForDayBosses},
    GuideJump{1000, SceneType::WorldBossLobby},
};

/// A freed villager shows what they have to offer.
void openOfferOf(const Cage& cage) {
    // One test covers both villagers, and the second picks the tab, which is set before the window
    // opens. A cage of another kind opens nothing.
    if (cage.isNpcDiamond() || cage.isNpcGold()) {
        PopupManager::sharedPopupManager()->setIntegratedRewardWindowTap(cage.isNpcDiamond() ? kDiamondRewardsTab
                                                                                             : kGoldRewardsTab);
        kit::open(PopupType::IntegratedReward);
    } else if (cage.isNpcMagicShop()) {
        GameDataManager::sharedGameDataManager()->setRescueMagicNpc(true);
        kit::open(PopupType::MagicShop);
    }
}

/// Puts a freed hero into the party, and has the inventory open on the heroes.
void enlistPrisoner(const Cage& cage) {
    const std::string uniqueId = NewObjectManager::sharedInstance()->GetNewUnitUniqueIdByTemplateId(cage.getUnitId());
    // With no new unit of that template the party stays as it is, yet the inventory still opens on
    // the heroes. The unit is selected before the request, so that the saved party includes it.
    if (!uniqueId.empty()) {
        ItemDataManager::sharedItemDataManager()->setSelectedUnitItemData(cage.getUnitClass(), uniqueId);
        NetworkManager::sharedNetworkManager()->requestSaveDeck(NetworkManager::kPartySet, false);
    }
    TeamUIManager::sharedTeamUIManager()->setSelectedTeamSettingUnitCategory(0);
    TeamUIManager::sharedTeamUIManager()->setinventorySelectedMenu(0);
}

}  // namespace

// Closes the present dialogue and does what was waiting for it. While another dialogue follows, it
// is shown instead and nothing further down runs, so the tutorial step, popup or result comes
// after the last one.
void SceneGame::hideDialogue() {
    log("[SceneGame::hideDialogue]");
    if (m_removeDialogue) return;
    if (hasDialogueNext()) return showDialogue(getDialogueNextID(), true);

    enableScene();
    // Set once a dialogue is on its way out, which makes a repeated call return at the top.
    m_removeDialogue = hasDialogue();
    if (GameDataManager::sharedGameDataManager()->isTutorial()) {
        stopTutorialDialogueSoundEffect();
        processTutorialSequence();
    }

    // At most one of these three happens per call, and the cage's own dialogue goes first. The
    // first two clear their flag before acting, so the same popup or result request is not
    // repeated by the next call.
    if (m_cage && m_cage->isClearDialogue()) {
        m_cage->setClearDialogue(false);
        kit::open(m_cage->isCageVisible() ? PopupType::ResultRescue : PopupType::ResultNewUnit);
    } else if (m_stageClearDialogue) {
        m_stageClearDialogue = false;
        requestResult();
    } else if (m_cage && m_npcDialogue) {
        openOfferOf(*m_cage);
    }
}

// Follows the dialogue's first button. A rescue in a won battle comes before the guide in the
// dialogue's template, and a freed smith comes before a three-star hero. If none applies, the
// method returns before the music changes.
void SceneGame::onDialogueBtn1() {
    log("[SceneGame::onDialogueBtn1]");
    kit::playClick();

    CookieManager* cookies = CookieManager::sharedCookieManager();
    // Includes the test for a cage, so the branches that ask for freed may use m_cage directly.
    const bool freed = m_cage && GameManager::sharedGameManager()->isWin();
    if (freed && m_cage->isNpcSmithy()) {
        cookies->resetReservedStageInfo();
        cookies->setTutorialType(kForgeTutorial);
        changeScene(SceneType::Forge);
    } else if (freed && m_cage->IsThreeStarUnit()) {
        enlistPrisoner(*m_cage);
        changeScene(SceneType::Inventory);
    } else if (hasDialogue() && m_dialogueTemplate->guide_type1_id > 0) {
        cookies->resetReservedStageInfo();
        // The guide to the day bosses leaves only with its list's reply; refused, the battle stays, under its own
        // music again rather than the lobbies'. A second tap before the reply finds the lobbies' music already on.
        if (!m_musicBeforeGuide) m_musicBeforeGuide = SoundManager::getInstance()->getBgmType();
        // Registered before selectedScene sends the request, so the handler is in place when a
        // refusal arrives.
        onRefusal(this, Command::DayBossList, [this] {
            // The exchange also empties the stored music, so it is restored once and the next tap
            // can store it afresh.
            if (m_musicBeforeGuide) SoundManager::getInstance()->playBgm(*std::exchange(m_musicBeforeGuide, {}));
        });
        selectedScene(m_dialogueTemplate->guide_type1_id, m_dialogueTemplate->guide_type2_id);
    } else {
        return;
    }
    SoundManager::getInstance()->playBgm(MusicId::Intro);
}

// Follows the second button out of the battle, to the main lobby or the world map as the cookie
// says. The guide in progress is set to 0 first, so none is carried along.
void SceneGame::onDialogueBtn2() {
    log("[SceneGame::onDialogueBtn2]");
    TeamUIManager::sharedTeamUIManager()->setProgressGuideDataID(0);
    kit::playClick();
    hideDialogue();
    changeScene(CookieManager::sharedCookieManager()->IsMainLobbyButton() ? SceneType::MainLobby : SceneType::WorldMap);
}

void SceneGame::selectedScene(int guideTypeId, int guideId) {
    // Cleared before the lookups, so an unknown guide type leaves no earlier guide in force.
    CookieManager::sharedCookieManager()->resetGuideTypeTemplateID();
    const GuideTypeTemplate* guide = TemplateManager::sharedTemplateManager()->findGuideTypeTemplate(guideTypeId);
    if (!guide) return;
    const auto jump = std::ranges::find(kGuideJumps, guide->type, &GuideJump::guideType);
    if (jump == kGuideJumps.end()) return;

    // Runs before the change of screen, so the tank is already selected when its screen appears.
    // Type 900 has no screen of its own here: it sends the request for the list and skips
    // changeScene.
    if (jump->prepare) jump->prepare();
    if (jump->screen != SceneType::None) changeScene(jump->screen);
    // Stored only after a row was found, for the screen that the guide leads to.
    CookieManager::sharedCookieManager()->setGuideTypeTemplateID(guideId);
}
