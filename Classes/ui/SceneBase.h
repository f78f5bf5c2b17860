// The base of every screen: the enabled state that popups switch off, the fades, the common touches and keys, and the
// parts that screens share (resource bar, menus, dialogue, advice, tooltips, tickers). A screen builds only the parts
// it wants, and every operation here tolerates one that was never built.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "foundation/vocabulary/SceneType.h"
#include "ui/RefreshData.h"
#include "ui/RefreshLabelSet.h"
#include "ui/guidance/GuideFinger.h"
#include "ui/kit/TapGate.h"

class AdviceAlwaysButton;
class AdviceOnceButton;
class DialogueBox;
class RigAniNode;
struct BuffData;
struct ChatSet;
struct DialogueTemplate;
struct EventAlarmSet;
struct SceneDefinitionTemplate;
enum class EChatType;

namespace engine {
class EditBox;
class Menu;
class NineSlice;
class Sprite;
class Widget;
}  // namespace engine

class SceneBase : public engine::Layer, public kit::TapGate {
public:
    static constexpr int kDialogueZ = 99;

    SceneBase();
    ~SceneBase() override;

    // An override of these five calls the base. A screen that shows popups also updates the popup manager.
    virtual void initScene();
    virtual void releaseScene();
    virtual void enableScene();
    virtual void disableScene();
    void update(float dt) override;

    virtual void refreshScene(RefreshCode, RefreshData*) {}
    /// Where a lobby walks its list of entry events.
    virtual void __DoSceneEnterEvent() {}

    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void onKeyReleased(engine::KeyCode key) override;

    void setType(SceneType type) { m_sceneType = type; }
    SceneType getType() const { return m_sceneType; }
    /// Only the flag; `enableScene` and `disableScene` switch the shared buttons too.
    void setEnable(bool enable) { m_enable = enable; }
    bool isEnable() const { return m_enable; }
    /// Enabled and not on its way out, with no entry event running and the side layer closed.
    bool acceptsTaps() const override;
    /// Null for a screen without advice.
    const SceneDefinitionTemplate* getSceneDefinitionTemplate() const;

    // Fades, for the scene manager
    void fadeIn();
    void fadeOut(SceneType nextSceneType);
    void onReplaceScene() { m_replace = true; }
    bool isReplace() const { return m_replace; }
    /// From the start of a fade-out until the next screen has faded in.
    static bool isFading() { return s_sceneFading; }

    // Resource bar
    virtual void refreshResource();
    virtual void refreshResourceTime();
    void releaseTopMenu();

    // Bottom menu
    void onBottomShop();
    void onBottomTank();
    virtual void onBottomMulti();
    virtual void onBottomWorldmap();
    virtual void onBottomArena();
    virtual void onBottomBoss();
    virtual void onBottomTemple();
    virtual void onBottomMultiStart();
    virtual void onBottomMultiWorldMap();
    void UpdateSideButtonState(int group, int index);
    /// No button is waiting for its unlock animation or dialogue.
    bool IsEndButtonEvents() const;
    virtual void updateBadge();

    // Side menus and the side layer
    virtual void onSide();
    void onSideDailyMission();
    void onSideAchievement();
    void onSideQuest();
    void onSideCollection();
    void onSideMailbox();
    void onSideFriend();
    void onSideGuild();
    void onSideOption();
    void releaseSideLayer();
    bool isVisibleSideLayer() const { return m_sideLayer != nullptr; }

    // Dialogue
    virtual void showDialogue(int dialogueId, bool continued = false, int z = kDialogueZ);
    virtual void updateDialogue(float dt);
    virtual void hideDialogue();
    virtual void onDialogueBtn1();
    virtual void onDialogueBtn2();
    void removeDialogue();
    bool hasDialogue() const { return m_dialogueTemplate != nullptr; }
    bool hasDialogueBtn() const;
    bool hasDialogueNext() const { return getDialogueNextID() > 0; }
    int getDialogueNextID() const;

    // Advice and guides
    void checkAdvice();
    void runTextBalloon();
    void resetTimeTextBallon() { m_balloonTime = 0; }
    void createFingerRig(engine::Node* layer, engine::Vec2 position, int z) { m_fingerRig.show(layer, position, z); }
    void removeFingerRig() { m_fingerRig.remove(); }
    void updateFingerRig(float dt) { m_fingerRig.update(dt); }
    bool hasFingerRig() const { return m_fingerRig.exists(); }
    void setFingerVisible(bool visible) { m_fingerRig.setVisible(visible); }
    engine::Vec2 getFingerRigPos() const { return m_fingerRig.getPosition(); }

    // Tooltips and buff icons
    void showTooltip(int templateId, engine::Vec2 position);
    void showDynamicTooltip(engine::Vec2 position, const std::vector<int>& templateIds);
    void showBuffInfo(const BuffData& buff, engine::Vec2 position);
    void hideTooltip();
    void hideDynamicTooltip();
    void removeMenuBuff();

    // Tickers and banners
    void showChat(EChatType type, const ChatSet& line);
    void hideChat();
    void showSystemMessage(const std::string& text, int effect);
    void showNoticeMessage(int style, const std::string& text);
    void showVipLevelUp();
    bool hasEventBanner() const { return m_eventLayer != nullptr; }
    void showEventMessage(const EventAlarmSet& alarm, bool animate);
    void createAdventureAlarmLayer();
    void hideEventMessage();

    // Text input. A screen hears the edit boxes that it has passed to `becomeDelegateOf`.
    virtual void editBoxEditingDidBegin(engine::EditBox*) {}
    virtual void editBoxEditingDidEnd(engine::EditBox*) {}
    virtual void editBoxTextChanged(engine::EditBox*, const std::string& /*text*/) {}
    /// Hands the text to the developer console, in a version that has one.
    virtual void editBoxReturn(engine::EditBox* box);

protected:
    static constexpr int kTopSlotCount = 9;
    static constexpr int kBottomButtonCount = 11;
    static constexpr int kLeftButtonCount = 6;
    static constexpr int kRightButtonCount = 8;

    /// The tags of the event banner's children.
    enum EventBannerPart { kEventTitle, kEventFrame, kEventIcon, kEventMark, kEventText, kEventSmallText };

    void initWindowSize();
    void becomeDelegateOf(engine::EditBox& box);
    /// The developer console's input, in a version that has one.
    void initCheatBox(engine::Vec2 position);
    /// What the shared buttons ask before they act: enabled, with no entry event running and no dialogue showing.
    bool passesTapGuard() const { return m_enable && m_sceneEnterStep == 0 && !hasDialogue(); }
    void onRemoveChild(engine::Node* node) { removeChild(node); }
    void onHideCallBack();

    engine::Size m_winSize;
    SceneType m_sceneType = SceneType::None;
    bool m_enable = true;
    int m_sceneEnterStep = 0;   // Not 0 while one of a lobby's entry events runs.
    int m_sceneEnterValue = 0;  // That event's dialogue id or value.
    /// Filled by the screen, recoloured by `refreshResource`.
    std::vector<RefreshLabelSet> m_costLabels;

    // Resource bar
    engine::Layer* m_topLayer = nullptr;
    std::array<engine::Widget*, kTopSlotCount> m_topButtons{};
    engine::Widget* m_sideButton = nullptr;
    engine::Widget* m_chatButton = nullptr;

    // Bottom menu
    std::array<engine::Widget*, kBottomButtonCount> m_bottomButtons{};
    std::array<engine::NineSlice*, kBottomButtonCount> m_bottomBadges{};
    std::array<engine::NineSlice*, kBottomButtonCount> m_bottomSubBadges{};
    std::array<bool, kBottomButtonCount> m_bottomUnlockEvent{};

    // Side menus
    std::array<engine::Widget*, kLeftButtonCount> m_sideLeftButtons{};
    std::array<engine::NineSlice*, kLeftButtonCount> m_sideLeftBadges{};
    std::array<bool, kLeftButtonCount> m_leftUnlockEvent{};
    std::array<engine::Widget*, kRightButtonCount> m_sideRightButtons{};
    std::array<engine::NineSlice*, kRightButtonCount> m_sideRightBadges{};
    std::array<bool, kRightButtonCount> m_rightUnlockEvent{};
    engine::Layer* m_sideLayer = nullptr;
    bool m_releaseSideLayer = false;

    // Guidance
    const DialogueTemplate* m_dialogueTemplate = nullptr;
    DialogueBox* m_dialogueLayer = nullptr;
    bool m_removeDialogue = false;
    AdviceAlwaysButton* m_adviceAlwaysButton = nullptr;
    AdviceOnceButton* m_adviceOnceButton = nullptr;
    float m_balloonTime = 0;  // Since the last touch.
    GuideFinger m_fingerRig;
    engine::Sprite* m_guideButton = nullptr;

    // Tooltips and buff icons
    engine::NineSlice* m_tooltip = nullptr;
    engine::NineSlice* m_dynamicTooltip = nullptr;
    engine::Menu* m_buffMenu = nullptr;
    bool m_buffIconShown = false;
    bool m_buffIconEnable = true;

    // Tickers and banners
    engine::Sprite* m_chatPreview = nullptr;
    engine::Sprite* m_noticePreview = nullptr;
    engine::Sprite* m_eventLayer = nullptr;
    engine::Vec2 m_eventPos;
    bool m_eventShown = false;  // The banner is sliding out.
    engine::Menu* m_adventureAlarmMenu = nullptr;
    engine::Node* m_adventureAlarmContent = nullptr;
    RigAniNode* m_adventureFinishEffect = nullptr;

    // For developers
    engine::EditBox* m_cheatBox = nullptr;
    engine::Layer* m_platformLog = nullptr;

private:
    void initOverlays();
    void initEventUI();
    void fillEventBanner(const EventAlarmSet& alarm);
    void initTooltipUI();
    void initDynamicTooltipUI();
    void initSystemMessage();
    void initNoticeMessage();
    void openReservedPopup();
    void showAdventurePointer();
    void initPlatformLog();
    void updatePlatformLog();

    void setSharedButtonsEnabled(bool enabled);
    void removeReleasedSideLayer();
    void stepAdventureEffects(float dt);
    void showTouchedBuffInfo(const engine::Touches& touches);
    void onBackKey();
    void onLetterKey(engine::KeyCode key);
    void onRemoveChild_FadeIn(engine::Node* cover);

    static inline bool s_sceneFading = false;
    bool m_leaving = false;
    bool m_replace = false;
};
