/*
 * Builds a sideways list of numens and a counter of summoning scrolls, and saves the numen that
 * the player picks. The constructor fills the list first, because every unlocked numen leaves an
 * entry in m_owned, and markSelected and refreshCounts work by walking those entries. A tap runs
 * through selectNumen, which changes the selection in the item data, tells the owner, saves the
 * deck and moves the frame. A numen without an item only brings up a message.
 */
#include "popups/stages/NumenRow.h"

#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "engine/core/Log.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/battle/NumenTemplate.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/ScrollList.h"

using namespace engine;

namespace {

constexpr TextId kCaption{586};
constexpr TextId kNotOwned{587};

// At 64 a cell, the view of 220 shows a little over three choices at once.
constexpr float kViewWidth = 220;
constexpr float kViewHeight = 100;
constexpr float kCellWidth = 64;
constexpr std::string_view kScroll = "ui_nonpack/item_numen_scroll_01_s.png";
constexpr kit::ButtonLook kChoice{.image = "gameready_gods_list_normal.png", .overlay = "gameready_gods_list_tap.png"};
constexpr kit::ButtonLook kCounter{.image = "ui_nonpack/common_header_rsc_bg_120px.png",
                                   .overlay = "ui_nonpack/common_header_rsc_bg_120px_tap.png"};

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}
ItemDataManager& owned() {
    return *ItemDataManager::sharedItemDataManager();
}

/// 0 when none is selected.
int selectedType() {
    const ItemDataUnitPtr numen = owned().getSelectedNumenItemData();
    const CharacterTemplate* row = numen ? tables().findCharacterTemplate(numen->m_templateId) : nullptr;
    // A selected numen whose row is missing also gives 0. Types start at 1, so 0 matches no
    // choice.
    return row ? UtilGame::convertBossTypeToNumenType(row->class_) : 0;
}

// Goes from the type to the numen's row and from there to the character's, whose name fills the
// message. If either row is missing, nothing is shown.
void explainNotOwned(int type) {
    const NumenTemplate* numen = tables().findNumenTemplateByType(type);
    const CharacterTemplate* row = numen ? tables().findCharacterTemplate(numen->character_id) : nullptr;
    if (row) kit::showMessage(formatText(kNotOwned, formatText(row->text1_id)));
}

}  // namespace

NumenRow::NumenRow(std::function<void()> onChanged) : m_onChanged(std::move(onChanged)) {
    auto* list =
        kit::list(this, {10, 3, kViewWidth, kViewHeight}, {.cell = {kCellWidth, kViewHeight}, .horizontal = true});
    // Cells count from 0 and types from 1, so cell 0 offers type 1.
    list->fill(tables().globals().m_templeClassCount, [this](Node* cell, int index) { addChoice(cell, index + 1); });
    markSelected(selectedType());
    // Skips 0 and any type beyond the list; type 5 scrolls to cell 4.
    if (selectedType() > 0 && selectedType() <= list->getCellCount()) list->scrollToCell(selectedType() - 1);

    kit::label(this, kCaption, {.at = {14, 80}, .size = 10, .anchor = anchor::kLeft});
    addScrollCounter();
    // Has to follow addScrollCounter, which creates the label that is written here.
    refreshCounts();
}

void NumenRow::addChoice(Node* cell, int type) {
    auto* button = kit::button(cell, kChoice, {32, 36}, [this, type] { selectNumen(type); });
    // A locked numen is greyed and leaves before the push below, so it has no frame or price to
    // update. Its button still works and leads to selectNumen.
    if (!owned().isNumenUnlock(type)) {
        kit::overlay(button, "ui_nonpack/b_skill_disabled.png");
        return button->setColor(palette::kGreyedOut);
    }
    const NumenTemplate* row = tables().findNumenTemplateByType(type);
    // Without a row the price is 0.
    const int cost = row ? row->use_item_count : 0;
    Node* frame = kit::overlay(button, "gameready_gods_list_selected.png");
    kit::overlay(button, UtilGame::getNumenIconNameByNumenType(type));
    auto* tag = kit::image(button, "ui_nonpack/b_tag_bg.png", {button->getContentWidth() / 2, 9});
    auto* label = kit::label(tag, UtilString::getNumberString(cost), {.size = 9});
    kit::lineUp({kit::image(tag, kScroll), label}, tag->getContentCenter(), anchor::kCenter, 2);
    // The frame and the label belong to the cell; the entry merely points at them, so the cells
    // must not be rebuilt without clearing m_owned.
    m_owned.push_back({type, cost, frame, label});
}

void NumenRow::addScrollCounter() {
    auto* button = kit::button(this, kCounter, {194, 84}, [](kit::Button* pressed) {
        CookieManager::sharedCookieManager()->setBuyNumenType(pressed->getTag());
        kit::open(PopupType::BuyNumenSummonItem);
    });
    kit::image(button, kScroll, {10, 11});
    m_countLabel = kit::label(button, "", {.at = {43, 11}, .size = 9, .anchor = anchor::kRight});
    kit::image(button, "ui_nonpack/header_rsc_btn.png", {51, 11});
}

void NumenRow::refreshCounts() {
    const int scrolls = UtilGame::getNumenSummonItemCount();
    // Compares the full count, not the capped one printed below, so a price above the cap is still
    // judged rightly.
    for (const PopupStageInfoNumenData& numen : m_owned)
        numen.costLabel->setColor(scrolls < numen.cost ? palette::kRed : palette::kWhite);
    const int cap = tables().globals().m_maxNumenItemCount;
    // With a cap of 99, 99 scrolls print as "99" and 120 as "99+".
    m_countLabel->setText(UtilString::getNumberString(std::min(scrolls, cap)) + (scrolls > cap ? "+" : ""));
}

void NumenRow::selectNumen(int type) {
    log("[PopupStageInfoWindow::selectNumen] numenType : {}", type);
    const ItemDataUnitPtr numen = owned().getItemDataNumenByNumenType(type);
    if (!numen) return explainNotOwned(type);

    const ItemDataUnitPtr selected = owned().getSelectedNumenItemData();
    // Tapping the numen already chosen neither calls the owner nor saves the deck again.
    if (!selected || selected->m_templateId != numen->m_templateId) {
        // Set before the callback, so that an owner who redraws from the item data finds the new
        // numen there.
        owned().setSelectedNumenItemData(true, numen->m_uniqueId);
        m_onChanged();
        NetworkManager::sharedNetworkManager()->requestSaveDeck(NetworkManager::kPartySet, false);
    }
    markSelected(type);
}

void NumenRow::markSelected(int type) {
    // One pass both shows the new frame and hides the old; type 0 hides them all.
    for (const PopupStageInfoNumenData& numen : m_owned) numen.selectedFrame->setVisible(numen.type == type);
}
