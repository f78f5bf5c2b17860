// The places of the resource bar and of the three menus. The button-open table and the saved marks use these numbers.
#pragma once

enum class TopSlot {
    Heart = 0,
    BattlePoint = 1,
    Gold = 2,
    Diamond = 3,
    HonorPoint = 4,
    FriendPoint = 5,
    SiegePlays = 6,
    ArenaPoint = 7,
};

enum class MenuGroup { Bottom = 0, Left = 1, Right = 2 };

enum class BottomButton {
    Inventory = 0,
    Shop = 1,
    Tank = 2,
    Altar = 3,
    Siege = 4,
    WorldMap = 5,
    Arena = 6,
    Boss = 7,
    Temple = 8,
    SiegeStart = 9,
    SiegeOnMap = 10,
};

enum class LeftButton { Mission = 0, Achievement = 1, Quest = 2, Collection = 3, HotTime = 4, Adventure = 5 };

enum class RightButton {
    Mailbox = 0,
    Friend = 1,
    Guild = 2,
    Option = 3,
    Reward = 4,
    Event = 5,
    SpecialSale = 6,
    LimitedSale = 7,
};

/// One button of any of the three menus.
struct MenuButton {
    constexpr MenuButton(MenuGroup menu, int place) : group(menu), index(place) {}
    constexpr MenuButton(BottomButton button) : MenuButton(MenuGroup::Bottom, static_cast<int>(button)) {}
    constexpr MenuButton(LeftButton button) : MenuButton(MenuGroup::Left, static_cast<int>(button)) {}
    constexpr MenuButton(RightButton button) : MenuButton(MenuGroup::Right, static_cast<int>(button)) {}
    bool operator==(const MenuButton&) const = default;

    MenuGroup group;
    int index;
};
