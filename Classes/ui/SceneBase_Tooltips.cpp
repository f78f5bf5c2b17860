// The two tooltip cards of a screen.
#include "ui/SceneBase.h"
#include "ui/frame/TooltipCard.h"

using namespace engine;

namespace {
// Both cards share this z among the children of the scene.
constexpr int kTooltipZ = 115;
}  // namespace

// Has to run before a tooltip can appear: until then m_tooltip is null, and the show and hide
// methods quietly do nothing.
void SceneBase::initTooltipUI() {
    m_tooltip = addChild(make<TooltipCard>(), kTooltipZ);
}

void SceneBase::initDynamicTooltipUI() {
    m_dynamicTooltip = addChild(make<DynamicTooltipCard>(), kTooltipZ);
}

void SceneBase::showTooltip(int templateId, Vec2 position) {
    if (m_tooltip) m_tooltip->show(templateId, position);
}

void SceneBase::showBuffInfo(const BuffData& buff, Vec2 position) {
    if (m_tooltip) m_tooltip->show(buff, position);
}

void SceneBase::showDynamicTooltip(Vec2 position, const std::vector<int>& templateIds) {
    if (m_dynamicTooltip) m_dynamicTooltip->show(templateIds, position);
}

// The card is only made invisible and stays a child of the scene, so the next show reuses it.
void SceneBase::hideTooltip() {
    if (m_tooltip) m_tooltip->setVisible(false);
}

void SceneBase::hideDynamicTooltip() {
    if (m_dynamicTooltip) m_dynamicTooltip->setVisible(false);
}
