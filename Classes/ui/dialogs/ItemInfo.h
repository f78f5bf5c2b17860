// The description of one unit, war machine, tower or item, as the attribute popup shows it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "foundation/vocabulary/PopupType.h"
#include "foundation/vocabulary/ResourceType.h"

struct ItemAttribute {
    enum class Kind {
        None = 0,
        Tier = 2,
        Level = 3,
        HP = 4,
        Caption = 5,  // Has no value.
        AttackMin = 6,
        AttackMax = 7,
        AttackScope = 10,
        RangeMin = 11,
        RangeMax = 12,
        GoldCapacity = 16,
        KeyCapacity = 17,
    };

    Kind kind = Kind::None;
    std::string name;
    int value = 0;
    int nextValue = 0;  // After a level-up.
};

struct ItemInfo {
    enum class Kind { Unit = 1, Tank = 2, Tower = 3, Item = 4 };

    bool isLevelUp() const { return popupType == PopupType::InfoLevelUp; }

    PopupType popupType = PopupType::Info;
    Kind kind{};
    int templateId = 0;
    int level = 0;
    int maxLevel = 0;
    std::string name;
    std::array<std::string, 3> icons;  // Layers of one picture.
    std::string description;
    ResourceType costType = ResourceType::None;
    int cost = 0;
    std::vector<ItemAttribute> attributes;
};

/// Nothing when the kind is unknown or the template is missing.
std::optional<ItemInfo> makeItemInfo(PopupType popupType, ItemInfo::Kind kind, int templateId, int level);
