// What is drawn on and beside units and items wherever they appear: tier stars, the level plate, the enchant level
// and the glow of something won. Whole icons come from `TeamUIManager`.
#pragma once

#include "ui/kit/Image.h"
#include "ui/kit/Label.h"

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
