// The base of every screen: the enabled state that popups switch off, the fades, the common touches and keys, and the
// parts that screens share (resource bar, menus, dialogue, advice, tooltips, tickers). A screen builds only the parts
// it wants, and every operation here tolerates one that was never built.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Layer.h"
#include "foundation/vocabulary/SceneType.h"
#include "ui/RefreshData.h"
#include "ui/RefreshLabelSet.h"
#include "ui/frame/MenuButtons.h"
#include "ui/guidance/GuideFinger.h"
#include "ui/kit/TapGate.h"

class AdviceAlwaysButton;
class AdviceOnceButton;
class BuffRow;
class ChatPreview;
class DialogueBox;
class DynamicTooltipCard;
class NoticeBar;
class ResourceCounter;
class RigAniNode;
class SystemMessage;
class TooltipCard;
struct BuffData;
struct ChatSet;
struct DialogueTemplate;
struct EventAlarmSet;
struct SceneDefinitionTemplate;
enum class BadgeKind;
enum class ContentsButtonState;
enum class EChatType;

namespace engine {
class EditBox;
class Menu;
class NineSlice;
class Sprite;
class Widget;
enum class TouchEventType;
}  // namespace engine
namespace kit {
class Button;
}

enum class SceneParticle { HeroEvent = 1, HeroIcon = 2, ResultShow = 3 };

class SceneBase : public engine::Layer, public kit::TapGate {
public:
    static constexpr int kDialogueZ = 99;
    static constexpr int kFingerZ = 94;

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
    /// The flag, and no popup open: a screen that switches itself on again under a popup, as a late reply may, still
    /// reads as disabled until the last popup has closed.
    bool isEnable() const;
    /// Enabled and not on its way out, with no entry event running and the side layer closed.
    bool acceptsTaps() const override;
    /// From the start of its fade-out: its way on is chosen, and nothing on it takes a tap or wakes it again.
    bool isLeaving() const override { return m_leaving; }
    /// Null for a screen without advice.
    const SceneDefinitionTemplate* getSceneDefinitionTemplate() const;

    // Fades, for the scene manager
    void fadeIn();
    void fadeOut(SceneType nextSceneType);
    void onReplaceScene() { m_replace = true; }
    bool isReplace() const { return m_replace; }
    /// From the start of a fade-out until the next screen has faded in.
    static bool isFading() { return s_sceneFading; }

    // Resource bar. A screen steps the times and the tooltip from its own update.
    void initTopMenu(TopSlot slot, float x);
    virtual void refreshResource();
    virtual void refreshResourceTime();
    void updateResourceTooltip(float dt);
    void hideTopLayer();
    void appearTopLayer();
    void releaseTopMenu();

    // Bottom menu. A locked button is not built. Each handler decides for itself whether a tap counts: see `acceptTap`.
    void InitBaseBottomMenu();
    void InitSingleBottomMenu(BottomButton button);
    void HideBottomLayer();
    void AppearBottomLayer();
    void onBottomInven();
    void onBottomAltar();
    void onBottomShop();
    void onBottomTank();
    virtual void onBottomMulti();
    virtual void onBottomWorldmap();
    virtual void onBottomArena();
    virtual void onBottomBoss();
    virtual void onBottomTemple();
    virtual void onBottomMultiStart();
    virtual void onBottomMultiWorldMap();

    // Buttons of any menu
    /// Null when it is not built.
    engine::Widget* getMenuButton(MenuButton which) { return entryOf(which).button; }
    /// Takes the glow off a button whose content has been visited.
    void UpdateSideButtonState(int group, int index);
    /// No button is waiting for its unlock animation or dialogue.
    bool IsEndButtonEvents() const;
    virtual void updateBadge();

    // Side menus and the side layer
    void InitSideMenu();
    void __initSideLeft();
    void __initSideRight();
    void HideSideLayer();
    void AppearSideLayer();
    void createSideButton();
    void releaseSideButton();
    virtual void onSide();
    void onSideDailyMission();
    void onSideAchievement();
    void onSideQuest();
    void onSideCollection();
    void onSideHotTime();
    void onSideAdventure();
    void onSideMailbox();
    void onSideFriend();
    void onSideGuild();
    void onSideOption();
    void onSideReward();
    void onSideEvent();
    void onSideSpecialSell();
    void onSideLimitedSale();
    void createSideLayer();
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
    void initBtnAdviceAlways(const SceneDefinitionTemplate* row);
    void appearBtnAdviceAlways(bool animated);
    void hideBtnAdviceAlways();
    /// Where the shown help button stands, beside the header as it is now.
    engine::Vec2 adviceAlwaysPlace() const;
    void placeBtnAdviceAlways();
    void initBtnAdviceOnce(const SceneDefinitionTemplate* row);
    void appearBtnAdviceOnce();
    void hideBtnAdviceOnce(bool animated);
    /// Hides the one-time button where it stands, as its slide out does at the end.
    void disableBtnAdviceOnce();
    bool isBtnAdviceOnceSelected() const;
    void runTextBalloon();
    void resetTimeTextBallon() { m_balloonTime = 0; }
    void createFingerRig(engine::Node* layer, engine::Vec2 position, int z) { m_fingerRig.show(layer, position, z); }
    void removeFingerRig() { m_fingerRig.remove(); }
    void updateFingerRig(float dt) { m_fingerRig.update(dt); }
    bool hasFingerRig() const { return m_fingerRig.exists(); }
    void setFingerVisible(bool visible) { m_fingerRig.setVisible(visible); }
    engine::Vec2 getFingerRigPos() const { return m_fingerRig.getPosition(); }
    /// Puts the finger on the spot that the adventure guide left in the slot, counted from the window's middle,
    /// and uses the spot up. Without a spot nothing shows and the answer is false.
    bool showFingerAtAdventurePoint(int slot);
    /// The same, for a spot that was kept in the layer's own space.
    bool showFingerAtAdventurePoint(int slot, engine::Node* layer);
    /// Pulses the image there, if the guide that is running is of that type. Removing it ends the guide.
    void playGuideBt(int guideType, std::string_view image, engine::Vec2 position);
    void removeGuideBt(int guideType);
    void clearGuideBt();
    /// Without a parent it plays in front of the screen.
    void playParticle(SceneParticle kind, engine::Vec2 position, float scale, engine::Node* parent = nullptr,
                      int z = 0);

    // Tooltips and buff icons
    void showTooltip(int templateId, engine::Vec2 position);
    void showDynamicTooltip(engine::Vec2 position, const std::vector<int>& templateIds);
    void showBuffInfo(const BuffData& buff, engine::Vec2 position);
    void hideTooltip();
    void hideDynamicTooltip();
    /// Builds the row afresh, in a lobby or the battle.
    void createBuffIcon(int z);
    void removeMenuBuff();

    void InitPlatformMenu();

    // Tickers and banners
    void createChatButton();
    void releaseChatButton();
    /// Writes the running entry event into the chat, for developers.
    void addChatEventState();
    void showChat(EChatType type, const ChatSet& line);
    void hideChat();
    void showSystemMessage(const std::string& text, int effect);
    void resetSystemMessage();
    void showNoticeMessage(int style, const std::string& text);
    void showVipLevelUp();
    bool hasEventBanner() const { return m_eventLayer != nullptr; }
    void showEventMessage(const EventAlarmSet& alarm, bool animate);
    void hideEventMessage();
    void createAdventureAlarmLayer();
    void removeAdventureAlramLayer();
    /// Blows up the adventure's button, once its last reward is taken.
    void updateAdventureFinishEffect();

    // Text input. A screen hears the edit boxes that it has passed to `becomeDelegateOf`.
    virtual void editBoxEditingDidBegin(engine::EditBox*) {}
    virtual void editBoxEditingDidEnd(engine::EditBox*) {}
    virtual void editBoxTextChanged(engine::EditBox*, const std::string& /*text*/) {}
    /// Hands the text to the developer console, in a version that has one.
    virtual void editBoxReturn(engine::EditBox* box);

protected:
    static constexpr int kTopSlotCount = 8;
    static constexpr int kBottomButtonCount = 11;
    static constexpr int kLeftButtonCount = 6;
    static constexpr int kRightButtonCount = 8;
    /// The entry event in which buttons unlock. Only during it does a closing dialogue end its button's wait.
    static constexpr int kUnlockStep = 3;

    /// The tags of the event banner's children.
    enum EventBannerPart { kEventTitle, kEventFrame, kEventIcon, kEventMark, kEventText, kEventSmallText };

    void initWindowSize();
    void becomeDelegateOf(engine::EditBox& box);
    /// The developer console's input, in a version that has one.
    void initCheatBox(engine::Vec2 position);
    void initCheatBox(float x, float y) { initCheatBox(engine::Vec2{x, y}); }
    /// What the shared buttons ask before they act: enabled, with no entry event running and no dialogue showing.
    bool passesTapGuard() const { return isIdle() && !hasDialogue(); }
    bool isIdle() const { return isEnable() && m_sceneEnterStep == 0; }
    /// How a shared button's handler begins: when the guard lets the tap pass, logs it and plays the click.
    bool acceptTap(std::string_view handler) { return acceptTapIf(passesTapGuard(), handler); }
    static bool acceptTapIf(bool allowed, std::string_view handler);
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
    std::array<ResourceCounter*, kTopSlotCount> m_topButtons{};
    engine::Node* m_resourceTooltip = nullptr;
    float m_resourceTooltipTime = 0;  // Until it starts to fade.
    engine::Widget* m_sideButton = nullptr;
    engine::Widget* m_chatButton = nullptr;

    // Bottom menu
    engine::Layer* m_bottomLayer = nullptr;
    std::array<engine::Widget*, kBottomButtonCount> m_bottomButtons{};
    std::array<engine::NineSlice*, kBottomButtonCount> m_bottomBadges{};
    std::array<engine::NineSlice*, kBottomButtonCount> m_bottomSubBadges{};
    std::array<bool, kBottomButtonCount> m_bottomUnlockEvent{};

    // Side menus
    engine::Layer* m_sideLeftLayer = nullptr;
    engine::Layer* m_sideRightLayer = nullptr;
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
    TooltipCard* m_tooltip = nullptr;
    DynamicTooltipCard* m_dynamicTooltip = nullptr;
    BuffRow* m_buffMenu = nullptr;
    bool m_buffIconShown = false;
    bool m_buffIconEnable = true;

    // Tickers and banners
    ChatPreview* m_chatPreview = nullptr;
    SystemMessage* m_systemMessage = nullptr;
    NoticeBar* m_noticePreview = nullptr;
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
    static constexpr int kHeaderZ = 103;
    static constexpr float kOutOfView = 85;  // How far a bar or menu waits beyond its place.

    bool showFingerAt(int slot, engine::Node* layer, engine::Vec2 origin);

    /// Where the screen keeps one menu button.
    struct MenuEntry {
        engine::Widget*& button;
        engine::NineSlice*& badge;
        bool& unlockPending;
    };

    void initOverlays();
    void initEventUI();
    /// Fills the banner from the alarm; true when the frame took its tier picture.
    bool fillEventBanner(const EventAlarmSet& alarm);
    void initTooltipUI();
    void initDynamicTooltipUI();
    void initSystemMessage();
    void initNoticeMessage();
    void openReservedPopup();
    void showAdventurePointer();
    void initPlatformLog();
    void updatePlatformLog();

    engine::Layer* needLayer(engine::Layer*& layer, int z);
    static void slideIntoView(engine::Node* layer);
    /// Leaves the guard and the click to the button's handler.
    static kit::Button* addSharedButton(engine::Node* parent, kit::Button* button, engine::Vec2 at, int z = 0);
    static engine::NineSlice* addBadge(engine::Node* button, BadgeKind kind, engine::Vec2 at);
    static void addUnvisitedGlow(engine::Node* button);

    void onTopHeart();
    void onTopBattlePoint();
    void onTopGold();
    /// Logs every touch, and opens the store at its end.
    void onTopDia(engine::TouchEventType event);
    void onTopArenaTicket();
    void onTopHonorPoint(engine::TouchEventType event);
    void onTopWarfarePlayCount(engine::TouchEventType event);
    void createResourceTooltip(TopSlot slot);
    void hideResoucrTooltip();
    void releaseResourceTooltip();

    static int countButtons(MenuGroup group);
    static ContentsButtonState getButtonState(MenuButton which);
    static void setButtonState(MenuButton which, ContentsButtonState state);
    MenuEntry entryOf(MenuButton which);
    void updateBadgesOf(MenuButton which);
    /// Starts a new button's unlock, or has it glow, as its state asks.
    void presentButton(MenuButton which);
    // The steps of an unlock, for the button node of each menu: it grows into place, then it is announced.
    void onUnlockBottomButton(engine::Node* button);
    void onEndUnlockBottomButton(engine::Node* button);
    void onUnlockLeftButton(engine::Node* button);
    void onEndUnlockLeftButton(engine::Node* button);
    void onUnlockRightButton(engine::Node* button);
    void onEndUnlockRightButton(engine::Node* button);
    void runUnlockStep(MenuGroup group, engine::Node* button, bool ending);
    void onUnlockButton(MenuButton which);
    void onEndUnlockButton(MenuButton which);
    void endUnlockEventOf(int dialogueId);
    void pointNewcomerToStart();

    /// False for an entry that is locked or not on offer.
    bool addSideEntry(engine::Node* parent, MenuButton which, engine::Vec2 at);
    void addSideColumns(engine::Node* layer, MenuGroup group, float outerX, float innerX);
    void addShortcutColumn(engine::Node* panel, MenuGroup group, engine::Vec2 at);
    void setSideButtonUsable(bool usable);

    void addDialogueAnswers();
    void onAdviceAlways();
    void onAdviceOnce();
    void onAdviceClose();
    void onChat();
    void goNextEffect(int effect);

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
