#include "ui/dialogs/PopupCommonAcquireWindow.h"

#include "battle/machine/HumanTank.h"
#include "battle/machine/TankInitData.h"
#include "data/items/ItemDataUnit.h"
#include "data/player/ResourceManager.h"
#include "data/social/ChatManager.h"
#include "foundation/CookieManager.h"
#include "foundation/SoundManager.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TankTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TemplateType.h"
#include "ui/PopupTable.h"
#include "ui/RefreshData.h"
#include "ui/SceneManager.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/dialogs/UnitFigure.h"
#include "ui/kit/Marks.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

const PopupRow<PopupCommonAcquireWindow> kRow{PopupType::Acquire};

constexpr TextId kReceived{1028};
constexpr TextId kItemTitle{710000302};
constexpr TextId kTankTitle{710000307};
constexpr TextId kUnitTitle{710000308};
constexpr TextId kDebate{720000374};

/// Where a name must end.
constexpr float kRightEdge = 306;

/// Lowers the font one size at a time while the label runs past the right edge.
void shrinkToRightEdge(Label& label) {
    while (label.getBoundingBox().maxX() > kRightEdge && label.getFontSize() > 1) {
        label.setFontSize(label.getFontSize() - 1);
    }
}

}  // namespace

void PopupCommonAcquireWindow::initWindow() {
    PopupBaseWindow::initWindow();
    m_acquisition = CookieManager::sharedCookieManager()->getBuyResultInfo();
    m_frame = dialog::frame(this, dialog::Banner::Festive);

    const TemplateType category = templateTypeOf(m_acquisition.templateId);
    switch (category) {
        case TemplateType::Character: showUnit(); break;
        case TemplateType::Tank: showTank(); break;
        case TemplateType::Item: showItem(); break;
        default: break;
    }
    dialog::okButton(m_frame, category == TemplateType::Character ? 287 : dialog::kMiddle, [this] { _onClose(); });
    SoundManager::getInstance()->playEffect(SoundId::LevelUp);
}

void PopupCommonAcquireWindow::showUnit() {
    dialog::title(m_frame, kUnitTitle);
    UnitFigure::present(m_frame, m_acquisition.templateId, m_acquisition.classType, {90, 93})->cheer();

    // Always a new unit's stats, whatever level it came with.
    ItemDataUnit unit;
    unit.m_templateId = m_acquisition.templateId;
    unit.InitUnitStat();

    dialog::AttributeRows rows(m_frame, 147);
    if (const CharacterTemplate* character = dialog::characterOf(&unit)) {
        kit::levelPlate(m_frame, character->tier, unit.m_level, {.at = {179, 175}});
        addName(character->text1_id, character->tier, {197, 175});
        rows.addValue(dialog::Attribute::Tier, character->tier, palette::kDarkBrown);
    }
    rows.addStats(unit, palette::kDarkBrown);
    kit::button(m_frame, kit::kConfirmButton.captioned(14), kDebate, {53, 28}, [this] { _onDebate(); })->setZOrder(3);
}

void PopupCommonAcquireWindow::showTank() {
    dialog::title(m_frame, kTankTitle);
    const TankTemplate* row = TemplateManager::sharedTemplateManager()->findTankTemplate(m_acquisition.templateId);
    if (!row) return;

    dialog::glow(m_frame, {90, 133});
    HumanTank* tank = m_frame->addChild(HumanTank::create(), 1);
    const Vec2 place{80, 61};
    tank->initHumanTank(nullptr, {.kind = static_cast<TankKind>(m_acquisition.classType), .position = place}, false);
    tank->setPosition(place);
    tank->setScale(0.7f);
    tank->scheduleUpdate();

    const Color3 color = TeamUIManager::getTierColor(row->tier);
    Sprite* plate = kit::image(m_frame, "ui_nonpack/team_tank_lvl_bg.png", {.at = {170, 172}, .scale = 0.85f});
    plate->setColor(color);
    kit::label(plate, "1", {.at = plate->getContentCenter() - Vec2{0, 3}, .color = color})->setScale(0.85f);
    kit::tierStars(m_frame, row->tier, {.at = {188, 180}, .anchor = anchor::kLeft});
    addName(row->text1_id, row->tier, {186, 168});
    kit::label(m_frame, row->text2_id,
               {.at = {156, 144}, .color = palette::kBrown, .anchor = anchor::kTopLeft, .box = {150, 72}});
}

void PopupCommonAcquireWindow::showItem() {
    const ItemTemplate* item = TemplateManager::sharedTemplateManager()->findItemTemplate(m_acquisition.templateId);
    if (!item) return;
    const std::string name = formatText(item->text1_id);
    dialog::title(m_frame, item->isResourceType() ? name + " " + formatText(kReceived) + "!" : formatText(kItemTitle));

    const Vec2 place{dialog::kMiddle, 137};
    dialog::glow(m_frame, place);
    Sprite* slot = m_frame->addChild(TeamUIManager::getEquipItemSpriteInven(m_acquisition.templateId), 1);
    slot->setPosition(place);
    slot->setScale(1.2f);

    const bool isResource = ItemCategory{m_acquisition.type} == ItemCategory::Resource;
    if (item->stackable) {
        const Color3 color =
            isResource ? ResourceManager::getResourceValueColor(ResourceType{item->class_}) : palette::kWhite;
        kit::label(slot, UtilString::getNumberString(m_acquisition.count),
                   {.at = {22, 8}, .size = 16, .color = color, .outline = true, .z = 2})
            ->setScale(0.6f);
    }
    if (isResource) return;
    shrinkToRightEdge(*kit::label(m_frame, name, {.at = {dialog::kMiddle, 96}, .size = 13, .color = palette::kBrown}));
}

void PopupCommonAcquireWindow::addName(TextId name, int tier, Vec2 at) {
    shrinkToRightEdge(*kit::label(
        m_frame, name,
        {.at = at, .size = 14, .color = TeamUIManager::getTierColor(tier), .anchor = anchor::kLeft, .outline = true}));
}

void PopupCommonAcquireWindow::onKeyReleased(KeyCode) {
    if (isDeleted()) return;
    kit::playClick();
    _onClose();
}

void PopupCommonAcquireWindow::_onClose() {
    setDeleted(true);
    CookieManager* cookies = CookieManager::sharedCookieManager();
    cookies->resetBuyResultInfo();

    if (C_BuyResultInfo next; cookies->getGachaResultWithErase(next)) {
        cookies->setBuyResultInfo({.type = next.type,
                                   .classType = next.classType,
                                   .templateId = next.templateId,
                                   .level = next.level,
                                   .count = next.count,
                                   .fromResultList = true});
        return kit::open(PopupType::Acquire);
    }

    cookies->resetGachaResultInfo();
    SceneManager::sharedSceneManager()->ResumeEvent();
    ChatManager::sharedChatManager()->ResumeChat();
    RefreshData shown(m_acquisition.templateId);
    broadcastRefresh(RefreshCode::AcquireClosed, &shown);
}

void PopupCommonAcquireWindow::_onDebate() {
    CookieManager::sharedCookieManager()->setDebateUnitId(m_acquisition.templateId);
    kit::open(PopupType::Debate);
}
