// What more room in the item or the unit inventory costs, in diamonds.
#pragma once

struct InventoryExtension {
    // As the player's inventory stands now.
    static InventoryExtension ofItems();
    static InventoryExtension ofUnits();

    int priceOfNextStep() const;
    /// 0 when no step remains.
    int priceOfAllSteps() const;

    int size = 0;
    int stepsTaken = 0;
    int baseSize = 0;
    int largestSize = 0;
    int roomPerStep = 0;
    int stepPrice = 0;
    int stepPriceCid = 0;
};
