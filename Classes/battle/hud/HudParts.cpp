/*
 * Gives the HUD its shared helpers: access to the managers, questions about the kind of battle,
 * energy and costs, places on the window, and ready-made nodes and actions. The questions read the
 * managers on every call and keep nothing here. energy and spendEnergy choose the same store by
 * the stage's energy type, so a change to one needs the same change in the other.
 */
#include "battle/hud/HudParts.h"

#include "battle/machine/HumanTank.h"
#include "battle/session/MultiGameManager.h"
#include "data/modes/ArenaManager.h"
#include "data/player/ResourceManager.h"
#include "data/social/GuildDataManager.h"
#include "foundation/Text.h"
#include "templates/TemplateManager.h"
#include "ui/kit/Label.h"

using namespace engine;
using namespace engine::act;

namespace hud {
namespace {
constexpr TextId kAutoCaption{1033};
constexpr TextId kAutoUnlocked{720000304};
constexpr TextId kFastUnlocked{720000305};
constexpr TextId kBothUnlocked{720000734};
}  // namespace

GameManager& game() {
    return *GameManager::sharedGameManager();
}
GameDataManager& player() {
    return *GameDataManager::sharedGameDataManager();
}
StageManager& stage() {
    return *StageManager::getInstance();
}
const GlobalTemplate& globals() {
    return TemplateManager::sharedTemplateManager()->globals();
}

bool isArena() {
    return ArenaManager::sharedInstance()->isArenaMode();
}
bool hasArenaRules() {
    return isArena() || stage().isStageModeTypeArena();
}
bool isSiege() {
    return MultiGameManager::sharedInstance()->isMultiMode();
}
bool isReplay() {
    return MultiGameManager::sharedInstance()->isReplayMode();
}
bool isGuildRaid() {
    return GuildDataManager::sharedGuildDataManager()->isGuildRaidMode();
}
bool usesCards() {
    return isSiege() || isGuildRaid();
}
// Arena and card battles are ruled out whatever energy type the stage has.
bool usesEnergy() {
    return !isArena() && !usesCards() && !stage().isStageEnergyTypeNoEnergy();
}

// Only these three boss stages have an order of their own; every other type shares the deck of
// single stages.
DeckType autoOrderDeck() {
    switch (stage().getStageType()) {
        case StageType::ChapterBoss: return DeckType::AutoChapterBoss;
        case StageType::DayBoss: return DeckType::AutoDayBoss;
        case StageType::WorldBoss: return DeckType::AutoWorldBoss;
        default: return DeckType::AutoSingle;
    }
}

std::string stageTitle(const StageTemplate& row) {
    const std::string name = formatText(row.text_ids[0]);
    if (row.stageType() != StageType::Single) return name;
    // For a stage named Forest with class_ 2 that is fifth in its chapter, this gives "Forest
    // 2-5".
    return fmt::format("{} {}-{}", name, row.class_, player().getCurStageInChapter(row.kind));
}

// A fixed stage never looks at the tank. In a charging stage a null tank reads as 0, and so does
// any stage of neither type.
double energy(const HumanTank* tank) {
    if (stage().isStageEnergyTypeFix()) return game().getCurEnergy();
    return tank && stage().isStageEnergyTypeCharge() ? tank->getEnergyCur() : 0;
}

// Does not check that the amount is covered; the caller must compare it with energy first, as
// GameUIUnitButton::pay does. A stage of neither type spends nothing.
void spendEnergy(HumanTank* tank, int amount) {
    if (stage().isStageEnergyTypeFix()) {
        game().minusCurEnergy(amount);
    } else if (tank && stage().isStageEnergyTypeCharge()) {
        tank->minusEnergyCur(amount);
    }
}

// A class that requires 4 cells costs 40.
int summonCost(int slot) {
    return TemplateManager::sharedTemplateManager()->getRequireEnergyClass(slot) * kEnergyPerCell;
}

bool hasDiamonds(int price) {
    return ResourceManager::getInstance()->IsEnough(ResourceType::Diamond, price, false);
}

Vec2 fromCenter(float x, float y) {
    return {winSize().width / 2 + x, y};
}
Vec2 fromTopRight(float x, float y) {
    return {winSize().width - x, winSize().height - y};
}
// Places are 54 points apart: place 0 lies 208 left of the middle and place 6 lies 116 right of
// it.
Vec2 rowPlace(int place, float y) {
    return fromCenter(-208 + 54.0f * place, y);
}

// The handler has to play its own sound, as ManaCharge does with playClick.
kit::Button* silentButton(Node* parent, const kit::ButtonLook& look, Vec2 at, kit::Button::TapHandler onTap) {
    kit::Button* button = kit::button(parent, look, at, std::move(onTap));
    button->setSound(SoundId::None);
    return button;
}

Node* autoRing(Node* parent, Vec2 at, int z) {
    Node* ring = kit::image(parent, kActiveRing, {.at = at, .z = z});
    ring->runAction(spinForever());
    return ring;
}

Node* autoCaption(Node* parent, Vec2 at, int z) {
    Node* caption = kit::label(parent, kAutoCaption, {.at = at, .size = 10, .z = z});
    caption->runAction(blinkForever());
    return caption;
}

// Both pieces sit at the origin of one group, so showing or hiding the group switches them
// together.
Node* autoMarker(Node* parent, Vec2 at, int z) {
    Node* marker = kit::group(parent, at, z);
    autoRing(marker, {}, 0);
    autoCaption(marker, {}, 0);
    marker->setVisible(false);
    return marker;
}

Node* tapHint(Node* parent, Vec2 at, float fromScale, float toScale, int z) {
    Node* hint = kit::image(parent, kSkillHalo, {.at = at, .scale = fromScale, .z = z});
    // The two steps of no duration restore the size and opacity before the next swell. Without
    // them the halo would stay large and invisible after the first round.
    hint->runAction(
        repeatForever(sequence(spawn(scaleTo(0.5f, toScale), fadeOut(0.5f)), scaleTo(0, fromScale), fadeIn(0))));
    return hint;
}

// A negative width counts as empty. The cut always keeps the left end, so a bar that empties the
// other way needs its own rectangle, as the enemy's fill in HealthBar has.
void cutBar(Sprite* bar, float width, float height) {
    bar->setTextureRect({0, 0, std::max(width, 0.0f), height});
}

Node* unlockTag(Node* parent, const kit::Placement& placement, bool autoOpens, bool fastOpens) {
    if (!autoOpens && !fastOpens) return nullptr;
    Node* tag = kit::image(parent, "ui_nonpack/common_righttexttag_bg.png", placement);
    // Neither was ruled out above, so a missing fast battle means that only auto opened, and a
    // missing auto means only fast; otherwise both did.
    const TextId news = !fastOpens ? kAutoUnlocked : !autoOpens ? kFastUnlocked : kBothUnlocked;
    kit::label(tag, news, {.at = {108, 7}, .size = 8, .anchor = anchor::kRight});
    kit::image(tag, "ui_nonpack/common_unlocked.png", {.at = {120, 7}, .scale = 0.8f});
    return tag;
}

// Marks the nodes that are there at the call; children added later are not touched.
void fadeAsOne(Node* node) {
    node->forEachInDrawingOrder([](Node& each) { each.setCascadeOpacityEnabled(true); });
}

// Ends at a scale of 1, so it suits only nodes that rest at that size. The same holds for
// skillPulse.
Action unitPulse() {
    return sequence(scaleTo(0.1f, 1.25f), scaleTo(0.1f, 0.95f), scaleTo(0.03f, 1));
}
Action skillPulse() {
    return sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1));
}
Action spinForever() {
    return repeatForever(rotateBy(1, 180));
}
// A round lasts 1.5 seconds: half a second shown, half fading out, half fading in.
Action blinkForever() {
    return repeatForever(sequence(delay(0.5f), fadeOut(0.5f), fadeIn(0.5f)));
}
// The node only fades and moves; whoever runs this must remove it afterwards.
Action driftAway(float dy) {
    return spawn(fadeOut(1), moveBy(1, {0, dy}));
}

}  // namespace hud
