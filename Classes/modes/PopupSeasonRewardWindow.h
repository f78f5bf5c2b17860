// What the arena's and the world boss's notices of a finished season have in common: the parchment under its title,
// the captions and values of its columns, the rank line, a class's reward over its turning glow, and OK, which forgets
// the season's rewards, so that the notice shows once.
#pragma once

#include <string>
#include <utility>

#include "foundation/vocabulary/TextId.h"
#include "ui/PopupBaseWindow.h"

class SeasonRewards;

namespace engine {
class Sprite;
}

class PopupSeasonRewardWindow : public PopupBaseWindow {
public:
    void enableWindow() override;
    void disableWindow() override;
    void onKeyReleased(engine::KeyCode key) override;

    static void makeRewardItem(engine::Node* parent, engine::Vec2 position, int itemId, int count);
    /// The rank and, in brackets, the share of ranked players above it, as the popup shows them.
    static std::pair<std::string, std::string> rankLine(int rank, int totalPlayers);

protected:
    /// The background with its title and paper, to lay the columns on.
    engine::Sprite* initFrame(TextId title);
    /// Over the rewards.
    void addOkButton(engine::Node* background);
    static void caption(engine::Node* background, const std::string& text, engine::Vec2 at, float size);
    static void value(engine::Node* background, const std::string& text, engine::Vec2 at);
    /// The rank and its share, meeting at `at`.
    static void rankLabels(engine::Node* background, engine::Vec2 at, int rank, int totalPlayers);

private:
    /// The season whose rewards OK forgets.
    virtual SeasonRewards& getSeasonRewards() const = 0;
    void onOk();

    engine::Node* m_okMenu = nullptr;
};
