/*
 * Stacks three buttons at one point: the toggle in front and two service buttons hidden behind it.
 * Tapping the toggle flips one flag, and __RefreshPlatformMenu() sends both service buttons out
 * below it or back under it. A service button first checks the sign-in, and without one opens a
 * login suggestion in place of the service.
 */
#include "ui/frame/PlatformMenu.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "net/platform/PlatformManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

constexpr Vec2 kUnfoldStep{0, -26};
constexpr float kFoldSeconds = 0.2f;

Node* addButton(Node* menu, std::string_view image, kit::Button::TapHandler onTap) {
    Sprite* pressed = kit::sprite(image);
    pressed->setColor(palette::kDimmed);
    return kit::faceButton(menu, kit::sprite(image), pressed, {}, std::move(onTap));
}

/// Suggests signing in when the player has not.
bool checkSignedIn() {
    const bool signedIn = PlatformManager::getInstance()->isLogined_gooleplus();
    if (!signedIn) kit::open(PopupType::RecommendLogin);
    return signedIn;
}

void onShowAchievements() {
    log("[SceneBase::onShowAchievements]");
    if (checkSignedIn()) PlatformManager::getInstance()->showAchievements();
}

void onShowLeaderboard() {
    log("[SceneBase::onShowLeaderboard]");
    if (checkSignedIn()) PlatformManager::getInstance()->showLeaderboard();
}

void unfold(Node& button, Vec2 place) {
    using namespace act;
    button.setPosition({});
    button.setVisible(true);
    button.setOpacity(0);
    button.runAction(spawn(easeOut(moveTo(kFoldSeconds, place), 3), fadeIn(kFoldSeconds)));
}

void fold(Node& button, Vec2 place) {
    using namespace act;
    button.setPosition(place);
    // hide() comes last in the sequence, so the button is still seen while it slides back and
    // fades.
    button.runAction(sequence(spawn(easeOut(moveTo(kFoldSeconds, {}), 3), fadeOut(kFoldSeconds)), hide()));
}

}  // namespace

PlatformMenu::PlatformMenu()
    : m_achievementButton(addButton(this, "ui_nonpack/header_b_achievement_normal.png", [] { onShowAchievements(); })),
      m_leaderboardButton(addButton(this, "ui_nonpack/header_b_leaderboard_normal.png", [] { onShowLeaderboard(); })) {
    m_achievementButton->setVisible(false);
    m_leaderboardButton->setVisible(false);
    addButton(this, "ui_nonpack/header_b_aosgamecenter_normal.png", [this] { onPlatformMenu(); })->setZOrder(1);
}

void PlatformMenu::onPlatformMenu() {
    log("[SceneBase::onPlatformMenu]");
    m_platformMenuOpen = !m_platformMenuOpen;
    __RefreshPlatformMenu();
}

void PlatformMenu::__RefreshPlatformMenu() {
    for (Vec2 place; Node * button : {m_achievementButton, m_leaderboardButton}) {
        // The steps add up from the origin: the achievements go to y = -26, the leaderboard to y =
        // -52.
        place = place + kUnfoldStep;
        // A fold still running would end in hide() and make a button vanish that has just been
        // unfolded.
        button->stopAllActions();
        (m_platformMenuOpen ? unfold : fold)(*button, place);
    }
}
