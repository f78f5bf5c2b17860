/*
 * Turns requests for shared sights into calls on the current BattleEffects, and drops them when
 * there is none.
 */
#include "battle/missiles/MissileEffects.h"

#include <fmt/format.h>

#include "battle/effects/BattleEffects.h"
#include "foundation/SoundManager.h"

namespace missile {

void playBlast(const Blast& blast, engine::Vec2 at, bool flipped) {
    auto* effects = BattleEffects::current();
    if (!effects) return;
    // Short names become paths, and an empty sheet falls back to the skeleton's name: kIceBurst
    // uses rig/audhumla_drop1_001_01.skel with effect/audhumla_drop1_001_01.plist.
    effects->playRigEffect({.skeleton = fmt::format("rig/{}.skel", blast.skeleton),
                            .sheet = fmt::format("effect/{}.plist", blast.sheet.empty() ? blast.skeleton : blast.sheet),
                            .animation = std::string(blast.animation),
                            .at = at,
                            .z = blast.z,
                            .flipped = flipped});
}

void playStoneBurst(engine::Vec2 at) {
    if (auto* effects = BattleEffects::current()) effects->playStoneCannonSkyEffect(at);
}

void playIceWave(IceWave wave, engine::Vec2 at, bool flipped) {
    auto* effects = BattleEffects::current();
    if (!effects) return;
    switch (wave) {
        // The landing also asks for a sound. The check above comes first, so without effects there
        // is no sound from here either.
        case IceWave::Impact:
            SoundManager::getInstance()->playEffect(SoundId::IceCannonExplosion);
            return effects->playIceCannonSkillGroundEffect1(at, 1, flipped);
        case IceWave::Small: return effects->playIceCannonSkillGroundEffect2(at, 0.7f, flipped);
        case IceWave::Large: return effects->playIceCannonSkillGroundEffect3(at, 1, flipped);
    }
}

}  // namespace missile
