// A question under a picture. By its popup type it sells hearts, battle points or arena points, resets the day's guild
// raids, or confirms what a selection ticket is spent on.
#pragma once

#include <string_view>
#include <vector>

#include "ui/PopupBaseWindow.h"
#include "ui/RefreshLabelSet.h"
#include "ui/kit/Button.h"

class PopupImageOkCancelWindow : public PopupBaseWindow {
public:
    void initWindow() override;
    void update(float dt) override;
    void refreshPopup(RefreshCode code, RefreshData* data) override;
    void refreshResource() override;
    // Only OK and Cancel are switched off while another popup lies above.
    void disableWindow() override { m_buttonsEnabled = false; }
    void enableWindow() override { m_buttonsEnabled = true; }

private:
    struct Recharge;

    // What is limited by the day
    void initRecharge(const Recharge& recharge);
    void initRaidReset();
    void addPicture(std::string_view file, float y, float scale);
    void addDailyCount(TextId format, int left, int allowance);
    void addGoods(std::string_view icon, const std::string& amount);
    void addDescription(const kit::Text& text, engine::Size box);
    kit::Button* addBuyButton(ResourceType currency, int price, TextId caption);
    void refreshBuyResource();
    void updateResetRemainTimeOfAP();

    // Selection tickets
    void initMemberSelection();
    void initSeriesSelection();
    void addSelectionQuestion(const kit::Text& name);
    void useTicketOnMember();
    void useTicketOnSeries();

    void __AddCancelButton();
    void _onOK();
    void _onClose();

    engine::Node* m_background = nullptr;
    bool m_buttonsEnabled = true;
    engine::Label* m_resetTimeLabel = nullptr;
    std::vector<RefreshLabelSet> m_costLabels;
};
