// The walls of the enemy's castle or portal, whole and broken, and whatever its weapon sets on them. The pieces lie on
// the ground layer, each at its own depth, so that units walk out between them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleFwd.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

/// A stage's "castle_type": the chapter times 100, plus 1 for its portal or 2 for its castle. These are the castles.
enum class CastleType {
    Midgard = 102,
    Alfheim = 202,
    Svartalfheim = 302,
    Nidavellir = 402,
    Jotunheim = 502,
    Muspellheim = 602,
    Vanaheim = 702,
    Niflheim = 802,
    Asgard = 902,
};

class CastleLook {
public:
    enum class Shown { Always, Whole, Broken };

    /// A place whose x counts from the right end of the field.
    struct Place {
        engine::Vec2 at;
        int z;
        engine::Vec2 anchor = engine::anchor::kBottomRight;
    };

    /// A type that is neither a portal nor a castle shows nothing.
    CastleLook(engine::Node* layer, int castleType);

    void releaseSpriteFrames();
    void showBroken(bool broken);
    void setColor(engine::Color3 color);

    // A weapon's pieces go when the castle breaks. Each is null when its art is missing.
    engine::Sprite* addGunPart(std::string_view frame, const Place& place);
    RigAniNode* addFigure(std::string_view skeleton, const Place& place, std::string_view animation = "stand");

private:
    struct Piece {
        engine::Node* node;
        Shown shown;
        bool flashes;
    };

    void initPortal(int type);
    void initCastle(int type);
    void add(engine::Node* node, const Place& place, Shown shown, bool flashes = true);

    engine::Node* m_layer;
    std::string m_sheet;
    std::vector<Piece> m_pieces;
};
