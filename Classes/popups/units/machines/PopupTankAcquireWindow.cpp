/*
 * Presents one newly gained war machine, whose record is taken from CookieManager at the start of
 * initWindow. The picture and the text each look up the template named in that record; if there is
 * none, the window still opens with its title and buttons, and m_tank stays null. Both ways out
 * mark the popup as deleted and let events and chat go on. The way to the details also selects the
 * machine before it changes the scene.
 */
#include "popups/units/machines/PopupTankAcquireWindow.h"

#include "battle/machine/HumanTank.h"
#include "battle/machine/TankInitData.h"
#include "data/marks/NewObjectManager.h"
#include "data/shop/PackageManager.h"
#include "data/social/ChatManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "foundation/CookieManager.h"
#include "foundation/SoundManager.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilString.h"
#include "foundation/vocabulary/Palette.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/TankTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TemplateType.h"
#include "templates/progress/CollectionTemplate.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Marks.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

const PopupRow<PopupTankAcquireWindow> kRow{PopupType::TankAcquire};

constexpr TextId kTitle{710000307};
constexpr TextId kEvent{720000813};
constexpr TextId kClose{8909};
constexpr TextId kDetails{6604};
constexpr int kEventTankShowType = 204;

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

const kit::ButtonLook kCloseLook = kit::kPlainButton.captioned(14, palette::kGold);
const kit::ButtonLook kDetailsLook = kit::kWideConfirmButton.captioned(14, palette::kDarkBrown);

/// The war machine that asked for this window. The result list can hold other goods beside it, of the same reply or
/// of an acquisition chain that left with its scene, and a parked result can be one of those.
C_BuyResultInfo takeWarMachine() {
    CookieManager* cookies = CookieManager::sharedCookieManager();
    // The candidate is marked as coming from the result list before the call fills it in. When the
    // list yields no war machine, the function falls through to the parked result.
    if (C_BuyResultInfo machine{.fromResultList = true}; cookies->takeLastGachaResultOf(TemplateType::Tank, machine)) {
        return machine;
    }
    return cookies->getBuyResultInfo();
}

bool inTankScene() {
    return SceneManager::sharedSceneManager()->getCurrentSceneType() == SceneType::TeamSettingTank;
}

}  // namespace

void PopupTankAcquireWindow::initWindow() {
    PopupBaseWindow::initWindow();
    // Has to come before the image and the text are built, since both read the template id from
    // m_record. The record is taken and not just looked at, so it is fetched once and kept in the
    // member.
    m_record = takeWarMachine();
    m_background = kit::image(this, "ui_nonpack/common_new_systempopup_bg.png");
    kit::image(m_background, "ui_nonpack/common_systempopup_paper.png", {170, 132});
    initTitle();
    __AddImage();
    __AddInfo();
    __AddButtons();
    SoundManager::getInstance()->playEffect(SoundId::LevelUp);
    PackageManager::sharedPackageManager()->setCurShowEventType(kEventTankShowType);
}

void PopupTankAcquireWindow::initTitle() {
    kit::image(m_background, "ui_nonpack/common_rewardpopup_title.png", {170, 237});
    kit::label(m_background, kTitle, {.at = {170, 249}, .size = 22, .color = palette::kGold});
}

void PopupTankAcquireWindow::__AddImage() {
    kit::rewardGlow(m_background, {.at = {90, 133}, .scale = 1.5f});
    // The glow is already in place at this point; only the machine and its ribbon are left out.
    // Returning here is what leaves m_tank null for the rest of the window's life.
    if (!tables().findTankTemplate(m_record.templateId)) {
        logError("[PopupTankAcquireWindow] no war machine to show: template {}", m_record.templateId);
        return;
    }
    m_tank = HumanTank::create();
    m_background->addChild(m_tank, 1);
    m_tank->setScale(0.7f);
    // The kind comes from the record's classType, whereas the test above used its templateId, so a
    // record has to carry both for the same machine. The machine is shown at level 1.
    m_tank->initHumanTank(
        nullptr, {.kind = static_cast<TankKind>(m_record.classType), .m_level = 1, .position = {80, 61}}, false);
    // Only the machine that the global settings name as m_platformTankId gets the event ribbon.
    if (m_record.templateId == tables().globals().m_platformTankId) {
        Sprite* ribbon =
            kit::image(m_background, "ui_nonpack/common_popup_eventribbon_bg.png", {.at = {90, 72}, .z = 2});
        kit::label(ribbon, kEvent, {.at = ribbon->getContentCenter(), .size = 9});
    }
}

void PopupTankAcquireWindow::__AddInfo() {
    const TankTemplate* row = tables().findTankTemplate(m_record.templateId);
    // Returns without a message, because __AddImage runs first and has already logged the missing
    // template.
    if (!row) return;
    const Color3 tierColor = TeamUIManager::getTierColor(row->tier);
    Sprite* plate = kit::image(m_background, "ui_nonpack/team_tank_lvl_bg.png", {.at = {170, 172}, .scale = 0.85f});
    plate->setColor(tierColor);
    // The level is a fixed 1, the same level at which __AddImage sets up the machine.
    Label* level =
        kit::label(plate, "1", {.at = plate->getContentCenter() - Vec2{0, 3}, .size = 12, .color = tierColor});
    level->setScale(0.85f);
    kit::tierStars(m_background, row->tier, {.at = {188, 180}, .anchor = anchor::kLeft});
    kit::label(m_background, row->text1_id,
               {.at = {186, 168}, .size = 14, .color = tierColor, .anchor = anchor::kLeft, .outline = true});
    kit::label(m_background, row->text2_id,
               {.at = {156, 144}, .size = 12, .color = palette::kBrown, .anchor = anchor::kTopLeft, .box = {150, 72}});
    // The longest ways of winning a war machine would run out of the window at full size.
    kit::label(m_background, row->text5_id,
               {.at = {156, 87}, .size = 12, .color = palette::kBrown, .anchor = anchor::kLeft, .fit = 170});

    // A machine that belongs to no collection simply shows no unit icons. The strip is the last
    // thing built here, so the early return loses nothing else.
    const CollectionTemplate* collection = tables().findTankCollectionTemplateByTankID(row->id);
    if (!collection) return;
    float x = 166;
    for (const int unitId : collection->template_ids) {
        const CharacterTemplate* unit = tables().findCharacterTemplate(unitId);
        // An unknown unit is skipped without moving x, which leaves no gap: if the second of three
        // is missing, the icons stand at 166 and 189.
        if (!unit) continue;
        Sprite* frame =
            kit::image(m_background, UtilGame::getTierUnitBGSpriteName(unit->tier), {.at = {x, 68}, .scale = 0.45f});
        kit::image(frame, UtilString::getUnitIconFilename(unit->resource_name),
                   {.at = frame->getContentCenter(), .z = 2});
        kit::tierStars(frame, unit->tier, {.at = {frame->getContentWidth() / 2, 50}, .z = 3});
        x += 23;
    }
}

void PopupTankAcquireWindow::__AddButtons() {
    // The details button needs its screen unlocked and the player somewhere else; inside the
    // war-machine scene it would lead to where the player already is. In the other cases the close
    // button stands alone in the middle, at x 170 instead of 53.
    const bool open = NewObjectManager::sharedInstance()->GetContentsButtonStatus(0, 2) != ContentsButtonState::Locked;
    if (open && !inTankScene()) {
        kit::button(m_background, kCloseLook, kClose, {53, 28}, [this] { _onClose(); });
        kit::button(m_background, kDetailsLook, kDetails, {262, 28}, [this] { _onDetailInfo(); });
    } else {
        kit::button(m_background, kCloseLook, kClose, {170, 28}, [this] { _onClose(); });
    }
}

void PopupTankAcquireWindow::update(float dt) {
    PopupBaseWindow::update(dt);
    // The window hands the frame time on to the machine itself. The pointer is null when the
    // record named no known template.
    if (m_tank) m_tank->update(dt);
}

void PopupTankAcquireWindow::onKeyReleased(KeyCode key) {
    // The Back key does not pass through a button, so the test for accepted taps and the click
    // sound both have to be made here.
    if (key != KeyCode::Back || !acceptsTaps()) return;
    kit::playClick();
    _onClose();
}

// Every way out of the window has to call this, or whatever holds events and chat back would stay
// in force after the window has gone.
void PopupTankAcquireWindow::resumeEventsAndChat() {
    SceneManager::sharedSceneManager()->ResumeEvent();
    ChatManager::sharedChatManager()->ResumeChat();
}

void PopupTankAcquireWindow::_onClose() {
    setDeleted(true);
    resumeEventsAndChat();
    broadcastRefresh(RefreshCode::CollectionRewardChecked);
}

void PopupTankAcquireWindow::_onDetailInfo() {
    setDeleted(true);
    resumeEventsAndChat();
    // The choice is made before the scene change, so that the new scene can already find the
    // machine selected. Without a machine the earlier selection stands.
    if (m_tank) TeamUIManager::sharedTeamUIManager()->selectTankTemplateID(m_tank->getTankID());
    // Asks for the current scene afresh instead of relying on the answer that __AddButtons got.
    // The broadcast below is sent only when no scene change takes place.
    if (!inTankScene()) return kit::goTo(SceneType::TeamSettingTank);
    broadcastRefresh(RefreshCode::CollectionRewardChecked);
}
