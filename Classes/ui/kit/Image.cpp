/*
 * Makes sprites, nine-slice panels and groups and hangs them on a parent. Pictures come from
 * sprite(), which puts an empty sprite in place of one that fails to load, and then go through
 * place(), which sets position, anchor and scale before the parent takes them. lineUp works on
 * nodes that already exist and measures the whole row before it moves the first.
 */
#include "ui/kit/Image.h"

#include "engine/core/Director.h"

using namespace engine;

namespace kit {
namespace {

template <class Picture>
Picture* place(Node* parent, Picture* picture, const Placement& placement) {
    picture->setPosition(placement.at);
    picture->setAnchorPoint(placement.anchor);
    picture->setScale(placement.scale);
    return parent->addChild(picture, placement.z);
}

}  // namespace

std::string uiFile(std::string_view name) {
    return "ui_nonpack/" + std::string(name);
}

Sprite* sprite(std::string_view name) {
    const bool isFile = name.find('/') != std::string_view::npos;
    Sprite* picture = isFile ? Sprite::create(name) : Sprite::createWithFrameName(name);
    return picture ? picture : make<Sprite>();
}

Sprite* image(Node* parent, std::string_view name, Vec2 at) {
    return image(parent, name, {.at = at});
}

Sprite* image(Node* parent, std::string_view name, const Placement& placement) {
    Sprite* picture = sprite(name);
    picture->setFlippedX(placement.flipped);
    return place(parent, picture, placement);
}

Sprite* overlay(Node* parent, std::string_view name, int z) {
    return image(parent, name, {.at = parent->getContentCenter(), .z = z});
}

NineSlice* nineSlice(Node* parent, std::string_view name, Size size, const Placement& placement) {
    auto* picture = make<NineSlice>(sprite(name));
    picture->setContentSize(size);
    return place(parent, picture, placement);
}

Node* group(Node* parent, Vec2 at, int z) {
    Node* node = parent->addChild(make<Node>(), z);
    node->setPosition(at);
    return node;
}

Node* screenGroup(Node* popup, int z) {
    // In a window of 480 by 320 the group stands at (-240, -160) on the popup, so a child at (240,
    // 160) falls on the popup's origin.
    return group(popup, -winSize().center(), z);
}

float lineUp(std::initializer_list<Node*> nodes, Vec2 at, Vec2 anchor, float gap) {
    // Starting one gap short leaves gaps only between nodes: widths 10 and 20 with a gap of 2 give
    // -2 + 12 + 22 = 32.
    float width = -gap;
    for (const Node* node : nodes) {
        if (node) width += node->getBoundingBox().width + gap;
    }
    // With no node to place, the sum is still -gap, which must not be answered as a width.
    width = std::max(width, 0.0f);

    // A row 32 wide, centred on 100, starts at 100 - 32 * 0.5 = 84.
    float x = at.x - width * anchor.x;
    for (Node* node : nodes) {
        if (!node) continue;
        // The node's own anchor is replaced for good, so a later setPosition on it counts from its
        // left middle.
        node->setAnchorPoint(anchor::kLeft);
        node->setPosition(x, at.y);
        x += node->getBoundingBox().width + gap;
    }
    return width;
}

}  // namespace kit
