#include "ui/dialogs/PopupCommonConfirmWindow.h"

#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/player/ResourceManager.h"
#include "foundation/Text.h"
#include "foundation/UtilMath.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/growth/PromotionTemplate.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/RefreshData.h"
#include "ui/SceneManager.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/dialogs/InventoryExtension.h"
#include "ui/kit/Marks.h"

using namespace engine;

namespace {

const PopupRow<PopupCommonConfirmWindow> kRow{PopupType::ConfirmExtendItemInventory,
                                              PopupType::ConfirmExtendUnitInventory, PopupType::ConfirmUnitEnchant,
                                              PopupType::ConfirmPromotion, PopupType::ConfirmTranscendence};

constexpr TextId kExtendItemsTitle{6864};
constexpr TextId kExtendUnitsTitle{6865};
constexpr TextId kPresentSize{6866};
constexpr TextId kNextSize{6867};
constexpr TextId kExtendItemsQuestion{6868};
constexpr TextId kExtendUnitsQuestion{6869};
constexpr TextId kExtend{6870};
constexpr TextId kLargestSize{6879};
constexpr TextId kExtendAll{6880};

constexpr std::string_view kEqualSign = "ui_nonpack/common_sys_equal.png";
constexpr kit::ButtonLook kDiamondButton{.image = "ui_nonpack/b_big_256px_dia_normal.png",
                                         .overlay = kit::kWideButtonTap};

constexpr Vec2 kLeft{98, 151};
constexpr Vec2 kSign{dialog::kMiddle, 151};
constexpr Vec2 kRight{242, 151};
/// The unit that the step is for is drawn larger.
constexpr float kStarScale = 1.12f;

struct MaterialLayout {
    float scale = 1;
    std::array<Vec2, 5> places{};
};

/// By the number of materials, from one. Any other number has every icon at full size in the frame's corner.
constexpr std::array kMaterialLayouts{
    MaterialLayout{1, {{{249, 151}}}},
    MaterialLayout{0.9f, {{{226, 151}, {272, 151}}}},
    MaterialLayout{0.8f, {{{209, 151}, {249, 151}, {289, 151}}}},
    MaterialLayout{0.7f, {{{229, 167}, {267, 167}, {229, 127}, {267, 127}}}},
    MaterialLayout{0.7f, {{{229, 167}, {267, 167}, {210, 127}, {248, 127}, {286, 127}}}},
};

TeamUIManager& team() {
    return *TeamUIManager::sharedTeamUIManager();
}

/// A unit in its frame, or the bare portrait of a unit card. Null when its rows are missing.
Sprite* makeMaterialIcon(const std::string& uniqueId) {
    const ItemDataPtr material = ItemDataManager::sharedItemDataManager()->getItemData(uniqueId);
    if (!material) return nullptr;
    if (const auto* unit = dynamic_cast<const ItemDataUnit*>(material.get())) {
        return TeamUIManager::getUnitLevelIconSprite(unit);
    }

    const TemplateManager* templates = TemplateManager::sharedTemplateManager();
    const ItemTemplate* card = templates->findItemTemplate(material->m_templateId);
    const CharacterTemplate* character = card ? templates->findCharacterTemplate(card->character_id) : nullptr;
    if (!character) return nullptr;
    Sprite* portrait = kit::sprite(UtilString::getUnitIconFilename(character->resource_name));
    kit::tierStars(portrait, character->tier, {.at = {portrait->getContentWidth() / 2, 50}, .z = 2});
    return portrait;
}

}  // namespace

struct PopupCommonConfirmWindow::Growth {
    TextId title;
    TextId leftCaption;
    TextId rightCaption;
    TextId remark;
    TextId question;  // Takes the unit's name.
    TextId button;
    std::string_view sign = kEqualSign;
    Vec2 rightCaptionAt{kRight.x, 192};
    float unitScale = 1;
    ItemDataUnitPtr unit = team().getMainUnit();
};

void PopupCommonConfirmWindow::initWindow() {
    PopupBaseWindow::initWindow();
    m_frame = dialog::frame(this, dialog::Banner::Plain);
    kit::button(m_frame, kit::kCloseButton, {320, 251}, [this] { _onClose(); })->setZOrder(1);

    switch (m_type) {
        case PopupType::ConfirmUnitEnchant: showEnchant(); break;
        case PopupType::ConfirmPromotion: showPromotion(); break;
        case PopupType::ConfirmTranscendence: showTranscendence(); break;
        default: showExtension(); break;
    }
    refreshResource();
}

void PopupCommonConfirmWindow::showExtension() {
    const bool forItems = m_type == PopupType::ConfirmExtendItemInventory;
    const InventoryExtension extension = getExtension();
    dialog::title(m_frame, forItems ? kExtendItemsTitle : kExtendUnitsTitle);

    dialog::note(m_frame, kPresentSize, {kLeft.x, 189}, 10);
    kit::label(m_frame, std::to_string(extension.size), {.at = kLeft, .size = 32, .color = palette::kDarkBrown});
    kit::image(m_frame, kEqualSign, kSign);
    dialog::note(m_frame, kNextSize, {kRight.x, 189}, 10);
    kit::label(m_frame, std::to_string(extension.size + extension.roomPerStep),
               {.at = kRight, .size = 36, .color = dialog::kAmber});
    kit::label(m_frame, formatText(kLargestSize, extension.largestSize),
               {.at = {kRight.x, 122}, .size = 9, .color = palette::kDarkBrown});
    dialog::sentence(m_frame, forItems ? kExtendItemsQuestion : kExtendUnitsQuestion);

    // With one step left, both buttons would do the same.
    const bool lastStep = extension.largestSize - extension.size == extension.roomPerStep;
    if (!lastStep) {
        addPriceButton(kExtendAll, ResourceType::Diamond, extension.priceOfAllSteps(), 78, [this] { extend(true); });
    }
    addPriceButton(kExtend, ResourceType::Diamond, extension.priceOfNextStep(), lastStep ? dialog::kMiddle : 261,
                   [this] { extend(false); });
}

void PopupCommonConfirmWindow::showEnchant() {
    const UnitEnchantSet* chosen = team().GetUnitEnchantSet();
    showGrowth(
        {.title = TextId{617},
         .leftCaption = TextId{7957},
         .rightCaption = TextId{7959},
         .remark = TextId{7999},
         .question = TextId{7996},
         .button = TextId{6915},
         .sign = "ui_nonpack/common_sys_plus.png",
         .rightCaptionAt = {249, 193},
         .unitScale = kStarScale,
         .unit = chosen ? ItemDataManager::sharedItemDataManager()->find<ItemDataUnit>(chosen->unitId) : nullptr});
    if (!chosen || chosen->materialIds.empty()) return;

    const std::size_t count = chosen->materialIds.size();
    const MaterialLayout layout = count <= kMaterialLayouts.size() ? kMaterialLayouts[count - 1] : MaterialLayout{};
    for (std::size_t i = 0; i < count; ++i) {
        addIcon(makeMaterialIcon(chosen->materialIds[i]), i < layout.places.size() ? layout.places[i] : Vec2{},
                layout.scale);
    }
}

void PopupCommonConfirmWindow::showPromotion() {
    showGrowth({.title = TextId{6961},
                .leftCaption = TextId{6601},
                .rightCaption = TextId{6602},
                .remark = TextId{6970},
                .question = TextId{6968},
                .button = TextId{6903}});
    if (const CharacterTemplate* character = dialog::characterOf(team().getMainUnit().get())) {
        ItemDataUnit promoted;
        promoted.m_templateId = character->next_id;
        addIcon(TeamUIManager::getUnitLevelIconSprite(&promoted), kRight, kStarScale);
    }
}

void PopupCommonConfirmWindow::showTranscendence() {
    showGrowth({.title = TextId{720003010},
                .leftCaption = TextId{720003007},
                .rightCaption = TextId{720003019},
                .remark = TextId{720003020},
                .question = TextId{720003021},
                .button = TextId{720003000}});
    if (const ItemDataUnitPtr unit = team().getMainUnit()) {
        ItemDataUnit transcended = *unit;
        ++transcended.m_transcendenceLevel;
        addIcon(TeamUIManager::getUnitLevelIconSprite(&transcended), kRight, kStarScale);
    }
}

void PopupCommonConfirmWindow::showGrowth(const Growth& growth) {
    dialog::title(m_frame, growth.title);
    dialog::note(m_frame, growth.leftCaption, {kLeft.x, growth.rightCaptionAt.y}, 9);
    dialog::note(m_frame, growth.rightCaption, growth.rightCaptionAt, 9);
    kit::image(m_frame, growth.sign, kSign);
    addIcon(TeamUIManager::getUnitLevelIconSprite(growth.unit.get()), kLeft, growth.unitScale);

    dialog::remark(m_frame, growth.remark);
    if (const CharacterTemplate* character = dialog::characterOf(growth.unit.get())) {
        dialog::sentence(m_frame, formatText(growth.question, formatText(character->text1_id)));
    }
    addPriceButton(growth.button, ResourceType::Gold, __GetCost(), dialog::kMiddle, [this] { _onOk(); });
}

void PopupCommonConfirmWindow::addIcon(Node* icon, Vec2 at, float scale) {
    if (!icon) return;
    m_frame->addChild(icon)->setPosition(at);
    icon->setScale(scale);
}

void PopupCommonConfirmWindow::addPriceButton(TextId caption, ResourceType resource, int price, float x,
                                              kit::Button::TapHandler onTap) {
    const kit::ButtonLook& look = resource == ResourceType::Diamond ? kDiamondButton : kit::kWideConfirmButton;
    Node* button = kit::button(m_frame, look, {x, 28}, std::move(onTap));
    button->setZOrder(1);
    kit::image(button, ResourceManager::getSmallResourceIconName(resource), {20, 20});
    Label* amount =
        kit::label(button, UtilString::getNumberString(price), {.at = {30, 20}, .size = 14, .anchor = anchor::kLeft});
    const float roomLeft = 86 - amount->getContentWidth();
    Label* words =
        kit::label(button, caption, {.at = {120, 20}, .size = 14, .anchor = anchor::kRight, .fit = roomLeft});
    for (Label* label : {amount, words}) m_priceLabels.push_back({resource, price, label, palette::kDarkBrown});
}

InventoryExtension PopupCommonConfirmWindow::getExtension() const {
    return m_type == PopupType::ConfirmExtendItemInventory ? InventoryExtension::ofItems()
                                                           : InventoryExtension::ofUnits();
}

int PopupCommonConfirmWindow::__GetCost() const {
    const ItemDataUnitPtr unit = team().getMainUnit();
    const CharacterTemplate* character = dialog::characterOf(unit.get());
    if (!character) return 0;

    if (m_type == PopupType::ConfirmUnitEnchant) {
        const UnitEnchantSet* chosen = team().GetUnitEnchantSet();
        const auto materials = static_cast<double>(chosen ? chosen->materialIds.size() : 0);
        return static_cast<int>(UtilMath::round(character->getEnchantGold(unit->m_strengthenLevel + 1) * materials, 0));
    }
    if (m_type == PopupType::ConfirmPromotion) {
        const auto* promotion = TemplateManager::sharedTemplateManager()->findPromotionTemplateByTier(character->tier);
        return promotion ? promotion->promotion_require_resource_count : 0;
    }
    // Rounded, as the transcendence button shows the price and the server charges it.
    return static_cast<int>(std::lround(character->getTranscendenceGold(unit->m_transcendenceLevel)));
}

void PopupCommonConfirmWindow::refreshResource() {
    for (const RefreshLabelSet& label : m_priceLabels) label.refresh();
}

void PopupCommonConfirmWindow::extend(bool allSteps) {
    if (team().isNetworkUse()) return;
    const InventoryExtension extension = getExtension();
    const int price = allSteps ? extension.priceOfAllSteps() : extension.priceOfNextStep();
    if (!ResourceManager::getInstance()->IsEnough(ResourceType::Diamond, price, true)) return;

    team().setNetworkUse(true);
    if (m_type == PopupType::ConfirmExtendItemInventory) {
        NetworkManager::sharedNetworkManager()->requestInvenExtension(allSteps);
    } else {
        NetworkManager::sharedNetworkManager()->requestUnitInvenExtension(allSteps);
    }
    setDeleted(true);
}

void PopupCommonConfirmWindow::_onOk() {
    if (!ResourceManager::getInstance()->IsEnough(ResourceType::Gold, __GetCost(), true)) return;
    if (m_type == PopupType::ConfirmTranscendence) {
        PopupManager::sharedPopupManager()->refreshPopup(RefreshCode::CostConfirmed);
        setDeleted(true);
        SceneManager::sharedSceneManager()->RefreshScene(RefreshCode::CostConfirmed);
    } else {
        broadcastRefresh(RefreshCode::CostConfirmed);
        setDeleted(true);
    }
}

void PopupCommonConfirmWindow::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back || !acceptsTaps()) return;
    kit::playClick();
    _onClose();
}

void PopupCommonConfirmWindow::_onClose() {
    broadcastRefresh(RefreshCode::ConfirmRefused);
    setDeleted(true);
}
