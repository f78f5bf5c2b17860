// The attendance board and the level-up reward cards.
#include <fmt/format.h>

#include "data/player/GameDataManager.h"
#include "data/rewards/IntegratedRewardDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/SoundManager.h"
#include "foundation/Text.h"
#include "net/NetworkManager.h"
#include "popups/rewards/PopupIntegratedRewardWindow.h"
#include "rig/RigAniNode.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/progress/UserLevelTemplate.h"
#include "templates/rewards/AttendanceTemplate.h"
#include "templates/rewards/RewardItemTemplate.h"
#include "templates/rewards/RewardMailTemplate.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

constexpr TextId kAttendanceTitle{9600};
constexpr TextId kAttendanceNote{720000358};
constexpr TextId kDaySuffix{710000204};
constexpr TextId kLevelUpTitle{720000320};
constexpr TextId kLevelUpNote{720000359};
constexpr TextId kClaim{720000326};

// A row with this grade gets no VIP badge in drawAttendanceDay; other grades are used to pick the
// badge picture.
constexpr int kNoVipGrade = 999;
constexpr int kDaysInWeek = 7;
constexpr int kCaptionOpacity = 90;
constexpr int kFadedOpacity = 77;

// Distance between the centres of neighbouring cards. addLevelUpCard places cards with it and
// buildLevelUpList scrolls by it, so both must use the same value.
constexpr float kCardStep = 126;
constexpr float kFirstCardX = 172;  // Left of the window's middle.
constexpr float kListMargin = 224;

/// Items of these types take a place in the inventory.
constexpr std::array kSlotItemTypes{4, 7, 9, 10};

const char* const kReceivedStamp = "ui_nonpack/common_rewardcomplete_icon_b.png";

// The numbers matter, because buildLevelUpList compares the manager's state with them as plain
// integers. JustClaimed is put in there for one rebuild, to play the stamp animation on the card
// whose claim is being sent.
enum class CardState { NotReached = 1, Claimable = 2, Claimed = 3, JustClaimed = 4 };

IntegratedRewardDataManager& rewards() {
    return *IntegratedRewardDataManager::sharedIntegratedRewardDataManager();
}

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

/// How many inventory places the claim of this row needs.
int slotsNeeded(const RewardItemTemplate& row) {
    // Counts each piece of a slot item as its own place: three pieces of a type 4 item add 3,
    // while a type 5 item adds nothing whatever its count. Entries with no id or no template add
    // nothing either.
    int slots = 0;
    for (const RewardItemTemplate::Entry& entry : row.items) {
        const ItemTemplate* item = entry.id > 0 ? tables().findItemTemplate(entry.id) : nullptr;
        if (item && std::ranges::count(kSlotItemTypes, item->type) > 0) slots += entry.count;
    }
    return slots;
}

}  // namespace

// Attendance

void PopupIntegratedRewardWindow::initAttendance(Node* layer) {
    // A month of -1 means the attendance data has not arrived. The board is still built below, so
    // that drawAttendanceDays has its nodes to fill when it runs again.
    if (rewards().getMonth() == -1) NetworkManager::sharedNetworkManager()->requestAttendanceReward();
    m_attendanceTitle =
        addTitle(layer, formatText(kAttendanceTitle, rewards().getMonth()), kAttendanceNote, &m_attendanceNote);
    m_attendanceBoard =
        kit::image(layer, "ui_nonpack/attendance_bg.png", {m_winSize.width / 2, m_winSize.height / 2 + 8});
    drawAttendanceDays();
}

// Redraws the whole board from the manager's current data and may be called repeatedly. The title,
// note and board must exist first; initAttendance makes them.
void PopupIntegratedRewardWindow::drawAttendanceDays() {
    m_attendanceTitle->setText(formatText(kAttendanceTitle, rewards().getMonth()));
    // The note sits 8 to the right of the title, so this has to follow setText: the title's width
    // changes with the month.
    m_attendanceNote->setPositionX(m_attendanceTitle->getPositionX() + m_attendanceTitle->getContentWidth() + 8);
    // Until the server has named the month, or after it refused to, there is no month to name.
    const bool monthKnown = rewards().getMonth() != -1;
    m_attendanceTitle->setVisible(monthKnown);
    m_attendanceNote->setVisible(monthKnown);
    // Without this a second call would stack new days on top of the old ones.
    m_attendanceBoard->removeAllChildren();
    const auto& rows = rewards().getAttendanceTemplate();
    for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
        drawAttendanceDay(m_attendanceBoard, index, rewards().getDays());
    }
}

void PopupIntegratedRewardWindow::drawAttendanceDay(Node* board, int index, int attendedDays) {
    // The index counts from 0 and must lie inside the attendance rows; the day shown to the player
    // is one higher.
    const AttendanceTemplate& row = *rewards().getAttendanceTemplate()[index];
    const int day = index + 1;
    const int column = index % kDaysInWeek;
    const int line = index / kDaysInWeek;
    Node* node = kit::group(board, {48.0f + 63 * column, 196.0f - 52 * line});
    node->setName(std::to_string(day));
    Label* caption =
        kit::label(node, fmt::format("{}{}", day, formatText(kDaySuffix)),
                   {.at = {-28, 20}, .size = 7, .color = palette::kBrown, .anchor = anchor::kLeft, .z = 3});
    caption->setOpacity(kCaptionOpacity);

    // A day whose gift has no row shows its number alone.
    const RewardMailTemplate* mail = tables().findRewardMailTemplate(row.basic_reward_mail_id);
    if (!mail || !mail->items[0].isSet()) return;
    const RewardMailTemplate::Entry& gift = mail->items[0];
    // The sprite comes back without a parent. Each of the three branches below adds it to the
    // day's node, with its own decorations around it.
    Node* reward = TeamUIManager::getRewardItemSprite(gift.id, gift.count, EItemBackgroundType::Slot, false);
    if (!reward) return;
    // attendanceRewardAt finds the sprite by this name and returns its tag as the item id, so the
    // two must be kept in step with that method.
    reward->setName("RewardItem");
    reward->setTag(gift.id);
    reward->setScale(0.85f);
    reward->setPosition({2, -4});

    // With 5 attended days, days 1 to 4 are shown as received, day 5 gets the highlight behind its
    // gift, and day 6 onwards shows the plain gift.
    if (day < attendedDays) {
        node->addChild(reward, 1);
        kit::image(reward, "ui_nonpack/attendance_icon_achieve_blanding.png",
                   {.at = reward->getContentCenter(), .z = 2});
        kit::image(node, kReceivedStamp, {.at = {-14, 8}, .z = 4});
        node->setContentSize(reward->getContentSize() * 1.2f);
    } else if (day == attendedDays) {
        kit::image(node, "ui_nonpack/attendance_reward_got.png", {.at = reward->getPosition(), .z = 0});
        node->addChild(reward, 1);
    } else {
        node->addChild(reward, 1);
    }

    // The badge hangs on the reward, so it shares the 0.85 scale. The grade is padded to two
    // digits in the file name: grade 3 loads the picture ending in 03.
    if (row.require_vip_grade != kNoVipGrade) {
        auto* vip = kit::image(reward, "ui_nonpack/attendance_icon_vip.png", {.at = {43, 31}, .z = 1});
        kit::image(vip, fmt::format("ui_nonpack/vipinfo_vipicon_s_{:02}.png", row.require_vip_grade),
                   {.at = {11, 21}, .scale = 0.85f});
        kit::label(vip, row.text1_id, {.at = {11, 9}, .size = 7, .color = palette::kGold});
    }

    if (day != attendedDays) return;
    auto* marker = kit::image(node, "ui_nonpack/attendance_reward_marker.png", {.at = reward->getPosition(), .z = 2});
    blinkForever(marker);
    auto* stamp = kit::image(node, kReceivedStamp, {.at = {-14, 8}, .z = 4});
    // A value of 1 makes today's stamp drop in: hidden and ten times its size, it waits 0.3
    // seconds, then shrinks and fades in over another 0.3, and the sound follows at 0.6. With
    // other values the stamp simply stands there.
    if (rewards().getAttendance() == 1) {
        stamp->setOpacity(0);
        stamp->setScale(10);
        stamp->runAction(act::sequence(act::delay(0.3f), act::spawn(act::fadeIn(0.3f), act::scaleTo(0.3f, 1)),
                                       act::call([] { SoundManager::getInstance()->playEffect(SoundId::LevelUp); })));
    }
}

// Gives the item id of the gift under a world point, or 0 when the board is not built or no gift
// is there.
int PopupIntegratedRewardWindow::attendanceRewardAt(Vec2 worldPoint) const {
    if (!m_attendanceBoard) return 0;
    const Vec2 onBoard = m_attendanceBoard->convertToNodeSpace(worldPoint);
    for (Node* day : m_attendanceBoard->getChildren()) {
        const Node* reward = day->getChildByName("RewardItem");
        if (!reward) continue;
        Rect box = reward->getBoundingBox();
        // The box is measured inside the day's node, while the point is in board coordinates.
        // Adding the day's position brings both into the same space.
        box.x += day->getPositionX();
        box.y += day->getPositionY();
        if (box.contains(onBoard)) return reward->getTag();
    }
    return 0;
}

// Level-up rewards

void PopupIntegratedRewardWindow::initLevelUp(Node* layer) {
    // An empty state list is taken as not yet loaded. The list below is built from whatever is at
    // hand.
    if (rewards().getLevelUpRewardState().empty()) NetworkManager::sharedNetworkManager()->requestLevelUpRewardList();
    addTitle(layer, kLevelUpTitle, kLevelUpNote);
    m_levelUpView = layer->addChild(make<ScrollView>(m_winSize));
    m_levelUpView->setDirection(ScrollView::Direction::Horizontal);
    m_levelUpContainer = m_levelUpView->getContainer();
    buildLevelUpList();
}

// Rebuilds the cards from the manager's data, both on opening and around a claim. It uses up two
// one-time marks, the manager's level-up flag and m_justClaimedLevel, so a second call straight
// after can give a different picture.
void PopupIntegratedRewardWindow::buildLevelUpList() {
    m_levelUpContainer->removeAllChildren();
    // createRewardItemMenu is handed this list for the new cards, so entries left from the removed
    // cards must go first.
    m_levelUpTooltips.clear();
    const auto& entries = rewards().getLevelUpRewardData();
    const int level = GameDataManager::sharedGameDataManager()->getLevel();
    // Read before it is cleared on the next line. Later rebuilds then no longer steer towards the
    // player's new level.
    const bool levelledUp = rewards().isLevelUp();
    rewards().setLevelUp(false);

    int focus = 0;
    for (int index = 0; index < static_cast<int>(entries.size()); ++index) {
        const int entryLevel = entries[index]->type;
        int state = static_cast<int>(rewards().getLevelUpRewardState(entryLevel));
        // Overrides the manager's state, since onLevelUpReward rebuilds the list before it sends
        // the request. Resetting the level to 0 makes the next rebuild show the manager's state
        // again.
        if (m_justClaimedLevel != 0 && entryLevel == m_justClaimedLevel) {
            state = static_cast<int>(CardState::JustClaimed);
            m_justClaimedLevel = 0;
        }
        // A skipped entry leaves a gap rather than closing up the row, because cards are placed by
        // index and the content width counts the skipped ones too.
        if (state < static_cast<int>(CardState::NotReached) || state > static_cast<int>(CardState::JustClaimed))
            continue;
        addLevelUpCard(index, state);
        // After a level-up the view goes to the card of the level just reached, whatever its
        // state. Otherwise claimable cards draw the focus.
        if (levelledUp) {
            if (entryLevel == level) focus = index;
        } else if (focus == 0 && state == static_cast<int>(CardState::Claimable)) {
            focus = index;
        }
    }

    // Five entries give 4 * 126 + 224 = 728.
    const float contentWidth = (static_cast<float>(entries.size()) - 1) * kCardStep + kListMargin;
    m_levelUpContainer->setContentSize({contentWidth, m_winSize.height});
    // An offset of {1, 1} stands for no saved position, so the view moves to the focused card.
    // Once onLevelUpReward has stored a real offset, rebuilds keep the player's place in the list.
    if (m_levelUpOffset == Vec2{1, 1}) {
        // Focus 3 gives -(378 - 172) = -206. Focus 1 would give +46, which would pull the first
        // card away from the left edge, so positive values become 0.
        float x = -(kCardStep * focus - kFirstCardX);
        if (x > 0) x = 0;
        // Stops at the right end of the content. With 728 of content in a window 480 wide, x goes
        // no lower than -248; content narrower than the window stays at 0.
        x = std::max(x, std::min(0.0f, -(contentWidth - m_winSize.width)));
        m_levelUpView->setContentOffset({x, 0}, false);
    } else {
        m_levelUpView->setContentOffset(m_levelUpOffset, false);
    }
}

// Draws one card at the place its index gives. The state must be one of the CardState numbers,
// which buildLevelUpList checks before calling. An entry without a reward row gets no card.
void PopupIntegratedRewardWindow::addLevelUpCard(int index, int stateValue) {
    const auto state = static_cast<CardState>(stateValue);
    const UserLevelTemplate& entry = *rewards().getLevelUpRewardData()[index];
    const RewardItemTemplate* reward = tables().findRewardItemTemplate(entry.reward_item_id);
    if (!reward) return;
    const RewardItemTemplate::Entry& main = reward->items[0];
    const ItemTemplate* mainItem = main.id > 0 ? tables().findItemTemplate(main.id) : nullptr;
    // A card offering an item that has no template is left out, so it cannot be claimed. In the
    // other states there is nothing to tap, and the card is drawn regardless.
    if (state == CardState::Claimable) {
        for (const RewardItemTemplate::Entry& item : reward->items) {
            if (item.id > 0 && !tables().findItemTemplate(item.id)) return;
        }
    }

    const bool reached = state != CardState::NotReached;
    const bool received = state == CardState::Claimed || state == CardState::JustClaimed;
    const Vec2 at{m_winSize.width / 2 - kFirstCardX + kCardStep * index, 168};
    auto* card = kit::image(
        m_levelUpContainer,
        reached ? "ui_nonpack/lvlupreward_list_bg_complete.png" : "ui_nonpack/lvlupreward_list_bg_normal.png", at);
    const float middle = card->getContentWidth() / 2;

    Label* number = kit::label(card, std::to_string(reward->class_),
                               {.at = {middle, 175}, .size = 50, .color = reached ? palette::kGold : palette::kGrey});
    if (!reached) number->setOpacity(kFadedOpacity);

    auto* frame = kit::image(card,
                             reached ? "ui_nonpack/lvlupreward_list_mainreward.png"
                                     : "ui_nonpack/lvlupreward_list_mainreward_notcomplete.png",
                             {middle, 123});
    if (received) frame->setOpacity(kFadedOpacity);

    const Look look = received ? Look::Received : Look::Plain;
    if (main.id > 0) {
        createRewardItemMenu(card, main.id, main.count, 0.8f, look, &m_levelUpTooltips)->setPosition({middle, 123});
    }
    if (mainItem) {
        Label* name = kit::label(card, mainItem->text1_id,
                                 {.at = {middle, 100}, .size = 8, .color = reached ? palette::kWhite : palette::kGrey});
        if (received) name->setOpacity(kFadedOpacity);
    }

    std::vector<const RewardItemTemplate::Entry*> others;
    // Entry 0 is the main reward drawn above; the small row starts at entry 1 and skips unused
    // entries with id 0.
    for (std::size_t n = 1; n < reward->items.size(); ++n) {
        if (reward->items[n].id != 0) others.push_back(&reward->items[n]);
    }
    // Centres the small icons, which stand 26 apart: three of them land at middle - 26, middle and
    // middle + 26. With none the value goes unused, as the loop does not run.
    float x = middle - 13 * static_cast<float>(others.size() - 1);
    for (const RewardItemTemplate::Entry* other : others) {
        createRewardItemMenu(card, other->id, other->count, 0.6f, look, &m_levelUpTooltips)->setPosition({x, 79});
        x += 26;
    }

    switch (state) {
        case CardState::NotReached: break;
        case CardState::Claimable: {
            auto* glow = kit::overlay(card, "ui_nonpack/lvlupreward_list_bg_effect.png");
            blinkForever(glow);
            auto* claim = kit::button(card, kit::kConfirmButton.captioned(14), kClaim, {middle, 41}, {});
            // The button carries its own data: onLevelUpReward reads the reward id back from the
            // name and the needed inventory places from the tag.
            claim->setName(std::to_string(reward->id));
            claim->setTag(slotsNeeded(*reward));
            claim->setTapHandler([this, claim] { onLevelUpReward(claim); });
            break;
        }
        case CardState::Claimed: kit::image(card, kReceivedStamp, {middle, 41}); break;
        case CardState::JustClaimed: {
            kit::overlay(card, "ui_nonpack/lvlupreward_list_bg_effect2.png")->runAction(act::fadeOut(0.5f));
            auto* stamp = kit::image(card, kReceivedStamp, {middle, 41});
            // The stamp starts hidden at five times its size, waits 0.2 seconds and lands at 0.4.
            // The receive effect starts after that, so that it plays around the stamp at its final
            // size.
            stamp->setOpacity(0);
            stamp->setScale(5);
            stamp->runAction(act::sequence(act::delay(0.2f), act::spawn(act::fadeIn(0.2f), act::scaleTo(0.2f, 1)),
                                           act::call([this, stamp] {
                                               createReceiveEffect(stamp);
                                               SoundManager::getInstance()->playEffect(SoundId::LevelUp);
                                           })));
            break;
        }
    }
}

void PopupIntegratedRewardWindow::onLevelUpReward(kit::Button* button) {
    // This check and the row lookup come before disableWindow, so a claim that stops here leaves
    // the window usable and the list unchanged.
    if (!IsEnoughSlot(button->getTag())) return;
    const int rewardId = std::stoi(std::string(button->getName()));
    const RewardItemTemplate* reward = tables().findRewardItemTemplate(rewardId);
    if (!reward) return;
    disableWindow();
    // Saved before the rebuild below, which would otherwise lose the scroll position.
    m_levelUpOffset = m_levelUpView->getContentOffset();
    button->setVisible(false);
    // Must be set before buildLevelUpList, which compares it with the entry's type. The claimed
    // card is recognised only if the reward's class_ equals that type.
    m_justClaimedLevel = reward->class_;
    TeamUIManager::sharedTeamUIManager()->setNetworkUse(true);
    // Shows the card as claimed before the request is sent; onLevelUpRefused takes this back. The
    // rebuild removes the tapped button, which is why its id was read out earlier.
    buildLevelUpList();
    NetworkManager::sharedNetworkManager()->requestLevelUpReward(std::to_string(rewardId));
}

// Undoes what onLevelUpReward did ahead of the answer. The level mark is cleared before the
// rebuild, so the card returns to the state the manager holds, and the saved offset keeps the list
// in place.
void PopupIntegratedRewardWindow::onLevelUpRefused() {
    TeamUIManager::sharedTeamUIManager()->setNetworkUse(false);
    m_justClaimedLevel = 0;
    // Clearing the list alone would drop these references but leave the nodes attached to their
    // parents.
    for (const RefPtr<RigAniNode>& effect : m_receiveEffects) effect->removeFromParent();
    m_receiveEffects.clear();
    enableWindow();
    if (m_levelUpContainer) buildLevelUpList();
}

void PopupIntegratedRewardWindow::updateReceiveEffects(float dt) {
    // Erasing gives back the next element, so the iterator is advanced by hand only for effects
    // still playing. The end of an effect is also what unlocks the window after a claim.
    for (auto effect = m_receiveEffects.begin(); effect != m_receiveEffects.end();) {
        (*effect)->update(dt);
        if (!(*effect)->isEndAni()) {
            ++effect;
            continue;
        }
        (*effect)->setVisible(false);
        effect = m_receiveEffects.erase(effect);
        enableWindow();
    }
}
