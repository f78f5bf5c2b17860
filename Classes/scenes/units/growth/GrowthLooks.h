// What the promotion and the transcendence screens draw alike.
#pragma once

#include <string>

#include "data/items/ItemDataFwd.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Control.h"
#include "foundation/vocabulary/TextId.h"

class CharacterBase;
struct CharacterTemplate;

namespace engine {
class NineSlice;
class ScrollView;
}  // namespace engine

namespace kit {
class Toggle;
}  // namespace kit

namespace growth {

/// The row of the hero or the hero of the card. Null for no record.
const CharacterTemplate* characterOf(const ItemData* record);

/// The hero's figure scale by its class: golems are large already, warlords ride.
inline float figureScale(int unitClass) {
    if (unitClass == 6) return 1.0f;
    if (unitClass == 7) return 1.3f;
    return 1.7f;
}

/// Tints a picture with its children and their children.
inline void tintTree(engine::Node* picture, engine::Color3 tint) {
    if (!picture) return;
    picture->setColor(tint);
    for (engine::Node* child : picture->getChildren()) {
        child->setColor(tint);
        for (engine::Node* grandchild : child->getChildren()) grandchild->setColor(tint);
    }
}

struct HeroPanel {
    engine::Node* panel = nullptr;
    CharacterBase* figure = nullptr;
};

/// The hero standing at `at` with its level plate, experience, stars, enchant level and name above it. A hero that
/// has transcended shows the mark of its step in place of its tier stars when `showsTranscendence` is set. Nothing
/// for a hero without a row.
HeroPanel heroPanel(engine::Node* parent, engine::Vec2 at, const ItemDataUnitPtr& unit, bool showsTranscendence);

/// Whether the hero stands in one of the three parties.
bool isInParty(const ItemDataUnit& unit);

/// The flags of the arena deck and of the siege decks on a material's button, at its right edge as in the inventory.
void flagDecks(engine::Node* button, const ItemDataUnit& unit);
/// A material's button in a list, tagged with its place in the list, at `at` on `grid`; its picture is dimmed when it
/// may not be used. It passes its touches on, so that a held material can show its note or its card. Null for a
/// material without a picture.
kit::Toggle* materialToggle(engine::Node* grid, int index, engine::Vec2 at, const ItemDataUnit& unit, bool locked,
                            engine::Handler<kit::Toggle> onTap);

/// The screen's name at its top left, beside the back button.
void title(engine::Node* scene, engine::Size winSize, TextId text);
/// Back to the inventory, open on the hero's class, where it selects the hero again.
void backToInventory(const ItemDataUnit* hero, const std::string& heroId);
/// A touch on the hero's figure makes it strike its preview pose.
void showOffAt(CharacterBase* figure, engine::Vec2 worldPoint);
/// A material list starts at its top; rebuilt, it stays where it was as far as its new length allows. `saved` has a
/// negative x until the list has been shown.
void scrollBack(engine::ScrollView& list, engine::Vec2 saved);
/// Why a material may not be used, beside it at `at`: made on the first call, moved on the others.
engine::NineSlice* showMaterialNote(engine::Node* scene, engine::NineSlice* note, TextId text, float textWidth,
                                    engine::Vec2 at);

}  // namespace growth
