// The deck bar of sieges and guild raids. Cards are dealt into it one by one and cost nothing, but after each use all
// of them rest together.
#pragma once

#include <string>
#include <vector>

#include "battle/BattleFwd.h"
#include "data/items/ItemDataFwd.h"
#include "engine/text/Label.h"

class MultiUnitButton;

class GameUIMultiBottomLayer : public engine::Node {
public:
    explicit GameUIMultiBottomLayer(GameUILayer& hud);

    /// Starts dealing the first hand.
    void initUnitButtons();
    void updateLayer(float dt);
    /// Plays the card whose input has come due.
    void useUnit(const std::string& uniqueId);

    /// From left to right.
    const std::vector<MultiUnitButton*>& cards() const { return m_cards; }

private:
    struct Rules {
        int firstHand;
        int mostCards;
        float drawInterval;
        float autoInterval;
    };

    static Rules currentRules();

    void createEmptySlots();
    void createUnitDeck();
    void createUnitDeckButton();
    void releaseUnitDeckButton();
    MultiUnitButton* makeNextCard() const;
    void drawCard();
    void addUnitButton();
    void startSharedCooltime(const std::string& uniqueId);

    void updateUnitDeck(float dt);
    void refreshUnitDeckGauge();
    void refreshUnitDeckCount();
    void showFullDeckLabel() { m_fullLabel->setVisible(true); }
    void hideFullDeckLabel() { m_fullLabel->setVisible(false); }
    void updateInitUnitButton(float dt);

    void initAutoBattle();
    void updateAutoBattle(float dt);
    void showAutoBattle() { setAutoBattleVisible(true); }
    void hideAutoBattle() { setAutoBattleVisible(false); }
    void setAutoBattleVisible(bool visible) {
        m_autoRing->setVisible(visible);
        m_autoCaption->setVisible(visible);
    }

    GameUILayer& m_hud;
    const Rules m_rules = currentRules();
    std::vector<MultiUnitButton*> m_cards;
    const ItemDataUnit* m_nextCard = nullptr;

    MultiUnitButton* m_preview = nullptr;
    engine::Sprite* m_gauge = nullptr;
    engine::Label* m_count = nullptr;
    engine::Label* m_fullLabel = nullptr;
    engine::Node* m_autoRing = nullptr;
    engine::Node* m_autoCaption = nullptr;

    int m_cardsToDeal = 0;
    float m_dealTimer = 0;
    float m_drawElapsed = 0;
    float m_sharedCooltime = 0;
    float m_sharedElapsed = 0;
    float m_autoTimer = m_rules.autoInterval;
};
