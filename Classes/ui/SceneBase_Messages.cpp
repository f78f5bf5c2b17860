// What a screen reports in passing: chat lines, system messages, notices and alarms.
#include "data/player/EventAlarmSet.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "foundation/NotBuiltYet.h"
#include "foundation/Text.h"
#include "ui/SceneBase.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

constexpr float kBannerSeconds = 0.5f;
constexpr int kBannerFirstOpacity = 100;
constexpr Vec2 kBannerLift{0, 10};

}  // namespace

void SceneBase::showChat(EChatType /*type*/, const ChatSet& /*line*/) {
    NOT_BUILT_YET();
}

void SceneBase::hideChat() {
    NOT_BUILT_YET();
}

void SceneBase::initSystemMessage() {
    NOT_BUILT_YET();
}

void SceneBase::showSystemMessage(const std::string& /*text*/, int /*effect*/) {
    NOT_BUILT_YET();
}

void SceneBase::initNoticeMessage() {
    NOT_BUILT_YET();
}

void SceneBase::showNoticeMessage(int /*style*/, const std::string& /*text*/) {
    NOT_BUILT_YET();
}

void SceneBase::showEventMessage(const EventAlarmSet& alarm, bool animate) {
    if (!m_eventLayer) return;
    fillEventBanner(alarm);
    m_eventShown = false;
    m_eventLayer->stopAllActions();
    m_eventLayer->setVisible(true);
    for (Node* part : m_eventLayer->getChildren()) {
        part->stopAllActions();
        part->setOpacity(kBannerFirstOpacity);
        part->runAction(act::fadeIn(kBannerSeconds));
    }

    m_eventLayer->setPosition(animate ? m_eventPos + kBannerLift : m_eventPos);
    m_eventLayer->setOpacity(animate ? kBannerFirstOpacity : kOpaque);
    if (!animate) return;
    m_eventLayer->runAction(
        act::spawn(act::easeOut(act::moveTo(kBannerSeconds, m_eventPos), 3), act::fadeIn(kBannerSeconds)));
}

void SceneBase::fillEventBanner(const EventAlarmSet& alarm) {
    for (int line = 0; const int part : {kEventTitle, kEventText, kEventSmallText}) {
        m_eventLayer->getChildByTag<Label>(part)->setText(formatText(alarm.textIds[line++]));
    }
    m_eventLayer->getChildByTag<Sprite>(kEventIcon)->setImage(kit::uiFile(alarm.icon));
    m_eventLayer->getChildByTag(kEventMark)->setVisible(alarm.isEvent);

    auto* frame = m_eventLayer->getChildByTag<Sprite>(kEventFrame);
    frame->setVisible(alarm.isEvent);
    if (alarm.isEvent && alarm.kind > 0) frame->setImage(fmt::format("ui_nonpack/b_unit_bg_tier{:02}.png", alarm.kind));
}

void SceneBase::hideEventMessage() {
    if (!m_eventLayer) return;
    m_eventShown = true;
    for (Node* part : m_eventLayer->getChildren()) {
        part->setOpacity(kOpaque);
        part->runAction(act::fadeOut(kBannerSeconds));
    }

    m_eventLayer->stopAllActions();
    m_eventLayer->setPosition(m_eventPos);
    m_eventLayer->setOpacity(kOpaque);
    const Action leave =
        act::spawn(act::easeIn(act::moveTo(kBannerSeconds, m_eventPos + kBannerLift), 2), act::fadeOut(kBannerSeconds));
    m_eventLayer->runAction(act::sequence(leave, act::hide(), act::call([this] { onHideCallBack(); })));
}
