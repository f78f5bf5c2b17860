/*
 * Shows a small box of actions on another player, over a scene or a popup, and takes a visit or
 * match through to its scene. The box is built hidden with the widest set of buttons for its
 * place. The touched user is set next, and enablePopup narrows the buttons to that user and shows
 * them. A button sends a request or asks a question; replies to visits and matches enter through
 * onVisitGo and onMatchStart, which reserve the popup, store the data and change the scene.
 * Building clears the target, so it must be set after building and before showing.
 */
#include "social/OtherUserCommunityManager.h"

#include <array>

#include "battle/session/MultiGameManager.h"
#include "data/items/ItemDataManager.h"
#include "data/modes/ArenaManager.h"
#include "data/player/GameDataManager.h"
#include "data/social/FriendManager.h"
#include "data/social/GuildDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/NineSlice.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilJson.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupBaseWindow.h"
#include "ui/PopupManager.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Prompts.h"

using namespace engine;
using namespace UtilJson;

namespace {

constexpr TextId kVisit{71012};
constexpr TextId kMatch{71015};
constexpr TextId kRequestFriend{71011};
constexpr TextId kDelegation{52527};
constexpr TextId kBanish{52520};
constexpr TextId kArenaOpensInChapter{8829};
constexpr TextId kAskDelegation{52628};
constexpr TextId kAskBanish{52609};

constexpr std::string_view kBoxImage = "ui_nonpack/common_pc_moremenu_bg.png";
constexpr float kBoxWidth = 100;
constexpr float kRowHeight = 38;
constexpr int kBoxZ = 114;
constexpr int kPartZ = 2;
constexpr int kTitleWidth = 10;
/// The battle result's panel of the player it was matched with.
constexpr int kMatchUserPanel = 29;

constexpr float kButtonScale = 0.9f;
constexpr kit::ButtonLook kBoxButton = kit::kPlainButton.captioned(12);

/// The popups over the battle in which the box may open.
constexpr std::array kBattlePopups{PopupType::Friend, PopupType::Guild, PopupType::GuildInfo};

// One row takes 68 and each further one 38, so three buttons give 68 + 76 = 144.
float boxHeight(int count) {
    return 68 + kRowHeight * static_cast<float>(count - 1);
}

// In this set and the ones below, count must equal the number of flags that are true: the box's
// height and the buttons' places are computed from it.
_CommunityButtonInfo visitAndMatch() {
    return {.count = 2, .visit = true, .match = true};
}

_CommunityButtonInfo visitMatchAndFriend() {
    return {.count = 3, .visit = true, .match = true, .requestFriend = true};
}

_CommunityButtonInfo allFive() {
    return {.count = 5,
            .visit = true,
            .match = true,
            .requestFriend = true,
            .guildMasterDelegation = true,
            .guildBanish = true};
}

_CommunityButtonInfo visitAndFriend() {
    return {.count = 2, .visit = true, .requestFriend = true};
}

/// The set that a popup's box is built with; empty for the popups that list no one.
_CommunityButtonInfo builtSetOfPopup(PopupType type) {
    // These types must match the ones isOpenStatePopup accepts. A type accepted there but without
    // a set here would have count 0, so the old box would be released and no new one made.
    switch (type) {
        case PopupType::ChapterBossBattleLog:
        case PopupType::Friend:
        case PopupType::SiegeInfo: return visitAndMatch();
        case PopupType::Guild:
        case PopupType::GuildInfo: return allFive();
        case PopupType::Chat: return visitMatchAndFriend();
        default: return {};
    }
}

// Takes an int because the battle result's panel comes as a bare number beside the SceneType
// values. On showing, the set is chosen again from the current scene, and a button that was not
// built cannot appear then, so the panel and Game share one set.
_CommunityButtonInfo setOfScene(int sceneType) {
    switch (sceneType) {
        case static_cast<int>(SceneType::ArenaLobby):
        case static_cast<int>(SceneType::WorldBossLobby):
        case static_cast<int>(SceneType::ChapterBoss): return visitAndMatch();
        case static_cast<int>(SceneType::GuildRaid): return {.count = 1, .visit = true};
        case kMatchUserPanel:
        case static_cast<int>(SceneType::Game): return visitAndFriend();
        default: return {};
    }
}

SceneManager& scenes() {
    return *SceneManager::sharedSceneManager();
}

PopupManager& popups() {
    return *PopupManager::sharedPopupManager();
}

CookieManager& cookies() {
    return *CookieManager::sharedCookieManager();
}

int arenaOpenStage() {
    return TemplateManager::sharedTemplateManager()->globals().m_arenaOpenStage;
}

bool inBattle() {
    return scenes().getCurrentSceneType() == SceneType::Game;
}

}  // namespace

OtherUserCommunityManager* OtherUserCommunityManager::sharedOtherUserCommunityManager() {
    static OtherUserCommunityManager instance;
    return &instance;
}

OtherUserCommunityManager::~OtherUserCommunityManager() = default;

// The box

void OtherUserCommunityManager::initCommunityPopup(_CommunityButtonInfo& info, bool onPopup) {
    if (!scenes().getCurrentScene()) return;
    // Clears m_attachScene among the rest, so the scene is taken only after this call; initPopupBG
    // then uses it as the parent.
    initValue();
    m_attachScene = scenes().getCurrentScene();
    initPopupBG(info.count, onPopup);
    if (m_box) {
        if (info.visit) initVisitButton();
        if (info.match) initMatchButton();
        if (info.requestFriend) initRequestFriendButton();
        if (info.guildMasterDelegation) initGuildMasterDelegationButton();
        if (info.guildBanish) initGuildBanish();
    }
    m_openState = false;
}

void OtherUserCommunityManager::initCommunityPopupByPopup(PopupType type, int) {
    // A refused type returns before initValue, so an earlier box and its target stay as they were.
    if (!isOpenStatePopup(type)) return;
    _CommunityButtonInfo info = builtSetOfPopup(type);
    initCommunityPopup(info, true);
}

void OtherUserCommunityManager::initCommunityPopupByScene(int sceneType) {
    _CommunityButtonInfo info = setOfScene(sceneType);
    if (info.count == 0) return;
    initCommunityPopup(info, false);
}

bool OtherUserCommunityManager::isOpenStatePopup(PopupType type) {
    using enum PopupType;
    // Chat has a box only outside a battle; the types below are accepted whatever the scene.
    if (type == Chat) return !inBattle();
    return type == ChapterBossBattleLog || type == Guild || type == GuildInfo || type == Friend || type == SiegeInfo;
}

void OtherUserCommunityManager::releaseCommunityPopup() {
    if (!m_box) return;
    m_box->removeAllChildren();
    // The box is detached only while its popup is the latest one or its scene is the current one.
    // Otherwise it loses its children and this manager's hold on it, and its parent is not
    // touched.
    const bool popupInFront = m_attachPopup && popups().GetLastestPopup() == m_attachPopup.get();
    const bool sceneInFront = m_attachScene && scenes().getCurrentScene() == m_attachScene.get();
    if (popupInFront || sceneInFront) m_box->removeFromParent();
    m_box = nullptr;
}

void OtherUserCommunityManager::initValue() {
    // Has to come first: the release compares m_attachPopup and m_attachScene with what is in
    // front, and both are cleared right after.
    releaseCommunityPopup();
    m_attachScene = nullptr;
    m_attachPopup = nullptr;
    m_attachedToPopup = false;
    m_title = nullptr;
    m_visitButton = m_matchButton = m_friendButton = m_delegationButton = m_banishButton = nullptr;
    m_pushMatching = false;
    m_targetUserId.clear();
    // Scenes are released on the way to a visit or a match too. The guild's page that is to reopen on the way back
    // needs its id until it has opened.
    if (cookies().getReservePopupType() != PopupType::GuildInfo) m_guildInfoUUID.clear();
    m_builtButtons = 0;
    m_targetHighestStage = 1;
}

void OtherUserCommunityManager::initPopupBG(int count, bool onPopup) {
    if (count <= 0) return;
    m_box = make<NineSlice>(kit::sprite(kBoxImage));
    m_box->setContentSize({kBoxWidth, boxHeight(count)});
    m_title = kit::label(m_box.get(), std::string{},
                         {.at = {50, 51 + kRowHeight * static_cast<float>(count - 1)},
                          .size = 10,
                          .color = palette::kBrown,
                          .z = kPartZ});
    if (onPopup) {
        PopupBaseWindow* popup = popups().GetLastestPopup();
        // The question of joining a guild stands over the guild window, whose members it is about.
        if (popup && popup->getType() == PopupType::GuildJoined) popup = popups().findPopup(PopupType::Guild);
        // Covers both cases: no popup is open, or the joining question has no guild window behind
        // it. The box then has no parent, but m_box is set and the caller still adds the buttons.
        if (!popup) return;
        m_attachPopup = popup;
        popup->addChild(m_box.get(), kBoxZ);
        m_box->setPosition(0, 0);
        m_attachedToPopup = true;
    } else if (SceneBase* scene = m_attachScene.get()) {
        scene->addChild(m_box.get(), kBoxZ);
        m_box->setPosition(350, 120);
    }
    // Stays hidden until enablePopup or enablePopupForGameResult has laid it out for a user.
    m_box->setVisible(false);
}

kit::Button* OtherUserCommunityManager::addButton(int text, void (OtherUserCommunityManager::*action)()) {
    // The box is told to close before the action runs. The captured pointer outlives the buttons,
    // because the shared instance is a function-local static.
    auto* button = kit::button(m_box.get(), kBoxButton, TextId{text}, {0, 0}, [this, action] {
        disablePopup();
        (this->*action)();
    });
    button->setZOrder(kPartZ);
    // The plain button is a little taller than a row of the box.
    button->setScale(kButtonScale);
    // Repeated here because initPopupBG can return before it hides the box.
    m_box->setVisible(false);
    ++m_builtButtons;
    return button;
}

void OtherUserCommunityManager::initVisitButton() {
    m_visitButton = addButton(static_cast<int>(kVisit), &OtherUserCommunityManager::onVisit);
}

void OtherUserCommunityManager::initMatchButton() {
    m_matchButton = addButton(static_cast<int>(kMatch), &OtherUserCommunityManager::onMatch);
}

void OtherUserCommunityManager::initRequestFriendButton() {
    m_friendButton = addButton(static_cast<int>(kRequestFriend), &OtherUserCommunityManager::onRequestFriend);
}

void OtherUserCommunityManager::initGuildMasterDelegationButton() {
    m_delegationButton = addButton(static_cast<int>(kDelegation), &OtherUserCommunityManager::onGuildMasterDelegation);
}

void OtherUserCommunityManager::initGuildBanish() {
    m_banishButton = addButton(static_cast<int>(kBanish), &OtherUserCommunityManager::onGuildBanish);
}

// Showing and hiding

void OtherUserCommunityManager::setTouchUserInfo(const std::string& userId, const std::string& name, int highestStage) {
    // The id and the stage are kept even without a box; only the title needs one. enablePopup
    // decides from both which buttons remain, so a call that comes after it does not change the
    // buttons already laid out.
    m_targetUserId = userId;
    m_targetHighestStage = highestStage;
    if (m_title) m_title->setText(UtilString::getStringLimit(name, kTitleWidth));
}

// The result is in the coordinates of the box's parent. A popup type without a case of its own
// puts the box at the touch itself.
void OtherUserCommunityManager::setPopupTouchPos(Vec2 touch, PopupType popup) {
    if (!m_box) return;
    switch (popup) {
        case PopupType::Guild:
        case PopupType::GuildInfo: m_box->setPosition(touch.y > 133 ? Vec2{-45, 35} : Vec2{-45, -55}); break;
        // A touch at height 200 puts the box at 60, while any touch below 65 uses the fixed -60,
        // so the box does not follow it further down.
        case PopupType::Chat: m_box->setPosition(touch.y < 65 ? Vec2{-85, -60} : Vec2{-85, touch.y - 140}); break;
        case PopupType::Friend:
        case PopupType::SiegeInfo: {
            // Limits the touch before the offset is applied: (500, 50) becomes (458, 87), and the
            // box goes to (238, -93).
            const Vec2 kept{std::min(touch.x, 458.f), std::max(touch.y, 87.f)};
            m_box->setPosition(kept.x - 220, kept.y - 180);
            break;
        }
        default: m_box->setPosition(touch); break;
    }
}

void OtherUserCommunityManager::setSceneTouchPos(Vec2 touch, SceneType scene) {
    if (!m_box) return;
    const bool centred = scene == SceneType::ArenaLobby || scene == SceneType::WorldBossLobby;
    m_box->setPosition(centred ? Vec2{330, 162} : touch);
}

// Outside a battle the box always reacts. In a battle it does so only while one of the listed
// popups is open, and both enablePopup and disablePopup do nothing otherwise.
bool OtherUserCommunityManager::actsInBattle() const {
    if (!inBattle()) return true;
    return std::ranges::any_of(kBattlePopups, [](PopupType type) { return popups().isOpenPopup(type); });
}

void OtherUserCommunityManager::enablePopup(bool guildMasterActions) {
    if (!actsInBattle() || !m_box) return;
    // The player's own entry opens nothing. A box that is already visible is not hidden by this.
    if (m_targetUserId == NetworkManager::sharedNetworkManager()->getUUID()) return;
    // The set is worked out anew on each showing, since the same box serves one user after another
    // and the friend and match buttons depend on who was touched.
    const _CommunityButtonInfo info =
        m_attachedToPopup ? setAttachPopupButtonInfo(guildMasterActions) : setAttachSceneButtonInfo();
    setCommunityPopupInfo(info);
    playAction();
    m_openState = true;
    m_box->setVisible(true);
}

void OtherUserCommunityManager::disablePopup() {
    if (!actsInBattle() || !m_box) return;
    // The first call after enablePopup only clears the flag and leaves the box visible; the next
    // one hides it. One call can therefore follow the opening, for instance from the same touch,
    // without closing the box at once.
    if (m_openState) {
        m_openState = false;
    } else if (m_box->isVisible()) {
        m_box->setVisible(false);
    }
}

// Skips the checks of enablePopup for the battle and for the player's own id, and leaves
// m_openState alone. Its counterpart below hides the box on the first call.
void OtherUserCommunityManager::enablePopupForGameResult() {
    if (!m_box) return;
    setCommunityPopupInfo(setAttachSceneButtonInfo());
    playAction();
    m_box->setVisible(true);
}

void OtherUserCommunityManager::disablePopupForGameResult() {
    if (m_box && m_box->isVisible()) m_box->setVisible(false);
}

bool OtherUserCommunityManager::isEnablePopup() const {
    return m_box && m_box->isVisible();
}

// Compares with the content size, edges included, and does not ask whether the box is visible;
// isEnablePopup answers that.
bool OtherUserCommunityManager::containsPoint(Vec2 worldPoint) const {
    if (!m_box) return false;
    const Vec2 corner = m_box->convertToWorldSpace({0, 0});
    const Size size = m_box->getContentSize();
    return worldPoint.x >= corner.x && worldPoint.x <= corner.x + size.width && worldPoint.y >= corner.y &&
           worldPoint.y <= corner.y + size.height;
}

bool OtherUserCommunityManager::isWrongSceneType(int sceneType) {
    return (sceneType >= 0 && sceneType <= 3) || sceneType == static_cast<int>(SceneType::Loading);
}

_CommunityButtonInfo OtherUserCommunityManager::setAttachPopupButtonInfo(bool guildMasterActions) const {
    const PopupType type = m_attachPopup ? m_attachPopup->getType() : PopupType::None;
    _CommunityButtonInfo info = builtSetOfPopup(type);
    // Delegation and banishing were built for both guild popups, but they are offered only when
    // the caller passes guildMasterActions. Other members get the three common buttons.
    if ((type == PopupType::Guild || type == PopupType::GuildInfo) && !guildMasterActions) {
        info = visitMatchAndFriend();
    }
    dropUnusableButtons(info);
    return info;
}

_CommunityButtonInfo OtherUserCommunityManager::setAttachSceneButtonInfo() const {
    _CommunityButtonInfo info = setOfScene(static_cast<int>(scenes().getCurrentSceneType()));
    dropUnusableButtons(info);
    return info;
}

void OtherUserCommunityManager::dropUnusableButtons(_CommunityButtonInfo& info) const {
    const int openStage = arenaOpenStage();
    // Lowers the count only if the button was still shown. When both stage checks below drop the
    // match from a set of two, the count goes from 2 to 1 and stays there, in step with the one
    // button left.
    const auto drop = [&info](bool& shown) {
        if (!shown) return;
        shown = false;
        --info.count;
    };
    // Both players must be past the opening stage; having just reached it is not enough. After
    // initValue the target's stage is 1 until setTouchUserInfo gives the real one.
    if (m_targetHighestStage <= openStage) drop(info.match);
    if (GameDataManager::sharedGameDataManager()->getMaxStage() <= openStage) drop(info.match);
    if (FriendManager::sharedFriendManager()->isMyFriend(m_targetUserId)) drop(info.requestFriend);
}

void OtherUserCommunityManager::setCommunityPopupInfo(const _CommunityButtonInfo& info) {
    if (!m_box) return;
    m_box->setContentSize({kBoxWidth, boxHeight(info.count)});
    // The same height as in initPopupBG, written differently: for three rows 13 + 114 = 127, and
    // there 51 + 76 = 127.
    if (m_title) m_title->setPosition(50, 13 + kRowHeight * static_cast<float>(info.count));
    // Counts the buttons placed so far. Hidden ones do not advance it, so the visible ones close
    // up without gaps, in the order of the calls below.
    int place = 0;
    setPositionButton(m_visitButton, info.visit, info.count, place);
    setPositionButton(m_matchButton, info.match, info.count, place);
    setPositionButton(m_friendButton, info.requestFriend, info.count, place);
    setPositionButton(m_delegationButton, info.guildMasterDelegation, info.count, place);
    setPositionButton(m_banishButton, info.guildBanish, info.count, place);
}

void OtherUserCommunityManager::setPositionButton(kit::Button* button, bool shown, int count, int& place) {
    if (!button) return;
    button->setVisible(shown);
    if (!shown) return;
    ++place;
    // Places count from the top. With three buttons they stand at 103, 66 and 29, the first one 24
    // below the title.
    button->setPosition(50, 26 + kRowHeight * static_cast<float>(count) - 37 * static_cast<float>(place));
}

void OtherUserCommunityManager::playAction() {
    using namespace act;
    // Reopening during the animation would otherwise leave two sequences setting the scale at
    // once. The new one starts at 0.1, overshoots to 1.1 and settles at 1.0 after 0.17 seconds in
    // all.
    m_box->stopAllActions();
    m_box->setScale(0.1f);
    m_box->runAction(sequence(scaleTo(0.12f, 1.1f), scaleTo(0.05f, 1.0f)));
}

// The buttons

void OtherUserCommunityManager::onVisit() {
    NetworkManager::sharedNetworkManager()->requestUserVisitInfo(m_targetUserId);
}

void OtherUserCommunityManager::onRequestFriend() {
    NetworkManager::sharedNetworkManager()->requestFriendInvite(m_targetUserId);
}

void OtherUserCommunityManager::onMatch() {
    const int openStage = arenaOpenStage();
    // The same condition that keeps the button in dropUnusableButtons, checked again at the press.
    // If it fails, the player is told the chapter in which the arena opens and no request is sent.
    if (GameDataManager::sharedGameDataManager()->getMaxStage() > openStage) {
        m_pushMatching = true;
        NetworkManager::sharedNetworkManager()->requestArenaChallengeMatching(m_targetUserId);
        return;
    }
    const int chapter = GameDataManager::sharedGameDataManager()->getChapter(openStage);
    kit::showMessage(formatText(kArenaOpensInChapter, chapter));
}

void OtherUserCommunityManager::onGuildMasterDelegation() {
    const GuildMemberData* member = GuildDataManager::sharedGuildDataManager()->getGuildMemberData(m_targetUserId);
    // Someone not found in the guild's data cannot be made master, so no question is asked.
    if (!member) return;
    cookies().setUniqueId(member->m_uuid);
    kit::ask(PopupType::AskGuildMasterChange, formatText(kAskDelegation, member->m_name));
}

void OtherUserCommunityManager::onGuildBanish() {
    // The question is given only its text, so the id of the member it is about is left in the
    // cookies before it opens.
    cookies().setUniqueId(m_targetUserId);
    kit::ask(PopupType::AskGuildBanish, formatText(kAskBanish));
}

// The replies

void OtherUserCommunityManager::reserveAttachedPopup() {
    // Only the type is reserved, so a box that hangs on a scene reserves nothing.
    if (m_attachedToPopup && m_attachPopup) cookies().setReservePopup(m_attachPopup->getType());
}

void OtherUserCommunityManager::parkGuildInfo() {
    // Must run after reserveAttachedPopup, which may have just made this reservation. While it
    // stands, initValue keeps m_guildInfoUUID, so the id survives the release of the scene.
    if (cookies().getReservePopupType() != PopupType::GuildInfo) return;
    m_touchForGuildInfo = true;
    cookies().setGuild_uuid(m_guildInfoUUID);
}

void OtherUserCommunityManager::onVisitGo(const Json::Value& data) {
    if (data.isNull()) return;
    reserveAttachedPopup();
    // The reply's shape picks the way: without a bucket it is a siege user, shown in the command
    // center; with one, even an empty one, it is a village or a cave.
    if (member(data, "bucket").isNull()) {
        requestMultiLoadDeck(data);
    } else {
        setVillageUserData(data);
    }
    parkGuildInfo();
}

void OtherUserCommunityManager::onMatchStart(const Json::Value& data) {
    if (data.isNull()) return;
    reserveAttachedPopup();
    ArenaManager::sharedInstance()->setFriendlyMatchMode(true);
    ArenaManager::sharedInstance()->setEnemyInfo(data);
    parkGuildInfo();
    scenes().changeScene(SceneType::ArenaMatching);
}

void OtherUserCommunityManager::responseMultiLoadDeck() {
    // Runs the visit again from the record kept by requestMultiLoadDeck, so that call has to come
    // first.
    setOpenSiegeUserData(m_visitRecord);
}

void OtherUserCommunityManager::requestMultiLoadDeck(const Json::Value& data) {
    // Sends nothing itself, in spite of the name: it marks the visit, keeps the record and goes
    // straight to the scene.
    m_goVisit = true;
    // Kept, so that the base can be shown again when the siege decks arrive during the visit.
    m_visitRecord = data;
    setOpenSiegeUserData(data);
}

void OtherUserCommunityManager::takeVisiter(const Json::Value& data) {
    m_visiterLevel = asInt(data, "level");
    m_visiterName = asString(data, "name");
    m_visiterPhotoUrl = asString(data, "photo_url");
}

void OtherUserCommunityManager::setOpenSiegeUserData(const Json::Value& data) {
    // The opponent and the visited player's details are stored before the scene change at the end,
    // so they are in place when the new scene starts.
    MultiGameManager::sharedInstance()->setStandby(false);
    MultiGameManager::sharedInstance()->setEnemyInfo(data);
    takeVisiter(data);
    goVisitCommandCenter();
}

void OtherUserCommunityManager::setVillageUserData(const Json::Value& data) {
    const Json::Value& inven = member(data, "inven");
    // Without an inventory there is nothing to show, and the player stays in the current scene.
    if (inven.isNull()) return;
    m_goVisit = true;
    // The list is filled by adding, so the units of the player visited before must go first.
    ItemDataManager::sharedItemDataManager()->clearVisiterInfo();
    // Picks out the inventory entries named in the bucket, in the bucket's order. A bucket of b, a
    // with an inventory of a, b, c adds b, then a, and leaves c out; an id without an entry is
    // skipped.
    for (const Json::Value& id : asArray(data, "bucket")) {
        if (!id.isString()) continue;
        for (const Json::Value& entry : asArray(inven)) {
            if (asString(entry, "unique_id") != id.asString()) continue;
            GameDataManager::sharedGameDataManager()->addVisiterInvenInfo(entry);
            // Unique ids need one match, so a repeated inventory entry is not added twice for the
            // same id.
            break;
        }
    }
    // Sorting needs the complete list, so it waits until the loop has ended.
    ItemDataManager::sharedItemDataManager()->sortingVisiterUnit();
    takeVisiter(data);
    if (asBool(data, "open_village")) {
        goVisitVillage();
    } else {
        goVisitCave();
    }
}

void OtherUserCommunityManager::goVisitCave() {
    // The three visits share one scene type, so the place to show is told only by
    // m_visitSceneType, which is set before the change.
    m_visitSceneType = SceneType::MainLobbyCave;
    scenes().changeScene(SceneType::Visit);
}

void OtherUserCommunityManager::goVisitVillage() {
    m_visitSceneType = SceneType::MainLobbyVillage;
    scenes().changeScene(SceneType::Visit);
}

void OtherUserCommunityManager::goVisitCommandCenter() {
    m_visitSceneType = SceneType::MultiCommandCenter;
    scenes().changeScene(SceneType::Visit);
}
