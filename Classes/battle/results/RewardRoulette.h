// The five bonus rewards of a won stage or temple floor. The server has fixed the order in which they are won; the
// roulette only shuffles where they lie, and hops until the server has granted a pick. The first pick is free.
#pragma once

#include <array>
#include <functional>

#include "data/stage/ResultData.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
}
namespace kit {
class Button;
}

class RewardRoulette : public engine::Node {
public:
    static constexpr int kBoxes = 5;

    struct Hooks {
        /// A request is on its way, for this many diamonds.
        std::function<void(int price)> onBusy;
        /// It has been granted and shown, or refused.
        std::function<void()> onIdle;
    };

    /// The boxes go on `board`; the roulette itself, which has the two buttons, lies in the window's coordinates.
    RewardRoulette(engine::Node* board, const std::array<ResultData::Reward, kBoxes>& rewards, Hooks hooks);

    /// The free pick.
    void firstRandomReward();
    void updateRandomRewardRoulette(float dt);

    // The server's answers
    void setResponsePlusReward(bool arrived) { m_replied = arrived; }
    void responseGetAllReward();
    void refuse();

    bool isRunning() const { return m_running; }
    bool isGetAllState() const { return m_takingAll; }
    /// The template in the box at that point of the window, or 0.
    int getTouchRewardID(engine::Vec2 point) const;

private:
    struct Box {
        int pick = 0;  // Which pick wins it, from 1.
        int templateId = 0;
        engine::Node* wonMark = nullptr;
        engine::Node* wonCaption = nullptr;
        bool won = false;
    };

    void mixRandomRewardIndex();
    void addRandomRewardIcon(int index, const ResultData::Reward& reward);
    /// What a box shows once it is won, hidden until then.
    void addSelectedRandomRewardIcon(int index, const ResultData::Reward& reward);
    void initMoreRewardButton();
    void initGetAllRewardButton();
    void refreshButtons();
    int priceOfRest() const;

    void onMoreReward();
    void onGetAllReward();
    void selectRandomReward(int price);
    void setStartPositionRoulette();
    /// One box is left, and it needs no turning.
    bool isFinalRandomReward() const;
    void hop();
    void endRoulette();
    void win(Box& box);

    Hooks m_hooks;
    engine::Node* m_board;
    std::array<ResultData::Reward, kBoxes> m_rewards;  // By the pick that wins each.
    std::array<Box, kBoxes> m_boxes;
    engine::Node* m_marker = nullptr;
    kit::Button* m_more = nullptr;
    kit::Button* m_getAll = nullptr;
    engine::Label* m_moreCost = nullptr;
    engine::Label* m_getAllCost = nullptr;

    int m_pick = 1;  // The next one.
    int m_markerBox = 0;
    float m_tick = 0;
    float m_slowStep = 0;
    bool m_running = false;
    bool m_replied = false;
    bool m_takingAll = false;
};
