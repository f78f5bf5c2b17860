/*
 * Shows the two teams face to face before an arena fight and lets the player start, look for
 * another opponent, change the deck or give up. initScene draws the stage and plates, has
 * ArenaManager prepare the deck and waves, and then builds a character with its marks for each
 * visible slot. Units are reached in two ways: by slot number through m_myUnits and m_enemyUnits,
 * and by node names such as myunit3, which deleteUnit uses. m_enabled gates touches and buttons.
 * In encounter mode the bottom buttons are left out and the scene moves on after a delay, or on
 * the next enableScene if it was disabled at that moment.
 */
#include "modes/arena/SceneArenaMatching.h"

#include <fmt/format.h>

#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/modes/ArenaManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/social/GuildDataManager.h"
#include "data/social/ProfileImageDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/scene/Layer.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilString.h"
#include "modes/arena/ArenaRankingData.h"
#include "modes/arena/SceneArenaLobby.h"
#include "net/NetworkManager.h"
#include "net/platform/PushManager.h"
#include "scenes/units/TeamUIManager.h"
#include "social/guild/GuildEmblem.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/SceneTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Marks.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

const SceneRow<SceneArenaMatching> kRow{SceneType::ArenaMatching};

constexpr TextId kPlace{8803};
constexpr TextId kPoints{8804};
constexpr TextId kInARow{720000019};
constexpr TextId kNextOpponent{63330};
constexpr TextId kGiveUp{62105};
constexpr TextId kArenaDeck{720000056};
constexpr TextId kStart{720000006};
constexpr TextId kAskGiveUp{720000051};

// The units take z 1 to 7, so marks at 8 lie over all of them, the plates and buttons at 9 over
// the marks, and the tooltip over everything.
constexpr int kUiZ = 9;
constexpr int kMarkZ = 8;
constexpr int kTooltipZ = 85;
constexpr int kNameWidth = 12;
constexpr float kEmblemScale = 0.45f;

/// Where each class stands, from the middle of the window outwards.
struct SlotPlace {
    // Distance from the middle of the window, the same for both teams; getUnitPos turns it to the
    // left for the player's side.
    float dx;
    float y;
    int z;
};
// Indexed directly by slot number, so entry 0 is a filler that the range checks keep out of use.
// The z values run against the slot numbers: slot 1 has 7 and is drawn in front, slot 7 has 1 and
// is drawn behind the others.
constexpr std::array<SlotPlace, SceneArenaMatching::kSlots + 1> kSlotPlaces{{
    {0, 0, 0},
    {53, 69, 7},
    {118, 73, 6},
    {175, 85, 5},
    {70, 132, 4},
    {152, 122, 3},
    {157, 154, 2},
    {55, 171, 1},
}};

/// The heavier classes are drawn smaller, and the big beasts, dragons and orcs smaller still.
struct SlotScale {
    float beast;
    float dragon;
    float orc;
    float other;
    // Pointers to the tests for this slot's class, so that getUnitScale needs one piece of code
    // for all heavy slots. They are called on a CharacterTemplate.
    bool (CharacterKind::*isBeast)() const;
    bool (CharacterKind::*isDragon)() const;
    bool (CharacterKind::*isOrc)() const;
};
// One row for each slot from 4 on, in slot order; a row out of place would test for the wrong
// class. The third row is the first times 0.9 (0.9 becomes 0.81, 0.8 becomes 0.72), and the fourth
// is the first times 1.05 (0.945 and 0.84).
const std::array<SlotScale, 4> kHeavySlots{{
    {0.9f, 0.8f, 0.8f, 1.0f, &CharacterKind::isBeastDefender, &CharacterKind::isDragonDefender,
     &CharacterKind::isOrcDefender},
    {0.9f, 0.8f, 0.8f, 1.0f, &CharacterKind::isBeastWizard, &CharacterKind::isDragonWizard,
     &CharacterKind::isOrcWizard},
    {0.81f, 0.72f, 0.72f, 0.9f, &CharacterKind::isBeastGolem, &CharacterKind::isDragonGolem,
     &CharacterKind::isOrcGolem},
    {0.945f, 0.84f, 0.84f, 1.05f, &CharacterKind::isBeastWarlord, &CharacterKind::isDragonWarlord,
     &CharacterKind::isOrcWarlord},
}};
// Subtracted from the slot number to get the row in kHeavySlots: slot 4 reads row 0 and slot 7
// reads row 3.
constexpr int kFirstHeavySlot = 4;

ArenaManager& arena() {
    return *ArenaManager::sharedInstance();
}
const GlobalTemplate& globals() {
    return TemplateManager::sharedTemplateManager()->globals();
}

std::string standingText(int rank, int points) {
    return fmt::format("{}{}({}{})", ArenaRankingData::rankText(rank, points), formatText(kPlace), points,
                       formatText(kPoints));
}

// Start of the node names of one side. createUnit gives the names and deleteUnit looks them up, so
// both have to go through here.
std::string prefixOf(bool mine) {
    return mine ? "my" : "enemy";
}

/// A portrait with the level on its corner; null when the level has no picture.
Node* addPortrait(Node* parent, int level, Vec2 at, bool badgeOnLeft) {
    Node* portrait =
        ProfileImageDataManager::sharedProfileImageDataManager()->getMaskedProfileSprite(EProfileType::Small, level);
    if (!portrait) return nullptr;
    parent->addChild(portrait);
    portrait->setPosition(at);
    const Size size = portrait->getContentSize();
    // Sits 7 above the portrait's centre and 7 to one side: on a portrait of 40 by 40 that is (13,
    // 27) on the left or (27, 27) on the right.
    auto* badge = kit::image(portrait, "ui_nonpack/common_pc_lvl_bg.png",
                             {.at = {size.width / 2 + (badgeOnLeft ? -7.0f : 7.0f), size.height / 2 + 7}, .z = 1});
    kit::label(badge, std::to_string(level),
               {.at = badge->getContentCenter(), .size = 7, .color = palette::kGold, .z = 2});
    return portrait;
}

}  // namespace

SceneArenaMatching::SceneArenaMatching() {
    setType(SceneType::ArenaMatching);
}

SceneArenaMatching::~SceneArenaMatching() {
    removeAndClear(m_topUI);
    removeAndClear(m_unitTooltip);
}

// Mirrors one table for both teams. In a window 480 wide, slot 3 stands at 240 - 175 = 65 for the
// player and at 415 for the opponent, both at height 85. A slot out of range gives the origin.
Vec2 SceneArenaMatching::getUnitPos(int slot, bool mine, Size window) {
    if (slot < 1 || slot > kSlots) return {};
    const SlotPlace& place = kSlotPlaces[slot];
    return {window.width / 2 + (mine ? -place.dx : place.dx), place.y};
}

int SceneArenaMatching::getUnitDrawOrder(int slot) {
    return slot >= 1 && slot <= kSlots ? kSlotPlaces[slot].z : 0;
}

// A slot out of range gives 0, while a light slot or a unit without a template gives 1. In the
// heavy slots the tests run in the order beast, dragon, orc, and the first that holds decides: a
// dragon in slot 6 reads row 2 and gets 0.72.
float SceneArenaMatching::getUnitScale(int slot, const CharacterBase* unit) {
    if (slot < 1 || slot > kSlots) return 0;
    const CharacterTemplate* row = unit ? unit->getCharacterTemplate() : nullptr;
    if (!row || slot < kFirstHeavySlot) return 1;
    const SlotScale& scale = kHeavySlots[slot - kFirstHeavySlot];
    if ((row->*scale.isBeast)()) return scale.beast;
    if ((row->*scale.isDragon)()) return scale.dragon;
    if ((row->*scale.isOrc)()) return scale.orc;
    return scale.other;
}

// Null for a slot out of range as well as for an empty one, so callers have one case to check.
CharacterBase* SceneArenaMatching::getUnit(int slot, bool mine) const {
    if (slot < 1 || slot > kSlots) return nullptr;
    return mine ? m_myUnits[slot] : m_enemyUnits[slot];
}

// The window size is set in initBG, so that must come before anything is placed. ArenaManager is
// prepared before the teams are built, because they take their units and the visibility of slots
// from it. Touches and buttons are let through only once everything stands.
void SceneArenaMatching::initScene() {
    PushManager::getInstance()->adbrixRetention("openArenaMatching");
    SceneBase::initScene();
    initBG();
    initUILayer();

    arena().setArenaMode(true);
    arena().setCurArenaDeck();
    // A rematch keeps the wave type already loaded; any other match loads it again.
    if (!arena().isRematch()) arena().loadArenaWaveType();
    arena().initWave();

    initMyTeam();
    initEnemyTeam();
    initMyGuildInfo();
    initEnemyGuildInfo();
    m_enabled = true;

    // An encounter has no start button, so this timer is what leads to the fight.
    if (arena().isEncounterMode()) scheduleOnce("encounter", kEncounterDelay, [this] { onEncountStart(); });
    showGuideFinger();
}

// Point 2 of the step that began in the lobby, whose onStart stored the position.
void SceneArenaMatching::showGuideFinger() {
    if (SceneArenaLobby::guideStep()) showFingerAtAdventurePoint(2);
}

void SceneArenaMatching::releaseScene() {
    SceneBase::releaseScene();
}

void SceneArenaMatching::enableScene() {
    SceneBase::enableScene();
    m_enabled = true;
    // A challenge whose wait ran out under a popup goes on now, or the player would be left without a way out.
    if (std::exchange(m_encounterDue, false)) onEncountStart();
}

void SceneArenaMatching::disableScene() {
    SceneBase::disableScene();
    m_enabled = false;
}

void SceneArenaMatching::initBG() {
    StageManager::getInstance()->initStage(
        TemplateManager::sharedTemplateManager()->findStageTemplate(globals().m_arenaStageId));
    initWindowSize();
    kit::image(this, "ui_nonpack/arena_loading_bg.png", {.at = {m_winSize.width / 2, 0}, .anchor = anchor::kBottom});
}

void SceneArenaMatching::initUILayer() {
    initTopUI();
    initLeftUI();
    initRightUI();
    if (!arena().isEncounterMode()) initBottomUI();
}

// Takes the member pointer by reference and fills it on first use, so the plates, the buttons and
// the guild plates added later share one layer. A layer that already exists is moved back to the
// origin, since its children are placed in window coordinates.
Layer* SceneArenaMatching::needSideLayer(Layer*& layer) {
    if (!layer) layer = addChild(make<Layer>(), kUiZ);
    layer->setPosition(0, 0);
    return layer;
}

void SceneArenaMatching::initTopUI() {
    m_topUI = kit::group(this, {}, kUiZ);
    const float middle = m_winSize.width / 2;
    // An encounter shows neither the resources nor the streak, just the versus mark.
    if (!arena().isEncounterMode()) {
        initTopMenu(TopSlot::ArenaPoint, middle + 28);
        initTopMenu(TopSlot::Gold, middle + 105);
        initTopMenu(TopSlot::Diamond, middle + 182);
        refreshResource();
        auto* streak = kit::image(m_topUI, "ui_nonpack/result_unit_xp_bonus_bg.png", Vec2{});
        // Placed after loading because the position depends on its own width: a plate 120 wide
        // gets x 60, which puts its left edge at the edge of the window.
        streak->setPosition(streak->getContentWidth() / 2, 300);
        kit::label(streak, fmt::format("{} {}", arena().getMyCurRelayWinCount(), formatText(kInARow)),
                   {.at = {8, 14}, .size = 12, .color = palette::kDarkBrown, .anchor = anchor::kLeft});
    }
    kit::image(m_topUI, "ui_nonpack/common_sys_vs.png", {middle, m_winSize.height - 50});
}

// m_myPortrait may end up null, as addPortrait gives nothing for a level without a picture; the
// plate and texts are drawn all the same.
void SceneArenaMatching::initLeftUI() {
    Layer* left = needSideLayer(m_sideLeftLayer);
    m_myPlate = kit::image(left, "ui_nonpack/multi_matching_pc_bg.png",
                           {.at = {0, m_winSize.height - 45}, .anchor = anchor::kLeft, .z = kUiZ});
    const GameDataManager* player = GameDataManager::sharedGameDataManager();
    m_myPortrait = addPortrait(m_myPlate, player->getLevel(), {24, 17}, true);
    kit::label(m_myPlate, UtilString::getStringLimit(player->getName(), kNameWidth),
               {.at = {44, 21}, .size = 11, .anchor = anchor::kLeft});
    kit::label(m_myPlate, standingText(arena().getMyRanking(), arena().getMyArenaPoint()),
               {.at = {44, 10}, .size = 8, .anchor = anchor::kLeft});
}

void SceneArenaMatching::initRightUI() {
    Layer* right = needSideLayer(m_sideRightLayer);
    // The mirror image of the player's plate. The positions on it are mirrored by hand, so each
    // pair adds up to 212: portrait 24 and 188, texts 44 and 168. Move one side and the other has
    // to follow.
    m_enemyPlate = kit::image(
        right, "ui_nonpack/multi_matching_pc_bg.png",
        {.at = {m_winSize.width, m_winSize.height - 45}, .anchor = anchor::kRight, .flipped = true, .z = kUiZ});
    m_enemyPortrait = addPortrait(m_enemyPlate, arena().getEnemyLevel(), {188, 17}, false);
    kit::label(m_enemyPlate, UtilString::getStringLimit(arena().getEnemyName(), kNameWidth),
               {.at = {168, 21}, .size = 11, .anchor = anchor::kRight});
    kit::label(m_enemyPlate, standingText(arena().getEnemyRanking(), arena().getEnemyScore()),
               {.at = {168, 10}, .size = 8, .anchor = anchor::kRight});

    // An encounter, a friendly match and a first arena match offer no other opponent. The early
    // return leaves m_rematchPrice null, which refreshRematch checks for.
    if (arena().isEncounterMode() || arena().getFriendlyMatchMode() || arena().isArenaFirst()) return;
    const Vec2 at{m_winSize.width - 50, m_winSize.height - 164};
    m_rematchButton =
        kit::button(right, {.image = "ui_nonpack/b_big_156px_positive_normal.png", .overlay = kit::kButtonTap}, at,
                    [this] { onRematch(); });
    m_rematchButton->setZOrder(kUiZ);
    // The button's own guard and sound are off because onRematch goes through acceptButton, which
    // does both.
    m_rematchButton->setGuarded(false);
    m_rematchButton->setSound(SoundId::None);
    kit::image(m_rematchButton, ResourceManager::getSmallResourceIconName(ResourceType::Gold), {20, 20});
    m_rematchPrice = kit::label(m_rematchButton, UtilString::getNumberString(globals().m_arenaMatchingValue),
                                {.at = {35, 20}, .size = 11, .anchor = anchor::kLeft});
    const int gold = ResourceManager::getInstance()->GetResource(ResourceType::Gold);
    m_rematchPrice->setColor(gold < globals().m_arenaMatchingValue ? palette::kRed : palette::kDarkBrown);

    const Vec2 tagAt{m_winSize.width - 50, m_winSize.height - 142};
    kit::image(right, "ui_nonpack/common_texttag_bg.png", {.at = tagAt, .scale = 1.45f, .z = kUiZ});
    m_rematchTag = kit::label(right, kNextOpponent, {.at = tagAt, .size = 11, .z = kUiZ});
}

void SceneArenaMatching::initBottomUI() {
    Layer* bottom = needSideLayer(m_bottomLayer);
    const float middle = m_winSize.width / 2;
    // Shared setup for the three buttons below. Their handlers call acceptButton, which tests
    // m_enabled and plays the click in place of the kit; a new button set up this way has to call
    // it too.
    const auto unguarded = [](kit::Button* button) {
        button->setZOrder(kUiZ);
        button->setGuarded(false);
        button->setSound(SoundId::None);
        return button;
    };

    m_giveUpButton = unguarded(kit::button(
        bottom, {.image = "ui_nonpack/pause_btn_quit_normal.png", .overlay = "ui_nonpack/common_menu_s_tap.png"},
        {middle - 208, 34}, [this] { onGiveUp(); }));
    kit::label(m_giveUpButton, kGiveUp, {.at = {28, 7}, .size = 9});

    constexpr std::string_view kDeckImage = "ui_nonpack/common_partysetting_button.png";
    // The pressed face is put together by hand because the tap overlay is drawn at 0.87 of its
    // size, unlike on the buttons given by image names.
    Sprite* pressedDeck = kit::sprite(kDeckImage);
    kit::overlay(pressedDeck, "ui_nonpack/common_menu_s_tap.png")->setScale(0.87f);
    m_deckButton = unguarded(kit::faceButton(bottom, kit::sprite(kDeckImage), pressedDeck, {middle + 70, 38},
                                             [this] { onArenaDeckSetting(); }));
    auto* plate = kit::image(m_deckButton, "ui_nonpack/b_menu_name_bg.png", {30, 7});
    kit::label(plate, kArenaDeck, {.at = plate->getContentCenter(), .size = 9, .color = palette::kGold});

    m_startButton = unguarded(kit::button(
        bottom, {.image = "ui_nonpack/common_b_start_normal.png", .pressed = "ui_nonpack/common_b_start_tap.png"},
        {middle + 170, 36}, [this] { onStart(); }));
    kit::label(m_startButton, kStart, {.at = m_startButton->getContentCenter(), .size = 15, .outline = true});
}

// A slot stays empty when it is hidden, has no record, or yields no character node. Its entry in
// m_myUnits is then left as it was, so loops over the array must check for null.
void SceneArenaMatching::initMyTeam() {
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (!arena().isShowUnit(slot)) continue;
        const ItemDataUnit* record = arena().getMyUnit(slot);
        if (!record) continue;
        if (CharacterBase* node = CharacterManager::sharedCharacterManager()->createUnitNode(record->m_templateId))
            createUnit(slot, *record, node, true);
    }
}

void SceneArenaMatching::initEnemyTeam() {
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (!arena().isShowUnit(slot)) continue;
        ItemDataUnit* record = arena().getEnemyUnit(slot);
        // An opponent's empty slot may have a record with template id 0, so a null check alone is
        // not enough here.
        if (!record || record->m_templateId == 0) continue;
        if (CharacterBase* node = CharacterManager::sharedCharacterManager()->createUnitNode(record->m_templateId))
            createUnit(slot, *record, node, false);
    }
}

// Repeats for a single slot the conditions under which the two init methods show a unit. The three
// have to agree, or a refreshed slot would differ from a newly built one.
const ItemDataUnit* SceneArenaMatching::findRecord(int slot, bool mine) const {
    if (!arena().isShowUnit(slot)) return nullptr;
    if (mine) return arena().getMyUnit(slot);
    const ItemDataUnit* record = arena().getEnemyUnit(slot);
    return record && record->m_templateId != 0 ? record : nullptr;
}

// Adds up to four nodes for a slot, all directly to the scene and not to the unit, so that the
// marks are neither scaled nor covered by it. The price is that they do not go with the unit: each
// gets a name, such as mytier3 or enemylevel5, under which deleteUnit finds it.
void SceneArenaMatching::createUnit(int slot, const ItemDataUnit& record, CharacterBase* node, bool mine) {
    const std::string prefix = prefixOf(mine);
    node->setFaceRight(mine);
    node->setPosition(getUnitPos(slot, mine, m_winSize));
    // Must come before the height is worked out below, which uses the scale.
    node->setScale(getUnitScale(slot, node));
    node->setName(fmt::format("{}unit{}", prefix, slot));
    addChild(node, getUnitDrawOrder(slot));

    // The marks stand above the unit as drawn. A beast in slot 5 stands at y 122 with scale 0.9;
    // if it is 60 high that makes 54, so the level goes to 181 and the stars to 191.
    const float height = node->getHeight() * node->getScale();
    const Vec2 at = node->getPosition();
    if (Node* tiers = getUnitTierLayer(*node, slot, record)) {
        addChild(tiers, kMarkZ);
        tiers->setPosition(at.x, at.y + height + 15);
        tiers->setName(fmt::format("{}tier{}", prefix, slot));
    }
    Node* level = getUnitLevelSprite(*node, record);
    addChild(level, kMarkZ);
    level->setPosition(at.x, at.y + height + 5);
    level->setName(fmt::format("{}level{}", prefix, slot));
    if (Node* enchant = getUnitStrengthLevelSprite(*node, slot, record)) {
        addChild(enchant, kMarkZ);
        enchant->setPosition(at.x - 10, at.y + height + 5);
        enchant->setName(fmt::format("{}strengthlevel{}", prefix, slot));
    }

    ItemDataUnit copy = record;
    // Only an opponent's unit has its stats set up here, and this is done on the copy because the
    // record itself is const.
    if (!mine) copy.InitUnitStat();
    node->setItemDataUnit(UnitRecord(&copy));
    (mine ? m_myUnits : m_enemyUnits)[slot] = node;
}

// Null without a template or with a tier of zero or less, and createUnit then adds no stars. A
// transcended unit shows its transcendence icon in place of the tier stars, not beside them.
Node* SceneArenaMatching::getUnitTierLayer(const CharacterBase& unit, int, const ItemDataUnit& record) {
    const CharacterTemplate* row = unit.getCharacterTemplate();
    if (!row || row->tier <= 0) return nullptr;
    Node* layer = make<Node>();
    if (record.m_transcendenceLevel > 0) {
        kit::image(layer, UtilGame::getTranscendenceStarIconSpriteName(record.m_transcendenceLevel), Vec2{});
    } else {
        kit::tierStars(layer, row->tier, {}, 6);
    }
    return layer;
}

// Unlike the two other marks this is never null, and createUnit adds it without a check. A unit
// without a template gets the plate of tier 1.
Node* SceneArenaMatching::getUnitLevelSprite(const CharacterBase& unit, const ItemDataUnit& record) {
    const CharacterTemplate* row = unit.getCharacterTemplate();
    Node* holder = make<Node>();
    kit::smallLevelPlate(holder, row ? row->tier : 1, record.m_level, {});
    return holder;
}

// No mark for a unit that has not been strengthened. The mark is anchored at its right, so longer
// numbers grow to the left, away from the level beside it.
Node* SceneArenaMatching::getUnitStrengthLevelSprite(const CharacterBase&, int, const ItemDataUnit& record) {
    if (record.m_strengthenLevel <= 0) return nullptr;
    Node* holder = make<Node>();
    kit::enchantMark(holder, record.m_strengthenLevel, {.size = 7, .anchor = anchor::kRight});
    return holder;
}

// Removes a unit and its marks by name, passing over marks that were never made. The list of parts
// must match the names given in createUnit, or a mark would stay on screen. The array entry is
// cleared as well, because update and the touch handling walk through it.
void SceneArenaMatching::deleteUnit(int slot, bool mine) {
    const std::string prefix = prefixOf(mine);
    if (Node* tiers = getChildByName(fmt::format("{}tier{}", prefix, slot))) tiers->stopAllActions();
    for (const char* part : {"unit", "tier", "level", "strengthlevel"}) {
        if (Node* node = getChildByName(fmt::format("{}{}{}", prefix, part, slot))) node->removeFromParent();
    }
    (mine ? m_myUnits : m_enemyUnits)[slot] = nullptr;
}

// The range check comes first because deleteUnit writes to the array by slot. The old unit goes
// before the record is looked up, so a slot without a record ends up empty.
void SceneArenaMatching::refreshUnit(int slot, bool mine) {
    if (slot < 1 || slot > kSlots) return;
    deleteUnit(slot, mine);
    const ItemDataUnit* record = findRecord(slot, mine);
    if (!record) return;
    if (CharacterBase* node = CharacterManager::sharedCharacterManager()->createUnitNode(record->m_templateId))
        createUnit(slot, *record, node, mine);
}

// Draws the same plate for either side. On a plate 150 wide the name starts at 13 and the emblem
// is at 0; mirrored, the name ends at 137 and the emblem is at 150.
void SceneArenaMatching::addGuildPlate(Node* layer, Vec2 at, bool mirrored, const std::string& name, int level,
                                       int emblemBack, int emblemFront) {
    auto* plate = kit::image(layer, "ui_nonpack/header_desc_bg_multi.png", {.at = at, .flipped = mirrored});
    const Vec2 emblemAt{mirrored ? plate->getContentWidth() : 0, 6};
    GuildEmblem::create(plate, emblemBack, emblemFront, level, emblemAt, kEmblemScale);
    kit::label(plate, name,
               {.at = {mirrored ? plate->getContentWidth() - 13 : 13, 6},
                .size = 8,
                .anchor = mirrored ? anchor::kRight : anchor::kLeft});
}

// No plate when the player has no guild data. The layer usually exists by now, since initLeftUI
// ran before.
void SceneArenaMatching::initMyGuildInfo() {
    const GuildData* guild = GuildDataManager::sharedGuildDataManager()->getMyGuildData();
    if (!guild) return;
    addGuildPlate(needSideLayer(m_sideLeftLayer), {82, 252}, false, guild->m_name, guild->m_level, guild->m_iconBack,
                  guild->m_iconFront);
}

void SceneArenaMatching::initEnemyGuildInfo() {
    const ArenaEnemyInfo enemy = arena().getEnemyInfo();
    // An emblem back of 0 is taken as having no guild, and the plate is left out.
    if (enemy.m_guildIconBack == 0) return;
    addGuildPlate(needSideLayer(m_sideRightLayer), {m_winSize.width - 82, 252}, true, enemy.m_guildName,
                  enemy.m_guildLevel, enemy.m_guildIconBack, enemy.m_guildIconFront);
}

// Runs first from initTopUI, before initRightUI has made the rematch button, which is one reason
// why refreshRematch has to cope with a missing price label.
void SceneArenaMatching::refreshResource() {
    SceneBase::refreshResource();
    refreshRematch();
}

void SceneArenaMatching::refreshRematch() {
    if (!m_rematchPrice) return;
    const int gold = ResourceManager::getInstance()->GetResource(ResourceType::Gold);
    m_rematchPrice->setColor(gold < globals().m_rematchCount ? palette::kRed : palette::kDarkBrown);
}

// Reacts only to a saved deck. setCurArenaDeck comes first so that getMyUnit answers from the new
// deck. Units are compared by unique id: a slot that still holds the same unit keeps its node and
// its running animation, while a different unit, or a node without data, is rebuilt.
void SceneArenaMatching::refreshScene(RefreshCode code, RefreshData*) {
    if (code != RefreshCode::ArenaDeckSaved) return;
    arena().setCurArenaDeck();
    for (int slot = 1; slot <= kSlots; ++slot) {
        const ItemDataUnit* record = arena().isShowUnit(slot) ? arena().getMyUnit(slot) : nullptr;
        if (!record) continue;
        const CharacterBase* shown = m_myUnits[slot];
        if (!shown || !shown->getItemDataUnit() || shown->getItemDataUnit()->m_uniqueId != record->m_uniqueId)
            refreshUnit(slot, true);
    }
}

void SceneArenaMatching::update(float dt) {
    SceneBase::update(dt);
    PopupManager::sharedPopupManager()->update(dt);
    if (ResourceManager::getInstance()->IsGenResource(ResourceType::ArenaPoint)) refreshResource();
    refreshResourceTime();
    for (int slot = 1; slot <= kSlots; ++slot) {
        for (CharacterBase* unit : {m_myUnits[slot], m_enemyUnits[slot]}) {
            if (!unit) continue;
            unit->update(dt);
            // A finished animation gives way to the standing pose; this is how a unit returns to
            // rest after a touch has set off its Fever animation.
            if (unit->isEndAni()) unit->playAni(AniType::Stand, 0, true, false);
        }
    }
}

void SceneArenaMatching::onTouchesBegan(const Touches& touches) {
    if (!m_enabled) return;
    SceneBase::onTouchesBegan(touches);
    // The touch is left alone if the base class has just given it to a button of its own.
    if (isBtnAdviceOnceSelected() || touches.empty()) return;
    const Vec2 point = touches.front().location;
    for (int slot = 1; slot <= kSlots; ++slot) {
        for (CharacterBase* unit : {m_myUnits[slot], m_enemyUnits[slot]}) {
            // Units overlap, so one touch may hit several. All of them play the animation, but
            // only the first found gets the tooltip, and as the search starts at slot 1 that is
            // the one drawn further in front on its side.
            if (!unit || !unit->getRect().contains(point)) continue;
            unit->playAni(AniType::Fever, 0, true, false);
            showUnitTooltip(*unit, point);
        }
    }
}

void SceneArenaMatching::onTouchesEnded(const Touches& touches) {
    if (!m_enabled) return;
    hideUnitTooltip();
    SceneBase::onTouchesEnded(touches);
}

// Does nothing while a tooltip is up, so a second finger does not replace it. The tooltip goes to
// the other half of the window, where the finger does not cover it: with a width of 480, a touch
// at x 300 puts it at 116 and one at 100 puts it at 364.
void SceneArenaMatching::showUnitTooltip(const CharacterBase& unit, Vec2 point) {
    if (m_tooltipShown || !unit.getItemDataUnit()) return;
    m_unitTooltip = TeamUIManager::makeUnitInfoTooltipSmall(unit.getItemDataUnit().get(), {});
    if (!m_unitTooltip) return;
    addChild(m_unitTooltip, kTooltipZ);
    const float middle = m_winSize.width / 2;
    m_unitTooltip->setPosition(point.x > middle ? middle - 124 : middle + 124, point.y);
    m_tooltipShown = true;
}

// Called at the end of each accepted touch, with or without a tooltip, so the pointer is often
// null here.
void SceneArenaMatching::hideUnitTooltip() {
    removeAndClear(m_unitTooltip);
    m_tooltipShown = false;
}

// First step of the button handlers. The tooltip goes away even when the tap is refused; the click
// is heard only when it is accepted. A handler must stop on false.
bool SceneArenaMatching::acceptButton() {
    if (m_tooltipShown) hideUnitTooltip();
    if (!m_enabled) return false;
    kit::playClick();
    return true;
}

// A friendly match goes straight to loading without asking the server. Otherwise the rematch mark
// is cleared before the request, so that the next matching scene loads its wave type afresh.
void SceneArenaMatching::onStart() {
    if (!acceptButton()) return;
    if (arena().getFriendlyMatchMode()) return kit::goTo(SceneType::Loading);
    arena().setRematch(false);
    NetworkManager::sharedNetworkManager()->requestArenaStart();
}

void SceneArenaMatching::onRematch() {
    if (!acceptButton()) return;
    if (!ResourceManager::getInstance()->IsEnough(ResourceType::Gold, globals().m_rematchCount, true)) return;
    // Set before the request so that the scene for the next opponent finds it in initScene and
    // keeps the current wave type.
    arena().setRematch(true);
    TeamUIManager::sharedTeamUIManager()->setNetworkUse(true);
    NetworkManager::sharedNetworkManager()->requestArenaRematching();
}

// An arena match is only given up after a question, so nothing changes here yet. A friendly match
// ends at once: both modes are cleared before the scene changes, so that the previous scene does
// not come up with them still set.
void SceneArenaMatching::onGiveUp() {
    if (!acceptButton()) return;
    if (!arena().getFriendlyMatchMode()) return kit::ask(PopupType::AskArenaGiveUp, kAskGiveUp);
    arena().setFriendlyMatchMode(false);
    arena().setArenaMode(false);
    SceneManager::sharedSceneManager()->changePreScene();
}

// Stores what is to be edited before the popup opens. A saved deck comes back through refreshScene
// with ArenaDeckSaved.
void SceneArenaMatching::onArenaDeckSetting() {
    if (!acceptButton()) return;
    CookieManager::sharedCookieManager()->setPartyEditType(PartyEditType::ArenaDeck);
    kit::open(PopupType::PartyEdit);
}

// Called by the timer and by enableScene. While the scene is disabled it only notes that the fight
// is due, since changing scenes then would pull it away from under the open popup.
void SceneArenaMatching::onEncountStart() {
    if (m_enabled) return kit::goTo(SceneType::Loading);
    m_encounterDue = true;
}
