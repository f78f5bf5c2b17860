// What a screen reports in passing: chat lines, system messages, notices and alarms.
#include "data/player/EventAlarmSet.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "data/social/ChatManager.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Menu.h"
#include "foundation/Text.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/SceneBase.h"
#include "ui/frame/Tickers.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/Skeleton.h"

using namespace engine;

namespace {

constexpr kit::ButtonLook kChatLook{.image = "ui_nonpack/b_header_chat_normal.png",
                                    .pressed = "ui_nonpack/b_header_chat_tap.png"};

/// These hear when the adventure's alarm has closed.
constexpr std::array kWithEntryEvents{SceneType::MainLobbyCave, SceneType::MainLobbyVillage,
                                      SceneType::MultiCommandCenter, SceneType::WorldMap};

constexpr int kMessageZ = 115;
constexpr int kVipLevelUpEffect = 1;

// Coming and going share this time and the lift below, so the banner leaves the way it came.
constexpr float kBannerSeconds = 0.5f;
constexpr int kBannerFirstOpacity = 100;
constexpr Vec2 kBannerLift{0, 10};

}  // namespace

void SceneBase::createChatButton() {
    // Removes an earlier button first, so a repeated call leaves one. This also sends the help
    // button back to its default place for a moment.
    releaseChatButton();
    m_chatButton = addSharedButton(needLayer(m_topLayer, kHeaderZ), make<kit::Button>(kChatLook, [this] { onChat(); }),
                                   {m_winSize.width / 2 + 220, m_winSize.height - 15});
    // Has to wait until m_chatButton is set, because the help button's place is worked out from
    // the chat button's box.
    placeBtnAdviceAlways();
}

void SceneBase::releaseChatButton() {
    removeAndClear(m_chatButton);
    // With the chat button gone, this returns the help button to the right edge.
    placeBtnAdviceAlways();
}

void SceneBase::onChat() {
    if (acceptTapIf(isEnable(), "onChat")) kit::open(PopupType::Chat);
}

// A line that arrives during the tutorial, while chat is paused or on a screen without a preview
// is dropped here, not kept for later.
void SceneBase::showChat(EChatType type, const ChatSet& line) {
    if (!m_chatPreview || GameDataManager::sharedGameDataManager()->isTutorial()) return;
    if (!ChatManager::sharedChatManager()->IsChatPaused()) m_chatPreview->show(type, line);
}

void SceneBase::hideChat() {
    if (m_chatPreview) m_chatPreview->setVisible(false);
}

// Writes the progress of the entry events into the chat. Step 3 with value 1 reads "Event State] 3
// / 1".
void SceneBase::addChatEventState() {
    ChatManager::sharedChatManager()->AddNewChat(
        EChatType::All, EChatStyle::System, fmt::format("Event State] {} / {}", m_sceneEnterStep, m_sceneEnterValue));
}

void SceneBase::initSystemMessage() {
    m_systemMessage = addChild(make<SystemMessage>(), kMessageZ);
    m_systemMessage->setPosition(m_winSize.center());
}

void SceneBase::showSystemMessage(const std::string& text, int effect) {
    // Without a message node the effect that goes with the text is not started either.
    if (!m_systemMessage) return;
    m_systemMessage->show(text);
    goNextEffect(effect);
}

void SceneBase::resetSystemMessage() {
    if (m_systemMessage) m_systemMessage->resetSystemMessage();
}

// Just one effect leads to anything, and only if the global template has VIP open. The 0.8 second
// delay lets the message stand first.
void SceneBase::goNextEffect(int effect) {
    if (effect != kVipLevelUpEffect || TemplateManager::sharedTemplateManager()->globals().m_vipOpen == 0) return;
    runAction(act::after(0.8f, [this] { showVipLevelUp(); }));
}

void SceneBase::initNoticeMessage() {
    // The logo and title screens get no bar, so showNoticeMessage does nothing on them.
    if (m_sceneType == SceneType::Logo || m_sceneType == SceneType::Title) return;
    m_noticePreview = addChild(make<NoticeBar>(), kMessageZ);
    m_noticePreview->setPosition(m_winSize.width / 2, 282);
}

void SceneBase::showNoticeMessage(int style, const std::string& text) {
    if (m_noticePreview) m_noticePreview->show(style, text);
}

void SceneBase::createAdventureAlarmLayer() {
    if (std::ranges::count(kWithEntryEvents, m_sceneType) > 0) {
        // Registered before the popup opens, so the entry is already in place when it closes.
        PopupManager::sharedPopupManager()->addPrePopupType(PopupType::AdventureAlarm);
    }
    kit::open(PopupType::AdventureAlarm);
}

void SceneBase::removeAdventureAlramLayer() {
    removeAndClear(m_adventureAlarmMenu);
    removeAndClear(m_adventureAlarmContent);
}

void SceneBase::updateAdventureFinishEffect() {
    if (Widget* button = getMenuButton(LeftButton::Adventure)) {
        m_adventureFinishEffect =
            kit::skeleton(button, "window_bomb", {.animation = "bomb", .at = button->getContentCenter()});
        // The button fades only if the effect could be made; otherwise it stays visible.
        if (m_adventureFinishEffect) button->runAction(act::fadeOut(0.5f));
    }
    // Cleared even when there is no button or the effect failed, so it is not tried again.
    AdventureDataManager::sharedAdventureDataManager()->setFinishEffect(false);
}

void SceneBase::showEventMessage(const EventAlarmSet& alarm, bool animate) {
    if (!m_eventLayer) return;
    m_eventShown = false;
    // Also cancels a departure still under way, along with the hide and the callback at its end,
    // which would otherwise take the new banner down.
    m_eventLayer->stopAllActions();
    // Undoes the hide that ends hideEventMessage.
    m_eventLayer->setVisible(true);
    const bool framed = fillEventBanner(alarm);
    for (Node* part : m_eventLayer->getChildren()) {
        part->stopAllActions();
        // A frame whose tier picture is not taken keeps its last picture and opacity.
        if (part->getTag() == kEventFrame && !framed) continue;
        part->setOpacity(kBannerFirstOpacity);
        part->runAction(act::fadeIn(kBannerSeconds));
    }

    // An animated banner starts 10 above its resting place and eases down. Without animation the
    // layer stands there at once, fully opaque, while its parts still fade in from 100.
    m_eventLayer->setPosition(animate ? m_eventPos + kBannerLift : m_eventPos);
    m_eventLayer->setOpacity(animate ? kBannerFirstOpacity : kOpaque);
    if (!animate) return;
    m_eventLayer->runAction(
        act::spawn(act::easeOut(act::moveTo(kBannerSeconds, m_eventPos), 3), act::fadeIn(kBannerSeconds)));
}

// The ids in the alarm must come in the order title, text, small text. The result says whether the
// frame took a new picture, which decides if the frame fades in with the rest.
bool SceneBase::fillEventBanner(const EventAlarmSet& alarm) {
    for (int line = 0; const int part : {kEventTitle, kEventText, kEventSmallText}) {
        m_eventLayer->getChildByTag<Label>(part)->setText(formatText(alarm.textIds[line++]));
    }
    m_eventLayer->getChildByTag<Sprite>(kEventIcon)->setImage(kit::uiFile(alarm.icon));
    m_eventLayer->getChildByTag(kEventMark)->setVisible(alarm.isEvent);

    auto* frame = m_eventLayer->getChildByTag<Sprite>(kEventFrame);
    frame->setVisible(alarm.isEvent);
    // A kind of 0 or less does not touch the picture. Kind 3 asks for b_unit_bg_tier03.png.
    return alarm.kind > 0 && frame->setImage(fmt::format("ui_nonpack/b_unit_bg_tier{:02}.png", alarm.kind));
}

void SceneBase::hideEventMessage() {
    if (!m_eventLayer) return;
    // True from the start of the departure until showEventMessage sets it back to false.
    m_eventShown = true;
    for (Node* part : m_eventLayer->getChildren()) {
        part->setOpacity(kOpaque);
        part->runAction(act::fadeOut(kBannerSeconds));
    }

    // Ends an entry still under way and puts the banner at its resting place, so the departure
    // starts from the same state each time.
    m_eventLayer->stopAllActions();
    m_eventLayer->setPosition(m_eventPos);
    m_eventLayer->setOpacity(kOpaque);
    const Action leave =
        act::spawn(act::easeIn(act::moveTo(kBannerSeconds, m_eventPos + kBannerLift), 2), act::fadeOut(kBannerSeconds));
    // The order matters: the layer is hidden once the movement and fade are done, and
    // onHideCallBack runs last.
    m_eventLayer->runAction(act::sequence(leave, act::hide(), act::call([this] { onHideCallBack(); })));
}
