// What a selection ticket offers: series of heroes or items, from which the player takes one member or one whole
// series. The ticket is the unit screens' main item. A confirmation box sends the request.
#pragma once

#include <set>
#include <string>

#include "foundation/CookieRecords.h"
#include "templates/TemplateFwd.h"
#include "ui/PopupBaseWindow.h"
#include "ui/kit/Button.h"

class PopupSelectionWindow : public PopupBaseWindow {
public:
    void initWindow() override;
    void refreshPopup(RefreshCode code, RefreshData* data) override;
    void onKeyReleased(engine::KeyCode key) override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesMoved(const engine::Touches&) override {}
    void onTouchesEnded(const engine::Touches&) override {}

    /// Spends the ticket on the parked choice, without asking again.
    void __OnSelectComplate() const;

private:
    /// False when the unit screens did not hand over a selection ticket.
    bool __InitUiType();
    void __MakeUnitEquipItemList();
    /// The frame with its title and buttons.
    engine::Node* __InitMainLayer();
    void __InitContentsLayer(engine::Node* frame);
    void __InitCoverLayer(engine::Node* frame);
    engine::Node* __MakeList(engine::Node* parent, const SeriesTemplate& series);
    void addCheckBox(engine::Node* list, int seriesId);
    void addMember(engine::Node* list, int seriesId, int templateId, engine::Vec2 at);
    bool isOwned(int templateId) const;

    void _onPickItem(kit::Button* icon, int seriesId, int templateId);
    void _onChecked(kit::Button* box, int seriesId);
    void _onShowInfo();
    void _onDebate();
    void _onSelectConfirm();

    engine::Size m_frameSize;
    const ItemTemplate* m_ticket = nullptr;
    const SeriesItemTemplate* m_offer = nullptr;
    std::set<int> m_wornItems;
    C_SeriesSelectInfo m_choice;

    kit::Button* m_debateButton = nullptr;
    kit::Button* m_infoButton = nullptr;
    kit::Button* m_confirmButton = nullptr;
    kit::Button* m_pickedIcon = nullptr;  // Its tag is the member's template id.
    kit::Button* m_tickedBox = nullptr;
};
