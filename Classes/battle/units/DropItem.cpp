/*
 * Shows a dropped item, counts down its time on the field and then credits its worth. initDropItem
 * has to come first, because size, payout and colour are read from the template it stores by
 * pointer, which must outlive the item. When time runs out, update starts playEndAction, whose
 * last step marks the item deleted for its owner to collect.
 */
#include "battle/units/DropItem.h"

#include "battle/machine/HumanTank.h"
#include "battle/session/GameManager.h"
#include "battle/units/CharacterManager.h"
#include "engine/actions/Actions.h"
#include "engine/text/CharMapLabel.h"
#include "foundation/Timers.h"
#include "rig/RigAniNode.h"
#include "rig/SkeletonDataResourceManager.h"
#include "templates/ItemTemplate.h"

using namespace engine;
using namespace engine::act;

namespace {

struct Look {
    int itemClass;
    std::string_view art;
    Color3 color;
};

constexpr Color3 kHealthColor{245, 69, 34};
constexpr Color3 kEnergyColor{55, 208, 242};
constexpr std::array kLooks{
    Look{2, "money_b_001_01", {255, 196, 38}},     Look{3, "potion_hp_s_001_01", kHealthColor},
    Look{4, "potion_hp_b_001_01", kHealthColor},   Look{5, "potion_mana_s_001_01", kEnergyColor},
    Look{6, "potion_mana_b_001_01", kEnergyColor},
};

// Null for a class outside the table: such an item has no picture and its number keeps the label's
// own colour, but it still runs its course.
const Look* findLook(const ItemTemplate& item) {
    const auto look = std::ranges::find(kLooks, item.class_, &Look::itemClass);
    return look == kLooks.end() ? nullptr : &*look;
}

}  // namespace

void DropItem::initDropItem(const ItemTemplate& item, Vec2 position) {
    m_item = &item;
    if (const Look* look = findLook(item)) {
        // Class 2, for example, loads rig/money_b_001_01.skel with effect/money_b_001_01.plist.
        auto* data = SkeletonDataResourceManager::sharedInstance()->createSkeletonData(
            fmt::format("rig/{}.skel", look->art), fmt::format("effect/{}.plist", look->art));
        m_picture = addChild(RigAniNode::create(data, "stand", true));
        if (m_picture) m_picture->setSkin("001_01");
    }
    setPosition(position);
    // Both jumps end where they began, so the item hops on the spot.
    runAction(sequence(jumpTo(0.3f, position, 60), jumpTo(0.1f, position, 5)));
}

// The position is the middle of the bottom edge: a money bag at (100, 50) covers 85 to 115 across
// and 50 to 82 upwards.
Rect DropItem::getRect() const {
    const Size size = m_item->isDropItemMoneyBag() ? Size{30, 32} : Size{20, 25};
    return {getPosition() - Vec2{size.width / 2, 0}, size};
}

void DropItem::update(float dt) {
    // Keeps an item from paying twice while its amount fades, and lets setDeleted withdraw one
    // unpaid.
    if (m_deleted || m_finished) return;
    if (m_picture) m_picture->update(dt);
    if (!timers::countDown(m_timeLeft, dt)) return;

    m_finished = true;
    playEndAction(m_item->count);
    if (m_item->isDropItemMoneyBag()) GameManager::sharedGameManager()->addGainGold(m_item->count);
    HumanTank* tank = CharacterManager::sharedCharacterManager()->getHumanTank();
    if (tank && m_item->isDropItemEnergy()) tank->addEnergyCur(m_item->count);
}

void DropItem::playEndAction(int amount) {
    stopAllActions();
    setCascadeOpacityEnabled(true);
    const auto* digits = "ui_nonpack/common_number_18pt_stroke.png";
    if (auto* label = addChild(CharMapLabel::create(fmt::format(".{}", amount), digits, {7, 10}, '.'))) {
        label->setAnchorPoint(anchor::kBottom);
        label->setPosition(0, getHeight());
        if (const Look* look = findLook(*m_item)) label->setColor(look->color);
    }
    if (m_picture) m_picture->runAction(sequence(delay(0.2f), fadeOut(0.2f)));
    // The rise takes 0.4 seconds, matching the picture's delay and fade, so deletion is marked
    // once both have vanished.
    runAction(
        sequence(moveBy(0.2f, {0, 15}), spawn(moveBy(0.2f, {0, 15}), fadeOut(0.2f)), call([this] { onEndAction(); })));
}

void DropItem::releaseDropItem() {
    if (!m_picture) return;
    m_picture->removeFromParent();
    m_picture = nullptr;
}
