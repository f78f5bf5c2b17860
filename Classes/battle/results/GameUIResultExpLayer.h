// The screen that counts up the experience of a victory. The HUD holds and steps it.
#pragma once

#include <optional>
#include <vector>

#include "battle/BattleFwd.h"
#include "battle/results/ExpGauge.h"
#include "engine/scene/Node.h"

struct CharacterTemplate;
namespace engine {
class Label;
}
namespace kit {
class Gauge;
}

class GameUIResultExpLayer : public engine::Node {
public:
    void initLayer(GameUILayer* hud);
    void updateLayer(float dt);
    void skip();
    bool isCounting() const { return m_phase == Phase::Counting; }
    bool isFinished() const { return m_phase == Phase::Finished; }

private:
    enum class Phase { Entering = 1, Counting = 2, Finished = 3 };

    struct Meter {
        ExpGauge gauge;
        engine::Label* level = nullptr;
        kit::Gauge* bar = nullptr;
        engine::Label* percent = nullptr;

        void show(float ratio) const;
    };

    struct Hero : Meter {
        const CharacterTemplate* row = nullptr;
        int levelCap = 0;
        float x = 0;
        bool celebrated = false;
    };

    void showHeroIcon();
    void initUserExp();
    /// The gain of the best-served unit, then the bonuses that swelled it.
    void showLeftExpInfo();
    void playHeroExpInfo();
    void showBonusLines();
    void playExpGageUp();
    void playAddExp(engine::Vec2 at, int amount);
    engine::Node* addLevelUpMark(engine::Vec2 at);
    void stepHero(Hero& hero, float dt);
    void stepPlayer(float dt);
    void setLeftExpInfo();
    void refreshLeftExpInfo(float dt);
    void doEnd();

    GameUILayer* m_hud = nullptr;
    Phase m_phase = Phase::Entering;
    float m_middle = 0;

    std::vector<Hero> m_heroes;
    std::optional<Meter> m_player;  // None in the temple.
    engine::Node* m_playerPanel = nullptr;
    engine::Node* m_playerMarker = nullptr;

    int m_largestGain = 0;
    int m_bestHero = -1;  // Whose gain the left panel counts.
    float m_gainShown = 0;
    engine::Label* m_gainLabel = nullptr;
};
