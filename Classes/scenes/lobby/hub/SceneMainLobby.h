// What the cave and the village share: the team standing about, the menus, and showing another player's lobby.
#pragma once

#include <array>
#include <source_location>

#include "data/items/ItemDataFwd.h"
#include "scenes/lobby/hub/SceneHub.h"

class CharacterBase;
struct TankTemplate;

class SceneMainLobby : public SceneHub {
public:
    void update(float dt) override;
    void refreshScene(RefreshCode code, RefreshData* data) override;
    void __DoSceneEnterEvent() override;

protected:
    using SceneHub::SceneHub;

    bool isDue(EntryStep step) override;

    static bool isVisit();
    // The player's own, or on a visit the other player's. Null where there is none.
    static ItemDataUnitPtr shownUnit(int unitClass);
    static ItemDataTankPtr shownTank();
    /// A missing row is reported as the caller's.
    static const TankTemplate* rowOf(const ItemDataTankPtr& tank,
                                     std::source_location where = std::source_location::current());

    /// A figure that only stands about, facing right unless told otherwise. Null when it cannot be made.
    static CharacterBase* addFigure(engine::Node* layer, int templateId, engine::Vec2 at, int z,
                                    bool facesLeft = false);
    /// Steps a figure, which stands again once its animation has ended.
    static void stepFigure(CharacterBase* figure, float dt);
    static void greet(CharacterBase* figure);
    /// The unit of the team at that point of its layer, or null.
    CharacterBase* unitAt(engine::Vec2 point) const;

    void initHeaderBackground();
    void initMenus(bool withSiege);
    void hideAllLayers();
    /// Ends the step that builds the menus, sliding them in first if they were hidden.
    void presentMenus();
    void initVisitTopMenu();

    std::array<CharacterBase*, 8> m_units{};  // By unit class.

private:
    void showAllLayers();
    void finishMenus();
    void onEndVisit();

    bool m_layersHidden = false;
};
