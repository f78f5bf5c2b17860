/*
 * Builds one fixed frame for both kinds of purchase and lets initDescription() choose the picture,
 * name and note by the popup's type. The goods are not passed in: they are looked up when the
 * window opens, the ticket through the global settings and the package through the selection in
 * PackageManager.
 */
#include "shop/PopupPurchaseComplete.h"

#include "data/shop/PackageManager.h"
#include "engine/core/Director.h"
#include "foundation/Text.h"
#include "templates/GlobalTemplate.h"
#include "templates/ShopTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/shop/PackageTemplate.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Marks.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

const PopupRow<PopupPurchaseComplete> kRow{PopupType::MonthlyTicketBought, PopupType::PackageBought};

constexpr TextId kTitle{14001};
constexpr TextId kTicketNote{7671};
constexpr TextId kPackageNote{7672};
constexpr TextId kMailbox{18};
constexpr TextId kOk{610};

}  // namespace

void PopupPurchaseComplete::initWindow() {
    PopupBaseWindow::initWindow();
    m_winSize = winSize();
    m_background = kit::image(this, "ui_nonpack/common_systempopup_bg.png");
    kit::image(m_background, "ui_nonpack/common_rewardpopup_title.png", {170, 237});
    kit::label(m_background, kTitle, {.at = {170, 249}, .size = 22, .color = palette::kGold, .fit = 280});
    kit::image(m_background, "title/title_common_systempopup_paper.png", {170, 132});
    initDescription();
    kit::button(m_background, kit::kConfirmButton.captioned(14), kMailbox, {53, 28}, [this] {
        setDeleted(true);
        kit::open(PopupType::Mailbox);
    });
    kit::button(m_background, kit::kPlainButton.captioned(14), kOk, {287, 28}, [this] { setDeleted(true); });
}

void PopupPurchaseComplete::initDescription() {
    const bool ticket = m_type == PopupType::MonthlyTicketBought;
    // A type other than these two leaves the frame with its buttons but no picture or text about
    // the goods.
    if (!ticket && m_type != PopupType::PackageBought) return;
    kit::image(m_background,
               ticket ? "ui_nonpack/packageshop_img_monthlyticket.png" : "ui_nonpack/packageshop_img_package.png",
               {.at = {170, 155}, .z = 2});
    kit::rewardGlow(m_background, {.at = {170, 155}, .scale = 1.5f, .z = 1});

    // Stays the empty id when the row or package cannot be found; then the picture and its glow
    // stand without name and note.
    TextId name{};
    if (ticket) {
        const TemplateManager& tables = *TemplateManager::sharedTemplateManager();
        if (const ShopTemplate* row = tables.findShopTemplate(tables.globals().m_monthlyTicketValue)) {
            name = row->text1_id;
        }
    } else {
        const PackageManager& packages = *PackageManager::sharedPackageManager();
        // The selection must still be the package just bought, since nothing else here tells which
        // one it was.
        if (const PackageTemplate* package = packages.findPackageTemplate(packages.getSelectedPackageItemID())) {
            name = package->name_text;
        }
    }
    if (name == TextId{}) return;
    kit::label(m_background, formatPattern("[%s]", formatText(name)),
               {.at = {170, 114}, .size = 13, .color = palette::kBrown});
    kit::label(
        m_background, ticket ? kTicketNote : kPackageNote,
        {.at = {170, 82}, .size = 10, .color = palette::kBrown, .align = ticket ? HAlign::Center : HAlign::Left});
}

void PopupPurchaseComplete::disableWindow() {
    PopupBaseWindow::disableWindow();
    // The buttons are not kept in members, so the window pauses its listeners instead of disabling
    // them one by one.
    pauseListeners();
}

void PopupPurchaseComplete::enableWindow() {
    PopupBaseWindow::enableWindow();
    resumeListeners();
}
