// What the pieces of the HUD share: the managers by short names, the kinds of battle, and their common motions.
#pragma once

#include "battle/session/GameManager.h"
#include "data/player/GameDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "foundation/Util.h"
#include "foundation/vocabulary/DeckType.h"
#include "templates/GlobalTemplate.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

class HumanTank;

namespace hud {

inline constexpr int kSlotCount = 7;
inline constexpr int kEnergyPerCell = 10;
inline constexpr std::string_view kSkillTap = "ui_nonpack/b_ingame_s_tap.png";
inline constexpr std::string_view kSkillHalo = "ui_nonpack/b_ingame_s_tap_new.png";
inline constexpr std::string_view kSkillBackground = "ui_nonpack/b_skill_bg.png";
inline constexpr std::string_view kPriceTag = "ui_nonpack/b_tag_bg.png";
inline constexpr std::string_view kActiveRing = "ingame_img_active.png";

GameManager& game();
GameDataManager& player();
StageManager& stage();
const GlobalTemplate& globals();

bool isArena();
/// The arena itself, or a stage that is fought by its rules.
bool hasArenaRules();
/// Live or replayed.
bool isSiege();
bool isReplay();
bool isGuildRaid();
/// Units come from a deck of cards instead of the seven buttons.
bool usesCards();
/// Units are summoned by the seven buttons, for energy.
bool usesEnergy();
/// The automatic summon order of this kind of stage.
DeckType autoOrderDeck();
std::string stageTitle(const StageTemplate& row);

/// The war machine's in a charging stage, the battle's in a fixed one.
double energy(const HumanTank* tank);
void spendEnergy(HumanTank* tank, int amount);
/// In energy, not cells.
int summonCost(int slot);
bool hasDiamonds(int price);

/// From the middle of the window's lower edge, and from its top right corner.
engine::Vec2 fromCenter(float x, float y);
engine::Vec2 fromTopRight(float x, float y);
/// The middle of a place in the bottom row, counted from 0.
engine::Vec2 rowPlace(int place, float y = 37);

/// A button that leaves the sound to its handler.
kit::Button* silentButton(engine::Node* parent, const kit::ButtonLook& look, engine::Vec2 at,
                          kit::Button::TapHandler onTap);
/// The turning ring and blinking caption over what auto battle will summon next. It starts hidden.
engine::Node* autoMarker(engine::Node* parent, engine::Vec2 at, int z);
/// Its two pieces, for a row whose buttons stand between them.
engine::Node* autoRing(engine::Node* parent, engine::Vec2 at, int z);
engine::Node* autoCaption(engine::Node* parent, engine::Vec2 at, int z);
/// The swelling halo on the control that a lesson waits for.
engine::Node* tapHint(engine::Node* parent, engine::Vec2 at, float fromScale, float toScale, int z);

/// The tag that says which of auto and fast battle a clear has just unlocked. Null when neither.
engine::Node* unlockTag(engine::Node* parent, const kit::Placement& placement, bool autoOpens, bool fastOpens);

/// Shows that many points of a bar's picture, from its left end.
void cutBar(engine::Sprite* bar, float width, float height);
/// Lets opacity pass down the whole subtree.
void fadeAsOne(engine::Node* node);

engine::Action unitPulse();
engine::Action skillPulse();
engine::Action spinForever();
engine::Action blinkForever();
engine::Action driftAway(float dy);

}  // namespace hud
