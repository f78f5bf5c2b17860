// The attacks on the player's base, each with the gold and keys that the attacker carried off and the trophies that
// changed hands, their total, and a way on to the full battle log.
#pragma once

#include <string>

#include "ui/PopupBaseWindow.h"

namespace engine {
class Sprite;
}

class PopupAttackAlramWindow : public PopupBaseWindow {
public:
    /// "3d ago", "5h ago", "12m ago" or "40s ago": the largest whole unit.
    static std::string getPassTime(int milliseconds);

    void initWindow() override;
    void enableWindow() override;
    void disableWindow() override;

private:
    void onClose();
    void onOpenLog();
    void addRows();

    engine::Sprite* m_background = nullptr;
    engine::Node* m_menu = nullptr;
};
