// What kind of thing a tower row describes: a trap, a tower, a cage, a building and so on.
#pragma once

#include "templates/TemplateRecord.h"

// The numbers of a row's "type" column. They count up from 1, so Tower is 2, Control 4,
// VillageBuilding 11 and IcyRoad 15; an entry added in the middle would shift those after it and
// make rows match the wrong kind. A missing type reads as 0 and matches none.
enum class TowerType {
    Gimmick = 1,  // Traps and hazards.
    Tower,
    Gate,
    Control,  // Stores gold and keys.
    Cage,
    Guild,
    Temple,
    Totem,
    TreasureBox,
    MultiConstructionBuilding,
    VillageBuilding,
    MultiTower,  // The towers of a siege.
    Portal,
    MissileShield,
    IcyRoad,
};

// Sorts a row by three of its numbers, from coarse to fine: type, then class_, then kind. The
// checks read the fields afresh on each call, so a changed field changes the answers.
struct TowerKind : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    // The cast checks nothing. An enum class can hold any int, so an unlisted type such as 40 is
    // kept and compares unequal to each enumerator.
    TowerType towerType() const { return static_cast<TowerType>(type); }
    // Class numbers are reused between types, so both must match: class 1 is a barricade under
    // Gimmick, an arrow tower under Tower and a small cage under Cage.
    bool is(TowerType wanted, int towerClass) const { return towerType() == wanted && class_ == towerClass; }

    bool isGimmick() const { return towerType() == TowerType::Gimmick; }
    // Covers type 2 alone. The siege towers have type 12 and answer false here; isMultiCannon,
    // isMultiArrow and isMultiCastle find them.
    bool isTower() const { return towerType() == TowerType::Tower; }
    bool isGate() const { return towerType() == TowerType::Gate; }
    bool isControl() const { return towerType() == TowerType::Control; }
    bool isCage() const { return towerType() == TowerType::Cage; }
    bool isGuild() const { return towerType() == TowerType::Guild; }
    // Tells that the row is a temple but not whose; the god checks further down look at kind and
    // do not call this.
    bool isTemple() const { return towerType() == TowerType::Temple; }
    bool isTotem() const { return towerType() == TowerType::Totem; }
    bool isTreasureBox() const { return towerType() == TowerType::TreasureBox; }
    bool isMultiConstructionBuilding() const { return towerType() == TowerType::MultiConstructionBuilding; }
    bool isVillageBuilding() const { return towerType() == TowerType::VillageBuilding; }
    bool isPortal() const { return towerType() == TowerType::Portal; }
    bool isMissileShield() const { return towerType() == TowerType::MissileShield; }
    bool isIcyRoad() const { return towerType() == TowerType::IcyRoad; }

    // Traps and hazards
    bool isGimmickBarricade() const { return is(TowerType::Gimmick, 1); }
    // Class 2 alone: the regen, big, poison, air, tank and ceiling bombs have classes of their own
    // and answer false.
    bool isGimmickBomb() const { return is(TowerType::Gimmick, 2); }
    bool isGimmickRegenBomb() const { return is(TowerType::Gimmick, 3); }
    bool isGimmickPoison() const { return is(TowerType::Gimmick, 4); }
    bool isGimmickSwamp() const { return is(TowerType::Gimmick, 5); }
    bool isGimmickThorn() const { return is(TowerType::Gimmick, 6); }
    bool isGimmickLotusCharmedGas() const { return is(TowerType::Gimmick, 7); }
    bool isGimmickBigBomb() const { return is(TowerType::Gimmick, 8); }
    bool isGimmickLotus() const { return is(TowerType::Gimmick, 9); }
    bool isGimmickPoisonBomb() const { return is(TowerType::Gimmick, 10); }
    bool isGimmickAirBarricade() const { return is(TowerType::Gimmick, 11); }
    bool isGimmickAirBomb() const { return is(TowerType::Gimmick, 12); }
    bool isGimmickSpell() const { return is(TowerType::Gimmick, 13); }
    bool isGimmickTankBomb() const { return is(TowerType::Gimmick, 14); }
    bool isGimmickStalactiteBarricade() const { return is(TowerType::Gimmick, 15); }
    bool isGimmickCeilingBomb() const { return is(TowerType::Gimmick, 16); }
    bool isGimmickNest() const { return is(TowerType::Gimmick, 17); }
    bool isGimmickDamageNest() const { return is(TowerType::Gimmick, 18); }
    bool isCeilingTurretBomb() const { return is(TowerType::Gimmick, 19); }
    bool isCeilingTurret() const { return is(TowerType::Gimmick, 20); }
    bool isGimmickSpiritGold() const { return is(TowerType::Gimmick, 21); }
    // The classes go from 21 to 23, so among the trap checks a row of class 22 answers true to
    // isGimmick alone.
    bool isGimmickFireInsect() const { return is(TowerType::Gimmick, 23); }
    bool isGimmickFlame() const { return is(TowerType::Gimmick, 24); }
    bool isGimmickCienaga() const { return is(TowerType::Gimmick, 25); }
    bool isGimmickLava() const { return is(TowerType::Gimmick, 26); }
    bool isGimmickAsgardTrapEntity() const { return is(TowerType::Gimmick, 27); }
    bool isGimmickAsgardTrapRotator() const { return is(TowerType::Gimmick, 28); }
    bool isGimmickNiflLava() const { return is(TowerType::Gimmick, 29); }
    bool isVanaTrigger() const { return is(TowerType::Gimmick, 30); }

    // Kind splits a class further and is reused as well: kind 1 is a thorn trap in class 6, a
    // normal lotus in class 9 and the short spirit gold in class 21. Testing the class first keeps
    // them apart.
    bool isGimmickThornTrap() const { return isGimmickThorn() && kind == 1; }
    bool isGimmickThornCactus() const { return isGimmickThorn() && kind == 2; }
    bool isGimmickLotusNormal() const { return isGimmickLotus() && kind == 1; }
    bool isGimmickLotusBig() const { return isGimmickLotus() && kind == 2; }
    bool isGimmickLotusMushroomNormal() const { return isGimmickLotus() && kind == 3; }
    bool isGimmickLotusMushroomBig() const { return isGimmickLotus() && kind == 4; }
    bool isGimmickSpiritGoldShort() const { return isGimmickSpiritGold() && kind == 1; }
    bool isGimmickSpiritGoldLong() const { return isGimmickSpiritGold() && kind == 2; }

    // Towers, cages and totems
    bool isTowerArrow() const { return is(TowerType::Tower, 1); }
    bool isTowerCannon() const { return is(TowerType::Tower, 2); }
    bool isTowerOrb() const { return is(TowerType::Tower, 3); }
    bool isSmallCage() const { return is(TowerType::Cage, 1); }
    bool isMiddleCage() const { return is(TowerType::Cage, 2); }
    bool isLargeCage() const { return is(TowerType::Cage, 3); }
    bool isGulltopprFlag() const { return is(TowerType::Totem, 1); }
    bool isEinherjarChair() const { return is(TowerType::Totem, 2); }

    // The village and the siege base
    bool isVillageDiamond() const { return is(TowerType::VillageBuilding, 1); }
    bool isVillageGold() const { return is(TowerType::VillageBuilding, 2); }
    bool isVillageSmithy() const { return is(TowerType::VillageBuilding, 3); }
    bool isVillageBarracks() const { return is(TowerType::VillageBuilding, 4); }
    bool isVillageTactics() const { return is(TowerType::VillageBuilding, 5); }
    bool isVillageTree() const { return is(TowerType::VillageBuilding, 6); }
    // Type 10 with class 2, so it cannot hold together with isMultiCastle, which wants type 12
    // with class 3.
    bool isMultiConstructionCastle() const { return is(TowerType::MultiConstructionBuilding, 2); }
    bool isMultiCannon() const { return is(TowerType::MultiTower, 1); }
    bool isMultiArrow() const { return is(TowerType::MultiTower, 2); }
    bool isMultiCastle() const { return is(TowerType::MultiTower, 3); }

    // The god of a temple goes by the kind alone, whatever the type.
    bool isTempleUllr() const { return kind == 11 || kind == 21; }
    // Each god from Ullr to Odin has two kinds, ten apart, so 12 and 22 both answer true. A trap
    // of kind 12 would pass too; add isTemple where rows of other types can turn up.
    bool isTempleFreyr() const { return kind == 12 || kind == 22; }
    bool isTempleFrigg() const { return kind == 13 || kind == 23; }
    bool isHeimdall() const { return kind == 14 || kind == 24; }
    bool isThor() const { return kind == 15 || kind == 25; }
    bool isOdin() const { return kind == 16 || kind == 26; }
    // Freyja and the troll have one kind each, 27 and 28; there is no partner ten below.
    bool isFreyja() const { return kind == 27; }
    bool isTroll() const { return kind == 28; }
};
