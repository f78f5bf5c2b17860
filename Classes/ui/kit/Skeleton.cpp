/*
 * Derives the paths of a skeleton's data and sheet from one name, then creates, styles and
 * attaches the node.
 */
#include "ui/kit/Skeleton.h"

#include <fmt/format.h>

#include "rig/SkeletonDataResourceManager.h"

namespace kit {

RigAniNode* skeleton(engine::Node* parent, std::string_view name, const SkeletonStyle& style) {
    // "window_bomb" in the default folder reads rig/window_bomb.skel and effect/window_bomb.plist,
    // while a given sheet is used as a complete path.
    RigSkeletonData* data = SkeletonDataResourceManager::sharedInstance()->createSkeletonData(
        fmt::format("rig/{}.skel", name),
        style.sheet.empty() ? fmt::format("{}/{}.plist", style.folder, name) : std::string(style.sheet));
    RigAniNode* node = RigAniNode::create(data, style.animation, style.loop);
    if (!node) return nullptr;
    node->setSkin(style.skin);
    node->setFlippedX(style.flipped);
    node->setPosition(style.at);
    return parent->addChild(node, style.z);
}

}  // namespace kit
