// The altar's right-hand panel: the chosen piece's hero and its combining, or the temple floors where it is won.
#include <algorithm>

#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/modes/TempleManager.h"
#include "data/player/ResourceManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "foundation/vocabulary/Palette.h"
#include "net/NetworkManager.h"
#include "rig/RigAniNode.h"
#include "scenes/units/TeamUIManager.h"
#include "scenes/units/altar/SceneAltarOfHeros.h"
#include "templates/CharacterAniTemplate.h"
#include "templates/CharacterTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/growth/CharacterCombineTemplate.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/InventoryRoom.h"
#include "ui/kit/Label.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/Skeleton.h"

using namespace engine;

namespace {

constexpr TextId kCountOfNeeded{720000079};
constexpr TextId kNotEnoughPieces{720000080};
constexpr TextId kWinMoreIn{720000086};
constexpr TextId kCall{720000311};
constexpr TextId kPieces{720000312};
constexpr TextId kWhereToFind{720000315};
constexpr TextId kPlaysLeft{720000316};
constexpr TextId kGo{720000317};
constexpr TextId kFloor{71002};

// Tags by which the refresh code finds the nodes the init code built. A lookup searches the
// children of one parent, so the cost label and call caption are looked up on the combine button,
// and the source picture and text on the sources layer.
enum DetailPart {
    kCombineButton = 301,
    kCostLabel = 302,
    kCallCaption = 303,
    kPartialBar = 304,
    kFullBar = 305,
    kCountLabel = 306,
    kSourceHint = 308,
    kUnitName = 309,
    kTierMark = 310,
    kSourcePicture = 311,
    kSourceText = 312,
};

constexpr Size kPanelSize{132, 230};
constexpr Size kStageView{132, 195};
// Height of one floor row. createStageInfoItem builds its rows 40 high and centred on the y it is
// given, so the two must change together.
constexpr float kStageRow = 40;
constexpr float kBigBarWidth = 76;
// Shared by the hero preview and the combine effect, so the effect plays right where the hero
// stands.
constexpr Vec2 kPreviewAt{65, 98};
constexpr int kUsable = 255;
constexpr int kUnusable = 100;
constexpr int kGuideAdventureSlot = 1;
constexpr int kAltarGuideGrade = 6;
constexpr int kGachaUnit = 1;

constexpr Color3 kInk{103, 63, 52};

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

// Gives null when the tag is absent or belongs to another kind of node. The callers use the result
// at once, so the label must already be built and tagged on that very parent.
Label* labelIn(Node* layer, int tag) {
    return dynamic_cast<Label*>(layer->getChildByTag(tag));
}

}  // namespace

// Both layers must exist before the closing refresh, which sets the visibility of each.
void SceneAltarOfHeros::initLayerInfo() {
    m_panel = kit::group(m_mainLayer, {m_windowSize.width / 2 + 100, 40}, 2);
    m_panel->setContentSize(kPanelSize);
    initLayerHeroPieceInfo();
    initLayerStageInfo();
    refreshLayerInfo();
}

void SceneAltarOfHeros::initLayerHeroPieceInfo() {
    m_detailsLayer = kit::group(m_panel);
    kit::Button* sources = kit::button(m_detailsLayer, {.image = "ui_nonpack/altar_route_detail_normal.png"},
                                       Vec2{65, 16}, [this] { onGainStageInfo(); });
    sources->setSound(SoundId::None);
    kit::label(sources, kWhereToFind, {.at = {10, 12}, .size = 10, .anchor = anchor::kLeft});

    kit::Button* combine = kit::button(m_detailsLayer, kit::kWideConfirmButton, {65, 54}, [this] { onCombine(); });
    combine->setTag(kCombineButton);
    combine->setSound(SoundId::None);
    // Opacity only shows whether there are enough pieces. The button still takes taps, and
    // onCombine answers a tap made too early with a message.
    combine->setOpacity(kUnusable);
    kit::image(combine, ResourceManager::getSmallResourceIconName(ResourceType::Gold), {20, 20});
    kit::label(combine, "", {.at = {30, 20}, .size = 13, .color = kInk, .anchor = anchor::kLeft})->setTag(kCostLabel);
    kit::label(combine, kCall, {.at = {120, 20}, .size = 13, .color = kInk, .anchor = anchor::kRight})
        ->setTag(kCallCaption);

    kit::label(m_detailsLayer, kPieces, {.at = {10, 78}, .size = 8, .anchor = anchor::kLeft});
    kit::image(m_detailsLayer, "ui_nonpack/altar_piece_gauge_big_bg.png", {87, 78});
    // Anchored at its left edge, 87 - 76 / 2 = 49, so that cropping the texture in
    // refreshHeroPieceInfo shortens the bar from the right while its start stays put.
    kit::image(m_detailsLayer, "ui_nonpack/altar_piece_gauge_big_bar.png",
               {.at = {87 - kBigBarWidth / 2, 78}, .anchor = anchor::kLeft, .z = 1})
        ->setTag(kPartialBar);
    kit::image(m_detailsLayer, "ui_nonpack/altar_piece_gauge_big_bar_light.png", {.at = {87, 78}, .z = 1})
        ->setTag(kFullBar);
    kit::label(m_detailsLayer, "", {.at = {87, 78}, .size = 8, .outline = true, .z = 2})->setTag(kCountLabel);

    kit::label(m_detailsLayer, "", {.at = {65, 161}, .size = 8, .color = palette::kGrey, .box = {124, 0}})
        ->setTag(kSourceHint);
    kit::label(m_detailsLayer, "", {.at = {65, 215}, .size = 12, .outline = true, .fit = 100})->setTag(kUnitName);
    // An empty holder: the star node depends on the chosen piece's tier and is put in at each
    // refresh.
    kit::group(m_detailsLayer, {65, 227})->setTag(kTierMark);
    kit::button(
        m_detailsLayer,
        {.image = "ui_nonpack/common_btn_collection_normal.png", .pressed = "ui_nonpack/common_btn_collection_tab.png"},
        Vec2{120, 221}, [this] { onUnitDetail(); })
        ->setSound(SoundId::None);

    // The guide finger is prepared only while the current adventure has the altar's grade. It
    // starts hidden because no piece has been checked yet; refreshHeroPieceInfo shows it once the
    // chosen piece can be combined.
    const AdventureData* adventure = AdventureDataManager::sharedAdventureDataManager()->getCurAdventureData();
    if (adventure && adventure->m_grade == kAltarGuideGrade &&
        showFingerAtAdventurePoint(kGuideAdventureSlot, m_detailsLayer)) {
        setFingerVisible(false);
    }
}

void SceneAltarOfHeros::initLayerStageInfo() {
    m_sourcesLayer = kit::group(m_panel);
    kit::nineSlice(m_sourcesLayer, "ui_nonpack/detail_bg.png", kPanelSize, {.at = {65, 117}});
    kit::label(m_sourcesLayer, kWhereToFind, {.at = {10, 216}, .size = 10, .anchor = anchor::kLeft});
    kit::button(
        m_sourcesLayer,
        {.image = "ui_nonpack/unit_desc_detailclose_normal.png", .pressed = "ui_nonpack/unit_desc_detailclose_tap.png"},
        Vec2{117, 217}, [this] { onGainStageInfo(); })
        ->setSound(SoundId::None);
    Sprite* picture =
        kit::image(m_sourcesLayer, "ui_nonpack/altar_source_summon.png", {.at = {65, 93}, .anchor = anchor::kBottom});
    picture->setTag(kSourcePicture);
    picture->setVisible(false);
    kit::label(m_sourcesLayer, "",
               {.at = {65, 84},
                .size = 10,
                .color = palette::kGrey,
                .anchor = anchor::kTop,
                .box = {124, 0},
                .align = HAlign::Center})
        ->setTag(kSourceText);
    // The local reference keeps the new view alive until the layer has taken it as a child. After
    // that m_stageView is a plain pointer, good for as long as the layer keeps the view.
    auto view = makeRef<ScrollView>(kStageView);
    m_stageView = m_sourcesLayer->addChild(view.get());
    m_stageView->setPosition(0, 10);
    m_stageView->setDirection(ScrollView::Direction::Vertical);
}

// The one place where m_panelMode becomes visible layers: handlers set the mode and then call
// this. Without a selected item the mode falls back to None and both layers are hidden. Only the
// layer being shown is filled, so a hidden one may still hold the previous piece's content.
void SceneAltarOfHeros::refreshLayerInfo() {
    if (!m_panel) return;
    if (!m_selected) m_panelMode = PanelMode::None;
    m_detailsLayer->setVisible(m_panelMode == PanelMode::Details);
    m_sourcesLayer->setVisible(m_panelMode == PanelMode::Sources);
    if (m_panelMode == PanelMode::Details) refreshHeroPieceInfo();
    if (m_panelMode == PanelMode::Sources) refreshStageInfoList();
}

// Fills the details from the selected grid entry. If the entry, its piece or its hero cannot be
// found, it returns before touching any node, and the earlier content stays.
void SceneAltarOfHeros::refreshHeroPieceInfo() {
    const PieceInfo* entry = selectedEntry();
    if (!entry) return;
    const CharacterCombineTemplate& row = *entry->m_row;
    const ItemTemplate* piece = tables().findItemTemplate(row.need_item_id);
    const CharacterTemplate* unit = tables().findCharacterTemplate(row.gain_character);
    if (!piece || !unit) return;

    Node* tierSlot = m_detailsLayer->getChildByTag(kTierMark);
    // The holder survives from piece to piece, so without this the stars of each chosen piece
    // would pile up on one another.
    tierSlot->removeAllChildren();
    if (Node* stars = TeamUIManager::getTierLayer(row.type)) tierSlot->addChild(stars);
    Label* name = labelIn(m_detailsLayer, kUnitName);
    kit::setFittedText(*name, unit->text1_id, 12, 100);
    name->setColor(TeamUIManager::getTierColor(row.type));

    // The old preview leaves the layer before the pointer is replaced, so there is at most one.
    // Creation may give null, which is why updatePanel and touchPreview test m_preview before
    // using it.
    if (m_preview) m_detailsLayer->removeChild(m_preview);
    m_preview =
        CharacterManager::sharedCharacterManager()->createUnitNode(row.gain_character, 1, 0, true, {}, false, false);
    if (m_preview) {
        m_detailsLayer->addChild(m_preview, 1);
        m_preview->setPosition(kPreviewAt);
        m_preview->setTag(row.gain_character);
        if (!entry->m_enough) {
            m_preview->setColor(palette::kDimmed);
            if (CharacterBase* companion = m_preview->getSummonCharacter()) companion->setColor(palette::kDimmed);
        }
    }

    Label* hint = labelIn(m_detailsLayer, kSourceHint);
    hint->setVisible(!entry->m_enough);
    if (!entry->m_enough) hint->setText(formatText(kWinMoreIn, formatText(piece->text1_id)));

    auto* partial = dynamic_cast<Sprite*>(m_detailsLayer->getChildByTag(kPartialBar));
    partial->setVisible(!entry->m_enough);
    // The cast avoids integer division, the floor of 1 avoids dividing by zero, and the cap keeps
    // a surplus from overrunning the bar. With 15 of 60 pieces the ratio is 0.25 and the bar is 76
    // * 0.25 = 19 wide.
    const float ratio =
        std::min(1.0f, static_cast<float>(entry->m_itemCount) / static_cast<float>(std::max(row.need_item_count, 1)));
    // The width comes from the constant and not from the current rectangle, which an earlier
    // refresh may already have cropped; otherwise the bar would shrink further with each call.
    partial->setTextureRect({0, 0, kBigBarWidth * ratio, partial->getTextureRect().size().height});
    m_detailsLayer->getChildByTag(kFullBar)->setVisible(entry->m_enough);
    Label* count = labelIn(m_detailsLayer, kCountLabel);
    count->setText(formatText(kCountOfNeeded, entry->m_itemCount, row.need_item_count));
    count->setColor(entry->m_enough ? palette::kGold : palette::kWhite);

    Node* combine = m_detailsLayer->getChildByTag(kCombineButton);
    combine->setOpacity(entry->m_enough ? kUsable : kUnusable);
    Label* cost = labelIn(combine, kCostLabel);
    cost->setText(UtilString::getNumberString(row.combine_gold));
    // Gold affects only the colour of the cost and caption, while the button's opacity follows the
    // pieces. A bright button with red text therefore means enough pieces but too little gold.
    const bool affordable = ResourceManager::getInstance()->GetResource(ResourceType::Gold) >= row.combine_gold;
    for (Label* label : {cost, labelIn(combine, kCallCaption)}) label->setColor(affordable ? kInk : palette::kRed);

    setFingerVisible(entry->m_enough);
}

// Shows one of two forms: a picture with a text when the row has its own text, or else a scrolling
// list of temple floors. The old floor rows are removed first in either case.
void SceneAltarOfHeros::refreshStageInfoList() {
    const PieceInfo* entry = selectedEntry();
    if (!m_detailsLayer || !entry) return;
    const CharacterCombineTemplate& row = *entry->m_row;
    m_stageView->getContainer()->removeAllChildren();
    auto* picture = dynamic_cast<Sprite*>(m_sourcesLayer->getChildByTag(kSourcePicture));
    Label* text = labelIn(m_sourcesLayer, kSourceText);

    if (row.text1_id != TextId{0}) {
        m_stageView->setVisible(false);
        // The image file depends on the row, so the sprite is replaced rather than reused. The new
        // one needs the same tag, or the next refresh could not find it to hide or replace it.
        if (picture) m_sourcesLayer->removeChild(picture);
        picture = kit::image(m_sourcesLayer, kit::uiFile(row.ingame_img), {.at = {65, 93}, .anchor = anchor::kBottom});
        picture->setTag(kSourcePicture);
        text->setText(formatText(row.text1_id));
        text->setVisible(true);
        return;
    }
    if (picture) picture->setVisible(false);
    text->setVisible(false);
    m_stageView->setVisible(true);

    // Zero marks an unused slot. The loop below reads only the first so many slots, so the used
    // ids must stand before the zeros: {301, 302, 0, 0} counts 2 and reads 301 and 302.
    const auto named = std::ranges::count_if(row.gain_stage_ids, [](int id) { return id != 0; });
    const float height = kStageRow * static_cast<float>(named);
    m_stageView->setContainerSize({kStageView.width, height});
    int place = 0;
    for (int k = 0; k < named; ++k) {
        const int stageId = row.gain_stage_ids[static_cast<std::size_t>(k)];
        if (!tables().findStageTemplate(stageId)) continue;
        // Rows are placed from the top down. Three floors give a height of 120 and centres at 100,
        // 60 and 20. The place advances only for a stage that was found, so an unknown id leaves
        // no gap between rows.
        createStageInfoItem(stageId, height - kStageRow / 2 - kStageRow * static_cast<float>(place++));
    }
    // A parked offset is used once and then cleared, so that the next piece chosen opens at the
    // top of its own list.
    if (m_savedStageOffset != C_AltarInfo::kNoOffset) {
        m_stageView->setContentOffset(m_savedStageOffset);
        m_savedStageOffset = C_AltarInfo::kNoOffset;
    } else {
        // Lines the container's top up with the view's top. Six rows are 240 high, giving 195 -
        // 240 = -45; three rows give 75, which keeps a short list at the top instead of the
        // bottom.
        m_stageView->setContentOffset({0, kStageView.height - height});
    }
}

void SceneAltarOfHeros::createStageInfoItem(int stageId, float y) {
    const StageTemplate* stage = tables().findStageTemplate(stageId);
    if (!stage) return;
    const TempleManager& temple = *TempleManager::sharedInstance();
    const int templeClass = stage->class_;
    const int floor = stage->kind;
    // A floor counts as open only if its temple class is open and the player's floor in that class
    // is at least this one.
    const bool open = temple.isOpenTempleStageByIndex(templeClass) && temple.getMyFloorByClass(templeClass) >= floor;

    // The y passed in is the row's centre, and the group is placed by its lower left corner, hence
    // half of 120 and half of 40 are taken off.
    Node* item = kit::group(m_stageView, {65 - 60, y - 20});
    item->setContentSize({120, 40});
    const Color3 ink = open ? palette::kWhite : palette::kGrey;
    kit::label(item, stage->text_ids[0], {.at = {4, 25}, .size = 9, .color = ink, .anchor = anchor::kLeft, .fit = 68});
    kit::label(item, fmt::format("{}{}", floor, formatText(kFloor)),
               {.at = {4, 13}, .size = 10, .color = ink, .anchor = anchor::kLeft});
    // A locked row ends here with its padlock and gets neither a play count nor a button.
    if (!open) {
        kit::image(item, "ui_nonpack/common_locked.png", {93, 20});
        return;
    }
    // With 3 plays allowed and 1 used, 2 are left and the text is gold; at zero or below it turns
    // red.
    const int left = stage->play_count - temple.getPlayCount(templeClass, floor);
    kit::label(item, formatText(kPlaysLeft, left, stage->play_count),
               {.at = {40, 13}, .size = 9, .color = left <= 0 ? palette::kRed : palette::kGold});
    kit::Button* go = kit::button(item, kit::kSmallButton.captioned(10, palette::kGold), kGo, {93, 20},
                                  [this, stageId] { onMoveToTemple(stageId); });
    go->setTag(stageId);
    go->setSound(SoundId::None);
    go->setScale(0.7f);  // Beside the floor's name and plays in a row of the narrow panel.
}

// Serves both the button that opens the sources and the one that closes them, so it flips between
// the two layers.
void SceneAltarOfHeros::onGainStageInfo() {
    if (!isEnable() || !m_panel) return;
    kit::playClick();
    m_panelMode = m_panelMode == PanelMode::Sources ? PanelMode::Details : PanelMode::Sources;
    refreshLayerInfo();
}

void SceneAltarOfHeros::onUnitDetail() {
    const PieceInfo* entry = selectedEntry();
    if (!isEnable() || !m_panel || !m_detailsLayer->isVisible() || !entry) return;
    kit::playClick();
    // The popup is opened without arguments, so the hero's id has to be stored here beforehand.
    CookieManager::sharedCookieManager()->setItemInfo("", 0, 0, entry->m_row->gain_character, 0);
    kit::open(PopupType::UnitInfo);
}

void SceneAltarOfHeros::onMoveToTemple(int stageId) {
    if (!isEnable() || !m_panel || !m_sourcesLayer->isVisible()) return;
    // Rows scrolled out of sight still exist as nodes. The touch must therefore have begun inside
    // the visible window, x 0 to 132 and y 10 to 205 in the panel, or the press is ignored.
    const Rect view{m_stageView->getPosition(), m_stageView->getViewSize()};
    if (!view.contains(m_panel->convertToNodeSpace(m_touchBegan))) return;
    const StageTemplate* stage = tables().findStageTemplate(stageId);
    if (!stage) return;
    kit::playClick();
    // The grid's state is parked, and the temple told its class and floor, before the scene
    // changes.
    parkState();
    TempleManager* temple = TempleManager::sharedInstance();
    temple->setCurrentStageIDByClass(stage->class_);
    temple->setCurFloor(stage->kind);
    kit::goTo(SceneType::TempleLobbyNew);
}

// Pieces, gold and room for one more unit are checked in that order, and the request goes out only
// when all three pass.
void SceneAltarOfHeros::onCombine() {
    const PieceInfo* entry = selectedEntry();
    if (!isEnable() || !m_panel || !entry) return;
    kit::playClick();
    disableScene();
    const CharacterCombineTemplate& row = *entry->m_row;
    if (!entry->m_enough) return kit::showMessage(kNotEnoughPieces);
    if (!ResourceManager::getInstance()->IsEnough(ResourceType::Gold, row.combine_gold, true)) return;
    removeFingerRig();
    if (!kit::checkRoomForUnits(1)) return;
    // Remembered apart from the entry, because updatePanel needs the hero after it has refreshed
    // the grid, when this entry may no longer exist.
    m_combinedUnit = row.gain_character;
    NetworkManager::sharedNetworkManager()->requestCharacterCombine(fmt::format("{}", row.id));
}

// Starts the animation whose end triggers the result in updatePanel. An effect still running is
// removed first, so there is never more than one.
void SceneAltarOfHeros::createCombineEffect() {
    if (m_combineEffect) m_panel->removeChild(m_combineEffect);
    m_combineEffect = kit::skeleton(m_panel, "hero_altar", {.animation = "make", .at = kPreviewAt, .z = 5});
}

// Runs the preview and the combine effect by hand each frame. A finished preview animation, such
// as the one started by a touch, returns to standing. When the effect ends, the result is shown.
void SceneAltarOfHeros::updatePanel(float dt) {
    if (m_panelMode == PanelMode::Details && m_preview) {
        m_preview->update(dt);
        if (m_preview->isEndAni()) m_preview->playAni(AniType::Stand);
    }
    if (!m_combineEffect) return;
    m_combineEffect->update(dt);
    if (!m_combineEffect->isEndAni()) return;

    m_panel->removeChild(m_combineEffect);
    // Cleared at once so that the steps below run a single time for each effect.
    m_combineEffect = nullptr;
    CookieManager* cookies = CookieManager::sharedCookieManager();
    if (cookies->HasCompleteTankCollection())
        NetworkManager::sharedNetworkManager()->requestCollectionRewardUnitSet(cookies->GetCompleteTankCollection());
    // The grid goes first, since the panel is filled from the entry selected in it and would
    // otherwise show the counts from before the combining.
    refreshHeroPieceList(eRefreshType::Combined);
    refreshLayerInfo();
    refreshBadge();
    if (const CharacterTemplate* unit = tables().findCharacterTemplate(m_combinedUnit)) {
        // The result is stored before the popup that presents it is opened. If the hero's template
        // is not found, both steps are skipped.
        cookies->addGachaResultInfo(kGachaUnit, unit->class_, unit->id, 1, 1, 0);
        kit::open(PopupType::Acquire);
    }
    m_combinedUnit = 0;
}

// Plays the hero's special animation when the touch falls on it. The point is tested against the
// panel first, then converted into the space of the preview's parent, where the preview's own
// rectangle is measured.
void SceneAltarOfHeros::touchPreview(Vec2 point) {
    if (!m_panel || m_panelMode != PanelMode::Details || isVisibleSideLayer() || !m_preview) return;
    const Vec2 inPanel = m_panel->convertToNodeSpace(point);
    if (!Rect{{}, kPanelSize}.contains(inPanel)) return;
    if (m_preview->getRect().contains(m_preview->getParent()->convertToNodeSpace(point)))
        m_preview->playAni(AniType::Fever);
}
