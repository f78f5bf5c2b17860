// A fixture that runs the scene and popup framework by itself: the packaged tables and art, no server, and a blank
// stand-in for every screen and for a few popups. The stand-ins write down what they hear.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/EngineTest.h"
#include "support/StandIns.h"
#include "ui/PopupBaseWindow.h"
#include "ui/PopupManager.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"

class StandInScene : public SceneBase {
public:
    /// Runs at the end of the next screen's `initScene`, once.
    static inline std::function<void()> whileBuilding;

    void initScene() override;
    void update(float dt) override;
    void refreshScene(RefreshCode code, RefreshData*) override;

    using SceneBase::m_eventLayer;
};

class StandInPopup : public PopupBaseWindow {
public:
    /// Runs in the constructor of the next popup, once.
    static inline std::function<void(StandInPopup&)> whileConstructing;

    StandInPopup();
    void refreshPopup(RefreshCode code, RefreshData*) override;
    void onEndAction() override { ++openings; }

    int openings = 0;
};

class FrameworkTest : public EngineTest {
public:
    // Stand-ins without guidance of their own.
    static constexpr PopupType kFirstPopup = PopupType::Mailbox;
    static constexpr PopupType kSecondPopup = PopupType::Coupon;
    static constexpr PopupType kThirdPopup = PopupType::Exit;

    /// "screen 82", "popup 82": who heard which refresh code, in order. `PopupOpened` is left out.
    static inline std::vector<std::string> heard;

    /// Puts the stand-ins in the place of the real screens and popups, for as long as `rows` lasts.
    static void installStandIns(StandIns& rows);

protected:
    FrameworkTest();

    static SceneManager& scenes() { return *SceneManager::sharedSceneManager(); }
    static PopupManager& popups() { return *PopupManager::sharedPopupManager(); }
    static StandInScene& screen() { return *scenes().getCurrentSceneAs<StandInScene>(); }

    /// Lets fades and opening animations end.
    static void settle() { runFor(0.6f); }
    static void enter(SceneType type);
    static PopupBaseWindow* open(PopupType type);
    static void openNotice(PopupType type);
    static void openQuestion(PopupType type);

    /// The foremost label that is shown and contains the text; null when there is none.
    static engine::Label* findLabel(std::string_view text);
    static void tapOn(const engine::Node* node);
    static void tapOn(std::string_view text) { tapOn(findLabel(text)); }

private:
    StandIns m_standIns;
};
