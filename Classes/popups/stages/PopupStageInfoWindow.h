// The last screen before a campaign battle: the party on the left, the stage and its start button on the right. While
// a repeat battle runs, it starts the next battle by itself.
#pragma once

#include <vector>

#include "data/marks/BadgeSlot.h"
#include "ui/PopupBaseWindow.h"

class NumenRow;
class PartyPreview;
class StagePanel;
struct StageTemplate;
namespace engine {
class Label;
class NineSlice;
}  // namespace engine
namespace kit {
class Button;
}

class PopupStageInfoWindow : public PopupBaseWindow {
public:
    void initWindow() override;
    void disableWindow() override;
    void enableWindow() override;
    void refreshPopup(RefreshCode code, RefreshData* data) override;
    void refreshResource() override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;

    /// Leaves the start button disabled while another popup is open.
    void enableStartMenu();
    void disableStartMenu();
    void refreshNumenCount();

private:
    /// What to redraw when the server has stored the selection.
    enum class PendingSave { None, Party, Numen };

    struct Badge {
        engine::NineSlice* node;
        BadgeSlot slot;
    };

    // The stage
    void initStageInfo();
    void initStartButton(const StageTemplate& stage);
    void initArrows(int stage);
    void initGuides();
    void onArrow(int step);
    void onStart();
    void requestStart(const StageTemplate& stage, bool repeating);

    // Repeat battle
    void refreshRepeatToggle();
    void onRepeatToggle();
    void onOpened();
    void startNextRepeat();
    void endRepeat();

    // The party
    void initPartyHalf();
    void refreshPartyButtons();
    void initShortcuts();
    void refreshBadges();
    void onPartiesSaved();

    engine::Node* m_mainLayer = nullptr;
    PartyPreview* m_party = nullptr;
    engine::Node* m_partyButtons = nullptr;
    NumenRow* m_numina = nullptr;
    std::vector<Badge> m_badges;
    PendingSave m_pendingSave = PendingSave::None;

    StagePanel* m_pSpriteStageInfo = nullptr;
    kit::Button* m_startButton = nullptr;
    engine::Label* m_costLabel = nullptr;
    engine::Label* m_startLabel = nullptr;
    engine::Node* m_repeatToggle = nullptr;
    bool m_opened = false;
};
