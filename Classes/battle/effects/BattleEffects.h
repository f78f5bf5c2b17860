// The one-shot sights of a battle: blasts, flashes, shakes and floating numbers. The battle scene owns this, and
// nothing on the field builds such an effect itself. Positions are on the ground layer, and missing art shows nothing.
//
//     if (auto* effects = BattleEffects::current()) effects->playFireBomb(getPosition(), 1);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleFwd.h"
#include "battle/Battlefield.h"
#include "battle/DamageData.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "templates/TemplateFwd.h"

/// A skeleton animation that is stepped with the battle and removed when it ends.
struct RigEffect {
    std::string skeleton;
    std::string sheet;
    std::string skin = "001_01";
    std::string animation;
    engine::Vec2 at;
    int z = battlefield::kSmallEffectZ;
    float scale = 1;
    bool flipped = false;
    bool additive = false;
    bool loop = false;
    float lifetime = 0;  // Of a loop; 0 is for ever.
    bool fadeOut = false;
};

enum class ShakeKind { None = 0, GroundJitter = 1, SceneJitter = 2, GroundSway = 3 };
enum class FlashKind { Short = 1, Long = 2, Faint = 3 };

/// A number or text that may be pushed up while DamageManager knows its id.
struct FloatingNumber {
    engine::Node* node = nullptr;  // Null when nothing was shown.
    int id = 0;
};

class BattleEffects {
public:
    using Vec2 = engine::Vec2;

    /// Null unless the battle is the current screen.
    static BattleEffects* current();

    // For the scene
    struct Layers {
        engine::Node* game = nullptr;
        engine::Node* ground = nullptr;
        engine::Node* screen = nullptr;  // Does not scroll.
        engine::Node* flash = nullptr;
    };
    void setLayers(const Layers& layers) { m_layers = layers; }
    void updateRigEffectNodes(float dt, bool siegeOver);
    void delAllRigEffectNodes();
    void updateShake(float dt);
    void endShake();

    // The fall of a besieged castle. The offset counts from the field's right end.
    void playFinaleMeteor(Vec2 offset);
    void playFinaleGroundBombs();
    void playFinaleCastleBomb(Vec2 at);

    // Any skeleton
    void playRigEffect(const RigEffect& effect);
    void playRigEffectAtScreenEffect(const RigEffect& effect);
    void playRigEffectAtUI(const RigEffect& effect);
    void addRigEffectNode(RigAniNode* node);
    void delRigEffectNode(RigAniNode* node);

    // The whole screen
    /// The two jitters draw from the shared generator in every step that they run.
    void startShake(ShakeKind kind, float amplitude, float duration);
    void startSparkle(FlashKind kind);
    void onEndSparkle();

    // On the HUD
    void playButtonLightEffect(Vec2 at);
    void playUnitButtonEffect(engine::Node* button, Vec2 at);
    void playAlertBigWaveUI();

    // Floating numbers and texts. `humanTeam` is the side of whoever they float over.
    FloatingNumber playDamageNumber(Vec2 at, int amount, HitKind kind, bool humanTeam);
    FloatingNumber playStateResistText(Vec2 at, const std::string& text);
    FloatingNumber playActiveBuffName(Vec2 at, const std::string& text);
    void playBuffText(Vec2 at, const std::string& text);
    void playBuffDamageNumber(Vec2 at, int amount, const BuffTemplate* buff, int stackCount, bool humanTeam);
    void playHealNumber(Vec2 at, int amount);
    void playGoldNumber(Vec2 at, int amount);
    void playGainDiamond(Vec2 at, int amount);
    void playTimeNumber(Vec2 at, int amount);
    void playDamageMiss(Vec2 at);

    // Hits and states
    void playAttackEffect(Vec2 at, bool byHumans, HitKind kind, float scale = 1, float rotation = 0);
    void playSparkEffect(Vec2 at, float scale);
    void playCrashEffect(Vec2 at, float scale, int z);
    void playGoldEffect(Vec2 at, int z);
    void playGhostEffect(Vec2 at);
    void playHealEffect(Vec2 at);
    void playPoisonEffect(Vec2 at);
    void playSlowEffect(Vec2 at);
    /// Draws twice from the shared generator.
    void playPoisonBubbleEffect(Vec2 at);
    void playIceHoldBreakEffect(Vec2 at, float scale);
    /// `kind` is the fetter's: 0 a web, 1 a berserker bomb.
    void playEffectSpiderWebBreak(int kind, Vec2 at, float scale, int z);

    // Shells and other missiles
    void playStoneCannonGroundEffect(Vec2 at, bool flipped);
    void playStoneCannonSkyEffect(Vec2 at);
    void playIceCannonGroundEffect(Vec2 at);
    void playIceCannonSkyEffect(Vec2 at);
    void playIceCannonSkillGroundEffect1(Vec2 at, float scale, bool flipped);
    void playIceCannonSkillGroundEffect2(Vec2 at, float scale, bool flipped);
    void playIceCannonSkillGroundEffect3(Vec2 at, float scale, bool flipped);
    void playArrowGroundEffect(Vec2 at, bool flipped);
    void playFireBomb(Vec2 at, float scale);
    void playSparkBomb(Vec2 at, float scale);
    void playSteamEffect(Vec2 at, float scale);
    void playFireEffect(float lifetime, Vec2 at, float scale);
    void playPurpleFireEffect(float lifetime, Vec2 at, float scale);
    void playAlfBulletPoison(Vec2 at, float scale, int z);
    void playPoisonBreakEffect(Vec2 at);
    void playSpiderWeb(Vec2 at, bool flipped, float scale, int z);
    void playBeastSpiderWeb(Vec2 at, bool flipped, float scale, int z);
    void playEffectSpiderEffBomb(Vec2 at, float scale, int z);
    void playHeidrunDrumExplosion(Vec2 at, float scale, int z);
    void playEffectSpiritGoldLuneStoneBomb(Vec2 at, float scale, int z);

    // What falls from the sky
    void playThunderEffect(Vec2 at);
    void playDragonStoneEffect(Vec2 at);
    void playMeteorGroundEffect(Vec2 at);
    void playIceBoltGroundEffect(Vec2 at);
    void playIceScrapEffect(Vec2 at);
    void playIceMeteorGroundEffect(Vec2 at, float scale, int z);
    void playWizardIceMeteorGroundEffect(Vec2 at, float scale, int z);
    void playSleipnirDropMeteorGroundEffect(Vec2 at, float scale, int z);
    /// Also the light of a wizard's healing. It keeps the size it was drawn at, whatever width it is handed.
    void playEffectTankSleipnirDrop(Vec2 at, float width, int z);

    // Units' skills
    void playHumanBottomEffect(Vec2 at, float scaleX, float scaleY, int z);
    void playGolemRockEffect(Vec2 at, float scale, int z, bool flipped);
    void playEffectBlastSkel(Vec2 at, float scale, int z);
    void playCyclopsPortal(Vec2 at, float openTime, bool flipped);
    void playWitchThorn(Vec2 at, int lane, bool flipped);
    void playWitchFireThorn(Vec2 at, int lane, bool flipped);
    void playEffectSpiderPoison(Vec2 at, bool flipped, float scale, int z);
    void playFireSpiderFire(Vec2 at, bool flipped, float scale, int z);
    void playEffectYetiIceStorm(Vec2 at, bool flipped, float scale, int z);
    void playEffectYetiIceBall(Vec2 at, bool flipped, float scale, int z);
    void playGoldDeathKnightThunder(Vec2 at, bool flipped, float scale, int z);
    void playEvilGargoyleFire(Vec2 at, float rotation, float scale, int z);
    void playGoldGargoyleThunder(Vec2 at, float rotation, float scale, int z);
    void playLavaBeholderFireEffect(Vec2 at, float rotation, float scale, int z);
    void playEffectMusSporeBomb(Vec2 at, float scale, int z);
    void playEffectNIflSporeBomb(Vec2 at, float scale, int z);

    // Bosses' skills
    void playAniHelFireEffect(Vec2 at, float scale, bool flipped);
    void playHelEmblem1Effect(Vec2 at);
    void playHelEmblem2Effect(Vec2 at);
    void playHelCounterEmblemEffect(Vec2 at);
    /// On the game layer, which does not scroll.
    void playHelCounterEffect(Vec2 at);
    void playEffectNidhogFire(Vec2 at, float rotation, float scale, int z);
    void playEffectNidhogGroundFire(Vec2 at, float scale, int z);
    /// Moves the part of the world boss that is drawn in the background.
    void playAniNidhoggBack(std::string_view animation, bool loop);
    void playEffectEluneBomb(Vec2 at, float scale, int z);
    void playEffectSurtBigFire(Vec2 at, float scale, int z);

    // Towers and traps
    void playGimmickBreakEffect(Vec2 at, int z);
    void playTowerBreakEffect(Vec2 at, int z);
    void playMultiGimmickBreakEffect(Vec2 at, int z);
    void playMultiWallGimmickBreakEffect(Vec2 at, int z);
    void playMultiTowerBreakEffect(Vec2 at, int z);
    void playMultiTowerBreakEffect2(Vec2 at, int z);
    void playPoisonGasEffect(Vec2 at, int z);
    void playMushroomPoisonGasEffect(Vec2 at, float scale, int z);
    void playVanaLeafExplosion(Vec2 at, float scale, int z);
    void playNiflStalactiteExplosion(Vec2 at, float scale, int z);
    void playEffectPlantExplosion(Vec2 at, float scale, int z);
    void playEffectNadaBombExplosion(Vec2 at, float scale, int z);
    void playEffectJotumBombExplosion(Vec2 at, float scale, int z);
    void playEffectMusBombExplosion(Vec2 at, float scale, int z);
    void playEffectVanaBombExplosion(Vec2 at, float scale, int z);
    void playEffectNiflBombExplosion(Vec2 at, float scale, int z);
    void playEffectAsgardBombExplosion(Vec2 at, float scale, int z);

    void playParticleFirework(Vec2 at);
    /// Kept for the callers that ask for it; fire shows through the skeletal flames instead.
    void playParticleFire(Vec2 at);

private:
    /// A skeleton and its sheet by their name. An empty skin is the skeleton's own; a named sheet is one that the
    /// skeleton shares with others ("destroy_001" for every break).
    struct Look {
        std::string_view name;
        std::string_view animation;
        std::string_view skin = "001_01";
        bool additive = false;
        std::string_view sheet;
    };

    struct Shake {
        ShakeKind kind = ShakeKind::None;
        float amplitude = 1;
        float timeLeft = 0;
        float angle = 0;
    };

    static RigEffect describe(const Look& look, Vec2 at, float scale, int z);
    // Both answer null when the skeleton is missing.
    RigAniNode* playOn(engine::Node* parent, const RigEffect& effect);
    RigAniNode* play(const Look& look, Vec2 at, float scale = 1, int z = battlefield::kSmallEffectZ,
                     bool flipped = false);
    void playLastingFire(const Look& look, float lifetime, Vec2 at, float scale);
    void shakeForShell() { startShake(ShakeKind::GroundJitter, 1, 0.2f); }
    /// Meteors and ice bolts count together.
    void countGroundHit(int hitsPerFlash, FlashKind kind);
    void updateMultiEndMeteor(const RigAniNode& node);

    Layers m_layers;
    std::vector<engine::RefPtr<RigAniNode>> m_rigNodes;  // Held, since a node's parent may go before it ends.
    Shake m_shake;
    int m_groundHits = 0;
};
