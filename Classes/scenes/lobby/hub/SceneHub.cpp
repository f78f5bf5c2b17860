/*
 * Runs the chain of entry steps that a lobby works through on arrival, and keeps its header and
 * resources up to date. __DoSceneEnterEvent finds the first due step in m_steps and performs it,
 * usually by opening a popup or dialogue. The close comes back through refreshScene or
 * hideDialogue, which ask again from the top of the list until nothing is due. A step must
 * therefore stop being due once handled, and several checks use up their own mark.
 * m_sceneEnterValue carries a dialogue id or popup type from the check to perform, and
 * m_passedOver holds the steps to leave out.
 */
#include "scenes/lobby/hub/SceneHub.h"

#include "data/marks/NewObjectManager.h"
#include "data/modes/ArenaManager.h"
#include "data/modes/WorldBossManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "data/rewards/IntegratedRewardDataManager.h"
#include "data/shop/PackageManager.h"
#include "data/shop/VipDataManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "engine/core/Log.h"
#include "engine/widgets/Widget.h"
#include "foundation/Calendar.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "net/NetworkManager.h"
#include "scenes/lobby/hub/LobbyHeader.h"
#include "social/OtherUserCommunityManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/screens/ButtonOpenTemplate.h"
#include "ui/PopupManager.h"
#include "ui/kit/Label.h"

using namespace engine;
using enum EntryStep;

namespace {

constexpr int kFirstVipDialogue = 610108002;
constexpr int kAdventureFinishedDialogue = 610140020;

constexpr int kFirstVisitRows = 1;
// The status written on the first visit. isFirstVisitDue takes anything but 0 as visited.
constexpr int kVisited = 3;
constexpr int kAnnouncedInLobbies = 8;  // An adventure goal's clear type.
constexpr Color3 kClosedTint{102, 102, 102};

/// The steps that do no more than queue a popup, whose closing goes on with the chain.
const std::map<EntryStep, PopupType> kQueuedPopups{
    {Notice, PopupType::WebNotice},
    {SpecialSale, PopupType::SpecialSaleShop},
    {LimitedSale, PopupType::LimitedSaleShop},
    {SiegeSeason, PopupType::WarfareReward},
    {ArenaSeason, PopupType::ArenaSeasonReward},
    {WorldBossSeason, PopupType::WorldBossSeasonReward},
    {LevelUp, PopupType::LevelUp},
    {DefenceLog, PopupType::SiegeDefenceLog},
    {BossModeOpened, PopupType::BossModeLink},
};

CookieManager& cookies() {
    return *CookieManager::sharedCookieManager();
}
PopupManager& popups() {
    return *PopupManager::sharedPopupManager();
}
AdventureDataManager& adventure() {
    return *AdventureDataManager::sharedAdventureDataManager();
}
const MultiBattleInfoDataManager& siege() {
    return *MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager();
}

// Asking uses the mark up: the first call after a first VIP level returns true, the next one
// false. So it may be called only where the answer is acted upon.
bool takeFirstVipLevel() {
    auto* vip = VipDataManager::sharedVipDataManager();
    if (!vip->isFirstVipLevelUp()) return false;
    vip->setFirstVipLevelUp(false);
    return true;
}

bool isAttendanceDue() {
    const auto* rewards = IntegratedRewardDataManager::sharedIntegratedRewardDataManager();
    return rewards->isValidAttendanceData() && rewards->getAttendance() == 1;
}

// Due from the opening stage itself onwards, until the rewards are finished or perform has cleared
// the first-entry mark.
bool isAdventureIntroDue() {
    return GameDataManager::sharedGameDataManager()->getMaxStage() >=
               TemplateManager::sharedTemplateManager()->globals().m_sceneEnterOpenStage &&
           !adventure().isFinishReward() && adventure().isFirstEnterScene();
}

}  // namespace

void SceneHub::update(float dt) {
    SceneBase::update(dt);
    popups().update(dt);
    auto* resources = ResourceManager::getInstance();
    // Asked on its own line because the || below would skip the hearts whenever battle points had
    // grown. This way both resources are asked in each frame.
    const bool heartsGrew = resources->IsGenResource(ResourceType::Heart);
    if (resources->IsGenResource(ResourceType::BattlePoint) || heartsGrew) refreshResource();
    refreshResourceTime();
    updateResourceTooltip(dt);
}

void SceneHub::enableScene() {
    SceneBase::enableScene();
    // Passes on what isEnable says after the base call rather than a plain true, so the header
    // follows the scene's actual state.
    if (m_header) m_header->setEnableLevelTooltip(isEnable());
}

void SceneHub::disableScene() {
    SceneBase::disableScene();
    if (m_header) m_header->setEnableLevelTooltip(false);
}

void SceneHub::refreshScene(RefreshCode code, RefreshData*) {
    switch (code) {
        case RefreshCode::VipChangedForScene:
            if (m_header) m_header->initVipInfo();
            break;
        case RefreshCode::NicknameChanged:
            if (m_header) m_header->refreshName();
            break;
        // These three are how a step reports that it is done: a queued popup closed, a collection
        // reward answered, adventure news arrived. Each asks the chain for its next step.
        case RefreshCode::QueuedPopupClosed:
        case RefreshCode::CollectionRewardChecked:
        case RefreshCode::AdventureInfo: __DoSceneEnterEvent(); break;
        case RefreshCode::PackageInfo: PackageManager::sharedPackageManager()->openPopupPackage(); break;
        default: break;
    }
}

void SceneHub::hideDialogue() {
    SceneBase::hideDialogue();
    // While m_removeDialogue is not set, neither the hook nor the chain runs.
    if (!m_removeDialogue) return;
    // The hook runs before the chain is asked, so a step that it settles, like the cave's walk-in,
    // is not found due a second time.
    onDialogueClosed();
    // Also ahead of the chain, because the AdventureFinished check reads the same state.
    if (adventure().isFinishReward() && adventure().isFinishComplete() && adventure().isFinishEffect()) {
        updateAdventureFinishEffect();
    }
    __DoSceneEnterEvent();
}

// Starts one step and returns. The chain does not wait here: whatever ends the step calls this
// again.
void SceneHub::__DoSceneEnterEvent() {
    perform(__UpdateSceneEnterAction());
}

EntryStep SceneHub::__UpdateSceneEnterAction() {
    // The search stops at the first due step, so later ones are not asked and keep their marks for
    // another pass. The passed-over test comes first for the same reason: a step left out is not
    // asked at all.
    const auto due =
        std::ranges::find_if(m_steps, [this](EntryStep step) { return !m_passedOver.contains(step) && isDue(step); });
    m_sceneEnterStep = static_cast<int>(due == m_steps.end() ? None : *due);
    log("[SceneHub::__UpdateSceneEnterAction] step {}", m_sceneEnterStep);
    return currentStep();
}

// More than a question: the checks for FirstVisit, FirstVipLevel, the two sales and ReservedPopup
// change what they read. Calling it outside the chain could swallow a step without showing it.
bool SceneHub::isDue(EntryStep step) {
    switch (step) {
        case FirstVisit: return isFirstVisitDue();
        // Stays due while the button events are running, even with the menus built, and so holds
        // back the steps listed after it.
        case Menus: return !m_menusBuilt || !IsEndButtonEvents();
        case FirstVipLevel: return takeFirstVipLevel();
        case Notice: return popups().hasNotices();
        case SpecialSale:
        case LimitedSale: return isSaleDue(step);
        case Attendance: return isAttendanceDue();
        case SiegeSeason: return siege().IsAbleLastSeasonReward();
        case ArenaSeason: return ArenaManager::sharedInstance()->getRewardTemplateIdCount() > 0;
        case WorldBossSeason: return WorldBossManager::getInstance()->getRewardTemplateIdCount() > 0;
        case LevelUp: return cookies().isLevelUp();
        case TankCollection: return cookies().HasCompleteTankCollection();
        case DefenceLog: return siege().isMultiBattleLogData();
        case AdventureIntro: return isAdventureIntroDue();
        case AdventureAlarm:
            return !adventure().isCurAdventureAlarm() && adventure().getCurAdventureState(kAnnouncedInLobbies);
        case AdventureFinished: return adventure().isFinishReward() && adventure().isFinishEffect();
        case ReservedPopup: return takeReservedPopup();
        default: return false;
    }
}

bool SceneHub::isFirstVisitDue() {
    auto* marks = NewObjectManager::sharedInstance();
    const int scene = static_cast<int>(ownType());
    if (marks->GetContentsSceneEnterStatus(scene) != 0) return false;
    // Marked before the lookup, so a lobby that has no row or no dialogue is not searched again on
    // each pass.
    marks->SetContentsSceneEnterStatus(scene, kVisited);

    const auto rows = TemplateManager::sharedTemplateManager()->getButtonOpenTemplates(kFirstVisitRows);
    const auto row = std::ranges::find(rows, scene, &ButtonOpenTemplate::open_type);
    if (row == rows.end()) return false;
    // Kept for perform, which shows this dialogue. An id without a template makes the step not
    // due, since a dialogue that does not open could not close and carry the chain on.
    m_sceneEnterValue = (*row)->dialogue_id;
    return TemplateManager::sharedTemplateManager()->findDialogueTemplate(m_sceneEnterValue) != nullptr;
}

// Each sale is offered once in a run, the special one first.
bool SceneHub::isSaleDue(EntryStep step) const {
    auto* packages = PackageManager::sharedPackageManager();
    // The state counts the offers: at 0 the special sale may come, at 1 the limited one, and at 2
    // neither matches any more. The limited sale thus waits until the special one has had its
    // turn.
    const int turn = step == SpecialSale ? 0 : 1;
    const bool unlocked = step == SpecialSale ? packages->isUnlockPackagePopup_special(ownType())
                                              : packages->isUnlockPackagePopup_limited(ownType());
    if (!unlocked || packages->getFirstExecuteState() != turn) return false;
    // The turn is spent before the last test, so a limited sale that has no package value or is
    // already bought is not considered again.
    packages->setFirstExecuteState(turn + 1);
    return step == SpecialSale || (TemplateManager::sharedTemplateManager()->globals().m_limitedPackageValue != 0 &&
                                   !packages->isPurchageLimitedPackage());
}

// Takes the reservation out of the cookies and returns true if there was one. The type is read
// before the reset.
bool SceneHub::takeReservedPopup() {
    if (!cookies().IsReservedPopup()) return false;
    const PopupType type = cookies().getReservePopupType();
    // This popup also needs to know which guild it is for, so the id is put in place before the
    // popup is queued.
    if (type == PopupType::GuildInfo) {
        cookies().setGuild_uuid(OtherUserCommunityManager::sharedOtherUserCommunityManager()->getGuildInfoUUID());
    }
    cookies().resetReservePopup();
    // The field is an int because it also carries dialogue ids; perform turns it back into a popup
    // type.
    m_sceneEnterValue = static_cast<int>(type);
    return true;
}

// The steps in the table need nothing but their popup, and the switch covers those that prepare
// something or open no popup. A step that opens nothing and asks for nothing would leave the chain
// standing.
void SceneHub::perform(EntryStep step) {
    if (const auto queued = kQueuedPopups.find(step); queued != kQueuedPopups.end()) {
        return openEntryPopup(step, queued->second, true);
    }
    switch (step) {
        // The chain has run out of due steps, so the package offers get their turn.
        case None: return PackageManager::sharedPackageManager()->checkShowPackage();
        case FirstVisit: return showDialogue(m_sceneEnterValue);
        case FirstVipLevel: return showDialogue(kFirstVipDialogue);
        case Attendance:
            popups().setIntegratedRewardWindowTap(static_cast<int>(IntegratedRewardType::Attendance));
            return openEntryPopup(step, PopupType::IntegratedReward, true);
        case TankCollection:
            // Opens no popup of its own: the chain goes on when refreshScene is told
            // CollectionRewardChecked.
            return NetworkManager::sharedNetworkManager()->requestCollectionRewardUnitSet(
                cookies().GetCompleteTankCollection());
        case AdventureIntro:
            // Cleared before the popup opens, or the intro would be due again on the next pass.
            adventure().setFirstEnterScene(false);
            return openEntryPopup(step, PopupType::Adventure, false);
        case AdventureAlarm: adventure().updateAdventureAlarm(kAnnouncedInLobbies); return;
        case AdventureFinished: return showDialogue(kAdventureFinishedDialogue);
        case ReservedPopup: return openReserved(PopupType{m_sceneEnterValue});
        default: return;
    }
}

// A step whose popup cannot be made here would stay due and queue it again at once, or, opened at once, wait for a
// close that never comes. It is passed over for the rest of the visit, and the chain goes on without it.
void SceneHub::openEntryPopup(EntryStep step, PopupType type, bool queued) {
    if (queued) {
        // Its closing, or its failing to open, goes on with the chain.
        if (!popups().canCreatePopup(type)) m_passedOver.insert(step);
        // Queued even when it has just been passed over, because the queue's answer is what moves
        // the chain on. The mark must be set by then, as the next pass reads it.
        return popups().addPrePopupType(type);
    }
    // Not through the request slot: the chain may go on from within the building of another popup, whose request
    // still holds the slot.
    if (popups().createPopup(type, true)) return;
    // Marked before the chain is asked again. A step that was still due would otherwise be found
    // at once and lead back here without end.
    m_passedOver.insert(step);
    __DoSceneEnterEvent();
}

// The player's own guild is requested rather than queued as a popup. With no popup to close, the
// chain is moved on by hand, and as takeReservedPopup has already reset the reservation, the same
// step does not come up again.
void SceneHub::openReserved(PopupType type) {
    if (type != PopupType::Guild) return popups().addPrePopupType(type);
    NetworkManager::sharedNetworkManager()->requestGuildMyInfo();
    __DoSceneEnterEvent();
}

// Until a screen calls this, m_header is null, which the refresh and enable methods here allow
// for.
void SceneHub::initMyInfo(Node* parent, float x, bool withSiege, LobbyHeader::Placement placement) {
    m_header = parent->addChild(make<LobbyHeader>(withSiege, placement), 1);
    m_header->setPositionX(x);
}

void SceneHub::refreshLevel() {
    if (m_header) m_header->refreshLevel();
}

void SceneHub::refreshExp() {
    if (m_header) m_header->refreshExp();
}

// The countdown stands beside the button rather than on it, or the button's grey would dim it too.
void SceneHub::updateRewardResetLabel(BottomButton which, RewardResetWindow& mode, TextId caption, bool captionFirst,
                                      float boxHeight) {
    Widget* button = getMenuButton(which);
    if (!button || !button->getParent()) return;
    // The label is found again by a name made from the button's number, such as countdown 4 for
    // button 4, so one method can serve several buttons without a field for each.
    const std::string name = fmt::format("countdown {}", static_cast<int>(which));
    auto* label = button->getParent()->getChildByName<Label>(name);
    // With no countdown running, the button gets its white back only if a label is there. A button
    // greyed for some other reason keeps its colour.
    if (!mode.updateRewardResetTime()) {
        if (label) button->setColor(palette::kWhite);
        return removeAndClear(label);
    }
    // Label and tint come together, once for each countdown, and later calls only change the text
    // and visibility. The label's presence is the record that the button was tinted.
    if (!label) {
        button->setColor(kClosedTint);
        label = kit::label(button->getParent(), "",
                           {.at = button->getPosition(),
                            .size = 10,
                            .color = palette::kGold,
                            .box = {100, boxHeight},
                            .z = button->getZOrder() + 1});
        // Without the name the next call would not find the label and would lay another over it.
        label->setName(name);
    }
    // The label is the button's sibling, not its child, so hiding the button does not hide it by
    // itself.
    label->setVisible(button->isVisible());
    const Calendar left(Calendar::Kind::Duration, mode.getRewardResetEnd_RemainTime());
    const std::string time = fmt::format("{} : {}", left.minute, left.second);
    label->setText(captionFirst ? formatText(caption) + "\n" + time : time + "\n" + formatText(caption));
}

// Null when there is no current goal, so the result has to be tested before use.
const AdventureTemplate* SceneHub::currentGoal() {
    const AdventureData* goal = adventure().getCurAdventureData();
    return goal ? goal->m_template : nullptr;
}
