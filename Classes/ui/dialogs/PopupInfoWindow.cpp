/*
 * Shows the picture and attributes of one thing and, in the level-up view, sells its next level.
 * `initWindow` takes the request from `CookieManager`, turns it into an `ItemInfo` and lets
 * `build` draw from that. `m_info.isLevelUp()` decides nearly every difference between the two
 * views: the button, the description, the row layout and some picture positions. The request is
 * cleared once the popup is built, so `m_uniqueId` keeps the id that the purchase needs later.
 */
#include "ui/dialogs/PopupInfoWindow.h"

#include "data/player/ResourceManager.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/CharMapLabel.h"
#include "foundation/CookieManager.h"
#include "foundation/Util.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "templates/TemplateManager.h"
#include "templates/TowerTemplate.h"
#include "ui/PopupTable.h"
#include "ui/dialogs/UnitFigure.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/ScrollList.h"

using namespace engine;

namespace {

const PopupRow<PopupInfoWindow> kRow{PopupType::Info, PopupType::InfoLevelUp};

constexpr TextId kOk{610};
constexpr TextId kLevelUp{8609};

constexpr kit::ButtonLook kActionButton{
    .image = "upgrade_btn_upgrade_normal.png", .pressed = "upgrade_btn_upgrade_tap.png", .captionSize = 18};
constexpr Vec2 kActionPlace{8, -140};
constexpr float kPictureX = -99;
constexpr int kMostStars = 6;

constexpr Color3 kRowNameColor{229, 207, 159};
constexpr Color3 kNextValueColor{255, 255, 98};

}  // namespace

void PopupInfoWindow::initWindow() {
    PopupBaseWindow::initWindow();
    CookieManager* cookies = CookieManager::sharedCookieManager();
    const C_ItemInfo subject = cookies->getItemInfo();
    auto info = makeItemInfo(m_type, ItemInfo::Kind{subject.kind}, subject.templateId, subject.level);
    if (!info) return;

    // Kept apart from `m_info` because `onLevelUp` sends it after the cookie's copy has been
    // reset.
    m_uniqueId = subject.uniqueId;
    m_info = std::move(*info);
    if (build()) {
        cookies->resetItemInfo();
    } else {
        log("[PopupInfoWindow::initWindow] - create is failed");
    }
}

bool PopupInfoWindow::build() {
    // Loaded first: `addPicture` asks the same cache whether an item's frame exists.
    SpriteFrameCache::get().addSheet("ui/ui_info.plist");
    kit::image(this, "ui_nonpack/team_popup_bg.png", {.scale = 0.95f});
    kit::image(this, "ui_nonpack/cc_info_image_bg.png", {kPictureX, -16});
    kit::image(this, "cc_info_status_bg.png", {110, 2});
    kit::button(this, kit::kCloseButton, {170, 100}, [this] { onClose(); });
    addTitle();

    // The level-up view has a priced button and no description. The plain view has an OK button
    // that just closes, with the description under the picture.
    if (m_info.isLevelUp()) {
        addLevelUpButton();
    } else {
        kit::button(this, kActionButton, kOk, kActionPlace, [this] { onClose(); });
        kit::label(
            this, m_info.description,
            {.at = {kPictureX, -60}, .size = 10, .color = palette::kBrown, .anchor = anchor::kTop, .box = {170, 80}});
    }

    kit::list(this, {23, -84, 178, 169}, {.cell = {178, 17}})
        ->fill(m_info.attributes, [this](Node* cell, const ItemAttribute& row) { addRow(cell, row); });
    // The picture comes last and alone decides the result, so on false the rest of the popup has
    // already been drawn.
    return addPicture();
}

void PopupInfoWindow::addTitle() {
    // The class icon belongs to towers in the plain view. Everything else skips the template
    // lookup and leaves `classIcon` null.
    const bool showsClass = m_info.kind == ItemInfo::Kind::Tower && !m_info.isLevelUp();
    const auto* tower =
        showsClass ? TemplateManager::sharedTemplateManager()->findTowerTemplate(m_info.templateId) : nullptr;
    Node* classIcon = nullptr;
    // A class of 0 or less has no icon. Grid type 1 with class 2 gives "cc_cat_icon_01_02.png".
    if (tower && tower->tower_class > 0) {
        classIcon = kit::image(this, fmt::format("cc_cat_icon_0{}_0{}.png", tower->grid_type, tower->tower_class));
    }
    Node* title = kit::label(this, m_info.name, {.size = 22, .color = palette::kGold});
    kit::lineUp({classIcon, title}, {-205, 124});
}

// Just the tower case can answer false. The other kinds report true, even an item whose frame is
// not in the cache.
bool PopupInfoWindow::addPicture() {
    const Vec2 usual{kPictureX, 17};
    switch (m_info.kind) {
        case ItemInfo::Kind::Unit: addChild(make<UnitFigure>(m_info.templateId))->setPosition(kPictureX, -18); break;
        case ItemInfo::Kind::Tank:
            kit::image(this, m_info.icons[0], m_info.isLevelUp() ? Vec2{kPictureX, -43} : usual);
            break;
        case ItemInfo::Kind::Tower: {
            // A tower may consist of several images laid over each other at one place. Empty names
            // are skipped, and one image that loads is enough for success.
            bool drawn = false;
            for (const std::string& icon : m_info.icons) {
                if (icon.empty()) continue;
                // The right side of `|=` is evaluated each time, so later layers are drawn even
                // after an earlier one has succeeded.
                drawn |=
                    kit::image(this, kit::uiFile(icon), m_info.isLevelUp() ? Vec2{kPictureX, -13} : usual) != nullptr;
            }
            return drawn;
        }
        case ItemInfo::Kind::Item:
            if (SpriteFrameCache::get().hasFrame(m_info.icons[0])) kit::image(this, m_info.icons[0], usual);
            break;
    }
    return true;
}

void PopupInfoWindow::addLevelUpButton() {
    kit::Button* button = kit::button(this, kActionButton, kActionPlace, [this] { onLevelUp(); });
    const std::string icon = ResourceManager::getSmallResourceIconName(m_info.costType);
    if (!icon.empty()) kit::image(button, icon, {28, 27});

    // The cost and the caption share one colour, chosen by the kind of resource the level is paid
    // with.
    const Color3 color = Util::getBuyTypeColor(m_info.costType);
    const std::string digits = UtilString::getNumberString(m_info.cost, /*forCharMap=*/true);
    if (Node* cost =
            button->addChild(CharMapLabel::create(digits, "ui_nonpack/common_number_32pt.png", {10, 16}, '.'))) {
        cost->setAnchorPoint(anchor::kLeft);
        cost->setPosition(40, 27);
        cost->setColor(color);
    }
    kit::label(button, kLevelUp, {.at = {180, 27}, .size = 18, .color = color, .anchor = anchor::kRight});
    // The close button stays usable, or the popup could not be closed by touch.
    button->setEnabled(m_info.level < m_info.maxLevel);
}

void PopupInfoWindow::addRow(Node* cell, const ItemAttribute& row) const {
    const Vec2 right{171, 6};
    kit::image(cell, "cc_info_status_line.png", {.anchor = {0, 0}});
    kit::label(cell, row.name, {.at = {4, 6}, .color = kRowNameColor, .anchor = anchor::kLeft});

    if (m_info.isLevelUp()) {
        kit::label(cell, std::to_string(row.value), {.at = {79, 6}, .anchor = anchor::kLeft});
        kit::image(cell, "ui_nonpack/common_upgrade_arrow.png", {128, 6});
        kit::label(cell, std::to_string(row.nextValue),
                   {.at = right, .color = kNextValueColor, .anchor = anchor::kRight});
    } else if (row.kind == ItemAttribute::Kind::Tier) {
        // Stars run from the right edge to the left, 10 apart: a tier of 3 puts them at x = 171,
        // 161 and 151. At six stars the last one is at 121, and higher tiers add no more.
        Vec2 at = right;
        for (int star = 0; star < std::min(row.value, kMostStars); ++star, at.x -= 10) {
            kit::image(cell, "ui_nonpack/b_toggle_sort_icon_tier.png", {.at = at, .anchor = anchor::kRight})
                ->setColor(palette::kGold);
        }
    } else if (row.kind != ItemAttribute::Kind::Caption) {
        // A caption row ends up with its name alone, since it has no value to print.
        kit::label(cell, std::to_string(row.value), {.at = right, .anchor = anchor::kRight});
    }
}

void PopupInfoWindow::onLevelUp() {
    // The popup closes as soon as the request is sent and does not wait for the answer, so the
    // outcome has to be shown elsewhere.
    NetworkManager::sharedNetworkManager()->requestItemDataLevelUp(m_uniqueId);
    CookieManager::sharedCookieManager()->resetItemInfo();
    setDeleted(true);
}
