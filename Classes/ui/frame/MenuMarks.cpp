/*
 * Asks about the discount once, at the call, and adds the flag as a child of the button; nothing
 * here takes it off later.
 */
#include "ui/frame/MenuMarks.h"

#include "data/rewards/EventManager.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"

void addSaleFlag(engine::Node* button) {
    constexpr TextId kEventCaption{566};
    if (EventManager::sharedEventManager()->isEndEvent(EventType::ShopDiscount)) return;
    engine::Sprite* flag = kit::image(button, "ui_nonpack/b_menu_eventflag.png", {28, 41});
    kit::label(flag, kEventCaption, {.at = {16, 22}, .size = 7, .color = palette::kBrown})->setRotation(-36);
}
