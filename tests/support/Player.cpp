/*
 * Plays the game through its input and watches it through the scene tree and the managers.
 * Whatever takes game time ends in passFrame, which first waits in real time for the network and
 * the textures, then moves the clock and the Director by one sixtieth of a second and reports to
 * the tour what stands in front. Waits are counted in such frames, and gestures spread their
 * touches over them and then settle. m_networkMayHang is the one state kept here: while it is set,
 * frames no longer wait for replies.
 */
#include "support/Player.h"

#include <chrono>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/input/Input.h"
#include "engine/net/NetworkActivity.h"
#include "engine/render/TextureCache.h"
#include "net/NetworkPopupManager.h"
#include "support/Tour.h"
#include "ui/PopupBaseWindow.h"
#include "ui/PopupManager.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"
#include "ui/boxes/MessageBox.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60;
constexpr float kSettleSeconds = 0.5f;
constexpr int kDragFrames = 20;
constexpr auto kRealPatience = std::chrono::seconds(120);

SceneManager& scenes() {
    return *SceneManager::sharedSceneManager();
}
PopupManager& popupStack() {
    return *PopupManager::sharedPopupManager();
}

// Rounds, since a sixtieth has no exact float and cutting off could lose a frame: 0.5 s is 30
// frames, 20 s is 1200. Less than half a frame gives none.
int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / kFrame));
}

bool hasDialogue() {
    const PopupBaseWindow* popup = popupStack().GetLastestPopup();
    const SceneBase* scene = scenes().getCurrentScene();
    return (popup && popup->hasDialogue()) || (scene && scene->hasDialogue());
}

const MessageBox* networkBoxInSight() {
    const MessageBox* box = NetworkPopupManager::getInstance()->getPopup();
    return box && box->getParent() == scenes().getCurrentScene() ? box : nullptr;
}

// Names what the player looks at, such as "popup-12", with the network's box before the top popup
// and that before the screen. Empty during a fade. A popup that is not the game's also gives
// nothing, rather than the screen beneath it.
std::string subjectInFront() {
    if (SceneBase::isFading()) return {};
    // The network's boxes stand over everything else, and outside the popups' stack.
    if (const MessageBox* box = networkBoxInSight()) return fmt::format("popup-{}", static_cast<int>(box->getType()));
    if (const PopupBaseWindow* popup = popupStack().GetLastestPopup()) {
        if (!tour::isGamePopup(popup->getType())) return {};
        return fmt::format("popup-{}", static_cast<int>(popup->getType()));
    }
    // A visit is built from the row of the screen visited, and named as the visit.
    const SceneBase* scene = scenes().getCurrentScene();
    if (!scene || !tour::isGameScreen(scene->getType())) return {};
    return fmt::format("scene-{}", static_cast<int>(scenes().getCurrentSceneType()));
}

// A game in the background runs no frames, so nothing could be delivered to it.
void awaitTextures() {
    const auto deadline = std::chrono::steady_clock::now() + kRealPatience;
    while (TextureCache::get().isLoading() && Director::get().isAnimating()) {
        if (std::chrono::steady_clock::now() > deadline) throw JourneyStopped("a texture does not load");
        std::this_thread::yield();
        // A frame of no length lets a finished texture be delivered while game time stands still.
        Director::get().advance(0);
    }
}

bool isOnOpeningPopup(const Node& node) {
    // The nearest popup above the node decides; a node outside every popup is never on an opening
    // one.
    if (dynamic_cast<const PopupBaseWindow*>(&node)) return node.getRunningActionCount() > 0;
    return node.getParent() && isOnOpeningPopup(*node.getParent());
}

}  // namespace

// The clock stands still for as long as other threads work, so that a busy machine changes nothing.
void Player::passFrame() const {
    if (!m_networkMayHang && !waitForNetwork(kRealPatience)) throw JourneyStopped("the network does not answer");
    awaitTextures();
    // The clock counts milliseconds and the Director seconds. The clock goes first, so that code
    // run by the frame reads the new time.
    clock::advanceByHand(kFrame * 1000.0);
    Director::get().advance(kFrame);
    tour::observe(subjectInFront(), kFrame);
}

void Player::wait(float seconds) const {
    for (int frame = framesIn(seconds); frame > 0; --frame) passFrame();
}

void Player::settle() const {
    wait(kSettleSeconds);
    // While the network may hang, a request still out is ignored here; otherwise every tap would
    // wait in vain for the reply that is held back.
    waitUntil([this] { return (m_networkMayHang || !isNetworkBusy()) && !SceneBase::isFading(); },
              "the screen to settle");
}

void Player::waitUntil(const std::function<bool()>& done, std::string_view what, float patience) const {
    // The condition is asked before the first frame, so one that holds already costs no time. With
    // a patience of 20 s it is asked a last time after frame 1200.
    for (int frame = 0; !done(); ++frame) {
        if (frame >= framesIn(patience)) {
            throw JourneyStopped(fmt::format("waited {} s in vain for {}", patience, what));
        }
        passFrame();
    }
}

void Player::awaitReplies(int held) const {
    if (!waitForNetwork(kRealPatience, held)) throw JourneyStopped("the network does not answer");
}

void Player::waitInRealTime(const std::function<bool()>& done, std::string_view what, float patience) const {
    const auto deadline = std::chrono::steady_clock::now() + kRealPatience;
    for (int frame = 0; !done();) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw JourneyStopped(fmt::format("waited {} s of real time in vain for {}", kRealPatience.count(), what));
        }
        // While a request is out, this goes back to `done` about every millisecond and no frame is
        // counted, so a slow reply uses up only the real deadline and not `patience`.
        if (!waitForNetwork(std::chrono::milliseconds(1))) continue;
        if (frame++ >= framesIn(patience)) {
            throw JourneyStopped(fmt::format("waited {} s in vain for {}", patience, what));
        }
        passFrame();
    }
}

void Player::waitFor(SceneType type, float patience) const {
    waitUntil([&] { return scene() == type && !SceneBase::isFading(); },
              fmt::format("scene {}", static_cast<int>(type)), patience);
}

void Player::waitFor(PopupType type, float patience) const {
    waitUntil([&] { return sees(type); }, fmt::format("popup {}", static_cast<int>(type)), patience);
    // The popup counts as open from the start of its animation, so the rest of it is waited for.
    settle();
}

void Player::waitFor(const Target& target, float patience) const {
    waitUntil([&] { return sees(target); }, target.describe(), patience);
}

Vec2 Player::reach(const Target& target) const {
    const auto find = [&] {
        const Node* node = nullptr;
        waitUntil([&] { return !SceneBase::isFading() && (node = target.findReachable()); },
                  target.describe() + " to be in sight and uncovered");
        return node;
    };
    // What is on a popup that is still opening would slip away from under the finger.
    if (isOnOpeningPopup(*find())) wait(kSettleSeconds);
    // Searched for anew, since the frames passed above may have moved the node or destroyed it.
    return sight::middleOf(*find());
}

void Player::tapQuickly(Vec2 point) const {
    Input::get().touchBegan(point);
    passFrame();
    Input::get().touchEnded(point);
    passFrame();
}

void Player::tap(Vec2 point) const {
    tapQuickly(point);
    settle();
}

void Player::hold(const Target& target, float seconds, const std::function<void()>& meanwhile) const {
    hold(reach(target), seconds, meanwhile);
}

void Player::hold(Vec2 point, float seconds, const std::function<void()>& meanwhile) const {
    Input::get().touchBegan(point);
    wait(seconds);
    if (meanwhile) meanwhile();
    Input::get().touchEnded(point);
    settle();
}

void Player::drag(Vec2 from, Vec2 to, float holdFirst) const {
    Input::get().touchBegan(from);
    // At least one frame passes between the touch and the first move, even with no `holdFirst`.
    // The 20 moves then go a twentieth of the way each, and the last lands exactly on `to`.
    wait(holdFirst + kFrame);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Input::get().touchMoved(from.lerp(to, static_cast<float>(frame) / kDragFrames));
        passFrame();
    }
    Input::get().touchEnded(to);
    settle();
}

void Player::type(std::string_view text) const {
    if (!Input::get().getTextFocus()) throw JourneyStopped("no text box is being edited");
    Input::get().textTyped(text);
    press(KeyCode::Enter);
}

void Player::press(KeyCode key) const {
    Input::get().keyPressed(key);
    passFrame();
    Input::get().keyReleased(key);
    settle();
}

void Player::passAnnouncements() const {
    // Counts rounds rather than seconds: each waits one second, and the taps and keys in it add
    // their own settling. A round closes at most one popup by the back key, so that one that
    // follows has time to appear.
    constexpr int kMostSeconds = 90;
    for (int second = 0; second < kMostSeconds; ++second) {
        wait(1);
        skipDialogues();
        if (!popups().empty() && popups().back() == PopupType::AdventureAlarm) {
            // The adventure's introduction and its guide take no back key: their one button leads on to the board.
            for (const TextId button : {TextId{720000810}, TextId{720000383}}) {
                if (sees(button)) tap(button);
            }
        } else if (!popups().empty()) {
            pressBack();
        } else if (SceneManager::sharedSceneManager()->getCurrentScene()->acceptsTaps()) {
            return;
        }
    }
    throw JourneyStopped("the screen never came to take taps");
}

void Player::skipDialogues() const {
    constexpr int kMostTaps = 100;
    // The box of a lost request stands over the dialogue and holds it until it is answered.
    for (int taps = 0; hasDialogue() && !seesNetworkBox(); ++taps) {
        // When a network box stops the loop, this returns with the dialogue still open.
        if (taps == kMostTaps) throw JourneyStopped("the dialogue does not end");
        tap(Vec2{winSize().width / 2, 30});
    }
}

bool Player::seesNetworkBox() const {
    return networkBoxInSight() != nullptr;
}

bool Player::reads(std::string_view words) const {
    return std::ranges::any_of(sight::texts(), [&](const std::string& text) { return text.find(words) != text.npos; });
}

bool Player::sees(PopupType type) const {
    return popupStack().isOpenPopup(type);
}

SceneType Player::scene() const {
    return scenes().getCurrentSceneType();
}

std::vector<PopupType> Player::popups() const {
    std::vector<PopupType> types;
    if (SceneBase* screen = scenes().getCurrentScene()) {
        // Reads the nodes of the current screen, while sees asks the popup manager, so the two
        // need not agree. Without a screen the list is empty.
        screen->forEachInDrawingOrder([&](Node& node) {
            if (const auto* popup = dynamic_cast<PopupBaseWindow*>(&node)) types.push_back(popup->getType());
        });
    }
    return types;
}

std::string Player::describeScreen() const {
    std::string description = fmt::format("scene {}", static_cast<int>(scene()));
    for (const PopupType type : popups()) description += fmt::format(", popup {}", static_cast<int>(type));
    return fmt::format("{}\ntexts: {}", description, fmt::join(sight::texts(), " | "));
}

void Player::whileNetworkHangs(const std::function<void()>& steps) const {
    // A plain switch, put back on an exception too. A nested call would turn it off for the
    // remaining steps of the outer one.
    m_networkMayHang = true;
    try {
        steps();
    } catch (...) {
        m_networkMayHang = false;
        throw;
    }
    m_networkMayHang = false;
}

void Player::goTo(SceneType type) const {
    // Settling does not check that the screen has arrived, whereas open waits for its popup by
    // type.
    scenes().changeScene(type);
    settle();
}

void Player::open(PopupType type) const {
    popupStack().showPopup(type);
    waitFor(type);
}
