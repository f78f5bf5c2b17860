// What the lobby does with the chosen floor: starting it, sweeping it once or for every play left, buying back the
// day's plays, and choosing the party; and how it answers the replies, the day's turn and each frame.
#include <fmt/format.h>

#include "battle/session/GameManager.h"
#include "battle/units/CharacterBase.h"
#include "data/modes/TempleManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/shop/ShopItemDataManager.h"
#include "data/shop/VipDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/Text.h"
#include "modes/temple/SceneTempleLobbyNew.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "popups/units/Parties.h"
#include "templates/GlobalTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

constexpr TextId kStart{8817};
constexpr TextId kSweep{720000095};
constexpr TextId kSweepTimes{720000074};
constexpr TextId kTickets{85003};
constexpr TextId kReset{52666};
constexpr TextId kRechargesLeft{720000078};
constexpr TextId kFloorLocked{51050};
constexpr TextId kNotClearedYet{720000072};
constexpr TextId kTooFewTickets{720000073};
constexpr TextId kNoRechargesLeft{720000071};

constexpr std::string_view kTicketIcon = "ui_nonpack/common_icon_rsc_mopupticket.png";
// Height that the all-plays button climbs when the choices open. closeSweepButtons lowers it by
// the same constant, and the ticket tag's two heights there, 62 and 128, also differ by 66, so a
// change here needs the tag's 128 changed too.
constexpr float kChoicesRise = 66;
// Opacity, out of 255, of the recharge button once no recharge is left. The button is only faded,
// not disabled, so a tap can still explain why nothing happens.
constexpr int kHalfSeen = 135;
/// How long a refused temple information request waits before it is sent again, in milliseconds of server time.
constexpr double kInfoRetryDelay = 10'000;

TempleManager& temple() {
    return *TempleManager::sharedInstance();
}

ResourceManager& resources() {
    return *ResourceManager::getInstance();
}

const GlobalTemplate& globals() {
    return TemplateManager::sharedTemplateManager()->globals();
}

// Tickets for a single play. Callers multiply it by the number of rounds, so 3 rounds at 1 ticket
// each come to 3.
int ticketsPerSweep() {
    return globals().m_sweepCost;
}

// The limit depends on the player's VIP benefits, so it is read anew on each use and not kept in
// the scene.
int rechargeMaximum() {
    return VipDataManager::sharedVipDataManager()->getBenefitTempleRechargeMaxCount();
}

std::string number(int value) {
    return fmt::format("{}", value);
}

/// The plate under a sweep button: battle points, then tickets.
Sprite* costPlate(kit::Button* button, Label** pointCost, Label** ticketCost, const std::string& points,
                  const std::string& tickets) {
    // The plate is a child of the button, so it moves and hides with it. The two labels are handed
    // back only where the caller passes somewhere to put them; null means that the caller will not
    // change that figure later.
    Sprite* plate =
        kit::image(button, "ui_nonpack/b_menu_name_bg.png", {.at = {button->getContentCenter().x, 10}, .z = 1});
    kit::image(plate, ResourceManager::getSmallResourceIconName(ResourceType::BattlePoint), {6, 10});
    Label* point = kit::label(plate, points, {.at = {16, 10}, .size = 10});
    kit::image(plate, kTicketIcon, {30, 10});
    Label* ticket = kit::label(plate, tickets, {.at = {40, 10}, .size = 10});
    if (pointCost) *pointCost = point;
    if (ticketCost) *ticketCost = ticket;
    return plate;
}

// Runs the fade on the plate and on each direct child, so that icons and figures go with it.
// Anything nested deeper gets no action of its own. A null plate is ignored.
void fadePlate(Node* plate, bool in) {
    if (!plate) return;
    plate->runAction(in ? act::fadeIn(0.08f) : act::fadeOut(0.08f));
    for (Node* child : plate->getChildren()) child->runAction(in ? act::fadeIn(0.08f) : act::fadeOut(0.08f));
}

// The immediate counterpart of fadePlate, used to give the plate its starting opacity before the
// first fade in.
void setPlateOpacity(Node* plate, int opacity) {
    if (!plate) return;
    plate->setOpacity(opacity);
    for (Node* child : plate->getChildren()) child->setOpacity(opacity);
}

}  // namespace

// Buttons

void SceneTempleLobbyNew::initStartButton() {
    // Taking the old button away first lets this be called again to rebuild it. The cost and
    // caption labels are children of the button, so their pointers are replaced below together
    // with it.
    if (m_startButton) m_startButton->removeFromParent();
    m_startButton =
        kit::button(this, {.image = "b_circle_100px_start_normal.png", .overlay = "ui_nonpack/b_menu_b_tap.png"},
                    Vec2{m_windowSize.width / 2 + 38, 38}, [this] { onStart(); });
    m_startButton->setZOrder(1);
    // The button's own sound is off because onStart plays the click itself, and only when the tap
    // is accepted. The sweep, recharge and party buttons follow the same pattern.
    m_startButton->setSound(SoundId::None);
    const Vec2 centre = m_startButton->getContentCenter();
    kit::image(m_startButton, ResourceManager::getSmallResourceIconName(ResourceType::BattlePoint),
               centre + Vec2{-6, 7});
    m_startCost = kit::label(m_startButton, "", {.at = centre + Vec2{8, 7}, .size = 10, .outline = true});
    m_startCaption = kit::label(m_startButton, kStart, {.at = centre + Vec2{0, -10}, .size = 12, .outline = true});
    refreshStartButton();
    // This has to follow refreshStartButton, which leaves the button white whether or not the
    // floor is locked.
    if (isFloorLocked()) m_startButton->setColor(palette::kGreyedOut);
}

// Writes the floor's cost and turns both texts red when the player cannot pay it. It also whitens
// the button without looking at the lock, so a caller that may be on a locked floor must grey the
// button afterwards, as refreshResource and enableScene do.
void SceneTempleLobbyNew::refreshStartButton() {
    const StageTemplate* stage = floorStage();
    if (!m_startButton || !stage) return;
    m_startCost->setText(number(stage->use_value));
    // The last argument is false because this is only a look at the balance, made on every
    // refresh; the handlers that answer a tap pass true.
    const bool enough = resources().IsEnough(stage->use_type, stage->use_value, false);
    m_startCost->setColor(enough ? palette::kWhite : palette::kRed);
    m_startCaption->setColor(enough ? palette::kWhite : palette::kRed);
    m_startButton->setColor(palette::kWhite);
}

void SceneTempleLobbyNew::setStartButtonLook() {
    if (!m_startButton) return;
    if (isFloorLocked()) {
        m_startButton->setColor(palette::kGreyedOut);
    } else {
        // White is set here as well because refreshStartButton returns early, without touching the
        // colour, when the floor has no stage.
        m_startButton->setColor(palette::kWhite);
        refreshStartButton();
    }
    // The button is enabled even on a locked floor: it looks grey, but a tap must still reach
    // onStart to show the locked message.
    m_startButton->setEnabled(true);
}

// Builds three buttons on one spot. At rest only the plain sweep button shows. Opening the choices
// puts the single sweep in its place and slides the all-plays button up out of the same position,
// so the three must share their coordinates.
void SceneTempleLobbyNew::initSweepButtons() {
    const Vec2 at{m_windowSize.width / 2 + 102, 38};
    const kit::ButtonLook look{.image = "b_circle_100px_mopup_normal.png", .overlay = "ui_nonpack/b_menu_b_tap.png"};
    const kit::LabelStyle caption{.size = 10, .box = {36, 30}, .align = HAlign::Center, .outline = true};

    m_sweepButton = kit::button(this, look, at, [this] { onSweep(); });
    m_sweepButton->setZOrder(1);
    m_sweepButton->setSound(SoundId::None);
    m_sweepCaption =
        kit::label(m_sweepButton, kSweep, {.at = m_sweepButton->getContentCenter(), .size = 12, .outline = true});

    m_sweepOnceButton = kit::button(this, look, at, [this] { onSweepOneTime(); });
    m_sweepOnceButton->setZOrder(1);
    m_sweepOnceButton->setSound(SoundId::None);
    kit::LabelStyle onceStyle = caption;
    onceStyle.at = m_sweepOnceButton->getContentCenter();
    m_sweepOnceCaption = kit::label(m_sweepOnceButton, formatText(kSweepTimes, 1), onceStyle);
    costPlate(m_sweepOnceButton, nullptr, nullptr, "2", "1");
    m_sweepOnceButton->setVisible(false);

    m_sweepAllButton = kit::button(this, look, at, [this] { onSweepThreeTime(); });
    m_sweepAllButton->setZOrder(1);
    m_sweepAllButton->setSound(SoundId::None);
    // With cascading on, fading the button fades its caption too. The cost plate is given its own
    // opacity and fades besides, through setPlateOpacity and fadePlate.
    m_sweepAllButton->setCascadeOpacityEnabled(true);
    kit::LabelStyle allStyle = caption;
    allStyle.at = m_sweepAllButton->getContentCenter();
    m_sweepAllCaption = kit::label(m_sweepAllButton, "", allStyle);
    m_sweepAllPlate = costPlate(m_sweepAllButton, &m_sweepAllPointCost, &m_sweepAllTicketCost, "", "");
    setPlateOpacity(m_sweepAllPlate, 0);
    // Starts transparent as well as hidden, because openSweepButtons makes it visible first and
    // then fades it in from here.
    m_sweepAllButton->setOpacity(0);
    m_sweepAllButton->setVisible(false);

    // The tag is a child of the scene and not of a button, so it has to be shown, hidden and moved
    // on its own alongside the sweep buttons.
    m_ticketTag =
        kit::image(this, "ui_nonpack/common_texttag_bg.png", {.at = {m_windowSize.width / 2 + 102, 62}, .z = 1});
    kit::label(m_ticketTag, kTickets, {.at = {18, 5}, .size = 8, .anchor = anchor::kRight});
    kit::image(m_ticketTag, kTicketIcon, {27, 5});
    m_ticketCount = kit::label(m_ticketTag, "", {.at = {43, 5}, .size = 8});
    refreshSweepTicket();
}

void SceneTempleLobbyNew::refreshSweepTicket() {
    if (m_ticketCount) m_ticketCount->setText(resources().GetResourceToString(ResourceType::SweepTicket, false));
}

// The recharge button stands at 70 right of the centre, midway between the start button at 38 and
// the sweep button at 102, because it takes the place of both when the day's plays are used up. It
// starts hidden until refreshStartSweepButton decides which set to show.
void SceneTempleLobbyNew::initRechargeButton() {
    m_rechargeButton = kit::button(
        this, {.image = "ui_nonpack/b_big_256px_dia_normal.png", .overlay = "ui_nonpack/b_big_256px_tap.png"},
        Vec2{m_windowSize.width / 2 + 70, 30}, [this] { onRecharge(); });
    m_rechargeButton->setZOrder(1);
    m_rechargeButton->setSound(SoundId::None);
    m_rechargeButton->setCascadeOpacityEnabled(true);
    const Vec2 centre = m_rechargeButton->getContentCenter();
    kit::image(m_rechargeButton, ResourceManager::getSmallResourceIconName(ResourceType::Diamond),
               centre + Vec2{-45, 0});
    m_rechargePrice =
        kit::label(m_rechargeButton, "",
                   {.at = centre + Vec2{-32, 0}, .size = 14, .color = palette::kBlack, .anchor = anchor::kLeft});
    kit::label(m_rechargeButton, kReset, {.at = centre + Vec2{35, 0}, .size = 14, .color = palette::kBlack});
    m_rechargesLeft = kit::label(this, "", {.at = {m_windowSize.width / 2 + 70, 52}, .size = 9, .z = 1});
    setVisibleRechargeButton(false);
}

// Builds the row of party buttons, 30 apart: party 1 at 220 left of the centre, party 3 at 160
// left. Parties count from 1 while the array counts from 0, hence the `party - 1` here and in the
// refresh.
void SceneTempleLobbyNew::initPartySelectButton() {
    m_partyLayer = kit::group(this, {}, 1);
    for (int party = 1; party <= static_cast<int>(m_partyButtons.size()); ++party) {
        // The handler captures `party` by value, so each button keeps its own number after the
        // loop has moved on.
        auto* button = kit::faceButton(m_partyLayer, kit::sprite("ui_nonpack/gameready_partybtn_normal.png"), nullptr,
                                       {m_windowSize.width / 2 - 220 + 30 * static_cast<float>(party - 1), 182},
                                       [this, party] { onPartySelect(party); });
        kit::overlay(button->getNormalImage(), "ui_nonpack/gameready_partybtn_tap.png")->setVisible(false);
        button->setPressedImage(kit::sprite("ui_nonpack/gameready_partybtn_normal.png"));
        kit::overlay(button->getPressedImage(), "ui_nonpack/gameready_partybtn_tap.png");
        button->setDisabledImage(kit::sprite("ui_nonpack/gameready_partybtn_selected.png"));
        button->setTag(party);
        button->setSound(SoundId::None);
        // The name is how refreshPartySelectButton finds this label again to colour it; the two
        // strings must stay the same.
        kit::label(button, number(party), {.at = button->getContentCenter(), .size = 12, .z = 2})->setName("index");
        m_partyButtons[party - 1] = button;
    }
    refreshPartySelectButton();
}

void SceneTempleLobbyNew::refreshPartySelectButton() {
    if (!m_partyLayer) return;
    if (isFloorLocked()) {
        // On a locked floor there is no party to choose, so the row stops listening as well as
        // being hidden. An unlocked floor takes the path below, which undoes both.
        m_partyLayer->pauseListeners();
        for (kit::Button* button : m_partyButtons) button->setVisible(false);
        return;
    }
    m_partyLayer->resumeListeners();
    for (int party = 1; party <= static_cast<int>(m_partyButtons.size()); ++party) {
        kit::Button* button = m_partyButtons[party - 1];
        auto* index = dynamic_cast<Label*>(button->getChildByName("index"));
        // Every property that a state may change is first put back to its default. Without this,
        // the party selected before would stay disabled after another one is chosen.
        button->setVisible(true);
        button->setEnabled(true);
        button->setBright(true);
        button->setColor(palette::kWhite);
        // Red is the colour for a party that is not ready, so Incomplete changes nothing and
        // Locked only dims the button on top of it.
        Color3 ink = palette::kRed;
        switch (GameDataManager::sharedGameDataManager()->getNormalPartyState(party)) {
            case PartyState::Full: ink = palette::kGold; break;
            case PartyState::Locked: button->setColor(palette::kDimmed); break;
            case PartyState::Incomplete: break;
            case PartyState::Selected:
                // The selected party cannot be tapped again; being disabled and not bright goes
                // with the selected picture set as its disabled image.
                button->setEnabled(false);
                button->setBright(false);
                ink = palette::kDarkBrown;
                break;
        }
        if (index) index->setColor(ink);
    }
}

void SceneTempleLobbyNew::onPartySelect(int party) {
    if (!isEnable()) return;
    kit::playClick();
    // The row is not redrawn here. refreshScene redraws it, and the line-ups, when PartiesSaved
    // arrives.
    parties::select(party);
}

// Start

void SceneTempleLobbyNew::onStart() {
    if (isVisibleSideLayer()) return;
    kit::playClick();
    const StageTemplate* stage = floorStage();
    if (isFloorLocked()) {
        kit::showMessage(kFloorLocked);
    } else if (stage && resources().IsEnough(stage->use_type, stage->use_value, true)) {
        // If the server refuses the start, this releases the input lock and gives the button back
        // the look and the enabled state that fit the floor, so that it can be tapped again.
        onRefusal(this, Command::TempleStart, [this] {
            m_inputLock = false;
            setStartButtonLook();
        });
        NetworkManager::sharedNetworkManager()->requestTempleStart(stage->class_, temple().getCurFloor());
    }
    if (!m_startButton) return;
    m_inputLock = true;
    m_startButton->setColor(palette::kGreyedOut);
    m_startButton->setEnabled(false);
}

void SceneTempleLobbyNew::startGame() {
    const StageTemplate* stage = floorStage();
    // The stage is looked up afresh when the reply arrives; without one there is nothing to fight
    // and the call does nothing.
    if (!stage) return;
    // The start switches every mode off, the temple's too.
    GameManager::sharedGameManager()->startSingleGame(temple().getCurFloor(), stage);
    temple().setTempleMode(true);
}

// Plays, sweeps and recharges

void SceneTempleLobbyNew::refreshStartSweepButton() {
    // An uncleared floor greys the sweep buttons but leaves them enabled, so that onSweep can say
    // that the floor is not cleared yet.
    setStateSweepButtons(isFloorCleared() ? palette::kWhite : palette::kGreyedOut, true);
    if (!floorStage()) return;
    const bool played = playsLeft() < 1;
    setVisibleStartSweepButton(!played);
    setVisibleRechargeButton(played);
    setFingerVisible(!played);
    refreshFullSweepInfo();
    refreshRechargeCount();
    // Must come last, since the first line of this method enabled the buttons. While the sweep
    // popup is open, the lobby's own sweep buttons stay off.
    if (PopupManager::sharedPopupManager()->isOpenPopup(PopupType::SweepResultReward)) setEnableSweepButtons(false);
}

// Prices the all-plays button for every play left. With 3 plays left, a floor cost of 2 and 1
// ticket a sweep, it reads 6 points and 3 tickets.
void SceneTempleLobbyNew::refreshFullSweepInfo() {
    const StageTemplate* stage = floorStage();
    if (!stage || !m_sweepAllCaption) return;
    const int left = playsLeft();
    m_sweepAllCaption->setText(formatText(kSweepTimes, left));
    m_sweepAllPointCost->setText(number(left * stage->use_value));
    m_sweepAllTicketCost->setText(number(left * ticketsPerSweep()));
}

void SceneTempleLobbyNew::refreshRechargeCount() {
    // One of these labels belongs to the help tooltip, which is built separately, so nothing is
    // written until all three nodes exist.
    if (!m_rechargeButton || !m_rechargesLeft || !m_tooltipRecharges) return;
    const int maximum = rechargeMaximum();
    // With a limit of 3 and 1 recharge used, `left` is 2. At 0 the button fades and the count
    // turns red.
    const int left = maximum - temple().getRechargeCount(temple().getCurClass(), temple().getCurFloor());
    const std::string text = formatText(kRechargesLeft, left, maximum);
    m_rechargesLeft->setText(text);
    m_tooltipRecharges->setText(text);
    m_rechargeButton->setOpacity(left < 1 ? kHalfSeen : 255);
    m_rechargesLeft->setColor(left < 1 ? palette::kRed : palette::kWhite);
    // When there is no price for the floor, the label keeps the text that it had.
    if (const std::optional<int> price = temple().getRechargePriceCurFloor()) m_rechargePrice->setText(number(*price));
}

void SceneTempleLobbyNew::setStateSweepButtons(Color3 color, bool enabled) {
    for (kit::Button* button : {m_sweepButton, m_sweepOnceButton, m_sweepAllButton}) {
        if (!button) continue;
        button->setColor(color);
        button->setEnabled(enabled);
    }
}

// Unlike setStateSweepButtons, this leaves the colour alone, so the grey of an uncleared floor
// survives disabling and enabling.
void SceneTempleLobbyNew::setEnableSweepButtons(bool enabled) {
    for (kit::Button* button : {m_sweepButton, m_sweepOnceButton, m_sweepAllButton}) {
        if (button) button->setEnabled(enabled);
    }
}

void SceneTempleLobbyNew::setVisibleStartSweepButton(bool visible) {
    // The list's type is spelled out because the members are pointers to different classes, from
    // which no common type could be deduced.
    for (Node* node : std::initializer_list<Node*>{m_startButton, m_sweepButton, m_ticketTag}) {
        if (node) node->setVisible(visible);
    }
}

void SceneTempleLobbyNew::setVisibleRechargeButton(bool visible) {
    if (m_rechargeButton) m_rechargeButton->setVisible(visible);
    if (m_rechargesLeft) m_rechargesLeft->setVisible(visible);
}

void SceneTempleLobbyNew::setEnableRechargeButton(bool enabled) {
    if (m_rechargeButton) m_rechargeButton->setEnabled(enabled);
}

void SceneTempleLobbyNew::onSweep() {
    kit::playClick();
    log("SceneTempleLobbyNew::onSweep");
    if (m_inputLock) return;
    // The lock is tested before clearance, so a locked floor gets its own message and not the one
    // about clearing it.
    if (isFloorLocked()) return kit::showMessage(kFloorLocked);
    if (!isFloorCleared()) return kit::showMessage(kNotClearedYet);
    openSweepButtons();
}

// Swaps the sweep button for the choices. All three buttons are off while they move, and
// endOpenSweepButtons turns the two choices on once the animation is over.
void SceneTempleLobbyNew::openSweepButtons() {
    setEnableSweepButtons(false);
    if (!floorStage()) return;
    const int left = playsLeft();
    m_sweepButton->setVisible(false);
    m_sweepOnceButton->setVisible(true);
    // With exactly 1 play left, both choices would do the same, so only the single sweep is shown.
    // The hidden button still runs the action below, because the call at its end is what enables
    // the single sweep.
    m_sweepAllButton->setVisible(left != 1);
    m_sweepAllButton->runAction(act::sequence(act::spawn(act::fadeIn(0.08f), act::moveBy(0.12f, {0, kChoicesRise})),
                                              act::delay(0.1f), act::call([this] { endOpenSweepButtons(); })));
    fadePlate(m_sweepAllPlate, true);
    // The tag climbs only to make room for the raised button, so it stays where it is when that
    // button is not shown.
    if (left >= 2) m_ticketTag->runAction(act::moveTo(0.12f, {m_windowSize.width / 2 + 102, 128}));
}

void SceneTempleLobbyNew::endOpenSweepButtons() {
    if (m_sweepOnceButton) m_sweepOnceButton->setEnabled(true);
    if (m_sweepAllButton) m_sweepAllButton->setEnabled(true);
    // The open flag is set only here, about 0.22 seconds after the tap. onTouchesEnded closes the
    // choices when the flag is set, so an earlier flag could let the end of the opening touch
    // close them at once.
    setOpenSweepButtons(true);
}

void SceneTempleLobbyNew::closeSweepButtons() {
    // The flag is cleared before the animation starts, so another touch that ends meanwhile does
    // not make onTouchesEnded close the choices again.
    setOpenSweepButtons(false);
    setEnableSweepButtons(false);
    if (!floorStage()) return;
    // If the plays have run out, the sweep button must not come back, since the recharge button
    // stands in its place.
    if (playsLeft() < 1) {
        m_sweepButton->setVisible(false);
        m_sweepAllButton->setVisible(false);
    } else {
        m_sweepButton->setVisible(true);
    }
    m_sweepOnceButton->setVisible(false);
    m_sweepAllButton->runAction(act::sequence(act::spawn(act::fadeOut(0.08f), act::moveBy(0.12f, {0, -kChoicesRise})),
                                              act::call([this] { endCloseSweepButtons(); })));
    fadePlate(m_sweepAllPlate, false);
    // The tag moves to a fixed place and not by a distance, so this is right whether or not
    // opening had raised it.
    m_ticketTag->runAction(act::moveTo(0.12f, {m_windowSize.width / 2 + 102, 62}));
}

void SceneTempleLobbyNew::endCloseSweepButtons() {
    // While input is locked, as during a sweep that is waiting for its reply, the sweep button
    // stays disabled; enableScene turns it on later.
    if (!m_inputLock && m_sweepButton) m_sweepButton->setEnabled(true);
    if (m_sweepAllButton) m_sweepAllButton->setVisible(false);
}

void SceneTempleLobbyNew::onSweepOneTime() {
    kit::playClick();
    log("SceneTempleLobbyNew::onSweepOneTime");
    sweepFloor(1);
}

void SceneTempleLobbyNew::onSweepThreeTime() {
    kit::playClick();
    log("SceneTempleLobbyNew::onSweepThreeTime");
    // The number of rounds is whatever is left today, not a fixed three, which matches the caption
    // written by refreshFullSweepInfo.
    sweepFloor(playsLeft());
}

// Checks that both costs can be paid for all rounds together, then locks the lobby and sends the
// request. Three rounds at 2 points and 1 ticket need 6 points and 3 tickets; with 2 tickets
// nothing is sent.
void SceneTempleLobbyNew::sweepFloor(int rounds) {
    const StageTemplate* stage = floorStage();
    if (m_inputLock || !stage) return;
    if (!resources().IsEnough(stage->use_type, stage->use_value * rounds, true)) return;
    if (resources().GetResource(ResourceType::SweepTicket) < rounds * ticketsPerSweep())
        return kit::showMessage(kTooFewTickets);
    // This sets the input lock, which stops a second sweep here. It also has to come before
    // closeSweepButtons, whose ending looks at the lock to decide whether to enable the sweep
    // button.
    disableScene();
    temple().setSweepCount(rounds);
    onRefusal(this, Command::TempleSweep, [this] {
        if (waitsOnItsOwn()) enableScene();
    });
    NetworkManager::sharedNetworkManager()->requestTempleSweep(temple().getCurClass(), temple().getCurFloor(), rounds);
    removeFingerRig();
    closeSweepButtons();  // The choice is made; the screen hears no touch while the sweep is shown.
}

void SceneTempleLobbyNew::onRecharge() {
    kit::playClick();
    const int templeClass = temple().getCurClass();
    const int floor = temple().getCurFloor();
    const int done = temple().getRechargeCount(templeClass, floor);
    const std::optional<int> price = temple().getRechargePriceCurFloor();
    // Without a price there is nothing to buy, so the tap ends here with only its click.
    if (!price) return;
    // The price is tested first, so that a player at the limit without the diamonds is offered diamonds.
    if (!resources().IsEnough(ResourceType::Diamond, *price, true)) return;
    if (rechargeMaximum() - done > 0) {
        // Disabled until an answer comes, so that a second tap cannot buy twice.
        // responseTempleRecharge enables it after success, the handler below after a refusal.
        setEnableRechargeButton(false);
        onRefusal(this, Command::TempleRecharge, [this] {
            if (waitsOnItsOwn()) setEnableRechargeButton(true);
        });
        NetworkManager::sharedNetworkManager()->requestTempleRecharge(templeClass, floor);
    } else {
        kit::showMessage(kNoRechargesLeft);
    }
}

// Replies

/// The sweep popup sends sweeps and recharges of its own, and undoes its own waiting.
bool SceneTempleLobbyNew::waitsOnItsOwn() const {
    return !PopupManager::sharedPopupManager()->isOpenPopup(PopupType::SweepResultReward);
}

// Routes each reply to what it changes on screen. The daily reset runs through here as a chain:
// TempleInfo redraws the lobby and asks for the shop's information, and RechargeShopInfo then arms
// the watch for the next reset.
void SceneTempleLobbyNew::refreshScene(RefreshCode code, RefreshData*) {
    switch (code) {
        case RefreshCode::RechargeShopInfo: m_watchReset = true; break;
        case RefreshCode::TempleStart: refreshTodayPlayCount(); break;
        case RefreshCode::TempleRecharged: responseTempleRecharge(); break;
        case RefreshCode::TempleSwept: responseTempleSweepResult(); break;
        case RefreshCode::TempleInfo:
            // Fresh counts have arrived, so a retry still waiting from an earlier refusal is
            // dropped.
            m_infoRetryAt.reset();
            refreshTempleInfo();
            break;
        case RefreshCode::PartiesSaved:
            refreshPartySelectButton();
            refreshUnit();
            break;
        default: break;
    }
}

void SceneTempleLobbyNew::responseTempleRecharge() {
    refreshTodayPlayCount();
    refreshStartSweepButton();
    setEnableRechargeButton(true);
}

void SceneTempleLobbyNew::responseTempleSweepResult() {
    refreshTodayPlayCount();
    refreshStartSweepButton();
    refreshUnit();
    PopupManager::sharedPopupManager()->showPopup(PopupType::SweepResult, false);
}

void SceneTempleLobbyNew::refreshTempleInfo() {
    refreshInfo();
    refreshStartSweepButton();
    InitSelectedFloorImage();
    // The reply to this request is what arms the reset watch again, after updateResetPlayCount
    // disarmed it.
    NetworkManager::sharedNetworkManager()->requestRechargeShopInfo();
}

void SceneTempleLobbyNew::watchResetThroughRefusals() {
    // The day's counts that did not come are asked for again after a pause and once nothing covers the lobby: a
    // lasting failure shows one box at a time, and the lobby can be left between them.
    onRefusal(this, Command::TempleInfo,
              [this] { m_infoRetryAt = GameDataManager::sharedGameDataManager()->getServerTime() + kInfoRetryDelay; });
    // Without the shop's reply the watch keeps the reset time that it has; it moves that time on when it fires, so a
    // time already past sends one request, not one a frame.
    onRefusal(this, Command::ShopRechargeShopInfo, [this] { m_watchReset = true; });
}

void SceneTempleLobbyNew::updateResetPlayCount(float) {
    const double now = GameDataManager::sharedGameDataManager()->getServerTime();
    // The retry waits for its time and also for the lobby to be enabled. It is cleared before
    // sending, so each refusal leads to one new request.
    if (m_infoRetryAt && isEnable() && now >= *m_infoRetryAt) {
        m_infoRetryAt.reset();
        NetworkManager::sharedNetworkManager()->requestTempleInfo();
        return;
    }
    if (!m_watchReset) return;
    ShopItemDataManager* shop = ShopItemDataManager::sharedShopItemDataManager();
    if (shop->getPriceResetTimeOfAP() - now >= 0) return;
    // The watch is disarmed and the reset time moved on before the request goes out, so the
    // following frames do not send it again. The setting is in hours and server time in
    // milliseconds: 24 would add 86,400,000.
    m_watchReset = false;
    shop->setPriceResetTimeOfAP(now + globals().m_dailyResetTime * 3'600'000.0);
    NetworkManager::sharedNetworkManager()->requestTempleInfo();
}

// Each frame

void SceneTempleLobbyNew::refreshResource() {
    SceneBase::refreshResource();
    refreshStartButton();
    // A battle point coming back does not make a locked floor look playable.
    if (m_startButton && isFloorLocked()) m_startButton->setColor(palette::kGreyedOut);
    refreshSweepTicket();
}

void SceneTempleLobbyNew::update(float dt) {
    SceneBase::update(dt);
    PopupManager::sharedPopupManager()->update(dt);
    // Refreshes the resources only in a frame where a battle point has come back, which may turn
    // the start cost from red to white.
    if (resources().IsGenResource(ResourceType::BattlePoint)) refreshResource();
    refreshResourceTime();
    for (CharacterBase* unit : m_previewUnits) unit->update(dt);
    // While the floor list is being dragged, the chosen floor is about to change, so start and
    // sweep are held off. This follows the resource refresh above, which would otherwise whiten
    // the start button again.
    if (m_floorView && m_floorView->isTouchMoved()) {
        if (m_startButton) {
            m_startButton->setColor(palette::kGreyedOut);
            m_startButton->setEnabled(false);
        }
        setStateSweepButtons(palette::kGreyedOut, false);
    }
    updateHelpTooltip(dt);
    updateResetPlayCount(dt);
    updateSweepButtonColor(dt);
}

// Recolours the sweep captions each frame, so any change in points or tickets shows without a
// notification. With 5 points, 3 tickets, a cost of 2, 1 ticket a sweep and 3 plays left, a single
// sweep is white but the full one is red, as it needs 6 points.
void SceneTempleLobbyNew::updateSweepButtonColor(float) {
    const StageTemplate* stage = floorStage();
    // The three captions are made together in initSweepButtons, so testing the first one covers
    // the others.
    if (!stage || !m_sweepCaption) return;
    const int cost = stage->use_value;
    const int perSweep = ticketsPerSweep();
    const int tickets = resources().GetResource(ResourceType::SweepTicket);
    const int points = resources().GetResource(ResourceType::BattlePoint);
    const int left = playsLeft();
    const Color3 once = points < cost || tickets < perSweep ? palette::kRed : palette::kWhite;
    m_sweepCaption->setColor(once);
    m_sweepOnceCaption->setColor(once);
    m_sweepAllCaption->setColor(points < cost * left || tickets < perSweep * left ? palette::kRed : palette::kWhite);
}

// Touches and the enabled state

void SceneTempleLobbyNew::onTouchesBegan(const Touches& touches) {
    SceneBase::onTouchesBegan(touches);
    if (!isEnable() || touches.empty()) return;
    // Stored before the tooltip is asked for, since showTooltipGetReward places it at this point.
    m_touchLocation = touches.front().location;
    if (PopupManager::sharedPopupManager()->getPopupCount() == 0) showTooltipGetReward();
}

void SceneTempleLobbyNew::showTooltipGetReward() {
    for (kit::Button* icon : m_rewardItems) {
        // Relies on the touched icon being highlighted already, and reads the reward's id from its
        // tag. The first match ends the search.
        if (!icon->isHighlighted()) continue;
        showTooltip(icon->getTag(), m_touchLocation);
        return;
    }
}

void SceneTempleLobbyNew::onTouchesEnded(const Touches& touches) {
    SceneBase::onTouchesEnded(touches);
    // A touch that ends anywhere puts open choices away, so tapping beside them cancels the sweep.
    if (isOpenSweepButtons()) closeSweepButtons();
    hideTooltip();
}

void SceneTempleLobbyNew::setEnableGetReward(bool enabled) {
    for (kit::Button* icon : m_rewardItems) icon->setEnabled(enabled);
}

void SceneTempleLobbyNew::setEnableFloor(bool enabled) {
    for (kit::Button* item : m_floorItems) item->setEnabled(enabled);
    // Enabling also brings the picker frame back; disabling leaves its visibility as it is.
    if (enabled && m_highlight) m_highlight->setVisible(true);
}

// Turns off each control by itself and sets the input lock, which handlers such as onSweep test.
// The null checks let it run before the controls have been built. A control added here needs its
// counterpart in enableScene.
void SceneTempleLobbyNew::disableScene() {
    SceneBase::disableScene();
    m_inputLock = true;
    for (Widget* widget : std::initializer_list<Widget*>{m_startButton, m_closeButton, m_rechargeButton}) {
        if (widget) widget->setEnabled(false);
    }
    for (CheckBox* tab : m_tabs) {
        if (tab) tab->setEnabled(false);
    }
    if (m_floorView) m_floorView->setTouchEnabled(false);
    setEnableSweepButtons(false);
    setEnableGetReward(false);
    setEnableFloor(false);
    if (m_helpButton) m_helpButton->setEnabled(false);
    if (m_partyLayer) m_partyLayer->pauseListeners();
}

void SceneTempleLobbyNew::enableScene() {
    SceneBase::enableScene();
    if (m_startButton) {
        // Brings the cost colours up to date with what may have been spent meanwhile; the grey of
        // a locked floor has to be put back after it.
        refreshStartButton();
        if (isFloorLocked()) m_startButton->setColor(palette::kGreyedOut);
    }
    // Released here, so that a sweep closing its choices after this point enables the sweep button
    // again.
    m_inputLock = false;
    for (Widget* widget : std::initializer_list<Widget*>{m_startButton, m_closeButton, m_rechargeButton}) {
        if (widget) widget->setEnabled(true);
    }
    for (CheckBox* tab : m_tabs) {
        if (tab) tab->setEnabled(true);
    }
    if (m_floorView) m_floorView->setTouchEnabled(true);
    setEnableSweepButtons(true);
    setEnableGetReward(true);
    setEnableFloor(true);
    if (m_helpButton) m_helpButton->setEnabled(true);
    if (m_partyLayer) m_partyLayer->resumeListeners();
}
