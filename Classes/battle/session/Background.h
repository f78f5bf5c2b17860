// A map's scenery, built into the layers of a battle or a lobby and moved against the camera.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleFwd.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "templates/TemplateFwd.h"

class Background {
public:
    /// The keys of a battle's layers. A map has as many near and far skies as its row says, numbered on from the first.
    enum LayerId { kSky = 0, kBack = 1, kGround = 2, kFront = 3, kFirstSkyFront = 10, kFirstSkyBack = 20 };

    void initBackground(const std::map<int, engine::Layer*>& layers, const MapTemplate* map);
    void initBackground(engine::Layer* sky, engine::Layer* back, engine::Layer* ground, engine::Layer* front,
                        const MapTemplate* map);
    void initBackgroundLayer(engine::Layer* sky, engine::Layer* back, engine::Layer* ground, engine::Layer* front);
    /// Empties the four layers and builds another map in them.
    void refreshMap(const MapTemplate* map);
    void update(float dt, engine::Vec2 cameraOffset);
    void releaseBackground();

    int getMapType() const;
    /// The sprite sheet of a map's scenery.
    static std::string getSheetFileName(const MapTemplate& map);
    void playAniNidhoggBack(std::string_view animation, bool loop);

private:
    /// One sprite, or a row of them.
    struct Piece {
        engine::Vec2 at{};
        engine::Vec2 anchor{};
        int z = 0;
        int count = 1;
        float step = 0;
        bool flipped = false;
    };

    void initMap();
    void forgetNodes();
    void clearRigBG();
    void clearSky();
    std::string getSheetFileName() const;
    /// The realm's scenery comes numbered, front first.
    std::string getBGSkelFileName(int number) const;
    static std::string getBGParticleFileName(const std::string& name);
    engine::Layer* getBGParticleLayer(int index) const;
    void placeLayers(float offsetX);
    void updateFog(float dt);

    // Building blocks. Each passes over a layer that is null.
    /// A name that starts with "_" follows the map's name. Answers the last sprite, or null.
    engine::Sprite* lay(engine::Layer* layer, std::string_view name, const Piece& piece);
    /// At the field's left end, and mirrored at its right.
    void layAtBothEnds(std::string_view name, const Piece& left);
    void laySky();
    void layGround(std::string_view name, float step, int count);
    void layFront(std::string_view name, float start, float step);
    void layCeiling(std::string_view name, engine::Vec2 first, float step);
    void layFog(engine::Layer* layer, std::string_view name, engine::Vec2 at, float scale);
    RigAniNode* addAnimated(engine::Layer* layer, const std::string& skeletonFile, const std::string& sheet,
                            std::string_view animation, engine::Vec2 at, int z);
    void addProp(engine::Layer* layer, const std::string& name, engine::Vec2 at, int z, float scale = 1,
                 float lead = 0);
    void drawRigBackground(engine::Layer* layer, int number, int z);
    static void addParticles(engine::Layer* layer, const std::string& name, engine::Vec2 at, int z);
    void initParticle();

    // The maps
    void initSingleStage();
    void initGuildRaid();
    void initPrologue();
    void initDayBoss();
    void initValhalla();
    void initArena();
    void initWorldBoss();
    void createNidhoggBody();
    void initMulti();
    /// A return to the command centre finds its scenery where it was left.
    void setOffsetBackgroundMulti();
    void initMultiCombat();
    void initPreyjaCave();
    void initHeimdallrCave();
    void initFreyrCave();
    void initEluneCave();
    void initTyrCave();
    void initThorCave();

    const MapTemplate* m_mapTemplate = nullptr;
    float m_scrollWidth = 0;

    engine::Layer* m_skyLayer = nullptr;
    engine::Layer* m_backLayer = nullptr;
    engine::Layer* m_groundLayer = nullptr;
    engine::Layer* m_frontLayer = nullptr;
    std::vector<engine::Layer*> m_skyBackLayers;
    std::vector<engine::Layer*> m_skyFrontLayers;

    std::vector<engine::RefPtr<engine::Node>> m_rigBackgrounds;  // The scenery of the realms' maps.
    std::vector<engine::RefPtr<engine::Node>> m_animNodes;       // The other skeletons: props and the world boss.
    engine::RefPtr<RigAniNode> m_nidhoggBody;
    std::vector<engine::RefPtr<engine::Node>> m_fogSprites;
    float m_fogWidth = 0;
    float m_fogSpeed = 0;  // Negative to the left.
};
