/*
 * Shows a chest that draws a prize as it breaks, pays out a money bag at once and leaves a wreck.
 * The payout goes to the battle's gold, and the bag and number that float up merely display it.
 */
#include "battle/towers/objects/TowerTreasureBox.h"

#include <fmt/format.h>

#include "battle/session/GameManager.h"
#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/text/CharMapLabel.h"
#include "foundation/Util.h"
#include "foundation/vocabulary/Palette.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/rewards/RewardItemTemplate.h"

using namespace engine;

namespace {

constexpr int kPercent = 100;

Action appearBriefly() {
    return act::sequence(act::fadeIn(0.5f), act::delay(0.5f), act::fadeOut(1));
}

}  // namespace

bool TowerTreasureBox::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    initBody();
    // The second picture starts hidden, above the body.
    m_body2 = addFrame(row().image_layer2, {.z = 3, .visible = false});
    setPositionY(getPositionY() - 5);
    return true;
}

void TowerTreasureBox::startDie() {
    const ItemTemplate* prize = drawPrize();
    // A prize that is no money bag pays nothing and shows nothing. The wreck is left in either
    // case.
    if (prize && prize->isDropItemMoneyBag()) {
        tower::game().addGainGold(prize->count);
        showMoneyBag(prize->count);
    }
    leaveWreck(1, 1);
}

const ItemTemplate* TowerTreasureBox::drawPrize() const {
    if (Util::getRandom(kPercent) > row().reward_item_rate) return nullptr;
    const RewardItemTemplate* reward = tower::templates().findRewardItemTemplate(row().reward_item);
    if (!reward) return nullptr;
    // The second draw works in hundredths of a percent. Rates of 12.5 and 30 become shares of 1250
    // and 3000 with running sums of 1250 and 4250, so a draw of 2000 picks the second entry. A
    // draw above the last sum wins nothing, and so does an entry whose id is not positive.
    const int drawn = Util::getRandom(kPercent * kPercent);
    int sum = 0;
    for (const auto& entry : reward->items) {
        const int share = static_cast<int>(entry.rate * kPercent);
        if (share <= 0) continue;
        sum += share;
        if (sum >= drawn) return entry.id > 0 ? tower::templates().findItemTemplate(entry.id) : nullptr;
    }
    return nullptr;
}

void TowerTreasureBox::showMoneyBag(int gold) {
    Sprite* bag = addFrame("icon_moneybag.png", {{0, 30}, anchor::kCenter, 4});
    if (!bag) return;
    bag->setOpacity(0);
    bag->runAction(act::spawn(appearBriefly(), act::moveTo(0.5f, {0, 60})));

    // The amount is a child of the bag and rises with it, but it runs its own copy of the
    // two-second fade.
    auto* amount = bag->addChild(
        CharMapLabel::create(fmt::format(".{}", gold), "ui_nonpack/common_number_18pt_stroke.png", {7, 10}, '.'));
    if (!amount) return;
    amount->setPosition(0, 25);
    amount->setColor(palette::kGold);
    amount->setOpacity(0);
    amount->runAction(appearBriefly());
}
