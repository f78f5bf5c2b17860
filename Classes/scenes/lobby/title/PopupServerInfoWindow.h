// The servers of the chosen group, with the player's character on each, and the choice among them.
#pragma once

#include "ui/PopupBaseWindow.h"

struct ServerInfoData;

namespace kit {
class Button;
class ScrollList;
}  // namespace kit

class PopupServerInfoWindow : public PopupBaseWindow {
public:
    void initWindow() override;

private:
    void makeContainer();
    void addRow(engine::Node* cell, int index, const ServerInfoData& server);
    void select(engine::Node* row, int index);
    void onSelected(engine::Node* row, int index);
    void refreshConnectButton();
    void onConnect();

    kit::ScrollList* m_pServerScrollView = nullptr;
    kit::Button* m_pConnectButton = nullptr;
    engine::Node* m_pSelectedHighlight = nullptr;
    int m_selectedIndex = -1;
};
