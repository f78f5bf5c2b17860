// The flip-book effects of the battle and the interface, at twenty frames a second. Each call builds a new animation;
// a frame that is missing is logged and left out.
#pragma once

#include <string_view>

#include "engine/actions/Animation.h"
#include "foundation/SheetSet.h"

class AnimationResourceManager {
public:
    static AnimationResourceManager* sharedInstance();

    /// Adds the shared effect sheet.
    void initAnimation();
    void addPlist(std::string_view sheetFile) { m_sheets.add(sheetFile); }
    void releasePlists() { m_sheets.release(); }
    void releaseAnimation() { releasePlists(); }

    // These need the shared effect sheet.
    engine::Animation getFireBall() const;
    engine::Animation getAniHelFire() const;
    engine::Animation getAniGimmickThorn() const;
    engine::Animation getAniGimmickBomb() const;
    engine::Animation getImpactHuman() const;
    engine::Animation getImpactUndead() const;
    engine::Animation getImpactThunder() const;
    engine::Animation getDragonStone() const;
    engine::Animation getAniIceHoldEffect() const;
    engine::Animation getAniIceHoldBreakEffect() const;
    engine::Animation getGargoylePoison() const;

    // These add a sheet of their own.
    engine::Animation getAniIceCannonEffectA();
    engine::Animation getAniIceCannonEffectB();
    engine::Animation getMeteorBottomAni();
    engine::Animation getAniDiamond();
    engine::Animation getAniMonthlyTicket();
    engine::Animation getAniContinueBattleButton();

    /// A gleam that crosses the emblem of a tier. Renders its frames, so it is not for use while drawing.
    engine::Animation getTierGradeChange(int tier) const;

private:
    SheetSet m_sheets;
};
