// The outcome of a growth step, or the unit that a stage has freed: a picture, a name, and values before and after.
// It closes with a refresh code that tells its opener whether there is more to gain.
#pragma once

#include <optional>

#include "data/items/ItemDataFwd.h"
#include "foundation/vocabulary/TextId.h"
#include "ui/PopupBaseWindow.h"

class UnitFigure;

class PopupCommonResultWindow : public PopupBaseWindow {
public:
    void initWindow() override;
    void onKeyReleased(engine::KeyCode key) override;

private:
    void showRescue();
    void showLevelUp();
    void showUnitEnchant();
    void showUnitStats();
    void showFailedEnchant();
    void showItemEnchant();
    void showTranscendence();

    /// The unit's figure and the header line.
    UnitFigure* presentUnit(ItemDataUnit& unit);
    /// The level plate (for a unit), "+3" and the name in a row centred over the paper.
    void addHeader(std::optional<int> level, int enchantLevel, TextId name, int tier);

    void _onClose();

    engine::Node* m_frame = nullptr;
    RefreshCode m_closeCode = RefreshCode::EnchantResultClosed;
};
