/*
 * Builds a popup of two panels, the material slots on one side and the explanation of recipes and
 * sources on the other, both under the node m_content. Each slot carries its item id as its tag
 * and is kept in m_materials, which lets a touch on the popup find the highlighted slot and show
 * the tooltip for that id. The owned counts are read once, while the slots are built. The forge
 * button appears only when the forge is open and is not already the current scene.
 */
#include "popups/units/forge/PopupMaterialInfoWindow.h"

#include <algorithm>

#include "data/items/ItemDataManager.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/ManufactureManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Director.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "foundation/CookieManager.h"
#include "foundation/vocabulary/Palette.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/growth/MaterialInfoTemplate.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

const PopupRow<PopupMaterialInfoWindow> kRow{PopupType::MaterialInfo};

constexpr TextId kTitle{720000113};
constexpr TextId kOre{720000114};
constexpr TextId kHidesAndRunes{720000115};
constexpr TextId kTickets{720000116};
constexpr TextId kHowItWorks{720000117};
constexpr TextId kWhereToFind{720000118};
// First of three consecutive text ids, 720000119 to 720000121, one for each line of hints.
constexpr TextId kFirstHint{720000119};
// First of sixteen consecutive text ids, 720000500 to 720000515, that fill the 4 by 4 formula
// table row by row.
constexpr TextId kFirstFormulaCell{720000500};
constexpr TextId kToTheForge{720000124};

constexpr Color3 kPaperCaption{229, 207, 159};
constexpr Color3 kResultColumn{207, 121, 0};

// The numbers are passed as they stand to getMaterialInfoTemplates, so they have to agree with the
// groups in the template data.
enum class Group { Column = 1, Row = 2, Grid = 3 };

// Orders by class_ first and by kind within one class_: class_ 1 with kind 5 comes before class_ 2
// with kind 1. Two equal entries compare false both ways, as the sort requires.
bool compareItem(const MaterialInfoTemplate* a, const MaterialInfoTemplate* b) {
    return a->class_ < b->class_ || (a->class_ == b->class_ && a->kind < b->kind);
}

// Turns an index within a group into a position on the material panel. Column runs downwards, so
// index 2 lies at (27, 129). Row runs to the right, so index 3 lies at (165, 29). Grid wraps after
// six: index 8 is column 2 of row 1, at (165, 169). The grid starts one step of 46 to the right of
// the column, which keeps its slots in line with those of the row.
Vec2 placeOf(Group group, int index) {
    const auto i = static_cast<float>(index);
    switch (group) {
        case Group::Column: return {27, 209 - 40 * i};
        case Group::Row: return {27 + 46 * i, 29};
        // The division by 6 is done on integers before the cast, so the slots of one row share the
        // same height.
        case Group::Grid: return {73 + 46 * static_cast<float>(index % 6), 209 - 40 * static_cast<float>(index / 6)};
    }
    // Reached only by a value that is none of the enumerators; it gives every path a result.
    return {};
}

}  // namespace

void PopupMaterialInfoWindow::initWindow() {
    PopupBaseWindow::initWindow();
    m_enabled = true;
    // The size has to be known before initLayer, because everything there is placed from the
    // middle of the screen width.
    m_winSize = Director::get().getWinSize();
    initLayer();
}

void PopupMaterialInfoWindow::initLayer() {
    m_content = kit::screenGroup(this);
    const float w = m_winSize.width;
    kit::label(m_content, kTitle,
               {.at = {w / 2 - 230, 290}, .size = 22, .color = palette::kGold, .anchor = anchor::kLeft});
    kit::button(m_content, kit::kCloseButton, {w / 2 + 215, 290}, [this] { onClose(); });
    initLayerMaterial();
    initLayerDesc();
}

void PopupMaterialInfoWindow::initLayerMaterial() {
    m_materialPanel = kit::image(m_content, "ui_nonpack/equipinven_inventory_bg.png", {m_winSize.width / 2 - 68, 144});
    const auto heading = [this](TextId text, Vec2 at) {
        kit::label(m_materialPanel, text, {.at = at, .size = 9, .color = palette::kGold, .anchor = anchor::kLeft});
    };
    heading(kOre, {9, 236});
    heading(kHidesAndRunes, {55, 236});
    heading(kTickets, {9, 56});
    createMaterialItems();
}

void PopupMaterialInfoWindow::createMaterialItems() {
    for (const Group group : {Group::Column, Group::Row, Group::Grid}) {
        TemplateList<MaterialInfoTemplate> materials =
            TemplateManager::sharedTemplateManager()->getMaterialInfoTemplates(static_cast<int>(group));
        // The sort is stable, so materials with the same class_ and kind keep the order in which
        // the templates listed them.
        std::ranges::stable_sort(materials, compareItem);
        // Restarts for each group, because placeOf counts from the first slot of its own group.
        int index = 0;
        for (const MaterialInfoTemplate* material : materials) {
            kit::Button* item = createMaterialMenu(
                material->item_id, ItemDataManager::sharedItemDataManager()->getItemCount(material->item_id));
            item->setPosition(placeOf(group, index++));
        }
    }
}

// Makes one slot at a provisional position; createMaterialItems moves it to its place. The tap
// handler is empty, since a slot only has to report that it is held, and the tag carries the item
// id to onTouchesBegan.
kit::Button* PopupMaterialInfoWindow::createMaterialMenu(int itemId, int count) {
    kit::Button* item =
        kit::button(m_materialPanel,
                    {.image = "ui_nonpack/item_slot_bg.png", .overlay = "ui_nonpack/item_slot_tap.png"}, Vec2{}, {});
    item->setTag(itemId);
    item->setScale(0.85f);
    item->setSound(SoundId::None);
    // The popup's own touch handler shows the tooltip of the material under the finger.
    item->setPassesTouchesOn(true);
    // Without an icon the slot stays bare but still joins m_materials, so its tooltip works all
    // the same.
    if (Node* icon = TeamUIManager::getRewardItemSprite(itemId, count, EItemBackgroundType::None, true)) {
        item->addChild(icon, 1);
        icon->setPosition(item->getContentSize().center());
        // A material of which the player owns none shows its number in red; an icon that has no
        // child named count is left as it is.
        if (Node* counter = icon->getChildByName("count"); counter && count == 0) counter->setColor(palette::kRed);
    }
    m_materials.push_back(item);
    return item;
}

void PopupMaterialInfoWindow::initLayerDesc() {
    Sprite* panel = kit::image(m_content, "ui_nonpack/equipinven_desc_bg.png", {m_winSize.width / 2 + 165, 144});
    const auto caption = [panel](TextId text, Vec2 at) {
        kit::image(panel, "ui_nonpack/unit_nametag_paper.png", {.at = at, .scale = 0.8f});
        kit::label(panel, text, {.at = at, .size = 10, .color = kPaperCaption, .fit = 70, .z = 2});
    };
    caption(kHowItWorks, {69, 225});
    kit::image(panel, "ui_nonpack/equipinven_desc_formula.png", {69, 202});
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // The text id follows from the cell: row 2, column 3 gives 720000500 + 8 + 3 =
            // 720000511. A new row or column would shift this numbering and needs matching texts.
            kit::label(panel, TextId{static_cast<int>(kFirstFormulaCell) + 4 * row + column},
                       {.at = {23 + 30 * static_cast<float>(column), 188 - 10 * static_cast<float>(row)},
                        .size = 7,
                        .color = column == 3 ? kResultColumn : palette::kBrown});
        }
    }
    caption(kWhereToFind, {69, 97});
    for (int line = 0; line < 3; ++line) {
        const auto k = static_cast<float>(line);
        kit::image(panel, "ui_nonpack/common_bullet_paper.png", {15, 75 - 22 * k});
        kit::label(
            panel, TextId{static_cast<int>(kFirstHint) + line},
            {.at = {20, 70 - 22 * k}, .size = 8, .color = palette::kBrown, .anchor = anchor::kLeft, .box = {112, 0}});
    }

    // The comparison is strict: with an opening stage of 10, a player whose highest stage is 10
    // still has no button, and 11 brings it.
    const bool forgeOpen = GameDataManager::sharedGameDataManager()->getMaxStage() >
                           TemplateManager::sharedTemplateManager()->globals().m_manufactureOpenStage;
    // Leaves before the button is made, so anything added below this line is also missing while
    // the forge is closed or already on screen.
    if (!forgeOpen || SceneManager::sharedSceneManager()->getCurrentSceneType() == SceneType::Forge) return;
    kit::Button* forge =
        kit::button(panel, kit::kMediumButton.captioned(9), kToTheForge, {69, 136}, [this] { onForge(); });
    const bool makeable = ManufactureManager::sharedManufactureManager()->getCountPossibleManufactureByAllTier() > 0;
    if (NineSlice* badge = TeamUIManager::makeBadgeSprite(BadgeKind::Notification, makeable ? 1 : 0)) {
        forge->addChild(badge, 3);
        badge->setPosition(76, 30);
        badge->setVisible(makeable);
    }
}

// Relies on the slots having taken their highlight by the time this runs. The test for an empty
// list protects the call to front() below, and the tooltip appears at the first touch.
void PopupMaterialInfoWindow::onTouchesBegan(const Touches& touches) {
    PopupBaseWindow::onTouchesBegan(touches);
    if (!m_enabled || touches.empty()) return;
    const auto held = std::ranges::find_if(m_materials, &kit::Button::isHighlighted);
    if (held != m_materials.end())
        SceneManager::sharedSceneManager()->ShowToolTip((*held)->getTag(), touches.front().location);
}

// Does not ask m_enabled, so a tooltip that was opened before the popup was disabled still goes
// away when the finger lifts.
void PopupMaterialInfoWindow::onTouchesEnded(const Touches& touches) {
    PopupBaseWindow::onTouchesEnded(touches);
    SceneManager::sharedSceneManager()->hideToolTip();
}

void PopupMaterialInfoWindow::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back || !m_enabled) return;
    kit::playClick();
    onClose();
}

// Two separate gates are closed here: the flag stops the popup's own touch and key handlers, and
// the pause stops the listeners of the content. enableWindow has to open both again. The null test
// covers a call that comes before initLayer.
void PopupMaterialInfoWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
    m_enabled = false;
    if (m_content) m_content->pauseListeners();
}

void PopupMaterialInfoWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
    m_enabled = true;
    if (m_content) m_content->resumeListeners();
}

void PopupMaterialInfoWindow::onClose() {
    setDeleted(true);
}

void PopupMaterialInfoWindow::onForge() {
    SceneManager* scenes = SceneManager::sharedSceneManager();
    // The reservation is made only from the world map and has to be stored before the scene change
    // below.
    if (scenes->getCurrentSceneType() == SceneType::WorldMap) {
        // The world map comes back to the stage that was open.
        CookieManager::sharedCookieManager()->setReservedStage(StageManager::getInstance()->getStage());
    }
    kit::goTo(SceneType::Forge);
}
