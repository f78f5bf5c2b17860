/*
 * Builds a map's scenery. One builder is chosen by asking the map's row what kind of map it is,
 * and it fills the sky, back, ground and front layers. The builders share small laying helpers,
 * which fix the layer, z order, anchor and count of a piece and hand it on to lay() or
 * addAnimated(). Some builders also leave state for later frames: the fog sprites with their width
 * and speed, and the lists of skeletons. They read m_mapTemplate and m_scrollWidth freely, so they
 * are to be entered through initMap(), which sets or checks both first.
 */
#include <fmt/format.h>

#include "battle/session/Background.h"
#include "battle/session/GameManager.h"
#include "data/stage/StageManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "foundation/Util.h"
#include "rig/RigAniNode.h"
#include "ui/SceneManager.h"

using namespace engine;
using namespace engine::act;
using namespace engine::anchor;

namespace {

// Z orders rise from far to near. Single maps use the numbers left between them: 35 puts the smoke
// of the multi combat map behind its ground at 36, and 37 lifts a piece of the Freyr cave just
// above its ground.
constexpr int kSkyZ = 33;
constexpr int kCloudZ = 34;
constexpr int kGroundZ = 36;
constexpr int kNidhoggZ = 39;
constexpr int kWallZ = 41;
// The units walk between the two sides of a cave's mouth.
constexpr int kFarMouthZ = 42;
constexpr int kNearMouthZ = 80;

// Fixed counts, which don't follow the field's width as wideTilesFor() does. Seven ground tiles
// span 3584 units when laid 512 apart, but 1792 when laid 256 apart.
constexpr int kGroundTiles = 7;
constexpr int kFrontTiles = 8;
constexpr int kFogBanks = 3;
constexpr float kFogSpeed = 10;
constexpr float kWideTile = 512;

float screenTop() {
    return winSize().height;
}

/// Ceilings reach past the screen, which shakes downwards.
float caveTop() {
    return screenTop() + 10;
}

// One tile more than fits whole, so that the remainder is covered too. A width of 1300 gives 2
// after truncation and so 3 tiles, or 1536 units; an exact 1024 also gives 3, the last one being
// spare.
int wideTilesFor(float width) {
    return static_cast<int>(width / kWideTile) + 1;
}

}  // namespace

void Background::initMap() {
    // Asked from top to bottom, and the first match wins, so the order matters for a row that
    // answers yes to more than one question. The two Tyr caves share a builder, as do the two Thor
    // caves, and that builder asks again where they differ.
    static constexpr std::pair<bool (MapTemplate::*)() const, void (Background::*)()> kBuilders[] = {
        {&MapTemplate::isPrologueZone, &Background::initPrologue},
        {&MapTemplate::isValhalla, &Background::initValhalla},
        {&MapTemplate::isArena, &Background::initArena},
        {&MapTemplate::isWorldBoss, &Background::initWorldBoss},
        {&MapTemplate::isMulti, &Background::initMulti},
        {&MapTemplate::isMultiCombat, &Background::initMultiCombat},
        {&MapTemplate::isPreyjaCave, &Background::initPreyjaCave},
        {&MapTemplate::isHeimdallrCave, &Background::initHeimdallrCave},
        {&MapTemplate::isFreyrCave, &Background::initFreyrCave},
        {&MapTemplate::isEluneCave, &Background::initEluneCave},
        {&MapTemplate::isTyrCave1, &Background::initTyrCave},
        {&MapTemplate::isTyrCave2, &Background::initTyrCave},
        {&MapTemplate::isThorCave1, &Background::initThorCave},
        {&MapTemplate::isThorCave2, &Background::initThorCave},
        {&MapTemplate::isGuildRaid, &Background::initGuildRaid},
        {&MapTemplate::isDayBoss, &Background::initDayBoss},
    };
    // Stored before the row is tested, so the width is up to date even when there is no map to
    // build. Builders place the pieces at the field's right end by it.
    m_scrollWidth = StageManager::getInstance()->getScrollWidth();
    if (!m_mapTemplate) return;

    // The sheet is registered before any builder runs, so its frames are there when the sprites
    // are laid.
    SpriteFrameCache::get().addSheet(getSheetFileName());
    for (const auto& [matches, build] : kBuilders) {
        if ((m_mapTemplate->*matches)()) return (this->*build)();
    }
    // Reached only when no question matched, which makes it an ordinary stage.
    initSingleStage();
}

// The height comes from the map's row, so maps that share a builder can still differ in it.
void Background::laySky() {
    lay(m_skyLayer, "_01", {.at = {0, m_mapTemplate->sky_y}, .z = kSkyZ});
}

void Background::layGround(std::string_view name, float step, int count) {
    lay(m_groundLayer, name, {.z = kGroundZ, .count = count, .step = step});
}

// The row stays at z 0 of the front layer. A start of 100 and a step of 350 put the eight tiles at
// 100, 450 and so on up to 2550.
void Background::layFront(std::string_view name, float start, float step) {
    lay(m_frontLayer, name, {.at = {start, 0}, .count = kFrontTiles, .step = step});
}

// The pieces hang by the middle of their top edge, so `first` is that point and not a corner:
// {350, top} with a step of 400 hangs them at 350 and 750.
void Background::layCeiling(std::string_view name, Vec2 first, float step) {
    lay(m_backLayer, name, {.at = first, .anchor = kTop, .count = 2, .step = step});
}

// The right-hand copy measures its x from the field's end and is anchored by its right edge, so an
// inset of 37 on the left is 37 on the right as well. This holds for a left piece anchored by its
// left edge. The flip is toggled rather than set: a piece already flipped on the left is plain on
// the right. Count and step aren't carried over, so this is for single pieces.
void Background::layAtBothEnds(std::string_view name, const Piece& left) {
    lay(m_groundLayer, name, left);
    lay(m_groundLayer, name,
        {.at = {m_scrollWidth - left.at.x, left.at.y},
         .anchor = {1, left.anchor.y},
         .z = left.z,
         .flipped = !left.flipped});
}

// Anchored at the centre, so a scaled bank grows evenly around its position. The sprite is kept in
// m_fogSprites, and the caller sets the width and speed that go with it.
void Background::layFog(Layer* layer, std::string_view name, Vec2 at, float scale) {
    Sprite* fog = lay(layer, name, {.at = at, .anchor = kCenter, .z = kCloudZ});
    if (!fog) return;
    fog->setScale(scale);
    m_fogSprites.emplace_back(fog);
}

// One name gives both files: "multi_bow" reads rig/multi_bow.skel and effect/multi_bow.plist. The
// lead starts the animation partway through, which keeps copies of one prop from moving in step.
void Background::addProp(Layer* layer, const std::string& name, Vec2 at, int z, float scale, float lead) {
    RigAniNode* prop = addAnimated(layer, "rig/" + name + ".skel", "effect/" + name + ".plist", "animation", at, z);
    if (!prop) return;
    m_animNodes.emplace_back(prop);
    prop->setScale(scale);
    prop->setAniTime(lead);
}

// Differs from addProp() in that the skeleton is drawn from the map's own sheet and is kept in
// m_rigBackgrounds, apart from the props.
void Background::drawRigBackground(Layer* layer, int number, int z) {
    RigAniNode* scenery = addAnimated(layer, getBGSkelFileName(number), getSheetFileName(), "background", {}, z);
    if (scenery) m_rigBackgrounds.emplace_back(scenery);
}

void Background::initSingleStage() {
    initGuildRaid();
    initParticle();
}

void Background::initGuildRaid() {
    clearRigBG();
    // Raised before each use, so the order of the calls decides which file lands in which layer: 1
    // is the front, 2 the ground, and the skies go on from 3. A null layer still uses up its
    // number, which keeps the later files in place.
    int number = 0;
    drawRigBackground(m_frontLayer, ++number, 0);
    drawRigBackground(m_groundLayer, ++number, kGroundZ);

    // Begins with the plain sky layer repeated sky_count times; a negative count is raised to 0,
    // since it would turn into a huge size. A divided sky puts its back layers before these and
    // its front layers after. With a count of 1, two back layers and one front layer, files 3 and
    // 4 go to the back, 5 to the plain sky and 6 to the front.
    std::vector<Layer*> skies(std::max(m_mapTemplate->sky_count, 0), m_skyLayer);
    if (m_mapTemplate->enable_divide_sky == 1) {
        skies.insert(skies.begin(), m_skyBackLayers.begin(), m_skyBackLayers.end());
        skies.insert(skies.end(), m_skyFrontLayers.begin(), m_skyFrontLayers.end());
    }
    for (Layer* sky : skies) drawRigBackground(sky, ++number, kSkyZ);
}

void Background::initPrologue() {
    laySky();
    layGround("_02", kWideTile, 3);
    layFront("_03", 100, 350);
}

void Background::initDayBoss() {
    // The day bosses share the prologue's layout, with pictures named after their own map. Only
    // Tuesday and Thursday go on to get fog.
    initPrologue();
    const bool tuesday = m_mapTemplate->isDayBossTuesday();
    if (!tuesday && !m_mapTemplate->isDayBossThursday()) return;

    m_fogWidth = tuesday ? 436 : 463;
    m_fogSpeed = -kFogSpeed;
    // Banks stand one width apart, the first half a width in: Tuesday's 436 puts the centres at
    // 218, 654 and 1090.
    for (int bank = 0; bank < kFogBanks; ++bank) {
        layFog(m_groundLayer, "_04", {m_fogWidth * (static_cast<float>(bank) + 0.5f), tuesday ? 189.f : 180.f}, 2);
    }
}

void Background::initValhalla() {
    laySky();
    layCeiling("_05", {350, screenTop()}, 400);
    layGround("_02", kWideTile, kGroundTiles);
    lay(m_groundLayer, "_04", {.at = {190, 85}, .anchor = kBottom, .z = kGroundZ, .count = 3, .step = 450});
    layFront("_03", 100, 350);
}

void Background::initArena() {
    const Vec2 middle = winSize().center();
    lay(m_skyLayer, "arena_01", {.at = {middle.x, 0}, .anchor = kBottom, .z = kSkyZ});
    // The cloud starts up to 200 right of the screen's middle and up to 50 above it, then drifts
    // one screen width to the left over 50 seconds. The move runs once and isn't repeated.
    const auto x = static_cast<float>(Util::getRandom(200));
    const auto y = static_cast<float>(Util::getRandom(50));
    if (Sprite* cloud = lay(m_skyLayer, "arena_02", {.at = middle + Vec2{x, y}, .anchor = kCenter, .z = kCloudZ})) {
        cloud->setScale(2);
        cloud->runAction(moveBy(50, {-winSize().width, 0}));
    }
    lay(m_groundLayer, "arena_03", {.at = {middle.x, 0}, .anchor = kBottom, .z = kGroundZ});
}

void Background::initWorldBoss() {
    lay(m_groundLayer, "nidhoggzone", {.z = kGroundZ});
    // The second half is the same picture mirrored, starting at 768.
    lay(m_groundLayer, "nidhoggzone", {.at = {768, 0}, .z = kGroundZ, .flipped = true});
    createNidhoggBody();
}

// The body stands 277 in from the field's right end, so it follows the field's width, and its z of
// 39 brings it in front of the ground.
void Background::createNidhoggBody() {
    m_nidhoggBody = addAnimated(m_groundLayer, "rig/nidhogg_back_001_01.skel", "cha/nidhogg_back_001_01.plist", "stand",
                                {m_scrollWidth - 277, 65}, kNidhoggZ);
    // Held twice: by its own pointer, which keeps it reachable as the boss, and in the list of
    // skeletons. Both references have to be dropped before the node can go.
    if (m_nidhoggBody) m_animNodes.emplace_back(m_nidhoggBody.get());
}

void Background::initMulti() {
    // Without a stage nothing is laid, the fog keeps its old values and the layers aren't moved.
    if (!StageManager::getInstance()->getStageTemplate()) return;
    lay(m_skyLayer, "_01", {.at = {0, 320}, .anchor = kTopLeft, .z = kSkyZ});
    m_fogWidth = 860;
    m_fogSpeed = kFogSpeed;
    // The centres fall at 430, 1290 and 2150, and the middle bank has a picture of its own. The
    // positive speed drifts them to the right.
    for (int bank = 0; bank < kFogBanks; ++bank) {
        layFog(m_skyLayer, bank == 1 ? "_05" : "_04", {m_fogWidth * (static_cast<float>(bank) + 0.5f), 189}, 1);
    }
    // One above the fog's z in the same layer, so the fog passes behind this piece.
    lay(m_skyLayer, "_07", {.at = {0, 258}, .anchor = kTopLeft, .z = 35});
    lay(m_backLayer, "_06", {.at = {350, 186}, .anchor = kTop});
    layGround("_02", kWideTile, wideTilesFor(m_scrollWidth));
    layFront("_03", 0, 481);
    setOffsetBackgroundMulti();
}

void Background::setOffsetBackgroundMulti() {
    const GameManager* game = GameManager::sharedGameManager();
    // A first visit shows the field's right end: a screen of 960 and a field of 1700 give an
    // offset of -740. Later visits take the offset the game manager kept.
    placeLayers(game->isFirstMultiCommandCenter() ? winSize().width - m_scrollWidth
                                                  : game->getMultiCommandCenterScrollOffset());
}

void Background::initMultiCombat() {
    if (!StageManager::getInstance()->getStageTemplate()) return;
    laySky();
    addProp(m_skyLayer, "multi_bow", {400, 100}, 36);

    lay(m_backLayer, "_04", {.at = {350, screenTop() - 134}, .anchor = kTop});
    // Every other fire starts 0.4 into its animation, so that neighbours don't flicker together.
    addProp(m_backLayer, "multi_fire_small", {205, 90}, 1, 1.5f);
    addProp(m_backLayer, "multi_fire_small", {420, 90}, 1, 1.2f, 0.4f);
    addProp(m_backLayer, "multi_fire_small", {530, 90}, 1, 1.2f);
    addProp(m_backLayer, "multi_fire_small", {770, 60}, 1, 1.2f, 0.4f);
    addProp(m_backLayer, "multi_fire_small", {855, 60}, 1, 1.2f);

    layGround("_02", kWideTile, wideTilesFor(m_scrollWidth));
    // The z orders spread the particles in depth: smoke at 35 lies behind the ground tiles, sparks
    // at 42 lie in front of them, and 83 is the highest laid in this layer here.
    addParticles(m_groundLayer, "black_smoke_sky", {0, 252}, 35);
    addParticles(m_groundLayer, "spark_sky", {300, 330}, 42);
    addParticles(m_groundLayer, "spark_under", {0, 22}, 83);

    layFront("_03", 0, 481);
    for (const Vec2 at : {Vec2{0, 0}, Vec2{680, 0}, Vec2{1430, -35}}) addProp(m_frontLayer, "multi_fire_big", at, 1);
}

void Background::initPreyjaCave() {
    laySky();
    lay(m_backLayer, "_05", {.at = {0, screenTop()}, .anchor = kTopLeft, .count = 4, .step = 281.5f});
    layGround("_02", 256, kGroundTiles);
    // Each side of the field has pictures of its own, so they are laid one by one instead of being
    // mirrored by layAtBothEnds(). Each mouth needs a far and a near half for the units to pass
    // between.
    lay(m_groundLayer, "preyja_cave_06", {.z = kFarMouthZ});
    lay(m_groundLayer, "preyja_cave_07", {.z = kNearMouthZ});
    lay(m_groundLayer, "preyja_cave_08", {.at = {m_scrollWidth, 0}, .anchor = kBottomRight, .z = kFarMouthZ});
    lay(m_groundLayer, "preyja_cave_09", {.at = {m_scrollWidth, 0}, .anchor = kBottomRight, .z = kNearMouthZ});
    layFront("_03", 0, 396);
    initParticle();
}

void Background::initHeimdallrCave() {
    laySky();
    // The light sinks to an opacity of 102, which is 40 percent of 255, and comes back, a pulse of
    // three seconds. Additive blending makes it brighten the sky instead of covering it.
    if (Sprite* light = lay(m_skyLayer, "heimdallr_light", {.at = {0, 320}, .anchor = kTopLeft, .z = kCloudZ})) {
        light->setBlendFunc(blend::kAlphaAdditive);
        light->runAction(repeatForever(sequence(fadeTo(1.5f, 102), fadeIn(1.5f))));
    }
    layCeiling("_05", {300, 320}, 300);
    layGround("_02", 256, kGroundTiles);
    layAtBothEnds("heimdallr_cave_06", {.at = {37, 91}, .z = kFarMouthZ});
    layAtBothEnds("heimdallr_cave_07", {.z = kNearMouthZ});
    // One below the far side of the mouths, so the mouths cover the wall where they meet.
    lay(m_groundLayer, "heimdallr_cave_08", {.at = {350, 320}, .anchor = kTop, .z = kWallZ, .count = 2, .step = 350});
    layFront("_03", 40, 300);
    initParticle();
}

void Background::initFreyrCave() {
    log("[Background::initFreyrCave] start");
    log("[Background::initFreyrCave] plistName : {}", getSheetFileName());
    // Logs a piece's full name and hands the suffix back unchanged, so it can wrap the argument of
    // a laying call. The name with ".png" is for the log alone.
    const auto named = [this](std::string_view piece, std::string_view suffix) {
        log("[Background::initFreyrCave] {} : {}{}.png", piece, m_mapTemplate->map_name, suffix);
        return suffix;
    };
    laySky();
    layCeiling(named("ceiling", "_05"), {300, caveTop()}, 300);
    layGround(named("ground", "_02"), 228, kGroundTiles);
    lay(m_groundLayer, named("groundup", "_04"), {.at = {250, 30}, .z = 37, .count = 2, .step = 400});
    lay(m_groundLayer, named("back", "_03"), {.at = {0, 85}, .z = kWallZ, .count = 8, .step = 197});
    layAtBothEnds(named("enter", "_06"), {.at = {0, caveTop()}, .anchor = kTopLeft, .z = kFarMouthZ});
    layAtBothEnds(named("enter2", "_07"), {.at = {0, caveTop()}, .anchor = kTopLeft, .z = kNearMouthZ});
    layFront(named("front", "_08"), 0, 245);
    initParticle();
    log("[Background::initFreyrCave] end");
}

void Background::initEluneCave() {
    laySky();
    // Placed 14 above the sky's own height, so it moves along when the row's height changes. It
    // appears, holds, fades and stays hidden for half a second each, a cycle of two seconds.
    if (Sprite* glimmer = lay(m_skyLayer, "_06", {.at = {113, m_mapTemplate->sky_y + 14}, .z = kSkyZ})) {
        glimmer->runAction(repeatForever(sequence(fadeIn(0.5f), delay(0.5f), fadeOut(0.5f), delay(0.5f))));
    }
    layGround("_02", 270, kGroundTiles);
    layAtBothEnds("_03", {.at = {0, caveTop()}, .anchor = kTopLeft, .z = kFarMouthZ});
    layAtBothEnds("_04", {.at = {0, caveTop()}, .anchor = kTopLeft, .z = kNearMouthZ});
    layFront("_05", 0, 301);
    initParticle();
}

void Background::initTyrCave() {
    laySky();
    // In the temple lobby this piece belongs to the sky layer, at one fixed x. Elsewhere it hangs
    // in the back layer, and its x depends on which of the two Tyr caves is shown.
    if (SceneManager::sharedSceneManager()->getCurrentSceneType() == SceneType::TempleLobbyNew) {
        lay(m_skyLayer, "_02", {.at = {50, caveTop()}, .anchor = kTopLeft, .z = kSkyZ});
    } else {
        lay(m_backLayer, "_02", {.at = {m_mapTemplate->isTyrCave2() ? 93.5f : 48, caveTop()}, .anchor = kTopLeft});
    }
    layGround("_03", 437, kGroundTiles);
    layFront("_04", 0, 461);

    const float screen = winSize().width;
    // Reckoned for a front layer that travels 1.5 times as far as the field scrolls, so its right
    // end lies beyond the field's. A screen of 960 and a field of 1600 give 960 + 640 * 1.5 =
    // 1920. layAtBothEnds() doesn't fit here, as it works in the ground layer and by the field's
    // width.
    const float frontEnd = screen + (m_scrollWidth - screen) * 1.5f;
    lay(m_frontLayer, "_05", {.at = {0, caveTop()}, .anchor = kTopLeft, .z = 1});
    lay(m_frontLayer, "_05", {.at = {frontEnd, caveTop()}, .anchor = kTopRight, .z = 1, .flipped = true});
    initParticle();
}

void Background::initThorCave() {
    laySky();
    layCeiling("_03", {350, screenTop()}, 400);
    layGround("_02", kWideTile, kGroundTiles);
    if (m_mapTemplate->isThorCave1()) {
        lay(m_groundLayer, "_04", {.at = {250, 85}, .anchor = kBottom, .z = kGroundZ, .count = 3, .step = 450});
    }
    // The negative x pushes the pieces past both ends: -24 on the left becomes the field's width
    // plus 24 on the right. They are flipped on the left already, so the right-hand copies are
    // plain.
    layAtBothEnds("_06", {.at = {-24, caveTop()}, .anchor = kTopLeft, .z = kFarMouthZ, .flipped = true});
    layAtBothEnds("_07", {.at = {-21, 0}, .z = kNearMouthZ, .flipped = true});
    layFront("_05", 120, 350);
    initParticle();
}
