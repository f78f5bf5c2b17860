// The icons of the boosts that are active on the account and in the guild, and the toggle that folds them away.
// It lets its touches through, so the screen hears the press that asks for a buff's card.
#pragma once

#include <functional>
#include <vector>

#include "foundation/widgets/ScrollMenu.h"

struct BuffData;
struct BuffTemplate;

class BuffRow : public ScrollMenu {
public:
    /// The row runs to the right from `start`. It answers taps only while `isUsable` says so.
    BuffRow(engine::Vec2 start, std::function<bool()> isUsable);

    /// Without an icon there is no toggle either, and the screen shows no row.
    bool hasIcons() const { return !m_buffIcons.empty(); }

    /// The buff whose icon lies at that point of the window; null when there is none.
    const BuffTemplate* findBuffAt(engine::Vec2 point) const;

private:
    /// Null for a buff without a row, or one that has run out.
    engine::MenuItem* getBuffMenuItemSprite(const BuffData& buff, double serverTime);
    /// Folded, the icons are hidden; unfolded, they are shown unless `keepHidden` leaves them as they are.
    void refreshBuffIcon(bool keepHidden);
    void showIcons(bool shown);
    /// The toggle is mirrored while the row is folded away.
    void flipToggle();
    void onBuffIcon();
    void onBuffIconOnOff();
    void onBuffMoveEnd();
    engine::Vec2 getTogglePlace() const;

    std::function<bool()> m_isUsable;
    engine::Vec2 m_buffStartPos;
    engine::Vec2 m_buffEndPos;
    std::vector<engine::MenuItem*> m_buffIcons;  // Each is tagged with its buff's id.
    engine::MenuItemSprite* m_buffToggle = nullptr;
};
