/*
 * Feeds SDL's events to the engine and paces its frames. Each round of run() empties the event
 * queue through handle() and then runs one frame, so input arrives ahead of the frame that reacts
 * to it. Mouse positions go through toWorld(), which needs the director to hold a view already.
 * Kinds of event that handle() does not list are ignored.
 */
#include "host/desktop/MainLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/input/Input.h"

using namespace engine;

namespace desktop {
namespace {

constexpr std::pair<SDL_Keycode, KeyCode> kNamedKeys[] = {
    {SDLK_ESCAPE, KeyCode::Back},  {SDLK_AC_BACK, KeyCode::Back},   {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_RETURN, KeyCode::Enter}, {SDLK_KP_ENTER, KeyCode::Enter}, {SDLK_TAB, KeyCode::Tab},
    {SDLK_LEFT, KeyCode::Left},    {SDLK_RIGHT, KeyCode::Right},    {SDLK_UP, KeyCode::Up},
    {SDLK_DOWN, KeyCode::Down},    {SDLK_HOME, KeyCode::Home},      {SDLK_END, KeyCode::End},
    {SDLK_SPACE, KeyCode::Space},  {SDLK_DELETE, KeyCode::Delete},
};

KeyCode toKeyCode(SDL_Keycode key) {
    // Relies on KeyCode keeping A to Z consecutive, as SDL does with its letters: SDLK_c is SDLK_a
    // + 2, so it becomes A + 2.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + key - SDLK_a);
    const auto named = std::ranges::find(kNamedKeys, key, [](const auto& row) { return row.first; });
    return named != std::end(kNamedKeys) ? named->second : KeyCode::None;
}

Vec2 toWorld(int windowX, int windowY) {
    const Director& director = Director::get();
    return director.frameToDesign(director.getView()->windowToFrame({windowX, windowY}));
}

void handleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 location = toWorld(event.x, event.y);
    if (event.state == SDL_RELEASED) {
        // A release counts wherever it happens; otherwise a drag that ends over the borders would
        // leave its touch down.
        Input::get().touchEnded(location);
    } else if (Rect({}, winSize()).contains(location)) {  // What lies under the borders is out of sight and reach.
        Input::get().touchBegan(location);
    }
}

void handleKey(const SDL_KeyboardEvent& event) {
    const KeyCode key = toKeyCode(event.keysym.sym);
    if (key == KeyCode::None) return;
    if (event.state == SDL_RELEASED) {
        Input::get().keyReleased(key);
        return;
    }
    Input::get().keyPressed(key);
    // The press itself has been reported by now. The paste then goes in as if it had been typed,
    // and only while something holds the text focus.
    if (key == KeyCode::V && (event.keysym.mod & KMOD_CTRL) && Input::get().getTextFocus()) {
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        if (pasted) Input::get().textTyped(pasted.get());
    }
}

}  // namespace

void MainLoop::run() {
    using Clock = std::chrono::steady_clock;
    Director& director = Director::get();
    for (Clock::time_point due = Clock::now(); !director.hasEnded(); std::this_thread::sleep_until(due)) {
        // With nothing animating, this sleeps until an event comes. The null argument leaves that
        // event in the queue for the poll below.
        if (!director.isAnimating()) SDL_WaitEvent(nullptr);
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        director.runFrame();

        // A late frame is not made up for by hurrying the next ones.
        const std::chrono::duration<double> interval(director.getAnimationInterval());
        // With an interval of 16 ms, a frame due at 100 that finishes at 140 makes the next one
        // due at 140, not at 116.
        due = std::max(due + std::chrono::duration_cast<Clock::duration>(interval), Clock::now());
    }
}

void MainLoop::handle(const SDL_Event& event) {
    Input& input = Input::get();
    switch (event.type) {
        // run() tests for the end only in its loop condition, so the current round still runs its
        // frame.
        case SDL_QUIT: return Director::get().end();
        case SDL_WINDOWEVENT: return handleWindowEvent(event.window.event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handleButton(event.button);
        case SDL_MOUSEMOTION: return input.touchMoved(toWorld(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return input.wheelTurned(toWorld(event.wheel.mouseX, event.wheel.mouseY),
                                     {event.wheel.preciseX, event.wheel.preciseY});
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event.key);
        case SDL_TEXTINPUT: return input.textTyped(event.text.text);
        case SDL_TEXTEDITING: return input.textComposed(event.edit.text);
    }
}

void MainLoop::handleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_MINIMIZED: return setInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return setInBackground(false);
        // The release may go to another window, so touches that are still down are given up here.
        // Losing the focus alone does not count as the background.
        case SDL_WINDOWEVENT_FOCUS_LOST: return Input::get().cancelTouches();
    }
}

void MainLoop::setInBackground(bool inBackground) {
    // Stores the new state and compares the old one, so the application hears of real changes
    // only. Un-maximising a visible window also sends RESTORED, for example, and stops here.
    if (std::exchange(m_inBackground, inBackground) == inBackground) return;
    if (inBackground) {
        m_application.enterBackground();
    } else {
        m_application.enterForeground();
    }
}

}  // namespace desktop
