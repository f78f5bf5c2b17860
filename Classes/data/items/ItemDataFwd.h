// The kinds of owned thing, and how one is held.
//
// Many replies replace every record, so records are shared: a pointer that is kept never dangles. After such a reply
// it shows the thing as it was, which suits a battle. A screen that must follow the changes keeps the unique id and
// looks the record up again.
#pragma once

#include <memory>

class ItemData;
class ItemDataBuildTower;
class ItemDataItem;
class ItemDataTank;
class ItemDataTower;
class ItemDataUnit;

using ItemDataPtr = std::shared_ptr<ItemData>;
using ItemDataBuildTowerPtr = std::shared_ptr<ItemDataBuildTower>;
using ItemDataItemPtr = std::shared_ptr<ItemDataItem>;
using ItemDataTankPtr = std::shared_ptr<ItemDataTank>;
using ItemDataTowerPtr = std::shared_ptr<ItemDataTower>;
using ItemDataUnitPtr = std::shared_ptr<ItemDataUnit>;

/// The "type" of a thing in a reply. For an item it equals its template's type.
enum class ItemCategory {
    None = 0,
    Unit = 1,
    Tank = 2,
    Tower = 3,
    Equipment = 4,
    Resource = 6,  // Counted by ResourceManager, and never a record.
    Misc = 7,
    Consumable = 8,
    Immediate = 9,  // Used at once.
    Etc = 10,
};
