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

/// Picture, stars and count, 44 points wide around the node's origin. Empty when the kind or the template is unknown.
/// A unit's icon stands at `unitScale` within the face.
engine::Node* makeFace(const Reward& reward, float countSize, float unitScale = 0.8f);
/// The face in an item slot; null for an unknown kind.
engine::Node* getRewardIcon(const Reward& reward);

}  // namespace rewardIcons
