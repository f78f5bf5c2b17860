/*
 * Draws one card for each boss entry held by BigBossManager and turns taps on a card into a log
 * popup, a fight or a popup about its finder. initScene builds the fixed layers and asks the
 * server for the list; the reply comes back through refreshScene, and __RefreshList fills the
 * cards. Cards, their handlers and m_countdowns all refer to a boss by its index in the manager's
 * list, so a change of that order must be followed by a rebuild. update writes the countdowns each
 * frame and rebuilds the list when a boss runs out of time. An attack stores the chosen boss in
 * the manager first and starts the battle only when the server's answer arrives.
 */
#include "modes/bosses/SceneChapterBoss.h"

#include <fmt/format.h>

#include "battle/session/GameManager.h"
#include "data/decks/DeckManager.h"
#include "data/modes/BigBossManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/text/Label.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "modes/bosses/ChapterBossRewards.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "net/platform/PushManager.h"
#include "popups/units/Parties.h"
#include "social/OtherUserCommunityManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/modes/BossStageTemplate.h"
#include "templates/rewards/RewardMailTemplate.h"
#include "ui/PopupManager.h"
#include "ui/SceneTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/ScrollList.h"

using namespace engine;

namespace {

const SceneRow<SceneChapterBoss> kRow{SceneType::ChapterBoss};

constexpr TextId kTitle{8930};
// The captions over the three reward columns, from left to right.
constexpr std::array kColumnTitles{TextId{8931}, TextId{8932}, TextId{8933}};
constexpr TextId kRankTitle{8934};
constexpr TextId kNoBossYet{8924};
constexpr TextId kHowToFind{8938};
constexpr TextId kHowToShare{8939};
constexpr TextId kFriends{51003};
constexpr TextId kFoundBy{8911};
constexpr TextId kLog{8913};
constexpr TextId kAttack{8914};
constexpr TextId kDefeated{8917};
constexpr TextId kEscaped{8922};
constexpr TextId kLeavesIn{8937};
constexpr TextId kRankOf{52506};
constexpr TextId kNotJoined{52638};
constexpr TextId kPartyEdit{720000832};
constexpr TextId kPartiesCaption{720000854};

// Both the height of a list cell and the basis for the card's centre. The x and y numbers in
// __CreateItem are laid out for this height, so changing it alone moves the card but not what
// stands on it.
constexpr float kCardHeight = 55;
constexpr Size kListSize{468, 226};
constexpr int kFriendsTab = 1;
constexpr Color3 kDarkened{135, 135, 135};

BigBossManager& chapterBosses() {
    return *BigBossManager::getInstance();
}

OtherUserCommunityManager& community() {
    return *OtherUserCommunityManager::sharedOtherUserCommunityManager();
}

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

GameDataManager& player() {
    return *GameDataManager::sharedGameDataManager();
}

// The string is static so that a reference can be returned, and it is read anew on each call, so a
// change of account is followed. A caller that needs the old value past the next call must copy
// it.
const std::string& myUuid() {
    static std::string uuid;
    uuid = NetworkManager::sharedNetworkManager()->getUUID();
    return uuid;
}

// The three table rows behind a boss entry. Each is looked up through the one before it, so a boss
// that is set means that bossStage and stage are set too.
struct Rows {
    const BossStageTemplate* bossStage = nullptr;
    const StageTemplate* stage = nullptr;
    const CharacterTemplate* boss = nullptr;
};

// Stops at the first missing link: an entry whose stage row is not found gives bossStage alone,
// with stage and boss null. A null entry gives three nulls, so callers test only the last row they
// need.
Rows rowsOf(const BigbossLogData* entry) {
    Rows rows;
    if (!entry) return rows;
    rows.bossStage = tables().findBossStageTemplate(entry->m_bossStageId);
    rows.stage = rows.bossStage ? tables().findStageTemplate(rows.bossStage->stage_id) : nullptr;
    rows.boss = rows.stage ? tables().findCharacterTemplate(rows.stage->boss_id) : nullptr;
    return rows;
}

}  // namespace

SceneChapterBoss::SceneChapterBoss() {
    setType(SceneType::ChapterBoss);
}

SceneChapterBoss::~SceneChapterBoss() = default;

void SceneChapterBoss::initScene() {
    log("[SceneChapterBoss::initScene] start");
    PushManager::getInstance()->adbrixRetention("openChapterBoss");
    // Read before any layer is built, because the builders below place everything from the middle
    // and the top of the window.
    m_winSize = Director::get().getWinSize();
    SceneBase::initScene();
    initCheatBox({m_winSize.width - 20, m_winSize.height - 20});
    createSideButton();
    createChatButton();
    // Set before the first list arrives, so that bosses already gone when the screen opens do not
    // count in update as having left while it was open.
    m_listBuildTime = player().getServerTime();
    __InitMainLayer();
    m_list = kit::list(this, {m_winSize.width / 2 - 234, 36, kListSize.width, kListSize.height},
                       {.cell = {kListSize.width, kCardHeight}});
    // Above the empty layer at 3, level with the header at 4 and under the party bar at 5.
    m_list->setZOrder(4);
    __initResourceUI();
    __InitEmptyLayer();
    __InitPartyLayer();
    // The list is asked for in the background, so that a refusal of it shows no box by itself; without one the scene
    // would stand with no boss and no word, as though none had been found.
    onRefusal(this, Command::BigBossList, [] { kit::showError(0); });
    // Until the reply reaches refreshScene, the header and the empty layer both stay hidden. Only
    // __RefreshList decides which of the two is shown, so a slow reply does not look like an empty
    // list.
    NetworkManager::sharedNetworkManager()->requestBigBossLogData();
    community().initCommunityPopupByScene(static_cast<int>(SceneType::ChapterBoss));
    log("[SceneChapterBoss::initScene] end");
}

void SceneChapterBoss::releaseScene() {
    SceneBase::releaseScene();
}

void SceneChapterBoss::enableScene() {
    m_enable = true;
    // The same setup as in initScene, done again whenever the scene is enabled, since disableScene
    // closes the popup.
    community().initCommunityPopupByScene(static_cast<int>(SceneType::ChapterBoss));
}

void SceneChapterBoss::disableScene() {
    m_enable = false;
    community().disablePopup();
}

void SceneChapterBoss::updateBadge() {
    SceneBase::updateBadge();
}

void SceneChapterBoss::__InitMainLayer() {
    const float middle = m_winSize.width / 2;
    kit::image(this, "ui_nonpack/chapterboss_bg.png", {.at = {middle, 0}, .anchor = anchor::kBottom, .z = -1});
    kit::button(this, kit::kBackButton, {middle - 216, m_winSize.height - 20}, [this] { onBack(); });
    kit::label(
        this, kTitle,
        {.at = {middle - 192, m_winSize.height - 20}, .size = 17, .color = palette::kGold, .anchor = anchor::kLeft});
    m_headerLayer = kit::group(this, {}, 4);
    m_headerLayer->setVisible(false);
    // Offsets from the middle of the screen, 40 apart like the reward pictures in __CreateItem,
    // which step by x += 40. Change the two together or the captions drift off their columns.
    constexpr std::array kColumnX{-42.0f, -2.0f, 38.0f};
    for (std::size_t column = 0; column < kColumnTitles.size(); ++column) {
        kit::label(m_headerLayer, kColumnTitles[column],
                   {.at = {middle + kColumnX[column], 266}, .size = 8, .color = palette::kGrey});
    }
    // The 208 is the x of the rank on a card, 442, less the 234 by which the list starts left of
    // the middle.
    kit::label(m_headerLayer, kRankTitle, {.at = {middle + 208, 266}, .size = 8, .color = palette::kGrey});
}

void SceneChapterBoss::__initResourceUI() {
    const float middle = m_winSize.width / 2;
    initTopMenu(TopSlot::BattlePoint, middle - 27);
    initTopMenu(TopSlot::Gold, middle + 50);
    initTopMenu(TopSlot::Diamond, middle + 127);
    refreshResource();
}

void SceneChapterBoss::__InitEmptyLayer() {
    // The group stands at the middle of the screen, so the x of each child is an offset from the
    // centre line and may be negative.
    m_emptyLayer = kit::group(this, {m_winSize.width / 2, 0}, 3);
    m_emptyLayer->setVisible(false);
    auto* note = kit::label(m_emptyLayer, kNoBossYet, {.at = {0, 223}, .size = 15, .color = palette::kTaupe});
    note->setOpacity(75);
    auto* plate = kit::image(m_emptyLayer, "ui_nonpack/unit_nametag.png", {0, 156});
    kit::label(plate, kTitle, {.at = plate->getContentCenter(), .size = 13, .color = palette::kDarkBrown});
    // One bullet and one hint for each pair. The text hangs from its top left corner, 4 above the
    // bullet's y, so a hint that wraps grows downwards and leaves its first line beside the
    // bullet.
    for (const auto& [y, text] : {std::pair{125.0f, kHowToFind}, std::pair{108.0f, kHowToShare}}) {
        kit::image(m_emptyLayer, "ui_nonpack/common_bullet.png", {-90, y});
        kit::label(
            m_emptyLayer, text,
            {.at = {-84, y + 4}, .size = 9, .color = palette::kTaupe, .anchor = anchor::kTopLeft, .box = {260, 0}});
    }
    auto* friends = kit::button(m_emptyLayer, kit::kWideButton, {0, 65}, [this] { onFriends(); });
    kit::image(friends, "ui_nonpack/common_pc_moremenu_icon_addfriend.png", {.at = {32, 20}, .z = 1});
    // Right of the icon, the caption has 68 points before the button's rivets.
    kit::label(friends, kFriends, {.at = {86, 20}, .size = 14, .color = palette::kGold, .fit = 68, .z = 1});
}

void SceneChapterBoss::__InitPartyLayer() {
    const float middle = m_winSize.width / 2;
    m_partyLayer = kit::group(this, {}, 5);
    m_partyEdit = kit::button(m_partyLayer, kit::kMediumButton, {middle - 193, 18}, [] {
        CookieManager::sharedCookieManager()->setPartyEditType(PartyEditType::Parties);
        kit::open(PopupType::PartyEdit);
    });
    kit::image(m_partyEdit, "ui_nonpack/unitlist_mypartynum_bg.png", {.at = {19, 17}, .scale = 0.45f, .z = 1});
    // Built blank and given a name, since no member keeps this label and it can then be found
    // among the button's children.
    kit::label(m_partyEdit, "", {.at = {19, 15}, .size = 11, .color = palette::kGold, .z = 2})->setName("partyIndex");
    kit::label(m_partyEdit, kPartyEdit, {.at = {52, 17}, .size = 11, .color = palette::kGold, .z = 2});
    kit::label(m_partyLayer, kPartiesCaption, {.at = {middle + 145, 18}, .size = 9, .anchor = anchor::kRight});
    // Parties are numbered from 1 and the array from 0, hence party - 1. The buttons stand at
    // middle + 160, + 190 and + 220. The handler copies the number, because the loop variable is
    // gone when the tap comes.
    for (int party = 1; party <= static_cast<int>(m_partyButtons.size()); ++party) {
        m_partyButtons[party - 1] =
            parties::partyButton(m_partyLayer, party, {middle + 160 + 30.0f * static_cast<float>(party - 1), 18},
                                 [this, party] { _onPartySelect(party); });
    }
    __refreshPartyLayer();
}

void SceneChapterBoss::__refreshPartyLayer() {
    parties::paintButtons(m_partyEdit, m_partyButtons);
}

// Passes the choice on and repaints nothing itself; this scene repaints its party buttons when
// refreshScene receives PartiesSaved.
void SceneChapterBoss::_onPartySelect(int party) {
    parties::select(party);
}

void SceneChapterBoss::__RefreshList() {
    // Each living boss's card adds its own cost labels, so the old ones are dropped first;
    // otherwise the collection would grow with every rebuild.
    m_costLabels.clear();
    // Sized by the entries and not by the cards, and done before the fill, because __CreateItem
    // writes at the entry's index. With entries 0 to 2 and no rows for entry 1, shown is {0, 2},
    // while this still has three places and the middle one stays null.
    m_countdowns.assign(static_cast<std::size_t>(chapterBosses().getBossLogCount()), nullptr);
    const bool empty = chapterBosses().getBossLogCount() == 0;
    m_emptyLayer->setVisible(empty);
    m_headerLayer->setVisible(!empty);

    // A card whose rows are missing is left out, and those after it move up.
    std::vector<int> shown;
    for (int index = 0; index < chapterBosses().getBossLogCount(); ++index) {
        const Rows rows = rowsOf(chapterBosses().getBossLogData(index));
        if (rows.boss) shown.push_back(index);
    }
    m_list->fill(shown, [this](Node* cell, int index) { __CreateItem(cell, index); });
    m_list->scrollToCell(0);
}

// Expects an index that __RefreshList has put in shown. That is why the entry, the stage and the
// character are used here without null checks.
void SceneChapterBoss::__CreateItem(Node* cell, int index) {
    const BigbossLogData& entry = *chapterBosses().getBossLogData(index);
    const Rows rows = rowsOf(&entry);
    const BigBossState state = entry.getBigBossState();
    const bool alive = state == BigBossState::Open;

    // Two sprites of one picture, as the normal and the pressed face are separate nodes. A boss
    // that is no longer open must have both darkened, or the card would light up under the finger.
    auto* face = kit::sprite("ui_nonpack/chapterboss_list_boss_bg.png");
    auto* pressed = kit::sprite("ui_nonpack/chapterboss_list_boss_bg.png");
    auto* card = kit::faceButton(cell, face, pressed, {kListSize.width / 2, kCardHeight / 2},
                                 [this, index] { _onPopup(index); });
    // Silent by itself: _onPopup plays the click once it knows that the tap was meant for the card
    // and not for a button on it.
    card->setSound(SoundId::None);
    card->setTag(index);
    if (!alive) {
        face->setColor(kDarkened);
        pressed->setColor(kDarkened);
    }
    const Color3 ink = alive ? palette::kWhite : palette::kDimmed;

    auto* frame = kit::image(card, "ui_nonpack/b_monster_bg.png", {.at = {28, 28}, .z = 1});
    // The table writes the word "empty" where a character has no icon, so the frame then stays
    // bare instead of looking for a picture of that name.
    if (rows.boss->cha_icon != "empty") {
        auto* icon = kit::image(frame, kit::uiFile(rows.boss->cha_icon), frame->getContentCenter());
        // Only an escaped boss has its icon darkened; a defeated one keeps its colours under the
        // success mark.
        if (state == BigBossState::Expired) icon->setColor(kDarkened);
    }
    if (state == BigBossState::Defeated) kit::overlay(frame, "ui_nonpack/chapterboss_icon_success.png", 1);

    kit::label(card, formatPattern("%s %s", formatText(kFoundBy), entry.m_finderName),
               {.at = {55, 41},
                .size = 7,
                .color = alive ? palette::kWhite : palette::kDimmed,
                .anchor = anchor::kLeft,
                .fit = 100,
                .z = 1});
    kit::label(card, rows.boss->text1_id,
               {.at = {55, 28},
                .size = 13,
                .color = alive ? palette::kGold : palette::kDimmed,
                .anchor = anchor::kLeft,
                .z = 1});

    auto* bar = kit::image(card, "ui_nonpack/ingame_bar_hp_enemy_bg.png",
                           {.at = {53, 15}, .anchor = anchor::kLeft, .scale = 0.7f, .z = 1});
    auto* fill = kit::image(bar, "ui_nonpack/ingame_bar_hp_enemy.png",
                            {.at = {2, bar->getContentSize().height / 2}, .anchor = anchor::kLeft, .z = 1});
    // HP below zero counts as zero, and a maximum of zero gives an empty bar instead of a division
    // by zero. With 500 of 2000 HP left the width is 0.25 * 142 = 35.5.
    const float width = entry.m_maxHp > 0 ? static_cast<float>(std::max(entry.m_curHp, 0)) / entry.m_maxHp * 142 : 0;
    // The bar is cut and not scaled, so its picture is not squeezed. Anchored on the left, it
    // shrinks towards that side.
    fill->setTextureRect({0, 0, width, 10});
    kit::label(card,
               formatPattern("%s/%s", UtilString::getNumberString(std::max(entry.m_curHp, 0)),
                             UtilString::getNumberString(entry.m_maxHp)),
               {.at = {104, 15}, .size = 7, .color = ink, .z = 2});

    const std::array<bool, 3> earned = entry.getEarnedRewards();
    float x = 195;
    for (int reward = 0; reward < 3; ++reward) {
        const RewardMailTemplate* mail = tables().findRewardMailTemplate(rows.bossStage->reward_mail_ids[reward]);
        Node* iconFace = mail ? chapterBoss::rewardFace(*mail, earned[reward]) : nullptr;
        // A reward with no mail or no picture takes up no room, because x moves on only after a
        // drawn one. If the second is missing, the third stands at 235 and not at 275.
        if (!iconFace) continue;
        const int itemId = mail->items[0].id;
        // The same face is made a second time, because the button needs a node of its own for the
        // pressed state.
        Node* iconPressed = chapterBoss::rewardFace(*mail, earned[reward]);
        auto* icon = kit::faceButton(card, iconFace, iconPressed, {x, 30}, [this, itemId] { _onRewardInfo(itemId); });
        icon->setScale(0.85f);
        icon->setTag(itemId);
        x += 40;
    }

    // Marks the cards whose tap opens the popup about the finder. _onPopup turns the player's own
    // bosses away by the same comparison, so keep the two alike.
    if (entry.m_finderUuid != myUuid())
        kit::image(card, "ui_nonpack/common_pc_moremenu.png", {.at = {158, 39}, .z = 2});

    auto* log = kit::button(card, kit::kSmallButton.captioned(13), kLog, {320, 30}, [this, index] { _onLog(index); });
    // Its handler decides, and clicks once its checks pass.
    log->setGuarded(false);
    log->setSound(SoundId::None);
    log->setTag(index);

    if (state == BigBossState::Defeated || state == BigBossState::Expired) {
        auto* plate = kit::image(card, "ui_nonpack/chapterboss_unit_state_bg.png", {.at = {383, 29}, .z = 1});
        kit::label(plate, state == BigBossState::Defeated ? kDefeated : kEscaped,
                   {.at = plate->getContentCenter(),
                    .size = 13,
                    .color = state == BigBossState::Defeated ? palette::kGrey : palette::kRed});
    } else {
        // Reached in every state other than Defeated and Expired. _onAttack asks for Open again by
        // itself, since the state can change after the card is drawn.
        auto* attack = kit::button(
            card, {.image = "ui_nonpack/common_b_start_normal.png", .pressed = "ui_nonpack/common_b_start_tap.png"},
            {383, 31}, [this, index] { _onAttack(index); });
        attack->setScale(0.5f);
        attack->setTag(index);
        const auto type = static_cast<ResourceType>(rows.stage->use_type);
        if (type != ResourceType::None)
            kit::image(card, ResourceManager::getSmallResourceIconName(type), {.at = {366, 31}, .scale = 0.8f, .z = 2});
        const bool enough = ResourceManager::getInstance()->IsEnough(type, rows.stage->use_value, false);
        // A price the player cannot pay is drawn outlined in its red.
        const Color3 shade = enough ? palette::kWhite : palette::kRed;
        auto* cost = kit::label(
            card, UtilString::getNumberString(rows.stage->use_value),
            {.at = {374, 31}, .size = 9, .color = shade, .anchor = anchor::kLeft, .outline = !enough, .z = 2});
        auto* word =
            kit::label(card, kAttack, {.at = {395, 31}, .size = 10, .color = shade, .outline = !enough, .z = 2});
        // The price and the word are both entered, so that they can change colour together. They
        // are held weakly because a rebuild of the list destroys the cards while the entries may
        // still be there.
        m_costLabels.push_back({type, rows.stage->use_value, WeakPtr<Node>(cost), palette::kWhite});
        m_costLabels.push_back({type, rows.stage->use_value, WeakPtr<Node>(word), palette::kWhite});
        // Starts blank and gets its text from update, which finds it through m_countdowns under
        // the entry's index.
        auto* countdown = kit::label(card, "", {.at = {383, 11}, .size = 7, .color = palette::kGrey, .z = 3});
        countdown->setTag(10);
        m_countdowns[index] = countdown;
    }

    if (entry.HasPlayerBattleLog()) {
        // The rank is asked for only when the player has a log in this fight. Ranks 1 to 3 have
        // pictures of their own; any other number, such as 4, is written out.
        const int rank = entry.getRanking(myUuid());
        if (rank >= 1 && rank <= 3) {
            kit::image(card, fmt::format("ui_nonpack/common_list_rank_{}.png", rank), {.at = {442, 28}, .z = 1});
        } else {
            kit::label(card, formatText(kRankOf, rank),
                       {.at = {442, 28}, .size = 10, .anchor = anchor::kRight, .z = 1});
        }
    } else {
        kit::label(card, kNotJoined, {.at = {442, 28}, .size = 7, .color = palette::kRed, .z = 1});
    }
}

void SceneChapterBoss::onBack() {
    // Reserved before the scene changes, so that the world map finds it on arrival.
    CookieManager::sharedCookieManager()->setReservePopup(PopupType::BossModeLink);
    kit::goTo(SceneType::WorldMap);
}

// The Back key does what the back button does. It has to check for taps and play the click itself,
// as no button stands in between; other keys go to the base class.
void SceneChapterBoss::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back) return SceneBase::onKeyReleased(key);
    if (!acceptsTaps()) return;
    kit::playClick();
    onBack();
}

void SceneChapterBoss::onTouchesBegan(const Touches& touches) {
    SceneBase::onTouchesBegan(touches);
    // Remembers where the first finger went down. _onPopup passes this point on, since a button
    // handler is given no position.
    if (isEnable() && !touches.empty()) m_touchPoint = touches.front().location;
}

void SceneChapterBoss::onTouchesEnded(const Touches& touches) {
    SceneBase::onTouchesEnded(touches);
    if (!isEnable()) return;
    community().disablePopup();
    // Clears the mark at the end of a touch, so that a tap taken by a button on a card does not
    // also swallow a later tap on a card.
    m_touchHandled = false;
}

void SceneChapterBoss::_onPopup(int index) {
    // A tap on the log, a reward or the attack sets the mark. If the card hears the same tap, it
    // finds the mark, clears it and does nothing, so one tap does not open two things.
    if (std::exchange(m_touchHandled, false)) return;
    if (!acceptsTaps()) return;
    kit::playClick();
    const BigbossLogData* entry = chapterBosses().getBossLogData(index);
    if (!entry || entry->m_finderUuid == myUuid()) return;
    m_touchHandled = true;
    community().setTouchUserInfo(entry->m_finderUuid, entry->m_finderName, entry->m_stage);
    community().setSceneTouchPos(m_touchPoint, SceneType::ChapterBoss);
    community().enablePopup(false);
}

void SceneChapterBoss::_onRewardInfo(int itemId) {
    m_touchHandled = true;
    // The popup is opened by type alone, with no argument, so the item has to be stored before it
    // opens.
    CookieManager::sharedCookieManager()->setItemInfo("", 0, 0, itemId, 0);
    kit::open(PopupType::ItemInfo);
}

void SceneChapterBoss::_onLog(int index) {
    // Marked before the checks, so that the card under the button ignores the tap even when the
    // log does not open.
    m_touchHandled = true;
    if (!acceptsTaps()) return;
    const BigbossLogData* entry = chapterBosses().getBossLogData(index);
    if (!entry) return;
    kit::playClick();
    community().disablePopup();
    chapterBosses().setSelectedBigBossData(entry->m_bossUuid, entry->m_bossStageId, entry->m_curHp, entry->m_maxHp,
                                           entry->getRemainTime());
    kit::open(PopupType::ChapterBossBattleLog);
}

void SceneChapterBoss::_onAttack(int index) {
    community().disablePopup();
    m_touchHandled = true;
    const BigbossLogData* entry = chapterBosses().getBossLogData(index);
    // Looked up again at the tap, because the boss may have been beaten or run out of time since
    // its card was drawn.
    if (!entry || entry->getBigBossState() != BigBossState::Open) return;
    const Rows rows = rowsOf(entry);
    if (!rows.stage) return;
    if (!ResourceManager::getInstance()->IsEnough(ResourceType::BattlePoint, rows.stage->use_value, true)) return;
    // Must come before the request: when the server agrees, refreshScene takes the stage to start
    // from this selection and not from the card.
    chapterBosses().setSelectedBigBossData(entry->m_bossUuid, entry->m_bossStageId, entry->m_curHp, entry->m_maxHp,
                                           entry->getRemainTime());
    NetworkManager::sharedNetworkManager()->requestBigBossStart(entry->m_bossUuid);
}

void SceneChapterBoss::onFriends() {
    PopupManager::sharedPopupManager()->setFriendWindowTap(kFriendsTab);
    kit::open(PopupType::Friend);
}

void SceneChapterBoss::refreshScene(RefreshCode code, RefreshData*) {
    switch (code) {
        case RefreshCode::ChapterBossList: return __RefreshList();
        // The server has accepted the attack. With no selection, or no stage row for it, no battle
        // starts and the screen stays as it is.
        case RefreshCode::ChapterBossStart: {
            const SelectedBigBossData* boss = chapterBosses().getSelectedBigBossData();
            const StageTemplate* stage = boss ? boss->findStage() : nullptr;
            if (stage) GameManager::sharedGameManager()->startSingleGame(stage->kind, stage);
            return;
        }
        case RefreshCode::PartiesSaved: return __refreshPartyLayer();
        default: return;
    }
}

void SceneChapterBoss::update(float dt) {
    SceneBase::update(dt);
    PopupManager::sharedPopupManager()->update(dt);
    if (ResourceManager::getInstance()->IsGenResource(ResourceType::BattlePoint)) refreshResource();
    refreshResourceTime();

    for (int index = 0; index < chapterBosses().getBossLogCount(); ++index) {
        const BigbossLogData* entry = chapterBosses().getBossLogData(index);
        if (!entry) continue;
        // Looks for bosses whose end falls after the last build and has now passed. Those that had
        // ended before it already stand in their place and must not cause another rebuild.
        if (entry->m_endTime > m_listBuildTime && entry->getRemainTime() <= 0) {
            // Gone while the screen is open: it moves below the bosses that are still about.
            chapterBosses().SortBossList();
            // Moving the time up makes the test above false for this boss. With an end of 5000 and
            // a build at 3000, a rebuild at 5010 leaves 5000 > 5010, so it happens once and not on
            // every frame.
            m_listBuildTime = player().getServerTime();
            // The sort has changed the indices that cards and countdowns go by, so they are
            // rebuilt at once. The loop is then left, because its own index no longer points at
            // the same boss.
            __RefreshList();
            return;
        }
        // The size check covers entries that have arrived in the manager before __RefreshList has
        // made places for them.
        if (entry->getBigBossState() != BigBossState::Open || index >= std::ssize(m_countdowns)) continue;
        if (Label* countdown = m_countdowns[index])
            countdown->setText(formatText(kLeavesIn, UtilString::getRestTime(entry->getRemainTime(), true)));
    }
}
