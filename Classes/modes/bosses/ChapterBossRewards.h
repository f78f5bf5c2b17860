// The three rewards of a chapter boss as its card and its log show them, lit where the player has earned them.
#pragma once

namespace engine {
class Node;
}
struct RewardMailTemplate;

namespace chapterBoss {

/// The first item of the reward's mail in its slot: under the slot's light when earned, under a shade when not. Null
/// when the item cannot be drawn.
engine::Node* rewardFace(const RewardMailTemplate& mail, bool earned);

}  // namespace chapterBoss
