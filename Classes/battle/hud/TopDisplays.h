// The strip at the top of a battle: both HP bars, the gold and diamonds, the time, the stage's name and the chat.
#pragma once

#include "battle/BattleFwd.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "foundation/vocabulary/ResourceType.h"

class HealthBar;

class TopDisplays : public engine::Node {
public:
    TopDisplays(SceneGame& scene, const HumanTank* tank);

    HealthBar& ownBar() const { return *m_ownBar; }
    HealthBar& enemyBar() const { return *m_enemyBar; }
    void refreshMyHP(const HumanTank* tank);
    void refreshEnemyHP();
    void refreshGold();
    void refreshDiamond();
    /// Also starts the scene's warning when the time runs short.
    void refreshTime();
    void showChatButton(bool shown) {
        if (m_chat) m_chat->setVisible(shown);
    }
    void releaseChatMenu();

private:
    struct Counter {
        ResourceType type{};
        engine::Node* icon = nullptr;
        engine::Label* label = nullptr;

        void show(int gained) const;
    };

    void initTopMyHP(const HumanTank* tank);
    void initTopEnemyHP();
    void initStageEnemy();
    void initEventMarks();
    void initTier(bool enemy, engine::Node* label, engine::Node* icon);
    void initGold();
    void initDiamond();
    Counter initCounter(ResourceType type, std::string_view plate, float x, engine::Color3 color);
    void initTime(std::string_view glyphs);
    void initStageName();
    void initChatMenu();
    float enemyRatio() const;

    SceneGame& m_scene;
    HealthBar* m_ownBar = nullptr;
    HealthBar* m_enemyBar = nullptr;
    Counter m_gold;
    Counter m_diamonds;
    engine::CharMapLabel* m_time = nullptr;
    bool m_timeIsRed = false;
    engine::Node* m_chat = nullptr;
};
