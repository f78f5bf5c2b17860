// The base of every popup. The popup manager places it at the window's centre, which is thus its origin, and it closes
// by marking itself deleted. The base shows the guidance that the tables have for its type: a dialogue on the first
// opening, and the advice buttons.
#pragma once

#include "engine/input/Events.h"
#include "engine/scene/Node.h"
#include "foundation/vocabulary/PopupType.h"
#include "ui/RefreshData.h"
#include "ui/guidance/GuideFinger.h"
#include "ui/kit/TapGate.h"

class AdviceAlwaysButton;
class AdviceOnceButton;
class DialogueBox;
struct DialogueTemplate;
struct PopupDefinitionTemplate;

class PopupBaseWindow : public engine::Node, public kit::TapGate {
public:
    enum class OpenAction { None = 0, Scale = 1, Drop = 2, Slide = 3 };

    static constexpr int kDialogueZ = 99;

    PopupBaseWindow();
    ~PopupBaseWindow() override;

    /// A popup calls this first, then builds its contents.
    virtual void initWindow();
    /// The kit's buttons and lists follow the enabled state by themselves. An override calls the base, unless it
    /// switches its own controls instead.
    virtual void disableWindow() { m_enable = false; }
    virtual void enableWindow() { m_enable = true; }
    void update(float dt) override;

    /// The opening animation's time has run out.
    virtual void onEndAction() {}
    virtual void refreshPopup(RefreshCode, RefreshData*) {}
    virtual void refreshResource() {}

    // Every open popup hears the touches that no control swallows, whether or not it is enabled.
    virtual void onTouchesBegan(const engine::Touches& touches);
    virtual void onTouchesMoved(const engine::Touches&) {}
    virtual void onTouchesEnded(const engine::Touches& touches);
    virtual void onTouchesCancelled(const engine::Touches&) {}
    /// Only the top popup hears keys. The back key closes all but the few types that must be answered.
    virtual void onKeyReleased(engine::KeyCode key);

    void setType(PopupType type) { m_type = type; }
    PopupType getType() const { return m_type; }
    /// The popup stays, and hears refresh codes, until the popup manager's next update.
    void setDeleted(bool deleted) { m_deleted = deleted; }
    bool isDeleted() const { return m_deleted; }
    /// Only the top popup is enabled: one that switches itself on again under another, as a late reply may, still
    /// reads as disabled until the one above has closed.
    bool isEnable() const;
    /// Enabled, not closing, and with no dialogue showing.
    bool acceptsTaps() const override;

    // For constructors
    void setActionType(OpenAction action) { m_actionType = action; }
    OpenAction getActionType() const { return m_actionType; }
    void setBlackLayer(bool backdrop) { m_blackLayer = backdrop; }
    bool isBlackLayer() const { return m_blackLayer; }

    // The dialogue, which disables the popup for as long as it shows
    virtual void showDialogue(int dialogueId, bool continued = false, int z = kDialogueZ);
    virtual void updateDialogue(float dt);
    /// Goes on to the next line if there is one.
    virtual void hideDialogue();
    virtual void onDialogueBtn1();
    virtual void onDialogueBtn2();
    void removeDialogue();
    bool hasDialogue() const { return m_dialogueTemplate != nullptr; }
    bool hasDialogueBtn() const;
    bool hasDialogueNext() const { return getDialogueNextID() > 0; }
    int getDialogueNextID() const;

    // Advice
    void checkAdvice();
    void initBtnAdviceAlways(const PopupDefinitionTemplate& row);
    void appearBtnAdviceAlways();
    void hideBtnAdviceAlways();
    virtual void onAdviceAlways();
    void runTextBalloon();
    void resetTimeTextBallon() { m_balloonTime = 0; }
    void initBtnAdviceOnce(const PopupDefinitionTemplate& row);
    void appearBtnAdviceOnce();
    void hideBtnAdviceOnce(bool animated);
    virtual void onAdviceOnce();
    void onAdviceClose();

    // The guide finger
    void createFingerRig(engine::Node* layer, engine::Vec2 position);
    void removeFingerRig() { m_fingerRig.remove(); }
    void setVisibleFingerRig(bool visible) { m_fingerRig.setVisible(visible); }
    bool hasFingerRig() const { return m_fingerRig.exists(); }

protected:
    PopupType m_type = PopupType::None;
    bool m_enable = false;

private:
    const PopupDefinitionTemplate* getPopupDefinitionTemplate() const;
    void showFirstOpeningDialogue();
    void addDialogueAnswers();
    bool isCovered() const;

    OpenAction m_actionType = OpenAction::Scale;
    bool m_deleted = false;
    bool m_blackLayer = true;

    const DialogueTemplate* m_dialogueTemplate = nullptr;
    engine::RefPtr<DialogueBox> m_dialogueLayer;
    bool m_removeDialogue = false;

    engine::RefPtr<AdviceAlwaysButton> m_adviceAlwaysButton;
    engine::RefPtr<AdviceOnceButton> m_adviceOnceButton;
    float m_balloonTime = 0;  // Since the last touch.
    GuideFinger m_fingerRig;
};
