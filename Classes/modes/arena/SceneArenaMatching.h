// The two arena teams face each other before the battle: the player's heroes on the left, the opponent's on the right,
// with both players' names, ranks and guilds. From here the battle starts, another opponent is paid for, or the match
// is given up. A challenge that came to the player shows no controls and goes on to the battle by itself.
#pragma once

#include <array>

#include "ui/SceneBase.h"

class CharacterBase;
class ItemDataUnit;

namespace engine {
class Label;
}
namespace kit {
class Button;
}

class SceneArenaMatching : public SceneBase {
public:
    static constexpr int kSlots = 7;
    /// After this long a challenge goes on to the battle.
    static constexpr float kEncounterDelay = 2.5f;

    SceneArenaMatching();
    ~SceneArenaMatching() override;

    void update(float dt) override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void initScene() override;
    void releaseScene() override;
    void enableScene() override;
    void disableScene() override;
    void refreshResource() override;
    void refreshScene(RefreshCode code, RefreshData* data) override;

    /// Null for an empty slot.
    CharacterBase* getUnit(int slot, bool mine) const;
    static engine::Vec2 getUnitPos(int slot, bool mine, engine::Size window);
    static float getUnitScale(int slot, const CharacterBase* unit);
    static int getUnitDrawOrder(int slot);

private:
    void initBG();
    void initUILayer();
    void initTopUI();
    void initLeftUI();
    void initRightUI();
    void initBottomUI();
    void initMyTeam();
    void initEnemyTeam();
    void initMyGuildInfo();
    void initEnemyGuildInfo();
    void addGuildPlate(engine::Node* layer, engine::Vec2 at, bool mirrored, const std::string& name, int level,
                       int emblemBack, int emblemFront);
    void showGuideFinger();

    void createUnit(int slot, const ItemDataUnit& record, CharacterBase* node, bool mine);
    void deleteUnit(int slot, bool mine);
    void refreshUnit(int slot, bool mine);
    /// The record of the slot as the arena state has it now, or null.
    const ItemDataUnit* findRecord(int slot, bool mine) const;
    engine::Node* getUnitLevelSprite(const CharacterBase& unit, const ItemDataUnit& record);
    engine::Node* getUnitStrengthLevelSprite(const CharacterBase& unit, int slot, const ItemDataUnit& record);
    engine::Node* getUnitTierLayer(const CharacterBase& unit, int slot, const ItemDataUnit& record);
    void showUnitTooltip(const CharacterBase& unit, engine::Vec2 point);
    void hideUnitTooltip();
    void refreshRematch();

    /// How every button's handler begins.
    bool acceptButton();
    void onStart();
    void onRematch();
    void onGiveUp();
    void onArenaDeckSetting();
    void onEncountStart();

    engine::Layer* needSideLayer(engine::Layer*& layer);

    bool m_enabled = false;
    bool m_tooltipShown = false;
    /// The challenge's wait ran out while a popup covered the screen.
    bool m_encounterDue = false;
    std::array<CharacterBase*, kSlots + 1> m_myUnits{};
    std::array<CharacterBase*, kSlots + 1> m_enemyUnits{};

    engine::Node* m_topUI = nullptr;
    kit::Button* m_giveUpButton = nullptr;
    kit::Button* m_rematchButton = nullptr;
    kit::Button* m_deckButton = nullptr;
    kit::Button* m_startButton = nullptr;
    engine::Label* m_rematchPrice = nullptr;
    engine::Label* m_rematchTag = nullptr;
    engine::Node* m_myPlate = nullptr;
    engine::Node* m_enemyPlate = nullptr;
    engine::Node* m_myPortrait = nullptr;
    engine::Node* m_enemyPortrait = nullptr;
    engine::Node* m_unitTooltip = nullptr;
};
