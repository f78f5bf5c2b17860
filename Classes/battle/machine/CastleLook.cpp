/*
 * Builds the picture of a portal or castle from pieces on a given layer, and switches it between
 * whole and broken. The constructor loads the sheet for the type and adds the walls; the weapons
 * then add their gun parts and figures through the same add. Each piece is listed in m_pieces with
 * the state it belongs to, and showBroken and setColor work from that list alone. Positions are
 * offsets from the right end of the field, so the scroll width must be known before anything is
 * added.
 */
#include "battle/machine/CastleLook.h"

#include <fmt/format.h>

#include "data/stage/StageManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "foundation/UtilGame.h"
#include "rig/RigAniNode.h"
#include "rig/SkeletonDataResourceManager.h"

using namespace engine;

namespace {

using enum CastleLook::Shown;
using enum CastleType;

// Figures and gun parts with a depth between these two stand inside the castle, behind its front
// wall and before its back one.
constexpr int kBehindUnits = 49;
constexpr int kBeforeUnits = 73;
constexpr int kPortalFrontZ = 74;
constexpr Vec2 kPortalPlace{-85, 40};

// One sprite of a castle, with the state in which it is seen. A castle may have several rows for
// the same state, and they are drawn together.
struct Wall {
    CastleType castle;
    const char* frame;
    CastleLook::Place place;
    CastleLook::Shown shown;
};

// Vanaheim's whole walls and Asgard's gate are figures, and come with their weapons.
constexpr Wall kWalls[] = {
    {Midgard, "undead_castle_102_01.png", {{}, kBehindUnits}, Always},
    {Midgard, "undead_castle_102_02.png", {{}, kBeforeUnits}, Whole},
    {Midgard, "undead_castle_102_03.png", {{}, kBeforeUnits}, Broken},
    {Alfheim, "undead_castle_202_01.png", {{}, kBehindUnits}, Always},
    {Alfheim, "undead_castle_202_02.png", {{}, kBeforeUnits}, Whole},
    {Alfheim, "undead_castle_202_03.png", {{}, kBeforeUnits}, Broken},
    {Svartalfheim, "undead_castle_302_01.png", {{}, kBehindUnits}, Whole},
    {Svartalfheim, "undead_castle_302_02.png", {{}, kBeforeUnits}, Whole},
    {Svartalfheim, "undead_castle_302_03.png", {{}, kBeforeUnits}, Broken},
    {Svartalfheim, "undead_castle_302_04.png", {{}, kBehindUnits}, Broken},
    {Nidavellir, "undead_castle_402_01.png", {{}, kBehindUnits}, Always},
    {Nidavellir, "undead_castle_402_02.png", {{}, kBeforeUnits}, Whole},
    {Nidavellir, "undead_castle_402_03.png", {{}, kBeforeUnits}, Broken},
    {Jotunheim, "undead_castle_502_01.png", {{}, kBehindUnits}, Always},
    {Jotunheim, "undead_castle_502_02.png", {{}, kBeforeUnits}, Whole},
    {Jotunheim, "undead_castle_502_03.png", {{}, kBeforeUnits}, Broken},
    {Muspellheim, "undead_castle_602_01.png", {{-1, 47}, kBehindUnits}, Always},
    {Muspellheim, "undead_castle_602_02.png", {{}, kBeforeUnits}, Whole},
    {Muspellheim, "undead_castle_602_03.png", {{}, kBeforeUnits}, Broken},
    {Vanaheim, "g_vanaheim_40.png", {{-40, 45}, kBehindUnits}, Broken},
    {Vanaheim, "g_vanaheim_39.png", {{}, kBeforeUnits}, Broken},
    {Niflheim, "undead_castle_802_01.png", {{0, 80}, kBehindUnits}, Always},
    {Niflheim, "undead_castle_802_02.png", {{}, kBeforeUnits}, Whole},
    {Niflheim, "undead_castle_802_03.png", {{}, kBehindUnits}, Broken},
    {Asgard, "undead_castle_902_01.png", {{-168, 45}, kBehindUnits}, Whole},
    {Asgard, "undead_castle_902_04.png", {{0, 45.5}, kBehindUnits}, Broken},
    {Asgard, "undead_castle_902_03.png", {{}, kBeforeUnits}, Broken},
};

}  // namespace

CastleLook::CastleLook(Node* layer, int castleType) : m_layer(layer) {
    // Without a layer no piece is ever made: addGunPart and addFigure then return null, which the
    // weapons have to expect.
    if (!m_layer) return;
    if (UtilGame::isStagePortal(castleType)) initPortal(castleType);
    if (UtilGame::isStageCastle(castleType)) initCastle(castleType);
}

void CastleLook::initPortal(int type) {
    m_sheet = fmt::format("castle/undead_portal_{}.plist", type);
    SpriteFrameCache::get().addSheet(m_sheet);
    // Its back and its front, whole and then broken.
    for (int number = 1; number <= 4; ++number) {
        Sprite* sprite = Sprite::createWithFrameName(fmt::format("undead_portal_{}_0{}.png", type, number));
        // Odd numbers are backs and even ones fronts, so 1 and 2 make the whole portal, 3 and 4
        // the broken one.
        const int z = number % 2 == 1 ? kBehindUnits : kPortalFrontZ;
        add(sprite, {kPortalPlace, z, anchor::kBottom}, number <= 2 ? Whole : Broken);
    }
}

void CastleLook::initCastle(int type) {
    m_sheet = fmt::format("castle/undead_castle_{}.plist", type);
    // The sheet has to be in the cache before the sprites below ask for their frames by name.
    SpriteFrameCache::get().addSheet(m_sheet);
    for (const Wall& wall : kWalls) {
        if (wall.castle == CastleType{type}) add(Sprite::createWithFrameName(wall.frame), wall.place, wall.shown);
    }
}

Sprite* CastleLook::addGunPart(std::string_view frame, const Place& place) {
    Sprite* sprite = m_layer ? Sprite::createWithFrameName(frame) : nullptr;
    // Gun parts vanish with the whole castle, and are left out of the colour changes.
    add(sprite, place, Whole, false);
    return sprite;
}

RigAniNode* CastleLook::addFigure(std::string_view skeleton, const Place& place, std::string_view animation) {
    if (!m_layer) return nullptr;
    RigSkeletonData* data = SkeletonDataResourceManager::sharedInstance()->createSkeletonData(skeleton, {});
    RigAniNode* figure = RigAniNode::create(data, animation, true);
    if (!figure) return nullptr;
    figure->setSkin("001_01");
    figure->update(0);
    // Being listed as whole, the figure is hidden by showBroken, and most guardians stop fighting
    // on that sign.
    add(figure, place, Whole);
    return figure;
}

void CastleLook::add(Node* node, const Place& place, Shown shown, bool flashes) {
    if (!node) return;
    node->setAnchorPoint(place.anchor);
    // In a field 2000 wide an offset of -85 puts the piece at x = 1915.
    node->setPosition(place.at + Vec2{StageManager::getInstance()->getScrollWidth(), 0});
    node->setVisible(shown != Broken);
    m_layer->addChild(node, place.z);
    // The list holds plain pointers and the layer has the nodes as children, so a piece must not
    // be removed from the layer while this object still uses it.
    m_pieces.push_back({node, shown, flashes});
}

void CastleLook::releaseSpriteFrames() {
    // The name is empty when the type was neither a portal nor a castle, or when there was no
    // layer.
    if (!m_sheet.empty()) SpriteFrameCache::get().removeSheet(m_sheet);
}

void CastleLook::showBroken(bool broken) {
    // Each piece is hidden if it belongs to the opposite state; one marked Always matches neither,
    // and stays visible. This sets the visibility of the whole list, so a piece hidden by other
    // code may come back.
    for (const Piece& piece : m_pieces) piece.node->setVisible(piece.shown != (broken ? Whole : Broken));
}

void CastleLook::setColor(Color3 color) {
    for (const Piece& piece : m_pieces) {
        if (piece.flashes) piece.node->setColor(color);
    }
}
