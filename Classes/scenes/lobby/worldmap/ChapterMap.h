// The picture of one chapter with a marker for each stage: what the world map scrolls.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

class CharacterBase;
class ChapterMapData;
class RigAniNode;
struct WorldMapTemplate;

class ChapterMap : public engine::Node {
public:
    ChapterMap(const ChapterMapData& chapter, std::function<void(int stage)> onSelected);

    void update(float dt) override;

    // Public so that the scene can put its pointing finger on a stage. The place is in the map's
    // own coordinates, so whatever uses it must be a child of the map in order to scroll with it.
    static engine::Vec2 getStageButtonPos(const WorldMapTemplate& row);

private:
    static bool isStageCastle(const WorldMapTemplate& row);
    void createObjectStage(const WorldMapTemplate& row);
    void addStars(int stars, engine::Vec2 at);
    void addBoss(const WorldMapTemplate& row);
    static void playEffectOutScale(engine::Node* button, const std::string& heldPicture);

    std::function<void(int)> m_onSelected;
    RigAniNode* m_picture = nullptr;
    // These are also children of the map; the list is there for update to step them.
    std::vector<CharacterBase*> m_bosses;
};
