// The opponent's base before an attack, and another player's base on a visit.
#include <fmt/format.h>

#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "battle/towers/TowerInitData.h"
#include "battle/towers/TowerManager.h"
#include "data/decks/DeckManager.h"
#include "data/player/GameDataManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "data/siege/PlayData.h"
#include "data/social/GuildData.h"
#include "data/social/GuildDataManager.h"
#include "data/social/ProfileImageDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/widgets/ScrollView.h"
#include "modes/siege/SceneMultiCommandCenter.h"
#include "net/NetworkManager.h"
#include "social/OtherUserCommunityManager.h"
#include "social/guild/GuildEmblem.h"
#include "templates/GlobalTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TowerTemplate.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

constexpr TextId kGiveUpCaption{62105};
constexpr TextId kOpponentCaption{720000021};
constexpr TextId kStartCaption{8221};
constexpr TextId kFriendlySiegeCaption{71016};
constexpr TextId kFriendlySiegeLocked{71017};
constexpr TextId kGiveUpQuestion{720000861};

// Key under which both the attack and the friendly siege wait for the deck window. Observing and
// removing have to use the same text, so it is kept in one place.
constexpr const char* kDeckStarted = "DeckWindowOnStartButton";

// Used for the bottom layer as well as the two side layers, so all three share one draw order
// above the scene's lower children.
constexpr int kSideLayerZ = 85;
constexpr int kTowerZ = 58;
// Lower than kTowerZ, so the castle is drawn behind a tower that overlaps it.
constexpr int kCastleZ = 50;
constexpr float kTowerY = 80;
// Counted back from the right end of the field: on a field 1000 wide the castle stands at x = 850.
constexpr float kCastleFromEnd = 150;
constexpr float kCastleY = 53.5f;
constexpr float kEmblemScale = 0.45f;
constexpr Color3 kGreyedButton{135, 135, 135};

constexpr kit::ButtonLook kGiveUpButton{.image = "ui_nonpack/pause_btn_quit_normal.png",
                                        .overlay = "ui_nonpack/common_menu_s_tap.png"};
constexpr kit::ButtonLook kOpponentButton{.image = "ui_nonpack/multi_b_multidefense_normal.png",
                                          .overlay = "ui_nonpack/common_menu_s_tap.png"};
constexpr kit::ButtonLook kStartButton{.image = "ui_nonpack/common_b_start_normal.png",
                                       .pressed = "ui_nonpack/common_b_start_tap.png"};

// The three helpers below look their singleton up on every call, so this file holds no manager
// pointer of its own.
MultiGameManager& siege() {
    return *MultiGameManager::sharedInstance();
}
OtherUserCommunityManager& community() {
    return *OtherUserCommunityManager::sharedOtherUserCommunityManager();
}
TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

// Takes the scene's layer pointer by reference and fills it on first use. The player panel and the
// guild plate of one side therefore land on the same layer, whichever of them is built first.
Layer* sideLayer(SceneBase& scene, Layer*& layer) {
    if (!layer) layer = scene.addChild(make<Layer>(), kSideLayerZ);
    return layer;
}

// Puts the small portrait for a level on a panel, with the level number on a badge. Without a
// portrait the panel simply stays without both. The badge is placed in the portrait's own
// coordinates, up and left of its middle: on a 40 by 40 portrait it sits at (13, 27).
void addPortrait(Node* panel, int level, Vec2 at) {
    Node* portrait =
        ProfileImageDataManager::sharedProfileImageDataManager()->getMaskedProfileSprite(EProfileType::Small, level);
    if (!portrait || !panel->addChild(portrait)) return;
    portrait->setPosition(at);
    const Size size = portrait->getContentSize();
    auto* badge = kit::image(portrait, "ui_nonpack/common_pc_lvl_bg.png",
                             {.at = {size.width / 2 - 7, size.height / 2 + 7}, .z = 1});
    kit::label(badge, fmt::format("{}", level), {.at = badge->getContentCenter(), .size = 7, .color = palette::kGold});
}

}  // namespace

// Friendly sieges have no condition of their own beyond the siege unlock. The visit asks this
// twice, once for the look of the start button and again when it is tapped.
bool SceneMultiCommandCenter::isPlayFriendlySiegeMatch() {
    return isUnlockWarfare();
}

// The stage comes from the global table's m_multiRewardValue. If no stage row has that id, no
// battle starts and only the log line is left.
void SceneMultiCommandCenter::startMulti() {
    log("[SceneMultiCommandCenter::startMulti]");
    if (const StageTemplate* stage = tables().findStageTemplate(tables().globals().m_multiRewardValue)) {
        GameManager::sharedGameManager()->startMultiGame(stage);
    }
}

// Standby

void SceneMultiCommandCenter::initStandbyScreen() {
    // The base class has to be named here, because this class declares its own initTopMenu()
    // without parameters, which hides the one that takes a slot and an x position.
    SceneBase::initTopMenu(TopSlot::SiegePlays, m_winSize.width / 2 - 66);
    SceneBase::initTopMenu(TopSlot::HonorPoint, m_winSize.width / 2 + 11);
    SceneBase::initTopMenu(TopSlot::Gold, m_winSize.width / 2 + 89);
    SceneBase::initTopMenu(TopSlot::Diamond, m_winSize.width / 2 + 165);
    refreshResource();
    createChatButton();
    kit::image(m_topLayer, "ui_nonpack/common_sys_vs.png", {m_winSize.width / 2, m_winSize.height - 50});
    initStandbyLeftUI();
    initStandbyRightUI();
    initStandbyBottomUI();
    initTierFlag();
    initTierInfo();
    initMyGuildInfo();
    initEnemyGuildInfo();
}

// Lays out the opponent's base: the records say which towers stand there, while the current stage
// says where. Entry 0 of the stage's towers gives the x of the arrow tower, entry 1 that of the
// cannon and entry 2 the castle's id, so the stage row must have all three. The stage, the ground
// layer and m_fieldWidth have to be set before this runs.
void SceneMultiCommandCenter::initStandbyTowers() {
    const StageTemplate* stage = StageManager::getInstance()->getStageTemplate();
    if (!stage || !m_groundLayer) return;
    TowerManager* towers = TowerManager::sharedTowerManager();
    for (const MultiTowerData& record : siege().getEnemyInfo().m_towers) {
        const TowerTemplate* row = tables().findTowerTemplate(record.m_towerId);
        // A record whose id has no template is passed over, and the remaining towers are still
        // placed.
        if (!row) continue;
        // Anything else than the two manned towers has no place of its own.
        const float x = row->isMultiArrow() ? stage->towers[0].x : row->isMultiCannon() ? stage->towers[1].x : 0;
        towers->createTower({.templateId = record.m_towerId, .position = {x, kTowerY}}, kTowerZ);
    }
    // The castle is taken from the stage and not from the opponent's records, and is built only if
    // its template really is a siege castle.
    const int castleId = stage->towers[2].id;
    if (const TowerTemplate* castle = tables().findTowerTemplate(castleId); castle && castle->isMultiCastle()) {
        towers->createTower({.templateId = castleId, .position = {m_fieldWidth - kCastleFromEnd, kCastleY}}, kCastleZ);
    }
}

void SceneMultiCommandCenter::initStandbyLeftUI() {
    Layer* layer = sideLayer(*this, m_sideLeftLayer);
    m_leftPanel = kit::image(layer, "ui_nonpack/multi_matching_pc_bg.png",
                             {.at = {0, m_winSize.height - 40}, .anchor = anchor::kLeft});
    const int level = GameDataManager::sharedGameDataManager()->getLevel();
    addPortrait(m_leftPanel, level, {24, 17});
    kit::label(m_leftPanel, GameDataManager::sharedGameDataManager()->getName(),
               {.at = {44, 17}, .size = 11, .anchor = anchor::kLeft});
}

// Mirror image of the left panel, with the child positions mirrored by hand: 24 and 188 for the
// portraits, 44 and 168 for the names, each pair adding up to 212. Moving something on one side
// means moving its partner too.
void SceneMultiCommandCenter::initStandbyRightUI() {
    Layer* layer = sideLayer(*this, m_sideRightLayer);
    m_rightPanel =
        kit::image(layer, "ui_nonpack/multi_matching_pc_bg.png",
                   {.at = {m_winSize.width, m_winSize.height - 40}, .anchor = anchor::kRight, .flipped = true});
    addPortrait(m_rightPanel, siege().getEnemyLevel(), {188, 17});
    kit::label(m_rightPanel, siege().getEnemyName(), {.at = {168, 17}, .size = 11, .anchor = anchor::kRight});
}

void SceneMultiCommandCenter::initStandbyBottomUI() {
    if (!m_bottomLayer) m_bottomLayer = addChild(make<Layer>(), kSideLayerZ);
    // The buttons are placed from the middle of the screen: at a width of 480 they stand at x =
    // 38, 310 and 409.
    const float c = m_winSize.width / 2;
    m_giveUpButton = kit::button(m_bottomLayer, kGiveUpButton, {c - 202, 39}, [this] { onStandbyGiveUp(); });
    m_giveUpButton->setScale(1.16f);
    // The give-up question clicks by itself, for the back key asks it too.
    m_giveUpButton->setSound(SoundId::None);
    kit::label(m_giveUpButton, kGiveUpCaption, {.at = {28, 7}, .size = 9});
    initOpponentInfoButton();
    m_startButton = kit::button(m_bottomLayer, kStartButton, {c + 169, 34}, [this] { onStandbyStart(); });
    kit::label(m_startButton, kStartCaption, {.at = {69, 34}, .size = 15, .outline = true, .z = 1});
}

// Shared by standby and the visit, so it makes the bottom layer itself if no other button has done
// so yet.
void SceneMultiCommandCenter::initOpponentInfoButton() {
    if (!m_bottomLayer) m_bottomLayer = addChild(make<Layer>(), kSideLayerZ);
    m_opponentInfoButton =
        kit::button(m_bottomLayer, kOpponentButton, {m_winSize.width / 2 + 70, 38}, [this] { onOpponentInfo(); });
    auto* plate = kit::image(m_opponentInfoButton, "ui_nonpack/b_menu_name_bg.png",
                             {.at = {m_opponentInfoButton->getContentWidth() / 2, 3}, .z = 1});
    kit::label(plate, kOpponentCaption, {.at = plate->getContentCenter(), .size = 10, .color = palette::kGold});
}

// A player without a guild gets no plate, and the rest of the screen is unaffected.
void SceneMultiCommandCenter::initMyGuildInfo() {
    GuildData* guild = GuildDataManager::sharedGuildDataManager()->getMyGuildData();
    if (!guild) return;
    auto* plate = kit::image(sideLayer(*this, m_sideLeftLayer), "ui_nonpack/header_desc_bg_multi.png", {82, 230});
    GuildEmblem::create(plate, guild->m_iconBack, guild->m_iconFront, guild->m_level, {0, 6}, kEmblemScale);
    kit::label(plate, guild->m_name, {.at = {13, 6}, .size = 8, .anchor = anchor::kLeft});
}

void SceneMultiCommandCenter::initEnemyGuildInfo() {
    const MultiEnemyInfo& enemy = siege().getEnemyInfo();
    // A back icon of 0 or less stands for an opponent without a guild, so no plate is drawn.
    if (enemy.m_guildIconBack <= 0) return;
    auto* plate = kit::image(sideLayer(*this, m_sideRightLayer), "ui_nonpack/header_desc_bg_multi.png",
                             {.at = {m_winSize.width - 82, 230}, .flipped = true});
    // Offsets are taken from the plate's right edge to mirror the player's plate: on a plate 120
    // wide the emblem is at x = 120 and the name ends at 107.
    const float width = plate->getContentWidth();
    GuildEmblem::create(plate, enemy.m_guildIconBack, enemy.m_guildIconFront, enemy.m_guildLevel, {width, 6},
                        kEmblemScale);
    kit::label(plate, enemy.m_guildName, {.at = {width - 13, 6}, .size = 8, .anchor = anchor::kRight});
}

// The null check matters because the visit builds no give-up button, and because the buttons may
// not exist yet.
void SceneMultiCommandCenter::setStandbyButtonsEnabled(bool enabled) {
    for (kit::Button* button : {m_giveUpButton, m_opponentInfoButton, m_startButton}) {
        if (button) button->setEnabled(enabled);
    }
}

void SceneMultiCommandCenter::onStandbyGiveUp() {
    // Checked before the click sound, so a refused tap stays silent. This handler only puts the
    // question; giving up is not carried out here.
    if (!acceptsTaps()) return;
    kit::playClick();
    kit::ask(PopupType::AskSiegeGiveUp, kGiveUpQuestion);
}

void SceneMultiCommandCenter::onStandbyStart() {
    // The observer is registered before the deck window opens, so its notification cannot be
    // missed.
    notifications::observe(this, kDeckStarted, [this](const std::any&) { _onResponseAttackStart(); });
    DeckManager::sharedDeckManager()->ShowDeck(DeckType::SiegeAttack, true);
}

void SceneMultiCommandCenter::_onResponseAttackStart() {
    // Removed first, so that one start from the deck window sends one request and a later use of
    // the window does not trigger an attack again. The battle itself begins in startMulti() once
    // the server has replied.
    notifications::remove(this, kDeckStarted);
    NetworkManager::sharedNetworkManager()->requestWarfareStart();
}

void SceneMultiCommandCenter::onOpponentInfo() {
    // Follows the scroll view's touch state: while the field does not take touches, or does not
    // exist, the deck popup stays shut.
    if (!m_scrollView || !m_scrollView->isTouchEnabled()) return;
    kit::open(PopupType::OpponentDeck);
}

// The visit

void SceneMultiCommandCenter::initVisitMain() {
    // This concerns the visitor's own siege data, not the host's. It is requested only if sieges
    // are unlocked and no own template id is known yet; an id other than 0 skips the request.
    if (isUnlockWarfare() &&
        !MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager()->getMyWarfareTemplateId()) {
        MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager()->init();
        NetworkManager::sharedNetworkManager()->requestWarfareGetMyInfo();
    }
    // Has to precede initStandbyTowers(), which reads the tower positions from the stage manager's
    // current stage.
    if (const StageTemplate* stage = tables().findStageTemplate(tables().globals().m_commandCenterValue)) {
        StageManager::getInstance()->initStage(stage);
    }
    initScrollView();
    initLayer();
    initBG();
    initBackground();
    initVisitBackButton();
    initVisiterInfo();
    initStartFriendlySiegeMatchButton();
    initVisitChatButton();
    initOpponentInfoButton();

    GameManager::sharedGameManager()->setFirstMultiCommandCenter(true);
    runScrollView();

    // The visited player's base is laid out as an opponent's, and the flag dropped again at once.
    siege().setStandby(true);
    initStandbyTowers();
    initTierFlag();
    initTierInfo();
    siege().setStandby(false);
    // Set once the field is laid out. It does not wait for the reply to the request made above.
    m_dataReady = true;
}

void SceneMultiCommandCenter::initVisitBackButton() {
    auto* back = kit::button(m_topLayer, kit::kBackButton, {m_winSize.width / 2 - 216, 300}, [this] { onEndVisit(); });
    // Leaving the visit clicks by itself, for the back key leaves it too.
    back->setSound(SoundId::None);
}

// Level and name come from the visit data of the community manager. The portrait is optional:
// without it the plate, the level and the name are still shown.
void SceneMultiCommandCenter::initVisiterInfo() {
    const float c = m_winSize.width / 2;
    const int level = community().getVisiterLevel();
    auto* plate = kit::image(m_topLayer, "ui_nonpack/header_userinfo_bg.png", {c - 170, 297});
    kit::label(plate, fmt::format("{}", level), {.at = {25, 26}, .size = 16, .color = palette::kGold});
    kit::image(m_topLayer, "ui_nonpack/header_userinfo_name_bg.png", {c - 156, 290});
    kit::label(m_topLayer, community().getVisiterName(), {.at = {c - 188, 278}, .size = 7, .anchor = anchor::kLeft});
    Node* portrait =
        ProfileImageDataManager::sharedProfileImageDataManager()->getMaskedProfileSprite(EProfileType::Small, level);
    if (portrait && m_topLayer->addChild(portrait, 1)) {
        portrait->setPosition(c - 136, 306);
        portrait->setScale(0.85f);
    }
}

void SceneMultiCommandCenter::initStartFriendlySiegeMatchButton() {
    if (!m_bottomLayer) m_bottomLayer = addChild(make<Layer>(), kSideLayerZ);
    const bool playable = isPlayFriendlySiegeMatch();
    m_startButton = kit::button(m_bottomLayer, kStartButton, {m_winSize.width / 2 + 169, 34},
                                [this] { onReadyFriendlySiegeMatch(); });
    kit::label(
        m_startButton, kFriendlySiegeCaption,
        {.at = {69, 34}, .size = 12, .color = playable ? palette::kWhite : palette::kRed, .outline = true, .z = 1});
    // The locked button is only tinted and not disabled, so a tap still reaches
    // onReadyFriendlySiegeMatch(), which explains why the siege cannot start.
    if (!playable) m_startButton->setColor(kGreyedButton);
}

void SceneMultiCommandCenter::initVisitChatButton() {
    createChatButton();
}

// Both flags live in singletons that outlast this scene, so they are cleared before the change;
// otherwise the next scene would still find a visit or a standby in progress.
void SceneMultiCommandCenter::onEndVisit() {
    kit::playClick();
    siege().setStandby(false);
    community().setGoVisitState(false);
    SceneManager::sharedSceneManager()->changePreScene();
}

// Same path as onStandbyStart(), up to the deck window, but with the unlock checked first and a
// different handler waiting on the notification.
void SceneMultiCommandCenter::onReadyFriendlySiegeMatch() {
    if (!acceptsTaps()) return;
    if (!isPlayFriendlySiegeMatch()) return kit::showMessage(kFriendlySiegeLocked);
    notifications::observe(this, kDeckStarted, [this](const std::any&) { _onResponseFrendlyMatchStart(); });
    DeckManager::sharedDeckManager()->ShowDeck(DeckType::SiegeAttack, true);
}

void SceneMultiCommandCenter::_onResponseFrendlyMatchStart() {
    notifications::remove(this, kDeckStarted);
    // initVisitMain() dropped this flag after laying out the base, so it is raised again before
    // leaving for the next scene. Unlike the attack, no start request is sent from here.
    siege().setStandby(true);
    kit::goTo(SceneType::Visit);
}
