/*
 * Lays out a battle map's scenery and moves it with the camera. initBackground keeps the layers
 * and the map template and calls initMap; after that update, run each frame, shifts the layers at
 * different speeds to give depth and steps the props, fog and rigs. update walks lists of scenery
 * nodes, so refreshMap and releaseBackground clear those lists before they empty layers. A null
 * layer is passed over, but a map must be set before file names are asked for.
 */
#include "battle/session/Background.h"

#include <fmt/format.h>

#include "data/Lookup.h"
#include "data/modes/ArenaManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "rig/RigAniNode.h"
#include "rig/SkeletonDataResourceManager.h"

using namespace engine;

namespace {

// How much of each sky the camera uncovers on its way from one end of the field to the other.
constexpr float kSkyWidth = 768;
constexpr float kSkyFrontWidth = 850;
constexpr float kSkyBackWidth = 640;
constexpr std::array kAsgardSkyBackWidths{710.f, 739.f};

// Shares of the camera's speed
constexpr float kFastestSkyPace = 1.f / 3;
constexpr float kBackPace = 0.5f;
constexpr float kFrontPace = 1.5f;

// These stages of Alfheim are too bright for its particles.
constexpr int kFirstClearStage = 11;
constexpr int kLastClearStage = 14;

void shift(Layer* layer, float x) {
    if (layer) layer->setPositionX(x);
}

void empty(Layer* layer) {
    if (layer) layer->removeAllChildren();
}

// The sky travels its hidden width while the camera crosses the field's. With a screen of 480 and
// a field of 1440, a sky of 768 moves by (768 - 480) / (1440 - 480) = 0.3 of the camera's offset.
// A field no wider than the screen gives 0, which also keeps the divisor above zero.
float skyPace(float skyWidth, float fieldWidth) {
    const float screen = winSize().width;
    return fieldWidth > screen ? (skyWidth - screen) / (fieldWidth - screen) : 0;
}

}  // namespace

void Background::initBackground(const std::map<int, Layer*>& layers, const MapTemplate* map) {
    const auto layer = [&layers](int id) { return valueOr(layers, id); };
    // The map is tested in these loops because the overload called below checks it only
    // afterwards.
    for (int i = 0; map && i < map->sky_front_count; ++i) m_skyFrontLayers.push_back(layer(kFirstSkyFront + i));
    for (int i = 0; map && i < map->sky_back_count; ++i) m_skyBackLayers.push_back(layer(kFirstSkyBack + i));
    initBackground(layer(kSky), layer(kBack), layer(kGround), layer(kFront), map);
}

void Background::initBackground(Layer* sky, Layer* back, Layer* ground, Layer* front, const MapTemplate* map) {
    check(map, "맵템플릿이 없으면 절대 안된다.!!");
    initBackgroundLayer(sky, back, ground, front);
    m_mapTemplate = map;
    initMap();
}

void Background::initBackgroundLayer(Layer* sky, Layer* back, Layer* ground, Layer* front) {
    m_skyLayer = sky;
    m_backLayer = back;
    m_groundLayer = ground;
    m_frontLayer = front;
}

void Background::refreshMap(const MapTemplate* map) {
    m_mapTemplate = map;
    forgetNodes();
    for (Layer* layer : {m_skyLayer, m_backLayer, m_groundLayer, m_frontLayer}) empty(layer);
    initMap();
}

void Background::releaseBackground() {
    forgetNodes();
    for (Layer* layer : {m_skyLayer, m_groundLayer, m_frontLayer}) empty(layer);
    clearSky();
    initBackgroundLayer(nullptr, nullptr, nullptr, nullptr);
    // The sheet's name is made from the map template, so without one there is no name to remove.
    if (m_mapTemplate) SpriteFrameCache::get().removeSheet(getSheetFileName());
}

void Background::clearRigBG() {
    m_rigBackgrounds.clear();
}

void Background::clearSky() {
    // The exchange leaves the member list empty before the first layer is touched, so update no
    // longer shifts these layers.
    for (Layer* layer : std::exchange(m_skyBackLayers, {})) empty(layer);
    for (Layer* layer : std::exchange(m_skyFrontLayers, {})) empty(layer);
}

void Background::forgetNodes() {
    clearRigBG();
    m_animNodes.clear();
    m_fogSprites.clear();
    m_nidhoggBody = nullptr;
}

int Background::getMapType() const {
    return m_mapTemplate ? m_mapTemplate->type : 0;
}

std::string Background::getBGSkelFileName(int number) const {
    // Numbers are padded to two digits: a map named forest and number 3 give rig/forest_03.skel.
    return fmt::format("rig/{}_{:02}.skel", m_mapTemplate->map_name, number);
}

std::string Background::getBGParticleFileName(const std::string& name) {
    return "particle/" + name + ".plist";
}

std::string Background::getSheetFileName() const {
    return getSheetFileName(*m_mapTemplate);
}

std::string Background::getSheetFileName(const MapTemplate& map) {
    // Arena mode counts even on a map that is no arena, and goes before the world boss, so the
    // same map can give another sheet when the mode changes.
    if (map.isArena() || ArenaManager::sharedInstance()->isArenaMode()) return "bg/arena.plist";
    return map.isWorldBoss() ? "bg/worldboss.plist" : fmt::format("bg/{}.plist", map.map_name);
}

void Background::playAniNidhoggBack(std::string_view animation, bool loop) {
    // The pointer is null again after forgetNodes, and the call then does nothing.
    if (m_nidhoggBody) m_nidhoggBody->playAni(animation, loop);
}

void Background::update(float dt, Vec2 cameraOffset) {
    placeLayers(cameraOffset.x);
    for (Layer* layer : m_skyFrontLayers) shift(layer, cameraOffset.x * skyPace(kSkyFrontWidth, m_scrollWidth));
    for (int index = 0; Layer * layer : m_skyBackLayers) {
        // Asgard's back skies have widths of their own by position, 710 and then 739. Further
        // layers, and those of other maps, use 640.
        const float* ownWidth = m_mapTemplate->isAsgard() ? elementAt(kAsgardSkyBackWidths, index++) : nullptr;
        shift(layer, cameraOffset.x * skyPace(ownWidth ? *ownWidth : kSkyBackWidth, m_scrollWidth));
    }
    for (Node* prop : m_animNodes) prop->update(dt);
    updateFog(dt);
    for (Node* scenery : m_rigBackgrounds) scenery->update(dt);
}

void Background::placeLayers(float offsetX) {
    // In a field barely wider than the screen the sky's pace would grow large: with a screen of
    // 480 and a field of 600 it would be 2.4. The cap of a third keeps the sky slower than the
    // back layer. The ground is not shifted here.
    shift(m_skyLayer, offsetX * std::min(skyPace(kSkyWidth, m_scrollWidth), kFastestSkyPace));
    shift(m_backLayer, offsetX * kBackPace);
    shift(m_frontLayer, offsetX * kFrontPace);
}

void Background::updateFog(float dt) {
    // Fog turns round half its width beyond either end of the field. With fog 200 wide and a field
    // of 1000, a piece drifting left jumps from -100 to 1100, and one drifting right goes the
    // other way. At speed 0 nothing wraps.
    const float left = -m_fogWidth / 2;
    const float right = m_scrollWidth + m_fogWidth / 2;
    for (Node* fog : m_fogSprites) {
        float x = fog->getPositionX() + dt * m_fogSpeed;
        if (m_fogSpeed < 0 && x <= left) x = right;
        if (m_fogSpeed > 0 && x >= right) x = left;
        fog->setPositionX(x);
    }
}

Sprite* Background::lay(Layer* layer, std::string_view name, const Piece& piece) {
    if (!layer) return nullptr;
    // A name that starts with an underscore belongs to the map: on a map named forest, _tree
    // becomes forest_tree.png. Other names are used as they are.
    const std::string frame = fmt::format("{}{}.png", name.starts_with('_') ? m_mapTemplate->map_name : "", name);
    Sprite* sprite = nullptr;
    // Copies stand one step apart: three from x 100 with a step of 50 land at 100, 150 and 200.
    // The last one is returned, or null for a count of 0.
    for (int i = 0; i < piece.count; ++i) {
        sprite = layer->addChild(Sprite::createWithFrameName(frame), piece.z);
        if (!sprite) break;
        sprite->setAnchorPoint(piece.anchor);
        sprite->setPosition(piece.at.x + piece.step * static_cast<float>(i), piece.at.y);
        sprite->setFlippedX(piece.flipped);
    }
    return sprite;
}

RigAniNode* Background::addAnimated(Layer* layer, const std::string& skeleton, const std::string& sheet,
                                    std::string_view animation, Vec2 at, int z) {
    if (!layer) return nullptr;
    auto* data = SkeletonDataResourceManager::sharedInstance()->createSkeletonData(skeleton, sheet);
    RigAniNode* node = layer->addChild(RigAniNode::create(data, animation, true), z);
    if (!node) return nullptr;
    node->setPosition(at);
    node->setSkin("001_01");
    node->update(0);  // Some lobbies never step their scenery.
    return node;
}

void Background::addParticles(Layer* layer, const std::string& name, Vec2 at, int z) {
    ParticleSystem* particles =
        layer ? layer->addChild(ParticleSystem::create(getBGParticleFileName(name)), z) : nullptr;
    if (!particles) return;
    particles->setPosition(at);
    particles->setPositionType(ParticleSystem::PositionType::Relative);
}

Layer* Background::getBGParticleLayer(int index) const {
    // The template's layer_index counts from 1 in this order, which differs from the order of the
    // init parameters. An index outside 1 to 4 gives null, and addParticles then adds nothing.
    const std::array layers{m_skyLayer, m_groundLayer, m_frontLayer, m_backLayer};
    Layer* const* layer = elementAt(layers, index - 1);
    return layer ? *layer : nullptr;
}

void Background::initParticle() {
    const int stage = StageManager::getInstance()->getStage();
    if (m_mapTemplate->isAlfheim() && stage >= kFirstClearStage && stage <= kLastClearStage) return;

    for (int slot = 0; slot < m_mapTemplate->use_particle_count; ++slot) {
        const MapTemplate::Particle* row = elementAt(m_mapTemplate->particles, slot);
        // The count may go past the rows that exist, so a missing row is skipped like one without
        // a file name.
        if (!row || row->filename.empty()) continue;
        // A pos_x of 0 stands for the middle of the field, 600 in a field of 1200, so an emitter
        // cannot be put at exactly 0 this way.
        const float x = row->pos_x == 0 ? m_scrollWidth / 2 : static_cast<float>(row->pos_x);
        addParticles(getBGParticleLayer(row->layer_index), row->filename, {x, static_cast<float>(row->pos_y)},
                     row->z_order);
    }
}
