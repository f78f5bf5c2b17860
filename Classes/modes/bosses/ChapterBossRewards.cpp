/*
 * Builds the picture of one chapter boss reward from the first entry of its mail and marks it at z
 * 5 as earned or not.
 */
#include "modes/bosses/ChapterBossRewards.h"

#include "engine/scene/LayerColor.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/rewards/RewardMailTemplate.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace chapterBoss {

Node* rewardFace(const RewardMailTemplate& mail, bool earned) {
    // The mail must hold at least one item, as the first is read unconditionally.
    const RewardMailTemplate::Entry& first = mail.items[0];
    Node* face = TeamUIManager::getRewardItemSprite(first.id, first.count, EItemBackgroundType::Slot, true);
    if (!face) return nullptr;
    if (earned) {
        kit::overlay(face, "ui_nonpack/item_slot_tap.png", 5);
    } else {
        const Size size = face->getContentSize();
        // Two units smaller than the face and moved in by one, so a thin rim stays unshaded.
        auto* shade = face->addChild(make<LayerColor>(Color4{0, 0, 0, 80}, Size{size.width - 2, size.height - 2}), 5);
        shade->setPosition(1, 1);
    }
    return face;
}

}  // namespace chapterBoss
