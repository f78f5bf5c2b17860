/*
 * Turns a roulette row for each round of a sweep and sells further spins, sweeps and recharges. A
 * spin goes through startRound, a server request, updateRows and, once m_expected rows have
 * stopped, checkEndOfRound. The markers turn at a steady pace until onPlusRewardGranted sets
 * m_slowing, so where they stop waits for the server; a refusal ends the round in onDrawRefused
 * instead. m_purchaseRow is -1 for the opening round over all rows, otherwise the row being
 * bought. A further sweep opens the sweep result, which leads to a new popup of this kind.
 */
#include "popups/stages/PopupSweepResultReward.h"

#include <fmt/format.h>

#include "data/modes/TempleManager.h"
#include "data/player/ResourceManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "data/rewards/EventManager.h"
#include "data/shop/VipDataManager.h"
#include "data/social/ChatManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "foundation/SoundManager.h"
#include "foundation/Text.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "foundation/UtilString.h"
#include "modes/temple/SceneTempleLobbyNew.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/Window.h"

using namespace engine;

namespace {

const PopupRow<PopupSweepResultReward> kRow{PopupType::SweepResultReward};

constexpr TextId kTitle{720000075};
constexpr TextId kRoundsLeft{9601};
constexpr TextId kWonInSweep{720000126};
constexpr TextId kObtained{1028};
constexpr TextId kGetAll{9103};
constexpr TextId kOneMore{81116};
constexpr TextId kGoldEvent{20227};
constexpr TextId kLeave{1013};
constexpr TextId kSweepTimes{720000074};
constexpr TextId kTickets{85003};
constexpr TextId kRecharge{720000127};
constexpr TextId kRechargesLeft{720000078};
constexpr TextId kTooFewTickets{720000073};
constexpr TextId kNoRechargesLeft{720000071};

constexpr std::string_view kTicketIcon = "ui_nonpack/common_icon_rsc_mopupticket.png";
// Times in seconds. A marker stays kStep on a slot; once it slows, the extra time grows from
// kFirstExtra by kSlowing a step, and from kSlowest on it may stop.
constexpr float kStep = 0.04f;
constexpr float kFirstExtra = 0.02f;
constexpr float kSlowing = 0.02f;
constexpr float kSlowest = 0.2f;
constexpr float kSlotStep = 44;
constexpr int kSpentRecharges = 145;

TempleManager& temple() {
    return *TempleManager::sharedInstance();
}

ResourceManager& resources() {
    return *ResourceManager::getInstance();
}

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

// The price in diamonds of a row's spin, counted from 1. The first is drawn by the opening round
// without a price check, so the buttons start with the price of spin 2.
int cost(int spin) {
    return tables().globals().getRewardAgainRequireDia(spin);
}

// The price of the rest of a row at once: from 3 it is cost(3) + cost(4) and so on up to kSlots.
// Beyond kSlots the sum is 0.
int costFrom(int first) {
    int sum = 0;
    for (int spin = first; spin <= PopupSweepResultReward::kSlots; ++spin) sum += cost(spin);
    return sum;
}

// The centre of a prize within its row's panel: slot 0 at 30, slot 1 at 74, slot 2 at 118.
float slotX(int slot) {
    return 30 + kSlotStep * static_cast<float>(slot);
}

// Slots lie 30 apart, half the distance between two buttons, so that two or three buttons are both
// centred: slots 1, 3 and 5 give -60, 0 and 60, slots 2 and 4 give -30 and 30.
float bottomSlotX(int slot) {
    return static_cast<float>(slot - 1) * 30 - 60;
}

/// Comes from `offset`, invisible, and fades into place.
void arrive(Node* node, Vec2 offset, float seconds) {
    // The node must already stand in its final place, as the offset is added to it and then undone
    // by the move. Cascading lets its children fade with it.
    node->setCascadeOpacityEnabled(true);
    node->setPosition(node->getPosition() + offset);
    node->setOpacity(0);
    node->runAction(act::spawn(act::fadeIn(seconds), act::moveBy(seconds, offset * -1)));
}

// The result has to be tested before use, as the popup may lie over some other scene.
SceneTempleLobbyNew* lobby() {
    return SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneTempleLobbyNew>();
}

void refreshLobby() {
    if (SceneTempleLobbyNew* scene = lobby()) {
        scene->refreshTodayPlayCount();
        scene->refreshStartSweepButton();
    }
}

}  // namespace

// The marker's steps

int PopupSweepResultReward::Spin::targetSlot() const {
    // `order` gives the prize number shown in a slot, and prizes are won in the order of their
    // numbers, so the next one is number `got`. With an order starting 2, 0, 1 and `got` at 0, the
    // marker must stop on slot 1.
    const auto slot = std::ranges::find(order, got);
    return slot == order.end() ? firstOpenSlot() : static_cast<int>(slot - order.begin());
}

int PopupSweepResultReward::Spin::firstOpenSlot() const {
    const auto slot = std::ranges::find(obtained, false);
    // With no slot open this gives 0. That is a valid index, but it doesn't prove that the slot is
    // open.
    return slot == obtained.end() ? 0 : static_cast<int>(slot - obtained.begin());
}

int PopupSweepResultReward::Spin::openSlots() const {
    return static_cast<int>(std::ranges::count(obtained, false));
}

void PopupSweepResultReward::Spin::start() {
    // Resets just the motion. `got` and `obtained` carry over from the row's earlier spins.
    current = firstOpenSlot();
    timer = kStep;
    extra = kFirstExtra;
    running = true;
}

void PopupSweepResultReward::Spin::stop() {
    running = false;
    // `got` isn't raised here but in checkEndOfRound, when the whole round is over.
    obtained[current] = true;
}

// Moves the marker on by one frame's time. Returns true in the frame in which it stops; `stepped`
// tells whether it has gone to the next slot, which is when updateRows plays the ticking sound.
bool PopupSweepResultReward::Spin::step(float dt, bool slowing, bool& stepped) {
    stepped = false;
    if (timers::countDown(timer, dt)) {
        if (slowing) {
            // The stay grows by 0.02 seconds a step: 0.06, 0.08, 0.10 and so on. Without `slowing`
            // it remains 0.04, and the marker circles until the reply comes.
            timer = extra + kStep;
            extra += kSlowing;
        } else {
            timer = kStep;
        }
        current = (current + 1) % kSlots;
        stepped = true;
        // `extra` needs about nine slowed steps to get from 0.02 to 0.2. From then on the marker
        // stops as soon as it comes to the slot of the prize; on other slots the stay is
        // lengthened once more.
        if (extra >= kSlowest) {
            if (current == targetSlot()) {
                stop();
                return true;
            }
            timer = timer + extra + kStep;
        }
        return false;
    }
    // A slot already won gets no stay of its own: its timer is cut short so that the marker passes
    // over it.
    if (obtained[current]) timer = -1;
    // The last prize of a row needs no turning, but it is won only once the server has granted it.
    if (slowing && openSlots() == 1) {
        current = firstOpenSlot();
        stop();
        return true;
    }
    return false;
}

// Building

PopupSweepResultReward::PopupSweepResultReward() : m_winSize(Director::get().getWinSize()) {
    setActionType(OpenAction::None);
}

PopupSweepResultReward::~PopupSweepResultReward() {
    // The refusal handlers registered in initWindow hold `this`, so they must not outlive the
    // popup.
    notifications::removeAll(this);
}

void PopupSweepResultReward::initWindow() {
    PopupBaseWindow::initWindow();
    kit::veil(this);
    m_result = temple().getSweepResultData();
    // Decides the number of rows. onSweep sets this count for the next popup before it sends its
    // request.
    m_rounds = temple().getSweepCount();
    const Vec2 bottom{0, -m_winSize.height / 2};
    m_rouletteLayer = kit::group(this, bottom, 1);
    m_stageRewardLayer = kit::group(this, bottom, 1);
    m_topLayer = kit::group(this, bottom, 1);
    m_bottomLayer = kit::group(this, bottom, 1);
    m_eventLayer = kit::group(this, bottom, 1);
    m_eventLayer->setCascadeOpacityEnabled(true);
    initTitle();
    initStageRewards();
    // Fills m_rows and so must precede initDiamondButtons, which adds its buttons to those rows.
    initRows();
    initTopResources();
    initDiamondButtons();
    initEventRow();
    // Comes after the builders, because it acts on the buttons they have gathered in m_menus.
    // These stay off until the opening round has ended or been refused.
    setMenusEnabled(false);
    onRefusal(this, Command::TempleSweepPlusReward, [this] { onDrawRefused(); });
    // A refused sweep or recharge leaves the rows as they are, and the popup can be used or left again.
    onRefusal(this, {Command::TempleSweep, Command::TempleRecharge}, [this] {
        // While a round runs its own ending switches the buttons on, so they are left alone here.
        if (!m_running) resumeMenus();
    });
    // The rows take 0.2 seconds to arrive, so the markers start just after they have settled.
    runAction(act::after(0.25f, [this] { firstRound(); }));
}

void PopupSweepResultReward::initTitle() {
    kit::label(this, kTitle,
               {.at = {-m_winSize.width / 2 + 14, m_winSize.height / 2 - 22},
                .size = 22,
                .color = palette::kGold,
                .anchor = anchor::kLeft});
}

void PopupSweepResultReward::initStageRewards() {
    const StageTemplate* stage = temple().getStageTemplateOnStage();
    const float left = -m_winSize.width / 2 + 12;
    const std::string floorName = stage ? formatText(stage->text_ids[1]) : "";
    std::vector<Node*> nodes{
        kit::label(m_stageRewardLayer, fmt::format("{} ({})", floorName, formatText(kRoundsLeft, m_rounds)),
                   {.at = {left, 96}, .size = 8, .anchor = anchor::kLeft}),
        kit::label(m_stageRewardLayer, kWonInSweep, {.at = {left, 84}, .size = 8, .anchor = anchor::kLeft}),
    };
    float x = left + 20;
    for (const auto& [id, count] : {std::pair{m_result.m_stageRewardId, m_result.m_stageRewardAmount},
                                    std::pair{m_result.m_rewardId, m_result.m_rewardCount}}) {
        // x moves on after an icon has been placed, so when the first reward is missing the second
        // takes its position.
        if (id <= 0) continue;
        Node* icon = TeamUIManager::getRewardItemSprite(id, count, EItemBackgroundType::Slot, true);
        if (!icon) continue;
        m_stageRewardLayer->addChild(icon);
        icon->setScale(0.7f);
        icon->setPosition(x, 54);
        nodes.push_back(icon);
        x += 40;
    }
    // Done last, since `arrive` starts from the positions set above.
    for (Node* node : nodes) arrive(node, {-30, 0}, 0.2f);
}

void PopupSweepResultReward::initRows() {
    // The max matters before the cast: a negative count would turn into a huge size.
    m_rows.resize(static_cast<std::size_t>(std::max(m_rounds, 0)));
    for (int index = 0; index < std::ssize(m_rows); ++index) {
        Row& row = m_rows[index];
        // Drawn one at a time, each again until it differs from those before it.
        for (int slot = 0; slot < kSlots; ++slot) {
            int prize = Util::getRandom(kSlots);
            // The search ends before `slot`, so values not yet drawn don't count. The outcome is a
            // permutation of the prize numbers, on which targetSlot relies to find the next prize
            // in the row.
            while (std::find(row.spin.order.begin(), row.spin.order.begin() + slot, prize) !=
                   row.spin.order.begin() + slot)
                prize = Util::getRandom(kSlots);
            row.spin.order[slot] = prize;
        }
        // Rows stand 70 apart, centred on 166: one row at 166, two at 201 and 131, three at 236,
        // 166 and 96.
        row.y = 166 + 35 * static_cast<float>(m_rounds - 1) - 70 * static_cast<float>(index);
        row.panel = kit::image(m_rouletteLayer, "sanc_mopup_result_desc_bg.png", {.at = {0, row.y}, .z = 1});
        arrive(row.panel, {0, 15}, 0.2f);

        const SweepResultData::PlusRewards* prizes =
            index < std::ssize(m_result.m_plusRewards) ? &m_result.m_plusRewards[index] : nullptr;
        for (int slot = 0; slot < kSlots; ++slot) {
            const Vec2 at{slotX(slot), 34};
            // The picture in a slot and the slot where the marker stops both go through `order`,
            // so the marker lands on the item with the number just won.
            const int prize = row.spin.order[slot];
            const int itemId = prizes ? prizes->m_itemIds[prize] : 0;
            const ItemTemplate* item = tables().findItemTemplate(itemId);
            if (item) {
                const bool equipment = item->isEquipItem();
                // Called twice below, because the button needs a separate node for each of its two
                // faces.
                const auto face = [&] {
                    Node* node = TeamUIManager::getRewardItemSprite(
                        itemId, prizes->m_counts[prize],
                        equipment ? EItemBackgroundType::Slot : EItemBackgroundType::None, !equipment);
                    // Equipment is built with the slot background but has its `bg` child hidden;
                    // other items are built with no background at all.
                    if (Node* frame = node && equipment ? node->getChildByName("bg") : nullptr)
                        frame->setVisible(false);
                    return node;
                };
                if (Node* normal = face()) {
                    auto* button = kit::faceButton(row.panel, normal, face(), at, {});
                    button->setScale(0.85f);
                    // The tag carries the item id, which onTouchesBegan reads back for the
                    // tooltip.
                    button->setTag(itemId);
                    button->setSound(SoundId::None);
                    button->setPassesTouchesOn(true);  // The popup shows the tooltip of a held prize.
                    // Kept in two lists: m_prizes to find the prize held down, m_menus to be
                    // switched on and off with the other buttons.
                    m_prizes.push_back(button);
                    m_menus.push_back(button);
                }
            }
            row.gotImages[slot] = kit::image(row.panel, "ui_nonpack/result_luckyspin_got.png", {.at = at, .z = 1});
            row.markers[slot] = kit::image(row.panel, "ui_nonpack/result_luckyspin_marker01.png", {.at = at, .z = 3});
            kit::image(row.markers[slot], "ui_nonpack/result_luckyspin_marker02.png",
                       row.markers[slot]->getContentCenter() + Vec2{0, 24});
            row.gotTexts[slot] =
                kit::label(row.panel, kObtained,
                           {.at = {slotX(slot), 7}, .size = 8, .color = palette::kGold, .outline = true, .z = 4});
            for (Node* node : {row.gotImages[slot], row.markers[slot], row.gotTexts[slot]}) node->setVisible(false);
        }
    }
}

void PopupSweepResultReward::initDiamondButtons() {
    const std::string diamond = ResourceManager::getSmallResourceIconName(ResourceType::Diamond);
    for (int index = 0; index < std::ssize(m_rows); ++index) {
        Row& row = m_rows[index];
        row.getAll =
            kit::button(m_rouletteLayer,
                        {.image = "ui_nonpack/b_circle_64px_dia_normal.png", .overlay = "ui_nonpack/b_menu_s_tap.png"},
                        Vec2{-142, row.y}, [this, index] { onGetAll(index); });
        row.getAll->setTag(index);
        // No sound of its own, as onGetAll plays the click itself; the same holds for the button
        // below and onGetMore.
        row.getAll->setSound(SoundId::None);
        kit::image(row.getAll, diamond, {.at = {19, 26}, .scale = 0.7f});
        row.getAllCost = kit::label(row.getAll, UtilString::getNumberString(costFrom(2)),
                                    {.at = {19, 15}, .size = 11, .color = palette::kBlack});
        kit::label(row.getAll, kGetAll, {.at = {19, 4}, .size = 9});

        row.getMore =
            kit::button(m_rouletteLayer,
                        {.image = "ui_nonpack/b_circle_100px_dia_normal.png", .overlay = "ui_nonpack/result_b_tap.png"},
                        Vec2{150, row.y}, [this, index] { onGetMore(index); });
        row.getMore->setTag(index);
        row.getMore->setSound(SoundId::None);
        kit::image(row.getMore, diamond, {28, 38});
        row.getMoreCost = kit::label(row.getMore, UtilString::getNumberString(cost(2)),
                                     {.at = {28, 24}, .size = 11, .color = palette::kBlack});
        kit::label(row.getMore, kOneMore, {.at = {28, 10}, .size = 9});
        for (kit::Button* button : {row.getAll, row.getMore}) {
            // checkEndOfRound shows these after the opening round. If that round is refused, they
            // stay hidden.
            button->setVisible(false);
            m_menus.push_back(button);
        }
    }
}

void PopupSweepResultReward::initTopResources() {
    struct Counter {
        ResourceType resource;
        std::string_view image;
        std::string_view pressed;
        PopupType store;
        float x;
    };
    // The order is shared with kShown in refreshResource and with m_resourceLabels[2], the
    // diamonds, in onGetMore. Change the three together.
    const std::array counters{
        Counter{ResourceType::BattlePoint, "ui_nonpack/common_header_rsc_bg_132px.png",
                "ui_nonpack/common_header_rsc_bg_132px_tap.png", PopupType::StoreEnergy, -27},
        Counter{ResourceType::Gold, "ui_nonpack/common_header_rsc_bg_160px.png",
                "ui_nonpack/common_header_rsc_bg_160px_tap.png", PopupType::StoreGold, 52},
        Counter{ResourceType::Diamond, "ui_nonpack/common_header_rsc_bg_132px.png",
                "ui_nonpack/common_header_rsc_bg_132px_tap.png", PopupType::StoreDiamonds, 131},
    };
    for (int index = 0; index < std::ssize(counters); ++index) {
        const Counter& counter = counters[index];
        // The handler copies the store's type, because `counters` is local and gone when the
        // button is tapped.
        auto* button =
            kit::button(m_topLayer, {.image = counter.image, .overlay = counter.pressed},
                        Vec2{counter.x, m_winSize.height - 14}, [store = counter.store] { kit::open(store); });
        const Size size = button->getContentSize();
        Sprite* icon =
            kit::image(button, ResourceManager::getSmallResourceIconName(counter.resource), {4, size.height / 2});
        if (counter.resource == ResourceType::Diamond) ResourceManager::setAniDiamond(icon);
        kit::image(button, "ui_nonpack/common_header_rsc_btn.png", {size.width - 4, size.height / 2});
        m_resourceLabels[index] =
            kit::label(button, "",
                       {.at = button->getContentCenter(), .size = 9, .color = Util::getBuyTypeColor(counter.resource)});
        m_menus.push_back(button);
    }
    refreshResource();
}

void PopupSweepResultReward::refreshResource() {
    // The labels stand still during a round, and onGetMore writes the lowered diamond count
    // itself. Whoever ends a round must therefore clear m_running before calling this.
    if (m_running) return;
    constexpr std::array kShown{ResourceType::BattlePoint, ResourceType::Gold, ResourceType::Diamond};
    for (int index = 0; index < std::ssize(kShown); ++index) {
        Label* label = m_resourceLabels[index];
        if (!label) continue;
        label->setFontSize(resources().IsNeedMaxUI(kShown[index]) ? 8 : 9);
        label->setText(resources().GetResourceToString(kShown[index], false));
    }
}

void PopupSweepResultReward::initEventRow() {
    // Without the event the layer just stays empty.
    if (!EventManager::sharedEventManager()->isPlayingEvent(EventType::BonusGold)) return;
    const float left = -m_winSize.width / 2;
    Sprite* line = kit::image(m_eventLayer, "ui_nonpack/result_unit_xp_bonus_bg.png",
                              {.at = {left, 120}, .anchor = anchor::kLeft});
    kit::image(line, "ui_nonpack/icon_event_05_01.png", {.at = {18, 14}, .scale = 0.5f});
    kit::label(line, kGoldEvent, {.at = {28, 19}, .size = 7, .color = palette::kDarkBrown, .anchor = anchor::kLeft});
    kit::label(line, fmt::format("+{}%", EventManager::sharedEventManager()->getRateBonusGold()),
               {.at = {28, 10}, .size = 10, .color = palette::kDarkBrown, .anchor = anchor::kLeft});
    m_eventLayer->setPosition(-100, -m_winSize.height / 2);
    // Cascading was switched on for this layer in initWindow, so the fade carries over to the
    // plate and its texts.
    m_eventLayer->setOpacity(0);
    m_eventLayer->runAction(act::spawn(act::fadeIn(0.2f), act::moveTo(0.2f, {0, -m_winSize.height / 2})));
}

// Rounds

void PopupSweepResultReward::startRound() {
    // Chat and events are held back during the spin. checkEndOfRound and onDrawRefused resume
    // them, and a new way out of a round would have to do so too.
    ChatManager::sharedChatManager()->PauseChat();
    SceneManager::sharedSceneManager()->PauseEvent();
    // Still set from the previous round's reply. Left on, it would let the markers slow down and
    // stop before the new reply has come.
    m_slowing = false;
    m_stopped = 0;
    m_running = true;
    m_awaitingReply = true;
}

void PopupSweepResultReward::firstRound() {
    startRound();
    // -1 stands for all rows, and the round ends when as many markers have stopped as there are
    // rows.
    m_purchaseRow = -1;
    m_expected = static_cast<int>(m_rows.size());
    for (Row& row : m_rows) row.spin.start();
    // One request covers the opening spin of all rows. A bought spin passes its row's index
    // instead, and onGetAll sets the last argument to ask for the rest of the row.
    NetworkManager::sharedNetworkManager()->requestTempleSweepPlusReward(true, 0, false);
}

void PopupSweepResultReward::update(float dt) {
    PopupBaseWindow::update(dt);
    // Runs before the check, so the round ends in the same frame in which its last marker stops.
    updateRows(dt);
    checkEndOfRound();
    updateSweepColors();
}

void PopupSweepResultReward::updateRows(float dt) {
    for (Row& row : m_rows) {
        Spin& spin = row.spin;
        if (!spin.running) continue;
        // `step` moves `current` on, but the marker to hide is the one on the slot left behind.
        const int before = spin.current;
        bool stepped = false;
        const bool stopped = spin.step(dt, m_slowing, stepped);
        if (stepped) {
            row.markers[before]->setVisible(false);
            SoundManager::getInstance()->playEffect(SoundId::Slot);
        }
        if (stopped) {
            ++m_stopped;
            SoundManager::getInstance()->playEffect(SoundId::LevelUp);
            // Not covered by the branch above: the last prize of a row is taken without a step,
            // yet `current` may have moved.
            row.markers[before]->setVisible(false);
            showObtained(row, spin.current);
            row.markers[spin.current]->setVisible(true);
            row.markers[spin.current]->setOpacity(255);
        } else if (!stepped && !spin.obtained[spin.current]) {
            // A slot is lit in a frame after the step onto it. Slots already won stay dark as the
            // marker passes.
            row.markers[spin.current]->setVisible(true);
            row.markers[spin.current]->setOpacity(255);
        }
    }
}

void PopupSweepResultReward::showObtained(Row& row, int slot) {
    // Spin::stop has already set this for a slot that was spun; it is needed for the slots that
    // come with the purchase of a whole row.
    row.spin.obtained[slot] = true;
    row.gotImages[slot]->setVisible(true);
    row.gotTexts[slot]->setVisible(true);
}

void PopupSweepResultReward::checkEndOfRound() {
    if (m_stopped != m_expected) return;
    // Reset at once, so that the ending below runs a single time for each round.
    m_expected = kNotWaiting;
    for (int index = 0; index < std::ssize(m_rows); ++index) {
        if (m_purchaseRow >= 0 && index != m_purchaseRow) continue;
        Row& row = m_rows[index];
        // The winning marker blinks without end, until onGetMore stops the action for the next
        // spin.
        row.markers[row.spin.current]->runAction(
            act::repeatForever(act::sequence(act::fadeOut(0.5f), act::fadeIn(0.5f))));
        // Raised for the rows that took part, after their markers have landed. After the opening
        // round it is 1, which makes spin 2 the next to be priced.
        ++row.spin.got;
    }
    // buildBottomButtons sets the flag, so this part is passed over after bought spins.
    if (!m_bottomBuilt) {
        buildBottomButtons(temple().getPlaysLeftCurFloor(), false);
        for (Row& row : m_rows) {
            row.getAll->setVisible(true);
            row.getMore->setVisible(true);
        }
        AdventureDataManager::sharedAdventureDataManager()->updateAdventureAlarm(1);
    }
    resumeMenus();
    if (m_purchaseRow >= 0) {
        Row& row = m_rows[m_purchaseRow];
        // The price of the next spin: with two prizes won the buttons show cost(3) and the sum
        // from 3 up. A complete row has no next spin, so its button is switched off again after
        // resumeMenus has enabled it.
        if (row.spin.got < kSlots) {
            row.getMoreCost->setText(UtilString::getNumberString(cost(row.spin.got + 1)));
            row.getAllCost->setText(UtilString::getNumberString(costFrom(row.spin.got + 1)));
        } else {
            row.getMore->setEnabled(false);
        }
    }
    // Must come before refreshResource, which returns at once while m_running is set.
    m_running = false;
    refreshResource();
    ChatManager::sharedChatManager()->ResumeChat();
    SceneManager::sharedSceneManager()->ResumeEvent();
    SceneManager::sharedSceneManager()->UpdateBadge();
    AdventureDataManager::sharedAdventureDataManager()->updateAdventureAlarm(1);
}

void PopupSweepResultReward::onGetMore(int index) {
    kit::playClick();
    Row& row = m_rows[index];
    const int price = cost(row.spin.got + 1);
    if (!resources().IsEnough(ResourceType::Diamond, price, true)) return;
    // Written by hand before startRound freezes the labels: 500 held and a price of 30 show 470.
    // If the spin is refused, onDrawRefused writes the amount actually held.
    m_resourceLabels[2]->setText(UtilString::getNumberString(resources().GetResource(ResourceType::Diamond) - price));
    m_purchaseRow = index;
    startRound();
    disableWindow();
    // The marker of the last win is still blinking and would stay lit beside the moving one.
    row.markers[row.spin.current]->stopAllActions();
    row.markers[row.spin.current]->setVisible(false);
    // Set after startRound, which has put m_stopped back to 0: a single stop ends this round.
    m_expected = 1;
    row.spin.start();
    NetworkManager::sharedNetworkManager()->requestTempleSweepPlusReward(false, index, false);
}

void PopupSweepResultReward::onGetAll(int index) {
    kit::playClick();
    const int price = costFrom(m_rows[index].spin.got + 1);
    if (!resources().IsEnough(ResourceType::Diamond, price, true)) return;
    m_purchaseRow = index;
    // No marker turns for this purchase, so startRound isn't called. The flag tells
    // onPlusRewardGranted to mark the whole row as won when the reply comes.
    m_getAllPending = true;
    // Without this onDrawRefused would ignore a refusal, and the buttons would stay off.
    m_awaitingReply = true;
    disableWindow();  // Nothing more is bought from the row until the server has answered.
    NetworkManager::sharedNetworkManager()->requestTempleSweepPlusReward(false, index, true);
}

void PopupSweepResultReward::onPlusRewardGranted() {
    m_awaitingReply = false;
    // The markers may now slow down and stop. The round itself isn't over until they have landed.
    m_slowing = true;
    // In the opening round no row is being bought, so there are no purchase buttons to update.
    if (m_purchaseRow < 0) return;
    Row& row = m_rows[m_purchaseRow];
    if (m_getAllPending) {
        m_getAllPending = false;
        SoundManager::getInstance()->playEffect(SoundId::LevelUp);
        for (int slot = 0; slot < kSlots; ++slot) showObtained(row, slot);
        // Set before resumeMenus, because setMenusEnabled goes by this count to keep a complete
        // row's button off.
        row.spin.got = kSlots;
        row.getAll->setVisible(false);
        row.getMore->setVisible(false);
        refreshResource();
        resumeMenus();
        return;
    }
    // `got` doesn't yet include the spin just granted, since it rises when the marker lands. At 3
    // the fourth prize is on its way and the button for the whole row goes; at 4 it is the fifth,
    // and both go. These numbers are written out and don't follow kSlots.
    if (row.spin.got >= 4) {
        row.getAll->setVisible(false);
        row.getMore->setVisible(false);
    } else if (row.spin.got == 3) {
        row.getAll->setVisible(false);
    }
}

/// A refused spin wins nothing: the rows stop where they are, and the popup can be used or left again.
void PopupSweepResultReward::onDrawRefused() {
    // Without an open request there is no round to undo. The reply clears the flag, so a refusal
    // after it changes nothing.
    if (!m_awaitingReply) return;
    m_awaitingReply = false;
    m_getAllPending = false;
    for (Row& row : m_rows) {
        if (!row.spin.running) continue;
        // Cleared directly and not through stop, which would mark the slot as won.
        row.spin.running = false;
        row.markers[row.spin.current]->setVisible(false);
    }
    // Keeps checkEndOfRound from counting a prize for a round that won nothing.
    m_expected = kNotWaiting;
    // After a refused opening round the buttons below don't exist yet, and without them the popup
    // would offer no leave button.
    if (!m_bottomBuilt) buildBottomButtons(temple().getPlaysLeftCurFloor(), false);
    resumeMenus();
    m_running = false;
    refreshResource();
    ChatManager::sharedChatManager()->ResumeChat();
    SceneManager::sharedSceneManager()->ResumeEvent();
}

// The buttons below

/// After a recharge the leave button moves to the first slot and both sweeps take the recharge's place.
void PopupSweepResultReward::buildBottomButtons(int left, bool afterRecharge) {
    m_bottomBuilt = true;
    if (afterRecharge) {
        if (m_recharge) m_recharge->setVisible(false);
        if (m_leave) m_leave->setPositionX(bottomSlotX(1));
        m_sweepAll = addSweepButton(left, 3, false);
        m_sweepOnce = addSweepButton(1, 5, true);
        return;
    }
    // `left` is the number of plays left on the floor. With two or more, leaving, sweeping them
    // all and sweeping once stand at -60, 0 and 60. With one, the two sweeps would be the same, so
    // a single one stands beside the leave button. With none, a recharge takes its place.
    if (left >= 2) {
        addLeaveButton(1);
        m_sweepAll = addSweepButton(left, 3, false);
        m_sweepOnce = addSweepButton(1, 5, true);
    } else if (left == 1) {
        addLeaveButton(2);
        m_sweepOnce = addSweepButton(1, 4, true);
    } else {
        addLeaveButton(2);
        addRechargeButton(4);
    }
}

void PopupSweepResultReward::addLeaveButton(int slot) {
    m_leave = kit::button(m_bottomLayer,
                          {.image = "ui_nonpack/result_b_exit_normal.png", .overlay = "ui_nonpack/result_b_tap.png"},
                          Vec2{bottomSlotX(slot), 34}, [this] { setDeleted(true); });
    kit::label(m_leave, kLeave, {.at = m_leave->getContentCenter() - Vec2{0, 26}, .size = 9});
    arrive(m_leave, {0, -15}, 0.05f);
    m_menus.push_back(m_leave);
}

// `withTag` does two things: it adds the tag with the tickets held, and it decides which member
// receives the caption that updateSweepColors paints.
kit::Button* PopupSweepResultReward::addSweepButton(int rounds, int slot, bool withTag) {
    const StageTemplate* stage = temple().getStageTemplateOnStage();
    const int perRound = tables().globals().m_sweepCost;
    auto* button = kit::button(m_bottomLayer,
                               {.image = "b_circle_100px_mopup_normal.png", .overlay = "ui_nonpack/result_b_tap.png"},
                               Vec2{bottomSlotX(slot), 34}, [this, rounds] { onSweep(rounds); });
    button->setTag(rounds);
    button->setSound(SoundId::None);
    const Vec2 centre = button->getContentCenter();
    // Wider than a 30-point square, which would break "Sweep" in two.
    Label* caption = kit::label(button, formatText(kSweepTimes, rounds),
                                {.at = centre, .size = 10, .box = {36, 30}, .align = HAlign::Center, .outline = true});
    (withTag ? m_sweepOnceLabel : m_sweepAllLabel) = caption;

    Sprite* plate = kit::image(button, "ui_nonpack/b_menu_name_bg.png", {.at = {centre.x, 10}, .z = 1});
    // The prices are for the whole button: at 6 points and 1 ticket a round, three rounds read 18
    // and 3. Without a stage the points read 0.
    kit::lineUp(
        {kit::image(plate, ResourceManager::getSmallResourceIconName(ResourceType::BattlePoint), Vec2{}),
         kit::label(plate, fmt::format("{}", (stage ? stage->use_value : 0) * rounds), {.size = 10}),
         kit::image(plate, kTicketIcon, Vec2{}), kit::label(plate, fmt::format("{}", perRound * rounds), {.size = 10})},
        {plate->getContentSize().width / 2, plate->getContentSize().height / 2}, anchor::kCenter, 2);
    if (withTag) {
        Sprite* tag = kit::image(button, "ui_nonpack/common_texttag_bg.png", {.at = centre + Vec2{0, 23}, .z = 2});
        const float middle = tag->getContentSize().height / 2;
        kit::lineUp({kit::label(tag, kTickets, {.size = 8}), kit::image(tag, kTicketIcon, Vec2{}),
                     kit::label(tag, resources().GetResourceToString(ResourceType::SweepTicket, false), {.size = 8})},
                    {tag->getContentSize().width / 2, middle}, anchor::kCenter, 2);
    }
    arrive(button, {0, -15}, 0.05f);
    m_menus.push_back(button);
    return button;
}

void PopupSweepResultReward::addRechargeButton(int slot) {
    m_recharge = kit::button(
        m_bottomLayer, {.image = "ui_nonpack/b_circle_100px_dia_normal.png", .overlay = "ui_nonpack/result_b_tap.png"},
        Vec2{bottomSlotX(slot), 34}, [this] { onRecharge(); });
    m_recharge->setSound(SoundId::None);
    const int maximum = VipDataManager::sharedVipDataManager()->getBenefitTempleRechargeMaxCount();
    const int done = temple().getRechargeCount(temple().getCurClass(), temple().getCurFloor());
    const Vec2 centre = m_recharge->getContentCenter();
    kit::image(m_recharge, ResourceManager::getSmallResourceIconName(ResourceType::Diamond), centre + Vec2{0, 6});
    // Reads 0 when the floor has no recharge price; onRecharge then returns without sending
    // anything.
    kit::label(m_recharge, fmt::format("{}", temple().getRechargePriceCurFloor().value_or(0)),
               {.at = centre - Vec2{0, 10}, .size = 11, .color = palette::kBlack});
    kit::label(m_recharge, kRecharge, {.at = centre - Vec2{0, 26}, .size = 9});
    Sprite* tag = kit::image(m_recharge, "ui_nonpack/common_texttag_bg.png", {.at = centre + Vec2{0, 23}, .z = 2});
    kit::label(tag, formatText(kRechargesLeft, maximum - done, maximum),
               {.at = tag->getContentCenter(), .size = 8, .fit = tag->getContentSize().width - 4});
    arrive(m_recharge, {0, -15}, 0.05f);
    // Waits 0.06 seconds because the fade in `arrive` takes 0.05 and would otherwise bring the
    // button back to full opacity. Dimming doesn't switch it off: a tap still reaches onRecharge,
    // which looks at the limit again.
    if (done >= maximum) m_recharge->runAction(act::after(0.06f, [this] { m_recharge->setOpacity(kSpentRecharges); }));
    m_menus.push_back(m_recharge);
}

// Called in each frame, so the captions follow points and tickets whenever they change. The colour
// is just a hint; onSweep makes its own check.
void PopupSweepResultReward::updateSweepColors() {
    const StageTemplate* stage = temple().getStageTemplateOnStage();
    if (!stage) return;
    const int points = resources().GetResource(ResourceType::BattlePoint);
    const int tickets = resources().GetResource(ResourceType::SweepTicket);
    const int perRound = tables().globals().m_sweepCost;
    const int left = temple().getPlaysLeftCurFloor();
    // Either shortage is enough for red. At 6 points and 1 ticket a round with three plays left,
    // 17 points turn the larger sweep red but leave the single one white.
    if (m_sweepOnceLabel)
        m_sweepOnceLabel->setColor(points < stage->use_value || tickets < perRound ? palette::kRed : palette::kWhite);
    if (m_sweepAllLabel)
        m_sweepAllLabel->setColor(points < stage->use_value * left || tickets < left * perRound ? palette::kRed
                                                                                                : palette::kWhite);
}

void PopupSweepResultReward::onSweep(int rounds) {
    kit::playClick();
    const StageTemplate* stage = temple().getStageTemplateOnStage();
    if (!stage) return;
    if (!resources().IsEnough(stage->use_type, rounds * stage->use_value, true)) return;
    // Tickets need a test of their own, as the one above covers the resource named by the stage's
    // use_type.
    if (resources().GetResource(ResourceType::SweepTicket) < rounds * tables().globals().m_sweepCost)
        return kit::showMessage(kTooFewTickets);
    // Switched off before the request, so a second tap can't send it again. A refusal reaches the
    // handler from initWindow, which switches the buttons back on.
    disableWindow();
    temple().setSweepCount(rounds);
    NetworkManager::sharedNetworkManager()->requestTempleSweep(temple().getCurClass(), temple().getCurFloor(), rounds);
}

void PopupSweepResultReward::onRecharge() {
    kit::playClick();
    const std::optional<int> price = temple().getRechargePriceCurFloor();
    // No price means that no recharge is on offer, so the tap ends here.
    if (!price) return;
    if (!resources().IsEnough(ResourceType::Diamond, *price, true)) return;
    const int maximum = VipDataManager::sharedVipDataManager()->getBenefitTempleRechargeMaxCount();
    // The limit is worked out again at the tap and not taken from the button, whose text and
    // dimming date from when it was built.
    if (maximum - temple().getRechargeCount(temple().getCurClass(), temple().getCurFloor()) > 0) {
        disableWindow();
        NetworkManager::sharedNetworkManager()->requestTempleRecharge(temple().getCurClass(), temple().getCurFloor());
    } else {
        kit::showMessage(kNoRechargesLeft);
    }
}

void PopupSweepResultReward::onRecharged() {
    refreshLobby();
    // The new sweep buttons join m_menus here, so the resumeMenus that follows covers them too.
    buildBottomButtons(temple().getPlaysLeftCurFloor(), true);
    resumeMenus();
}

void PopupSweepResultReward::refreshPopup(RefreshCode code, RefreshData*) {
    switch (code) {
        case RefreshCode::TempleSweepPlusReward: onPlusRewardGranted(); break;
        case RefreshCode::TempleSwept:
            // The sweep has changed the day's play count, so the lobby behind the popup is updated
            // before the result covers it.
            refreshLobby();
            setDeleted(true);
            PopupManager::sharedPopupManager()->showPopup(PopupType::SweepResult, false);
            break;
        case RefreshCode::TempleRecharged: onRecharged(); break;
        default: break;
    }
}

// Touches and the enabled state

void PopupSweepResultReward::setMenusEnabled(bool enabled) {
    for (kit::Button* menu : m_menus) menu->setEnabled(enabled);
    // Runs second, to undo the first loop for rows already complete. getMore is tested because it
    // is null until initDiamondButtons has run.
    for (const Row& row : m_rows) {
        if (row.spin.got >= kSlots && row.getMore) row.getMore->setEnabled(false);
    }
}

/// The buttons work again, and so does the popup, unless another lies over it.
void PopupSweepResultReward::resumeMenus() {
    if (PopupManager::sharedPopupManager()->GetLastestPopup() == this) PopupBaseWindow::enableWindow();
    // Called directly, because checkEndOfRound comes here with m_running still set, when this
    // class's own enableWindow would leave the buttons off.
    setMenusEnabled(true);
}

void PopupSweepResultReward::disableWindow() {
    PopupBaseWindow::disableWindow();
    setMenusEnabled(false);
}

void PopupSweepResultReward::enableWindow() {
    PopupBaseWindow::enableWindow();
    // If enabled again in mid-spin, the popup must not bring its buttons back; the end of the
    // round does that.
    if (!m_running) setMenusEnabled(true);
}

void PopupSweepResultReward::onTouchesBegan(const Touches& touches) {
    PopupBaseWindow::onTouchesBegan(touches);
    m_touchLocation = touches.front().location;
    // No tooltip while markers turn or while another popup is open as well.
    if (m_running || PopupManager::sharedPopupManager()->getPopupCount() != 1) return;
    for (kit::Button* prize : m_prizes) {
        // Prize buttons pass their touches on, so the popup gets here while the one held down is
        // highlighted.
        if (!prize->isHighlighted()) continue;
        SceneManager::sharedSceneManager()->ShowToolTip(prize->getTag(), m_touchLocation);
        return;
    }
}

void PopupSweepResultReward::onTouchesEnded(const Touches& touches) {
    PopupBaseWindow::onTouchesEnded(touches);
    // The same condition as when the touch began, so a tooltip is hidden under the circumstances
    // in which it was shown.
    if (m_running || PopupManager::sharedPopupManager()->getPopupCount() != 1) return;
    SceneManager::sharedSceneManager()->hideToolTip();
}
