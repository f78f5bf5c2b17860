/*
 * Runs the guild raid lobby, with a column of boss slots, the selected boss and its rewards, the
 * play buttons and a battle log panel. initScene builds the nodes, most of them hidden, and asks
 * for the boss list; a dim picture covers the screen until the reply comes. Replies enter through
 * refreshScene, which redraws from the shared guild and player managers, while taps change the
 * selection or send requests. Slots count from 1 and index m_slots as slot - 1. Meanwhile update
 * asks for the list again when the reset time has passed or a refused request may be repeated.
 */
#include "social/guild/SceneGuildRaid.h"

#include <fmt/format.h>

#include <algorithm>
#include <any>
#include <map>

#include "battle/session/Background.h"
#include "battle/session/GameManager.h"
#include "battle/units/CharacterBase.h"
#include "data/decks/DeckManager.h"
#include "data/marks/NewObjectManager.h"
#include "data/modes/Ranking.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "data/social/GuildDataManager.h"
#include "data/social/ProfileImageDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"
#include "foundation/CookieManager.h"
#include "foundation/SoundManager.h"
#include "foundation/Text.h"
#include "foundation/Util.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "net/platform/PushManager.h"
#include "scenes/units/TeamUIManager.h"
#include "social/OtherUserCommunityManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/MapTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/modes/GuildBossTemplate.h"
#include "templates/progress/AdventureTemplate.h"
#include "templates/rewards/RewardMailTemplate.h"
#include "ui/PopupManager.h"
#include "ui/RefreshData.h"
#include "ui/SceneManager.h"
#include "ui/SceneTable.h"
#include "ui/dialogs/UnitFigure.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Marks.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/ScrollList.h"

using namespace engine;

namespace {

const SceneRow<SceneGuildRaid> kRow{SceneType::GuildRaid};

constexpr TextId kTitle{52645};
constexpr TextId kStart{52640};
constexpr TextId kRecharge{52663};
constexpr TextId kNoPlaysLeft{52667};
constexpr TextId kListTitle{52657};
constexpr TextId kGuildPointsCaption{52636};
constexpr TextId kRewardsCaption{52637};
constexpr TextId kDefeated{52655};
constexpr TextId kRank{52506};
constexpr TextId kNotJoined{52638};
constexpr TextId kRespawnCost{52656};
constexpr TextId kMasterOnly{52664};
constexpr TextId kOpensAt{52639};
// The slot number is added to this base to get the name of the level that opens the slot: slot 3
// uses text 52703.
constexpr int kLevelNames = 52700;
constexpr TextId kReturnsIn{85005};
constexpr TextId kEmptyLog{52659};
constexpr TextId kNotMaster{52661};
constexpr TextId kTimeLeft{52654};
constexpr TextId kPlaysHelp{52668};
constexpr TextId kRechargesToday{7642};
constexpr TextId kDamage{52641};
constexpr TextId kPlays{52642};
constexpr int kNoPlaysError = 108;

// The observer added in _onStart and its removals in _onResponseRaidStart and releaseScene must
// all use this same name.
constexpr const char* kDeckStarted = "DeckWindowOnStartButton";
constexpr int kGuideSlot = 1;
constexpr int kGuideShortcut = 14;
constexpr int kDimZ = 103;
constexpr int kTooltipZ = 100;
constexpr float kTooltipSeconds = 3.0f;
/// How long a refused boss list waits before the countdown asks for it again, in milliseconds of server time.
constexpr double kListRetryDelay = 10'000;
// The full width of the HP fill picture. barWidth gives a part of it, and the fill's texture
// rectangle is cut to that part.
constexpr float kBarWidth = 142;
// The log view is 146 high, so about three and a half rows show at once and the rest is reached by
// scrolling.
constexpr float kLogRow = 42;
constexpr Size kLogSize{210, 146};

constexpr Color3 kGreyed{135, 135, 135};
constexpr Color3 kDimmed{100, 100, 100};
constexpr Color3 kDiamondBlue{23, 229, 230};

GuildDataManager& guilds() {
    return *GuildDataManager::sharedGuildDataManager();
}

GameDataManager& player() {
    return *GameDataManager::sharedGameDataManager();
}

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

NetworkManager& network() {
    return *NetworkManager::sharedNetworkManager();
}

OtherUserCommunityManager& community() {
    return *OtherUserCommunityManager::sharedOtherUserCommunityManager();
}

const GlobalTemplate& globals() {
    return tables().globals();
}

// The slot counts from 1. The result is null without a guild, so callers must test it or pass it
// to rowOf, which accepts null.
RaidBossInfo* raidBoss(int slot) {
    GuildData* guild = guilds().getMyGuildData();
    return guild ? guild->getRaidBoss(slot) : nullptr;
}

const GuildBossTemplate* rowOf(const RaidBossInfo* boss) {
    return boss ? tables().findGuildBossTemplate(boss->m_templateId) : nullptr;
}

/// The filled share of an HP bar; nothing for a boss without a maximum.
float barWidth(int current, int most) {
    if (most <= 0) return 0;
    // The cast comes before the division, as whole numbers would give 0 for a boss at less than
    // full health. 250 of 1000 gives 35.5, and a value above the maximum stays at 142.
    return std::clamp(static_cast<float>(current) / static_cast<float>(most), 0.0f, 1.0f) * kBarWidth;
}

std::string hpText(const RaidBossInfo& boss) {
    return formatPattern("%s/%s", UtilString::getNumberString(boss.m_curHp), UtilString::getNumberString(boss.m_maxHp));
}

// Also false while the player's member record has not arrived, so a false result alone does not
// prove that someone else is the master.
bool isMaster() {
    const GuildMemberData* me = guilds().getMyGuildMemberData();
    return me && me->m_master;
}

/// A picture with the same picture under a tap overlay as its pressed look.
kit::Button* pictureButton(Node* parent, std::string_view image, std::string_view tap, Vec2 at,
                           kit::Button::TapHandler onTap) {
    return kit::button(parent, {.image = image, .overlay = tap}, at, std::move(onTap));
}

}  // namespace

SceneGuildRaid::SceneGuildRaid() {
    setType(SceneType::GuildRaid);
    setEnable(true);
}

SceneGuildRaid::~SceneGuildRaid() = default;

void SceneGuildRaid::initScene() {
    log("[SceneGuildRaid::initScene] start");
    PushManager::getInstance()->adbrixRetention("openGuildRaid");
    SceneBase::initScene();
    m_winSize = Director::get().getWinSize();
    initCheatBox({m_winSize.width - 20, m_winSize.height - 20});
    // The remembered slot may lie outside the list, and m_selected indexes m_slots as m_selected -
    // 1, so it is clamped here: 0 becomes 1.
    m_selected = std::clamp(guilds().getSelectedGuildRaidBossIndex(), 1, kSlotCount);

    // The order matters: the other layers hang on m_mainLayer, the log layer fills the panel
    // created with the main layer, and the resource layer's refreshResource colours the price
    // labels registered there.
    __InitMainLayer();
    __InitBackLayer();
    __InitResourceLayer();
    __InitRankLayer();
    __InitBossLayer();
    __InitLogLayer();

    community().initCommunityPopupByScene(static_cast<int>(SceneType::GuildRaid));
    SoundManager::getInstance()->playBgm(MusicId::Intro, false);
    // A list that does not come is asked for again, whatever the countdown says, once its failure box is closed and
    // some time has passed: a lasting failure shows one box at a time, and the way back stays open between them.
    onRefusal(this, Command::GuildRaidList, [this] {
        // Clearing the flag lets update send again, and the time holds it back: a refusal at
        // server time 50,000 allows the next request from 60,000 on.
        m_listRequested = false;
        m_listRetryAt = player().getServerTime() + kListRetryDelay;
    });
    // A log that does not come opens no panel, and one that was open for another boss closes rather than rank the
    // players of that boss under this one.
    onRefusal(this, Command::GuildRaidLog, [this] { hideBattleLog(); });
    // Sent after the layers exist and the refusal handlers are registered, since the answer works
    // on both.
    network().requestGuildraidBossList();
    __InitBlackLyaer();
    showGuideFinger();
    log("[SceneGuildRaid::initScene] end");
}

void SceneGuildRaid::releaseScene() {
    // The deck window may still be open when the scene goes, and its observer captures this scene.
    notifications::remove(this, kDeckStarted);
    guilds().InitBattleLog();
    // The background works on layers that are children of m_backLayer, so it lets go of them
    // before the base class releases the scene.
    if (m_battlefield) m_battlefield->releaseBackground();
    m_battlefield.reset();
    SceneBase::releaseScene();
}

void SceneGuildRaid::showGuideFinger() {
    const AdventureData* step = AdventureDataManager::sharedAdventureDataManager()->getCurAdventureData();
    // There may be no current adventure step, and the step may have no template; in both cases no
    // finger is shown.
    const AdventureTemplate* row = step ? step->m_template : nullptr;
    if (row && row->shortcut == kGuideShortcut) showFingerAtAdventurePoint(kGuideSlot);
}

// Layers

void SceneGuildRaid::__InitMainLayer() {
    const float half = m_winSize.width / 2;
    auto* black = addChild(make<LayerColor>(Color4{0, 0, 0, 255}));
    m_mainLayer = black;

    kit::label(m_mainLayer, kTitle,
               {.at = {half - 196, m_winSize.height - 20},
                .size = 19,
                .color = palette::kGold,
                .anchor = anchor::kLeft,
                .z = 5});
    m_backMenu = kit::group(m_mainLayer, {}, 5);
    m_backMenu->setTag(0);
    // The way back clicks in its handler, which the back key shares.
    pictureButton(m_backMenu, "ui_nonpack/b_header_back_normal.png", "ui_nonpack/b_menu_s_tap.png",
                  {half - 216, m_winSize.height - 20}, [this] { _onBack(); })
        ->setSound(SoundId::None);

    m_countdown =
        kit::label(m_mainLayer, "",
                   {.at = {half - 230, 266}, .size = 8, .color = palette::kGrey, .anchor = anchor::kLeft, .z = 4});
    // The countdown stays hidden until the first boss list arrives, as there is no reset time
    // worth showing before it.
    m_countdown->setVisible(false);

    m_logPanel = kit::image(m_mainLayer, "ui_nonpack/guildraid_ranking_bg.png", {.at = {half + 120, 141}, .z = 6});
    m_logPanel->setVisible(false);

    InitBaseBottomMenu();

    // Start and recharge stand in the same place. refreshPlayButtons shows at most one of them,
    // because the first needs plays left and the second needs none left.
    m_startMenu = kit::group(m_mainLayer, {}, 4);
    m_start = kit::button(
        m_startMenu, {.image = "ui_nonpack/common_b_start_normal.png", .pressed = "ui_nonpack/common_b_start_tap.png"},
        {half + 120, 39}, [this] { _onStart(); });
    m_start->setGuarded(false);
    m_start->setSound(SoundId::None);
    // The lobby hears the end of the touch too, and its touched flag keeps that end from the boss.
    m_start->setPassesTouchesOn(true);
    kit::image(m_start, "ui_nonpack/common_icon_rsc_guildraidticket.png", {.at = {30, 33}, .z = 1});
    kit::label(m_start, fmt::format("{}", globals().m_guildRaidShownCount),
               {.at = {40, 33}, .size = 10, .anchor = anchor::kLeft, .outline = true, .z = 1});
    kit::label(m_start, kStart, {.at = {85, 33}, .size = 15, .outline = true, .z = 1});
    m_start->setVisible(false);

    m_rechargeMenu = kit::group(m_mainLayer, {}, 4);
    m_recharge = pictureButton(m_rechargeMenu, "ui_nonpack/b_big_256px_dia_normal.png",
                               "ui_nonpack/b_big_256px_tap.png", {half + 120, 39}, [this] { _onRecharge(); });
    m_recharge->setGuarded(false);
    m_recharge->setSound(SoundId::None);
    m_recharge->setPassesTouchesOn(true);
    const Vec2 centre = m_recharge->getContentCenter();
    kit::image(m_recharge, ResourceManager::getSmallResourceIconName(ResourceType::Diamond),
               {.at = centre + Vec2{-55, -8}, .anchor = anchor::kBottomLeft, .scale = 0.85f, .z = 1});
    const int price = globals().m_guildRaidRechargeCost;
    auto* cost = kit::label(
        m_recharge, fmt::format("{}", price),
        {.at = centre + Vec2{-35, 0}, .size = 12, .color = palette::kBlack, .anchor = anchor::kLeft, .z = 1});
    auto* word = kit::label(
        m_recharge, kRecharge,
        {.at = centre + Vec2{52, 0}, .size = 12, .color = palette::kBlack, .anchor = anchor::kRight, .z = 1});
    // Both the price and the word beside it are registered, so refreshResource turns the two red
    // together when the player has too few diamonds. The weak pointers let it skip a label that is
    // gone.
    m_costLabels.push_back({ResourceType::Diamond, price, WeakPtr<Node>(cost), palette::kBlack});
    m_costLabels.push_back({ResourceType::Diamond, price, WeakPtr<Node>(word), palette::kBlack});
    m_recharge->setVisible(false);

    m_noPlays = kit::label(m_mainLayer, kNoPlaysLeft,
                           {.at = {half + 120, 39},
                            .size = 10,
                            .color = palette::kRed,
                            .box = {120, 60},
                            .align = HAlign::Center,
                            .z = 4});
    m_noPlays->setVisible(false);
}

void SceneGuildRaid::__InitBackLayer() {
    // The raid map gets a group of its own, so __RefreshBackground can empty it without touching
    // the rest of the scene.
    m_backLayer = kit::group(m_mainLayer);
}

void SceneGuildRaid::__InitResourceLayer() {
    const float half = m_winSize.width / 2;
    constexpr float y = 306;

    auto* plays = kit::group(m_mainLayer, {}, 5);
    m_playsButton = kit::button(plays,
                                {.image = "ui_nonpack/common_header_rsc_bg_132px.png",
                                 .pressed = "ui_nonpack/common_header_rsc_bg_132px_tap.png"},
                                {half + 8, y}, {});
    // The tooltip opens as the touch begins and stays while it is held, which the scene's own handler sees.
    m_playsButton->setPassesTouchesOn(true);
    kit::image(m_playsButton, "ui_nonpack/common_icon_rsc_guildraidticket.png", {.at = {11, 11}, .z = 1});
    kit::image(m_playsButton, "ui_nonpack/header_rsc_btn_help_normal.png", {.at = {60, 11}, .z = 1});
    m_playsLabel = kit::label(m_playsButton, "", {.at = m_playsButton->getContentCenter(), .size = 9, .z = 1});
    // Shows the counts known now; the label is set again with each boss list and each change of
    // the play count.
    refreshPlaysLabel();

    m_goldMenu = kit::group(m_mainLayer, {}, 5);
    m_goldMenu->setTag(1);
    auto* gold = kit::button(m_goldMenu,
                             {.image = "ui_nonpack/common_header_rsc_bg_160px.png",
                              .pressed = "ui_nonpack/common_header_rsc_bg_160px_tap.png"},
                             {half + 8 + 81, y}, [this] { _onGold(); });
    kit::image(gold, ResourceManager::getSmallResourceIconName(ResourceType::Gold), {.at = {11, 11}, .z = 1});
    kit::image(gold, "ui_nonpack/header_rsc_btn.png", {.at = {74, 11}, .z = 1});
    m_goldLabel = kit::label(gold, "", {.at = gold->getContentCenter(), .size = 9, .color = palette::kGold, .z = 1});

    m_diamondMenu = kit::group(m_mainLayer, {}, 5);
    m_diamondMenu->setTag(2);
    auto* diamond = kit::button(m_diamondMenu,
                                {.image = "ui_nonpack/common_header_rsc_bg_132px.png",
                                 .pressed = "ui_nonpack/common_header_rsc_bg_132px_tap.png"},
                                {half + 8 + 81 + 77, y}, [this] { _onDiamond(); });
    auto* icon =
        kit::image(diamond, ResourceManager::getSmallResourceIconName(ResourceType::Diamond), {.at = {11, 11}, .z = 1});
    ResourceManager::setAniDiamond(icon);
    kit::image(diamond, "ui_nonpack/header_rsc_btn.png", {.at = {60, 11}, .z = 1});
    m_diamondLabel =
        kit::label(diamond, "", {.at = diamond->getContentCenter(), .size = 9, .color = kDiamondBlue, .z = 1});

    createChatButton();
    // The gold and diamond labels were created empty and get their amounts here.
    refreshResource();
}

void SceneGuildRaid::__InitRankLayer() {
    const float half = m_winSize.width / 2;
    m_rankLayer = kit::group(m_mainLayer, {}, 3);
    m_listTitle = kit::label(m_rankLayer, kListTitle, {.at = {half - 20, 266}, .size = 7});
    m_listTitle->setVisible(false);

    for (int slot = 1; slot <= kSlotCount; ++slot) {
        // Slots run downwards in steps of 38: slot 1 at 242, slot 2 at 204, slot 3 at 166.
        const float y = 242 - 38.0f * static_cast<float>(slot - 1);
        SlotNodes& nodes = m_slots[slot - 1];
        nodes.grade = kit::image(m_rankLayer, fmt::format("ui_nonpack/guild_benefit_grade_{:02d}.png", slot),
                                 {.at = {half - 206, y}, .scale = 0.55f});
        nodes.grade->setColor(kDimmed);
        nodes.grade->setVisible(false);

        // Makes one of a slot's two plates, which lie on the same spot. The overlay is on the
        // disabled picture because the selected slot is shown by disabling its plates, which also
        // stops a second tap on it.
        const auto slotButton = [&](std::string_view image) {
            auto* pressed = kit::sprite(image);
            auto* disabled = kit::sprite(image);
            kit::overlay(disabled, "ui_nonpack/guildraid_list_boss_bg_tap.png");
            auto* button = kit::faceButton(m_rankLayer, kit::sprite(image), pressed, {half - 91, y},
                                           [this, slot] { _onSelect(slot); });
            button->setDisabledImage(disabled);
            button->setTag(slot);
            button->setGuarded(false);
            button->setSound(SoundId::None);
            return button;
        };
        nodes.locked = slotButton("ui_nonpack/guildraid_list_boss_bg_lock.png");
        nodes.normal = slotButton("ui_nonpack/guildraid_list_boss_bg.png");
        // Each slot starts with its locked plate on show; __RefreshBossInfoItem swaps the two once
        // the boss's state is known.
        nodes.normal->setVisible(false);

        const Size size = nodes.normal->getContentSize();
        // The group begins at the plate's lower left corner, so the positions used in
        // __InitBossItemInfoLayer count from that corner. It lies one level above the plates.
        nodes.info = kit::group(m_rankLayer, {half - 91 - size.width / 2, y - size.height / 2}, 1);
        nodes.info->setContentSize(size);
        __InitBossItemInfoLayer(slot, nodes.info);
    }

    m_rewardCaptions[0] = kit::label(m_rankLayer, kGuildPointsCaption, {.at = {half + 74, 114}, .size = 7});
    m_rewardCaptions[1] = kit::label(m_rankLayer, kRewardsCaption, {.at = {half + 120, 114}, .size = 7});
    m_rewardCaptions[2] =
        kit::image(m_rankLayer, "ui_nonpack/common_sys_plus_small.png", {.at = {half + 143, 87}, .z = 1});
    for (Node* node : m_rewardCaptions) {
        if (node) node->setVisible(false);
    }
    // Place 0 holds the guild points, places 1 and 2 the first two items of the reward mail. The
    // button in each place is kept in m_rewardButtons under the same index.
    m_rewardPlaces[0] = kit::group(m_rankLayer, {half + 74, 91});
    m_rewardPlaces[1] = kit::group(m_rankLayer, {half + 120, 91});
    m_rewardPlaces[2] = kit::group(m_rankLayer, {half + 166, 91});
}

// Creates the nodes for every state a slot can be in and names them. __RefreshBossInfoItem finds
// them by these names and uses most without a null check, so a renamed or dropped child breaks it.
void SceneGuildRaid::__InitBossItemInfoLayer(int slot, Node* layer) {
    const RaidBossInfo* boss = raidBoss(slot);
    const GuildBossTemplate* row = rowOf(boss);
    const CharacterTemplate* unit = row ? tables().findCharacterTemplate(row->boss_id) : nullptr;

    auto* frame = kit::image(layer, "ui_nonpack/b_monster_bg.png", {.at = {23, 18}, .scale = 0.6f});
    frame->setName("frame");
    // In the table the word "empty" stands for a unit without a picture, so it must not be loaded
    // as a file name.
    if (unit && unit->cha_icon != "empty") {
        kit::image(frame, kit::uiFile(unit->cha_icon), {.at = frame->getContentCenter(), .z = 1})->setName("icon");
    } else {
        frame->setVisible(false);
    }
    auto* defeated = kit::image(layer, "ui_nonpack/guildraid_unit_state_bg.png", {.at = {23, 18}, .z = 1});
    defeated->setName("defeated");
    kit::label(defeated, kDefeated, {.at = defeated->getContentCenter(), .size = 10, .color = palette::kGrey});
    kit::image(layer, "ui_nonpack/b_unit_locked.png", {.at = {23, 18}, .scale = 0.6f, .z = 1})->setName("locked");

    kit::label(layer, unit ? kit::Text(formatText(TextId{unit->text1_id})) : kit::Text(""),
               {.at = {42, 23}, .size = 8, .color = palette::kGold, .anchor = anchor::kLeft})
        ->setName("name");
    auto* bar = kit::image(layer, "ui_nonpack/ingame_bar_hp_enemy_bg.png", {.at = {90, 12}, .scale = 0.7f});
    bar->setName("bar");
    // Anchored at its left end, so the bar empties towards the left. At full health it is 142 *
    // 0.7 = 99.4 wide and reaches from 40 to about 139, centred on its ground at 90.
    auto* fill = kit::image(layer, "ui_nonpack/ingame_bar_hp_enemy.png",
                            {.at = {40, 12}, .anchor = anchor::kLeft, .scale = 0.7f, .z = 1});
    fill->setName("fill");
    kit::label(layer, "", {.at = {90, 12}, .size = 7, .z = 2})->setName("hp");

    kit::group(layer, {164, 18}, 1)->setName("medal");
    kit::label(layer, "", {.at = {174, 18}, .size = 10, .anchor = anchor::kRight, .z = 1})->setName("rank");
    kit::label(layer, kNotJoined, {.at = {164, 18}, .size = 7, .color = palette::kRed, .z = 1})->setName("norank");

    auto* respawnMenu = kit::group(layer, {}, 2);
    respawnMenu->setName("respawnMenu");
    auto* respawn = pictureButton(respawnMenu, "ui_nonpack/b_small_124px_dia_normal.png",
                                  "ui_nonpack/b_small_124px_tap.png", {112, 19}, [this, slot] { _onRespawn(slot); });
    respawn->setName("respawn");
    respawn->setTag(slot);
    respawn->setGuarded(false);
    respawn->setSound(SoundId::None);
    // Currency and price come from the boss's template row, so without one the button is made
    // bare.
    if (row) {
        kit::image(respawn, ResourceManager::getSmallResourceIconName(row->respawn_cost_type),
                   {.at = {20, 17}, .z = 1});
        // Kept clear of the plate's rounded end, where a long price would run over its rim.
        kit::label(respawn, formatText(kRespawnCost, row->respawn_cost),
                   {.at = {58, 16}, .size = 8, .color = palette::kBlack, .anchor = anchor::kRight, .fit = 28, .z = 1});
    }
    kit::label(layer, kMasterOnly,
               {.at = {46, 18}, .size = 7, .color = palette::kGrey, .anchor = anchor::kLeft, .z = 1})
        ->setName("masterOnly");
    // The inner call turns the slot into a level name, which the outer text then takes in: slot 2
    // puts text 52702 into the opening line.
    kit::label(layer, formatText(kOpensAt, formatText(TextId{kLevelNames + slot})),
               {.at = {46, 18}, .size = 10, .color = palette::kRed, .anchor = anchor::kLeft, .z = 1})
        ->setName("unlock");

    // Everything starts hidden, and __RefreshBossInfoItem shows what fits the boss's state. A node
    // added above is therefore unseen until it is switched on there.
    for (Node* child : layer->getChildren()) child->setVisible(false);
}

void SceneGuildRaid::__InitBossLayer() {
    const float half = m_winSize.width / 2;
    m_bossLayer = kit::group(m_mainLayer, {}, 2);
    auto* plate = kit::image(m_bossLayer, "ui_nonpack/guildraid_boss_state_bg.png", {half + 122, 262});
    (void)plate;
    m_bossName = kit::label(m_bossLayer, "", {.at = {half + 122, 262}, .size = 19, .color = palette::kGold, .z = 1});
    kit::image(m_bossLayer, "ui_nonpack/ingame_bar_hp_enemy_bg.png", {.at = {half + 122, 245}, .z = 1});
    // Anchored at its right end, 193 = 122 + 142 / 2, and mirrored, so this bar empties towards
    // the right, unlike those in the list.
    m_hpFill = kit::image(m_bossLayer, "ui_nonpack/ingame_bar_hp_enemy.png",
                          {.at = {half + 193, 245}, .anchor = anchor::kRight, .flipped = true, .z = 2});
    // The bar starts with no width, as no boss has been chosen yet.
    m_hpFill->setTextureRect({0, 0, 0, 10});
    // Outlined: below the plate it stands on the raid map's moon, where white alone would vanish.
    m_hpText = kit::label(m_bossLayer, "", {.at = {half + 122, 232}, .size = 8, .outline = true, .z = 3});
    m_defeatedText =
        kit::label(m_bossLayer, kReturnsIn, {.at = {half + 120, 153}, .size = 9, .color = palette::kGrey, .z = 3});
    m_bossCountdown = kit::label(m_bossLayer, "", {.at = {half + 120, 143}, .size = 9, .z = 3});
    m_defeatedText->setVisible(false);
    m_bossCountdown->setVisible(false);

    auto* logMenu = kit::group(m_bossLayer, {}, 3);
    m_logButton = kit::button(logMenu, {.image = "ui_nonpack/guildraid_btn_rankinglist_normal.png"}, {half + 221, 263},
                              [this] { _onLog(); });
    m_logButton->setGuarded(false);
    m_logButton->setSound(SoundId::None);
    m_logButton->setPassesTouchesOn(true);
    // The highlight is a node of its own and not the pressed look, because it stays on for as long
    // as the log panel is open.
    m_logHighlight = kit::overlay(m_logButton, "ui_nonpack/guildraid_btn_rankinglist_tap.png", 1);
    m_logHighlight->setVisible(false);
}

void SceneGuildRaid::__InitLogLayer() {
    auto* ground = m_logPanel->addChild(make<LayerColor>(Color4{0, 0, 0, 0}));
    ground->setContentSize(kLogSize);
    ground->setPosition(7, 5);
    m_logList =
        m_logPanel->addChild(make<kit::ScrollList>(kLogSize, kit::ListLayout{.cell = {kLogSize.width, kLogRow}}), 1);
    m_logList->setPosition(7, 5);
    m_emptyLog = kit::label(m_logPanel, kEmptyLog, {.at = m_logPanel->getContentCenter(), .size = 10, .z = 2});
}

void SceneGuildRaid::__InitBlackLyaer() {
    // Lies above the tooltip's level of 100 and thus over the main layer's content until the first
    // list hides it.
    m_dim = kit::image(this, "title/common_popupblack_bg.png",
                       {.at = {m_winSize.width / 2, m_winSize.height / 2}, .scale = 4, .z = kDimZ});
}

// The list

void SceneGuildRaid::__RefreshRankLayer() {
    for (Node* node : {static_cast<Node*>(m_countdown), static_cast<Node*>(m_listTitle), m_rewardCaptions[0],
                       m_rewardCaptions[1], m_rewardCaptions[2]}) {
        if (node) node->setVisible(true);
    }
    // The bosses are known now, so the cover goes. Later lists find it hidden already.
    if (m_dim) m_dim->setVisible(false);

    int attackable = 0;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const RaidBossInfo* boss = raidBoss(slot);
        // A slot without a boss is left as it is and does not count towards the badge.
        if (!boss) continue;
        __RefreshBossInfoItem(slot, m_slots[slot - 1].info);
        // Only living bosses can be attacked, so with states Alive, Defeated, Alive, Locked the
        // badge gets 2.
        if (boss->m_state == RaidBossState::Alive) ++attackable;
    }
    NewObjectManager::sharedInstance()->UpdateBadgeInfo(BadgeSlot::GuildBoss, attackable);
    refreshPlaysLabel();
    // Comes after the slots are redrawn, and rebuilds the right side even when the same slot stays
    // selected, so new health and state show there too.
    __SelectBoss();
}

void SceneGuildRaid::__RefreshBossInfoItem(int slot, Node* layer) {
    const RaidBossInfo* boss = raidBoss(slot);
    const GuildBossTemplate* row = rowOf(boss);
    SlotNodes& nodes = m_slots[slot - 1];
    // Without a guild, a boss or a template row the slot keeps its last look.
    if (!guilds().getMyGuildData() || !boss || !row || !nodes.grade || !layer) return;
    const RaidBossState state = boss->m_state;
    const bool alive = state == RaidBossState::Alive;
    nodes.grade->setVisible(true);
    nodes.grade->setColor(alive ? palette::kWhite : kDimmed);

    const auto child = [layer](const char* name) { return layer->getChildByName(name); };
    if (Node* frame = child("frame")) {
        const CharacterTemplate* unit = tables().findCharacterTemplate(row->boss_id);
        const bool hasIcon = unit && unit->cha_icon != "empty";
        frame->setVisible(hasIcon);
        frame->setColor(alive ? palette::kWhite : kGreyed);
        if (Node* icon = frame->getChildByName("icon")) icon->setColor(alive ? palette::kWhite : kGreyed);
    }
    child("defeated")->setVisible(state == RaidBossState::Defeated);
    child("locked")->setVisible(state == RaidBossState::Locked);
    child("name")->setVisible(alive);
    child("bar")->setVisible(alive);
    auto* fill = static_cast<Sprite*>(child("fill"));
    fill->setVisible(alive);
    // The picture is cut instead of squeezed: 710 of 1000 shows the left 100.8 of its 142.
    fill->setTextureRect({0, 0, barWidth(boss->m_curHp, boss->m_maxHp), 10});
    auto* hp = static_cast<Label*>(child("hp"));
    hp->setVisible(alive);
    hp->setText(hpText(*boss));

    Node* medal = child("medal");
    // Ranks 1 to 3 get a medal picture, higher ones their number, and -1 the not-joined text
    // unless the slot is locked. A rank of 0 shows none of the three.
    const bool medalled = boss->m_rank >= 1 && boss->m_rank <= 3;
    // The group is reused on each refresh, so the last medal is removed first or the pictures
    // would pile up.
    medal->removeAllChildren();
    medal->setVisible(medalled);
    if (medalled) kit::image(medal, fmt::format("ui_nonpack/common_list_rank_{}.png", boss->m_rank), Vec2{});
    auto* rank = static_cast<Label*>(child("rank"));
    rank->setVisible(boss->m_rank > 3);
    rank->setText(formatText(kRank, boss->m_rank));
    child("norank")->setVisible(boss->m_rank == -1 && state != RaidBossState::Locked);

    // Whose the respawn is cannot be told before the member record arrives.
    if (state == RaidBossState::Defeated && !guilds().getMyGuildMemberData()) return;
    // A defeated boss shows the respawn button to the master and a note to the other members.
    // Locked and living bosses show neither.
    const bool master = isMaster();
    child("respawnMenu")->setVisible(state == RaidBossState::Defeated && master);
    child("masterOnly")->setVisible(state == RaidBossState::Defeated && !master);
    child("unlock")->setVisible(state == RaidBossState::Locked);

    // Exactly one plate is visible. Locked and defeated bosses share the locked one, which is
    // still a button, so a defeated boss can be selected.
    nodes.normal->setVisible(alive);
    nodes.locked->setVisible(!alive);
}

RaidBossInfo* SceneGuildRaid::selectedBoss() {
    return raidBoss(m_selected);
}

// Rebuilds the background and the boss view for m_selected. Called after each list reply and each
// choice of a slot; without a template row nothing changes.
void SceneGuildRaid::__SelectBoss() {
    RaidBossInfo* boss = selectedBoss();
    const GuildBossTemplate* row = rowOf(boss);
    if (!guilds().getMyGuildData() || !row) return;
    __RefreshBackground(row->map_id, row->stage_id);
    __RefreshBossLayer(*boss);
    SlotNodes& nodes = m_slots[m_selected - 1];
    // Both plates are disabled, not just the visible one, so the mark survives a change of the
    // boss's state. _onSelect enables both again when the choice moves on.
    nodes.locked->setEnabled(false);
    nodes.normal->setEnabled(false);
}

// Replaces the raid map behind the boss. The scroll width and the map template are set on the
// shared StageManager before the new background is created.
void SceneGuildRaid::__RefreshBackground(int mapId, int stageId) {
    StageManager& stages = *StageManager::getInstance();
    if (const StageTemplate* stage = tables().findStageTemplate(stageId)) stages.setScrollWidth(stage->scroll_width);
    const MapTemplate* map = tables().findMapTemplate(mapId);
    // A map that is not in the table leaves the present background standing, since nothing has
    // been released yet.
    if (!map) return;
    stages.setMapTemplate(map);

    // The old background is released and destroyed before its layers are removed, so it does not
    // outlive the nodes it draws on.
    if (m_battlefield) m_battlefield->releaseBackground();
    m_battlefield.reset();
    m_backLayer->removeAllChildren();
    // Background finds its layers by id, and the z values place them within m_backLayer. A map
    // with two front skies gets the ids kFirstSkyFront and kFirstSkyFront + 1, both at 23, above
    // the plain sky at 22.
    std::map<int, Layer*> layers;
    const auto add = [&](int z, int id) { layers[id] = m_backLayer->addChild(make<Layer>(), z); };
    add(22, Background::kSky);
    for (int k = 0; k < map->sky_front_count; ++k) add(23, Background::kFirstSkyFront + k);
    for (int k = 0; k < map->sky_back_count; ++k) add(21, Background::kFirstSkyBack + k);
    add(24, Background::kBack);
    add(28, Background::kGround);
    add(28, Background::kFront);
    m_battlefield = std::make_unique<Background>();
    m_battlefield->initBackground(layers, map);
}

void SceneGuildRaid::__RefreshBossLayer(const RaidBossInfo& boss) {
    const CharacterTemplate* unit = tables().findCharacterTemplate(boss.m_bossId);
    // A boss whose unit is not in the table leaves the earlier view as it was, including its
    // rewards and play buttons.
    if (!unit) return;
    const float half = m_winSize.width / 2;
    m_bossName->setText(formatText(TextId{unit->text1_id}));
    m_hpFill->setTextureRect({0, 0, barWidth(boss.m_curHp, boss.m_maxHp), 10});
    m_hpText->setText(hpText(boss));

    // Rewards
    if (const GuildBossTemplate* row = rowOf(&boss)) {
        const auto place = [this](int index, int templateId, int count) {
            // The icon is made twice because a node can hang on only one parent, and the button
            // needs one for its normal and one for its pressed look.
            Node* icon = TeamUIManager::getRewardItemSprite(templateId, count, EItemBackgroundType::Slot, true);
            Node* pressed = TeamUIManager::getRewardItemSprite(templateId, count, EItemBackgroundType::Slot, true);
            if (!icon || !pressed) return false;
            kit::overlay(pressed, "ui_nonpack/item_slot_tap.png", 5);
            auto* button = kit::faceButton(m_rewardPlaces[index], icon, pressed, {},
                                           [this, templateId] { _onReward(templateId); });
            button->setScale(0.85f);
            button->setTag(templateId);
            button->setGuarded(false);
            button->setSound(SoundId::None);
            // The boss view can be rebuilt while the log is open, for instance by choosing another
            // slot. New reward buttons must then start paused like the ones they replace, until
            // hideBattleLog resumes them.
            if (m_logShown) button->pauseListeners();
            button->setPassesTouchesOn(true);
            m_rewardButtons[index] = button;
            return true;
        };
        m_rewardPlaces[0]->removeAllChildren();
        // The pointer is cleared together with the button it refers to, because opening and
        // closing the log walks over m_rewardButtons.
        m_rewardButtons[0] = nullptr;
        if (const ItemTemplate* points = ResourceManager::getInstance()->GetResourceTemplate(ResourceType::GuildPoint))
            place(0, points->id, row->reward_guild_point);
        if (const RewardMailTemplate* mail = tables().findRewardMailTemplate(row->rewrad_mail_1)) {
            for (int index : {1, 2}) {
                m_rewardPlaces[index]->removeAllChildren();
                m_rewardButtons[index] = nullptr;
            }
            const auto& items = mail->items;
            // The mail may hold fewer than two items; a place without one stays empty. Items
            // beyond the second are not shown.
            if (!items.empty()) place(1, items[0].id, items[0].count);
            if (items.size() > 1 &&
                TeamUIManager::getRewardItemSprite(items[1].id, items[1].count, EItemBackgroundType::Slot, true))
                place(2, items[1].id, items[1].count);
        }
    }

    // The figure
    if (m_figure) m_figure->removeFromParent();
    m_figure = m_bossLayer->addChild(make<UnitFigure>(unit->id, false), 1);
    m_figure->setPosition({half + 120, 73});
    m_figure->setScale(0.9f);
    CharacterBase* figure = m_figure->getUnit();
    if (figure) figure->playAction(ActionType::Stand, 0, false);
    const bool defeated = boss.m_state == RaidBossState::Defeated;
    // Replaces the standing pose set just above: a defeated boss lies dimmed in its death loop,
    // with the time of its return over it.
    if (defeated && figure) {
        figure->setColor(kDimmed);
        figure->playAni(AniType::DieLoop, 0, true, false);
    }
    m_defeatedText->setVisible(defeated);
    m_bossCountdown->setVisible(defeated);

    refreshPlayButtons(true);
}

/// With plays left a raid can start on a living boss; without, a recharge is offered while there are any.
void SceneGuildRaid::refreshPlayButtons(bool touchNoPlaysLabel) {
    // With 2 plays left and a living boss, start shows. With 0 plays and 1 recharge, recharge
    // shows, whatever the boss's state. With neither, a full refresh shows the text. Passing false
    // leaves that text alone and shows recharge whenever no plays are left.
    const RaidBossInfo* boss = selectedBoss();
    const bool alive = boss && boss->m_state == RaidBossState::Alive;
    const bool playsLeft = player().GetGuildRaidRemainCount() > 0;
    const bool rechargesLeft = player().GetGuildRaidReChargeCount() > 0;
    m_start->setVisible(playsLeft && alive);
    m_recharge->setVisible(!playsLeft && (rechargesLeft || !touchNoPlaysLabel));
    if (touchNoPlaysLabel) m_noPlays->setVisible(!playsLeft && !rechargesLeft);
}

void SceneGuildRaid::refreshPlaysLabel() {
    if (m_playsLabel)
        m_playsLabel->setText(
            formatPattern("%d/%d", player().GetGuildRaidRemainCount(), globals().m_guildRaidPlayCount));
}

// The log

void SceneGuildRaid::__ShowBattleLog() {
    // Only asks for the log. The panel opens in refreshScene when the reply comes, or is closed by
    // the refusal handler set in initScene.
    if (const RaidBossInfo* boss = selectedBoss()) network().requestGuildraidBattleLog(boss->m_bossUuid);
    // The reward buttons stop listening at once, without waiting for the reply, since the panel
    // will lie over them.
    for (kit::Button* button : m_rewardButtons) {
        if (button) button->pauseListeners();
    }
}

// Also called when the log is refused, where the panel may never have opened; the reward buttons
// still have to be resumed then.
void SceneGuildRaid::hideBattleLog() {
    m_logShown = false;
    m_logPanel->setVisible(false);
    m_logHighlight->setVisible(false);
    for (kit::Button* button : m_rewardButtons) {
        if (button) button->resumeListeners();
    }
}

void SceneGuildRaid::__RefreshBattleLog() {
    // The old rows go first, so that an empty log leaves just its message and no players of an
    // earlier boss.
    m_logList->fill(0, [](Node*, int) {});
    const int count = guilds().getRaidBattleLogSize();
    m_emptyLog->setVisible(count == 0);
    if (count == 0) return;
    // Sorting has to come before filling, as each row keeps its index, and _onPopup later uses
    // that index to look up the entry.
    guilds().sortRaidBattleLog();
    m_logList->fill(count, [this](Node* cell, int index) { __CreateBattleLogItem(cell, index); });
    // Brings the first row to the top of the view. Ten rows are 420 high, so the offset is 146 -
    // 420 = -274.
    m_logList->setContentOffset({0, kLogSize.height - kLogRow * static_cast<float>(count)});
}

void SceneGuildRaid::__CreateBattleLogItem(Node* cell, int index) {
    const RaidBossBattleLog* entry = guilds().getRaidBattleLogItem(index);
    if (!entry) return;
    auto* row = kit::button(cell, {.image = "ui_nonpack/guildraid_list_ranking_bg.png"}, {0, kLogRow},
                            [this, index] { _onPopup(index); });
    // With the top left corner at the row height of 42, the button fills its cell exactly from the
    // top down.
    row->setAnchorPoint(anchor::kTopLeft);
    row->setTag(index);
    row->setGuarded(false);
    row->setSound(SoundId::None);
    // The scene's own touch handler hears the end of the touch that opened the box, which keeps it open.
    row->setPassesTouchesOn(true);

    if (entry->m_rank != kUnranked) kit::rankMark(row, entry->m_rank, {.at = {22, 21}, .size = 10});

    // The player's own row uses the own portrait type and shows no more-menu mark, in line with
    // _onPopup, which opens no box for it.
    const bool mine = entry->m_uuid == network().getUUID();
    const int level = mine ? player().getLevel() : entry->m_level;
    if (Node* portrait = ProfileImageDataManager::sharedProfileImageDataManager()->getMaskedProfileSprite(
            mine ? EProfileType::SmallOwn : EProfileType::Small, level)) {
        row->addChild(portrait);
        portrait->setPosition(55, 22);
        const Size ground = ProfileImageDataManager::getProfileBackground(portrait)->getContentSize();
        // Puts the level plate 7 inside the upper left corner of the portrait's ground: for a
        // ground of 40 by 40 that is (-13, 13) from its centre.
        auto* plate = kit::image(portrait, "ui_nonpack/common_pc_lvl_bg.png",
                                 {.at = {7 - ground.width / 2, ground.height / 2 - 7}, .z = 1});
        kit::label(plate, fmt::format("{}", entry->m_level),
                   {.at = plate->getContentCenter(), .size = 7, .color = palette::kGold});
    }
    kit::label(row, entry->m_name,
               {.at = {74, 27}, .size = 10, .color = palette::kGold, .anchor = anchor::kLeft, .fit = 84});
    kit::label(row, formatText(kDamage, UtilString::getNumberString(entry->m_accrueDamage)),
               {.at = {74, 13}, .size = 8, .anchor = anchor::kLeft});
    if (!mine) kit::image(row, "ui_nonpack/common_pc_moremenu.png", {161, 27});
    // Kept clear of the more-menu mark, however many plays there were.
    kit::label(row, formatText(kPlays, entry->m_playCount),
               {.at = {202, 27}, .size = 8, .color = palette::kGrey, .anchor = anchor::kRight, .fit = 34});
}

// The tooltip

void SceneGuildRaid::__CreatePlayCountTooltip() {
    // The time is renewed even when the tooltip is already open, so touching again prolongs it
    // instead of making a second one.
    m_tooltipTime = kTooltipSeconds;
    if (m_tooltip) return;
    m_tooltip = kit::group(m_mainLayer, {}, kTooltipZ);
    auto* plate =
        kit::nineSlice(m_tooltip, "ui_nonpack/tooltip_bg.png", {166, 62}, {.at = {m_winSize.width / 2 + 8, 263}});
    // Lets the fade reach the texts: __RunActionHideTooltip fades the plate, and the labels on it
    // follow its opacity.
    plate->setCascadeOpacityEnabled(true);
    m_tooltip->setCascadeOpacityEnabled(true);
    kit::label(plate, kPlaysHelp,
               {.at = {9, 39}, .size = 9, .anchor = anchor::kLeft, .box = {148, 60}, .align = HAlign::Left});
    kit::label(plate,
               formatText(kRechargesToday, player().GetGuildRaidReChargeCount(), globals().m_guildRaidRechargeCount),
               {.at = {9, 13}, .size = 9, .color = palette::kGold, .anchor = anchor::kLeft});
}

void SceneGuildRaid::updateTooltip(float dt) {
    // A time below zero means that the fade has begun. Without this test the fade would be started
    // again on each frame.
    if (!m_tooltip || Util::isBelow(m_tooltipTime, 0.0f)) return;
    // While the plays button is held the time goes back to the full three seconds, so the
    // countdown effectively begins on release.
    if (m_playsButton && m_playsButton->isHighlighted()) m_tooltipTime = kTooltipSeconds;
    if (Util::isOver(m_tooltipTime, 0.0f)) m_tooltipTime -= dt;
    if (!Util::isOver(m_tooltipTime, 0.0f)) {
        m_tooltipTime = 0;
        __RunActionHideTooltip();
        m_tooltipTime = -1;  // Fading already.
    }
}

void SceneGuildRaid::__RunActionHideTooltip() {
    if (!m_tooltip) return;
    for (Node* child : m_tooltip->getChildren()) {
        child->runAction(act::fadeOut(1.0f));
    }
    // The removal waits as long as the fade lasts. Both times are one second and must be changed
    // together.
    m_tooltip->runAction(act::sequence(act::delay(1.0f), act::call([this] { onFadeOutTooltip(); })));
}

void SceneGuildRaid::onFadeOutTooltip() {
    if (m_tooltip) m_tooltip->removeFromParent();
    // Clearing the pointer lets the next touch build a new tooltip, with the recharge count of
    // that moment.
    m_tooltip = nullptr;
    m_tooltipTime = 0;
}

// Frame

void SceneGuildRaid::update(float dt) {
    SceneBase::update(dt);
    PopupManager::sharedPopupManager()->update(dt);
    if (m_battlefield) m_battlefield->update(dt, {0, 0});
    // No step for the boss figure here: it steps itself, and a second step would play it at twice its speed.

    const double remaining = guilds().GetGuildraidResetTime() - player().getServerTime();
    // After a refusal the retry time alone decides, even if the countdown has run out. Otherwise a
    // request goes out once the reset time lies in the past: reset 4,000 at server time 5,000
    // leaves -1,000.
    const bool retry = m_listRetryAt.has_value();
    if (!m_listRequested && (retry ? mayRetryList() : remaining < 0)) {
        // Set before sending and cleared by the list reply or a refusal, so one request is under
        // way instead of one per frame.
        m_listRequested = true;
        network().requestGuildraidBossList();
        // A retry keeps a countdown that the server set and has not run out.
        if (remaining < 0) guilds().AddOneSceondGuildraidResetTime();
    } else {
        // The rest is held at zero, because the reset time may have passed while the reply is
        // still awaited. The same text serves the list and the defeated boss.
        const std::string left = formatText(kTimeLeft, UtilString::getRestTime(std::max(remaining, 0.0), true));
        if (m_countdown) m_countdown->setText(left);
        if (m_bossCountdown) m_bossCountdown->setText(left);
    }
    updateTooltip(dt);
}

// Needs a refusal on record, an enabled scene and the delay to be over. A disabled scene only
// postpones the retry, as the stored time is kept.
bool SceneGuildRaid::mayRetryList() const {
    return m_listRetryAt && isEnable() && player().getServerTime() >= *m_listRetryAt;
}

void SceneGuildRaid::refreshScene(RefreshCode code, RefreshData*) {
    switch (code) {
        case RefreshCode::GuildRaidBossList:
            // A list that arrives ends both the waiting and any planned retry, so the countdown is
            // in charge again.
            m_listRequested = false;
            m_listRetryAt.reset();
            __RefreshRankLayer();
            break;
        case RefreshCode::GuildRaidBattleLog:
            // The log opens here and not at the tap, so the panel never shows before its entries
            // are there. A reply for another slot fills the panel that is already open.
            m_logShown = true;
            m_logPanel->setVisible(true);
            m_logHighlight->setVisible(true);
            __RefreshBattleLog();
            break;
        case RefreshCode::GuildRaidStart:
            // Uses the slot recorded when the start was requested, not m_selected, which may have
            // moved before the reply came.
            if (const GuildBossTemplate* row = rowOf(raidBoss(guilds().GetAttackRaidBossIndex())))
                GameManager::sharedGameManager()->startGuildRaidGame(tables().findStageTemplate(row->stage_id));
            break;
        // A refused start suggests that the boss's state on screen is out of date, so the list is
        // fetched anew.
        case RefreshCode::GuildRaidStartFailed: network().requestGuildraidBossList(); break;
        case RefreshCode::GuildRaidCountReset:
            refreshPlaysLabel();
            refreshPlayButtons(false);
            break;
        case RefreshCode::GuildRaidErrorClosed: SceneManager::sharedSceneManager()->changePreScene(); break;
        default: break;
    }
    SceneBase::refreshResource();
}

void SceneGuildRaid::refreshResource() {
    SceneBase::refreshResource();
    ResourceManager& resources = *ResourceManager::getInstance();
    const auto show = [&](Label* label, ResourceType type) {
        if (!label) return;
        label->setText(resources.GetResourceToString(type, false));
        // Amounts for which IsNeedMaxUI answers true are set one size smaller.
        label->setFontSize(resources.IsNeedMaxUI(type) ? 8 : 9);
    };
    show(m_goldLabel, ResourceType::Gold);
    show(m_diamondLabel, ResourceType::Diamond);
    for (const RefreshLabelSet& cost : m_costLabels) {
        // The weak pointer may have expired and holds a plain Node, so the cast covers both a
        // label that is gone and a node that is no label.
        auto* label = dynamic_cast<Label*>(cost.label.get());
        if (!label) continue;
        // The colour is decided anew each time, so a red price returns to its own colour once
        // there is enough.
        label->setColor(resources.IsEnough(cost.type, cost.amount, false) ? cost.color : palette::kRed);
    }
}

// Touches and buttons

void SceneGuildRaid::onTouchesBegan(const Touches& touches) {
    SceneBase::onTouchesBegan(touches);
    if (!isEnable() || touches.empty() || !m_playsButton || !m_playsButton->isVisible()) return;
    // The tooltip is opened here because the button's own handler is empty. Only the first touch
    // counts.
    if (m_playsButton->takesTouchAt(touches.front().location)) {
        kit::playClick();
        __CreatePlayCountTooltip();
    }
}

void SceneGuildRaid::onTouchesEnded(const Touches& touches) {
    SceneBase::onTouchesEnded(touches);
    if (!isEnable()) return;
    community().disablePopup();
    if (m_logShown) return;
    // A button that passes its touch on sets this flag in its handler. The flag is used up by the
    // end of that touch, so the tap does not also make the boss act.
    if (m_buttonTouched) {
        m_buttonTouched = false;
        return;
    }
    const RaidBossInfo* boss = selectedBoss();
    if (!m_figure || !m_figure->getUnit() || touches.empty() || !boss || boss->m_state == RaidBossState::Defeated)
        return;
    // Only a touch on the figure itself plays the preview; a defeated boss was ruled out above and
    // stays in its death loop.
    if (m_figure->standsAt(touches.front().location)) m_figure->getUnit()->playAction(ActionType::Preview, 0, false);
}

void SceneGuildRaid::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back) return SceneBase::onKeyReleased(key);
    _onBack();
}

void SceneGuildRaid::enableScene() {
    SceneBase::enableScene();
    m_enable = true;
    // Only these four menus are paused and resumed. The slot, recharge, respawn, log and reward
    // buttons keep listening, so their handlers test isEnable first; a new handler has to do the
    // same.
    for (Node* menu : {m_backMenu, m_goldMenu, m_diamondMenu, m_startMenu}) {
        if (menu) menu->resumeListeners();
    }
    community().initCommunityPopupByScene(static_cast<int>(SceneType::GuildRaid));
}

void SceneGuildRaid::disableScene() {
    SceneBase::disableScene();
    m_enable = false;
    for (Node* menu : {m_backMenu, m_goldMenu, m_diamondMenu, m_startMenu}) {
        if (menu) menu->pauseListeners();
    }
}

void SceneGuildRaid::_onBack() {
    if (!isEnable()) return;
    kit::playClick();
    // The guild popup is reserved before the scene change is asked for, while this scene is still
    // the current one.
    CookieManager::sharedCookieManager()->setReservePopup(PopupType::Guild);
    SceneManager::sharedSceneManager()->changePreScene();
}

void SceneGuildRaid::_onSelect(int slot) {
    // A slot opens at the guild level of the same number: a level 3 guild can choose slots 1 to 3,
    // and a tap on slot 4 does nothing, not even click.
    if (!isEnable() || guilds().getMyGuildLevel() < slot) return;
    kit::playClick();
    // The old plates are enabled again while m_selected still names them. After the change they
    // could no longer be found and would stay marked.
    SlotNodes& previous = m_slots[m_selected - 1];
    previous.locked->setEnabled(true);
    previous.normal->setEnabled(true);
    m_selected = slot;
    // Kept outside the scene as well, so the next initScene begins with this slot.
    guilds().setSelectedGuildRaidBossIndex(slot);
    __SelectBoss();
    // An open log belongs to the boss chosen before, so the new boss's log is requested. The old
    // rows stay until the reply replaces them or a refusal closes the panel.
    if (m_logShown) __ShowBattleLog();
}

void SceneGuildRaid::_onStart() {
    if (!isEnable()) return;
    m_buttonTouched = true;
    kit::playClick();
    removeFingerRig();
    // The count is read again at the tap, as it may have changed since the button was shown.
    if (player().GetGuildRaidRemainCount() < 1) {
        return kit::showMessage(tables().getErrorCodeTextString(kNoPlaysError));
    }
    // The raid starts only after the deck window reports back. It must be observed before that
    // window opens, and a payload of another type or a null pointer counts as deck number 0.
    notifications::observe(this, kDeckStarted, [this](const std::any& payload) {
        const auto* data = std::any_cast<RefreshData*>(&payload);
        _onResponseRaidStart(data && *data ? (*data)->m_intValue : 0);
    });
    DeckManager::sharedDeckManager()->ShowDeck(DeckType::SiegeAttack, true);
}

void SceneGuildRaid::_onResponseRaidStart(int deckNumber) {
    // The observer serves for one start only; left in place, it would also answer later uses of
    // the deck window.
    notifications::remove(this, kDeckStarted);
    // Recorded before the request is sent, because the GuildRaidStart reply takes its stage from
    // this slot.
    guilds().SelectAttackRaidBossIndex(m_selected);
    if (const RaidBossInfo* boss = selectedBoss()) network().requestGuildRaidStart(boss->m_bossUuid, deckNumber);
}

void SceneGuildRaid::_onRespawn(int slot) {
    if (!isEnable()) return;
    kit::playClick();
    const RaidBossInfo* boss = raidBoss(slot);
    if (!guilds().getMyGuildData() || !guilds().getMyGuildMemberData() || !boss) return;
    // The button is shown to the master alone, but the role may have changed since the slot was
    // drawn, so it is tested again.
    if (!isMaster()) return kit::showMessage(kNotMaster);
    network().requestGuildraidBossRespawn(boss->m_bossUuid);
}

void SceneGuildRaid::_onRecharge() {
    if (!isEnable()) return;
    m_buttonTouched = true;
    kit::playClick();
    kit::open(PopupType::ResetGuildRaidCount);
}

void SceneGuildRaid::_onLog() {
    if (!isEnable()) return;
    m_buttonTouched = true;
    kit::playClick();
    // The button works as a switch: with the panel open it closes it without a request, otherwise
    // it asks for the log.
    if (m_logShown) return hideBattleLog();
    __ShowBattleLog();
}

void SceneGuildRaid::_onPopup(int index) {
    if (!isEnable()) return;
    m_buttonTouched = true;
    kit::playClick();
    const RaidBossBattleLog* entry = guilds().getRaidBattleLogItem(index);
    // The entry is looked up at the tap, since the log may have changed since the row was made.
    // The player's own row only clicks.
    if (!entry || entry->m_uuid == network().getUUID()) return;
    community().setTouchUserInfo(entry->m_uuid, entry->m_name, entry->m_stage);
    community().enablePopup(false);
}

void SceneGuildRaid::_onReward(int templateId) {
    // Rewards do not answer while the log lies over them. Their listeners are paused then too, so
    // this is a second guard.
    if (!isEnable() || m_logShown) return;
    kit::playClick();
    m_buttonTouched = true;
    // The template id is stored first because kit::open is given only the kind of popup, not the
    // item.
    CookieManager::sharedCookieManager()->setItemInfo("", 0, 0, templateId, 0);
    kit::open(PopupType::ItemInfo);
}

void SceneGuildRaid::_onGold() {
    if (!isEnable()) return;
    kit::open(PopupType::StoreGold);
}

void SceneGuildRaid::_onDiamond() {
    if (!isEnable()) return;
    kit::open(PopupType::StoreDiamonds);
}
