// What is drawn on and beside units and items wherever they appear: tier stars, the level plate, the enchant level
// and the glow of something won. Whole icons come from `TeamUIManager`.
#pragma once

#include "ui/kit/Image.h"
#include "ui/kit/Label.h"

class ItemDataUnit;
struct ItemTemplate;

namespace kit {

inline constexpr float kUnitStarStep = 7;
inline constexpr float kItemStarStep = 6;

// The children of a level plate.
inline constexpr int kLevelCaptionTag = 503;
inline constexpr int kLevelNumberTag = 504;

/// One star for each tier. The row is centred on `at`, or starts there when it is anchored on the left.
void tierStars(engine::Node* parent, int tier, const Placement& placement, float step = kUnitStarStep);
/// The tier stars, or in their place the one star of a transcendence level above 0.
void unitStars(engine::Node* parent, int tier, int transcendenceLevel, const Placement& placement);
/// The tier stars, or the transcendence star that the item names. Nothing for an item without a tier.
void itemStars(engine::Node* parent, const ItemTemplate& item, const Placement& placement, float step = kItemStarStep);

/// "Lv. 12" on a small plate, all in the tier's colour.
engine::Sprite* levelPlate(engine::Node* parent, int tier, int level, const Placement& placement);
/// The same with the number alone, for above a figure's head.
engine::Sprite* smallLevelPlate(engine::Node* parent, int tier, int level, const Placement& placement);
/// A player's round portrait for the level, with the level on a small plate at its top-left corner, 7 points in. Null
/// for a level without a picture.
engine::Node* playerPortrait(engine::Node* parent, int level, engine::Vec2 at, bool own = false);
/// The tags by which a screen finds the parts of a unit face again; -1 leaves a part untagged.
struct UnitFaceTags {
    int icon = -1;
    int stars = -1;
    int enchant = -1;
    int plate = -1;
    int energy = -1;
    int frame = -1;
};
/// What a unit button of the deck editors wears on its tier background: the hero's icon, its stars, "+3" (hidden at
/// level 0), the level plate, the class's energy and the selection frame, hidden. A record without a character
/// template, such as an opponent's hero that its list lacks, gets the frame alone, so that it can be selected as any
/// other.
void unitFace(engine::Node* face, const ItemDataUnit& unit, const UnitFaceTags& tags);
/// "+3", outlined; an empty text at level 0.
engine::Label* enchantMark(engine::Node* parent, int enchantLevel, LabelStyle style);
/// Whether the unit's collection entry is mastered, its reward taken or not.
bool isMastered(int characterId);
/// The mark on the icon of a unit whose collection entry is mastered. Nothing for any other. Called again, it follows
/// the entry's present state.
void masterMark(engine::Node* icon, int characterId);

/// The medal of the first three places, or in the number's style the number of any other.
engine::Node* rankMark(engine::Node* parent, int rank, const LabelStyle& number);

/// Rays that turn for ever.
engine::Sprite* rewardGlow(engine::Node* parent, const Placement& placement);

}  // namespace kit
