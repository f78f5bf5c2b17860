#include "battle/hud/OffscreenIndicator.h"

#include "battle/Battlefield.h"
#include "battle/hud/HudParts.h"
#include "battle/session/SceneGame.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"

using namespace engine;
using namespace engine::act;

namespace {

std::string pictureOf(bool humanTeam, std::string_view suffix = {}) {
    return fmt::format("ui_nonpack/ingame_indicator_outcamera_{}{}.png", humanTeam ? "me" : "monster", suffix);
}

}  // namespace

OffscreenIndicator::OffscreenIndicator(SceneGame& scene, bool humanTeam)
    : Button(kit::sprite(pictureOf(humanTeam)), nullptr, [this] { goToTarget(); }),
      m_scene(scene),
      m_humanTeam(humanTeam) {
    setPosition(humanTeam ? winSize().width - 26 : 26, 72);
    setVisible(false);
    Node* glow = kit::image(this, pictureOf(humanTeam, "_fx"), {25, 16});
    glow->setOpacity(0);
    glow->runAction(repeatForever(sequence(fadeIn(0.5f), delay(0.2f), fadeOut(0.5f))));
}

const CharacterBase* OffscreenIndicator::findTarget() const {
    const CharacterManager& units = *CharacterManager::sharedCharacterManager();
    const CharacterBase* walker = m_humanTeam ? units.getFirstHumanCharacter() : units.getFirstUndeadCharacter();
    const CharacterBase* flyer = m_humanTeam ? units.getFirstHumanFlyCharacter() : units.getFirstUndeadFlyCharacter();
    if (!walker || !flyer) return walker ? walker : flyer;
    const float flyerLead = (flyer->getPositionX() - walker->getPositionX()) * battlefield::forward(m_humanTeam);
    return Util::isOver(flyerLead, 0.0f) ? flyer : walker;
}

void OffscreenIndicator::refresh() {
    const CharacterBase* target = m_scene.isEnableScrollView() ? findTarget() : nullptr;
    if (!target) return setVisible(false);
    const float x = target->getPositionX() + m_scene.getScrollViewOffsetX();
    const float back = target->getWidthHalfBack();
    setVisible(m_humanTeam ? x - back > winSize().width : x + back < 0);
}

void OffscreenIndicator::goToTarget() {
    log("[GameUILayer::on{}Indicator]", m_humanTeam ? "Human" : "Undead");
    const CharacterBase* target = findTarget();
    if (!target) return;
    const float width = winSize().width;
    const float left =
        std::max(std::min(target->getPositionX() - width / 2, hud::stage().getScrollWidth() - width), 0.0f);
    m_scene.setAutoBattleSpring(left);
    m_scene.setScrollViewOffsetX(-left);
    m_scene.setAutoScrollDelayTime();
    setVisible(false);
}
