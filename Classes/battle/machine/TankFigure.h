// The picture of a war machine: a body and a cannon that are animated apart, and the shield and ornaments that ride on
// the body's bones.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleFwd.h"
#include "battle/machine/TankAniType.h"
#include "battle/machine/TankInitData.h"
#include "engine/scene/Node.h"

class TankFigure : public engine::Node {
public:
    /// Only a `mobile` figure can drive. An unknown kind shows nothing.
    TankFigure(TankKind kind, bool mobile);

    void releaseSpriteFrame();

    void playBody(TankAniType type, bool force);
    void playCannon(TankAniType type, bool force);
    /// Answers whether the body has just finished a shot.
    bool updateAni(float dt);
    TankAniType getBodyType() const { return m_body.type; }
    TankAniType getCannonType() const { return m_cannon.type; }
    RigAniNode* getBodySkeleton() const { return m_body.node; }
    bool hasSkin() const { return m_hasSkin; }
    /// Whether the latest step took the cannon's animation past this moment.
    bool hasCannonPassed(float seconds) const;

    void rotateCannon(float degrees);
    /// By the share of the shield that is left, from 0 (none shows) to 1.
    void refreshShieldSprite(float share);
    void setFlippedX(bool flipped);
    void setColor(engine::Color3 color) override;
    void tintShield(engine::Color3 color);
    void tintSkeletons(engine::Color3 color);

private:
    static constexpr int kShieldStages = 4;

    struct Channel {
        void play(TankAniType next, bool force);
        /// Answers whether it has just gone back to standing.
        bool update(float dt);

        RigAniNode* node = nullptr;
        TankAniType type = TankAniType::None;
        bool mobile = false;
    };

    struct Ornament {
        engine::Sprite* sprite;
        const char* bone;
    };

    /// The sheet of the kind's frames, which `releaseSpriteFrame` takes away again.
    void initSpriteFrame(std::string_view name);
    /// The body and the cannon, and what rides on the body.
    void initTankRig(TankKind kind, std::string_view name, bool hasSkin, bool mobile);
    RigAniNode* addSkeleton(const std::string& file, bool hasSkin, int z);
    void addOrnament(const char* frame, const char* bone);
    void placeAttachments();

    std::string m_sheet;
    Channel m_body;
    Channel m_cannon;
    std::array<engine::Sprite*, kShieldStages> m_shields{};
    std::vector<Ornament> m_ornaments;
    bool m_hasSkin = false;
};
