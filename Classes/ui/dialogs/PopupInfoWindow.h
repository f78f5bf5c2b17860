// One owned thing with its picture and a table of its attributes, named by the item info in `CookieManager`. As the
// level-up view it shows the next values too, and its button buys the level.
#pragma once

#include "ui/PopupBaseWindow.h"
#include "ui/dialogs/ItemInfo.h"

class PopupInfoWindow : public PopupBaseWindow {
public:
    void initWindow() override;

private:
    /// False when there is no picture to show.
    bool build();
    void addTitle();
    bool addPicture();
    void addLevelUpButton();
    void addRow(engine::Node* cell, const ItemAttribute& row) const;

    void onClose() { setDeleted(true); }
    void onLevelUp();

    std::string m_uniqueId;
    ItemInfo m_info;
};
