// A reward as the result screens draw it.
#pragma once

#include "data/stage/ResultData.h"
#include "templates/StageTemplate.h"

namespace engine {
class Node;
}

namespace rewardIcons {

using Reward = ResultData::Reward;

/// A stage names its star rewards by the category of their ids.
Reward ofStar(const StageTemplate::StarReward& star);

/// Where a face's parts stand. Item stars lie on the face, 15 points above its middle; a unit's stars lie on the face
/// or on the unit's own tier frame, which shrinks with the unit's icon.
struct FaceLayout {
    float countSize = 12;
    float countY = -15;          // From the face's middle.
    bool itemTierGround = true;  // Equipment on its tier's colour.
    float unitScale = 0.8f;      // Of the unit's icon within the face.
    float itemStarStep = 7;
    bool unitStarsOnFrame = false;
    float unitStarY = 18;  // Above the face's middle, or from the frame's bottom edge when on the frame.
    float unitStarStep = 7;
};

/// Picture, stars and count, 44 points wide around the node's origin. Empty when the kind or the template is unknown.
engine::Node* makeFace(const Reward& reward, const FaceLayout& layout);
/// The face in an item slot; null for an unknown kind.
engine::Node* getRewardIcon(const Reward& reward);

}  // namespace rewardIcons
