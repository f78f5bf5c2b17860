// A reward mail's resources, heroes and war machines in one line, left to right from the origin: what a reward table's
// row pays.
#pragma once

struct RewardMailTemplate;

namespace engine {
class Node;
}

namespace kit {

/// Each part is anchored on its left at the height 0; resources show their counts, heroes and war machines a small
/// picture.
engine::Node* rewardMailLine(const RewardMailTemplate& mail, float fontSize);

}  // namespace kit
