// The forge's recipes by tier, and whether the player has the materials for them.
#pragma once

#include <json/forwards.h>

#include <map>

struct ManufactureTemplate;

class ManufactureManager {
public:
    using Recipes = std::map<int, const ManufactureTemplate*>;

    static constexpr int kLowestTier = 3;
    static constexpr int kHighestTier = 6;

    static ManufactureManager* sharedManufactureManager();

    void init();
    void release() { m_tiers.clear(); }
    void addDataByTier(const ManufactureTemplate& recipe);

    /// All recipes for a tier that the forge does not list.
    Recipes getManufactureTemplatesByTier(int tier) const;
    int getScrollViewLineCount(int tier) const;

    bool isEnoughManufactureMaterial(int recipeId) const;
    int getCountPossibleManufactureByTier(int tier) const;
    int getCountPossibleManufactureByAllTier() const;
    bool isGetMaterialInRewards(const Json::Value& data) const;

private:
    struct Tier {
        Recipes recipes;
        int lineCount = 0;
    };

    int countPossible(const Recipes& recipes) const;

    std::map<int, Tier> m_tiers;
};
