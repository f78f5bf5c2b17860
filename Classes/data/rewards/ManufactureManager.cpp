/*
 * Groups the forge's recipes by tier and checks the player's stock against what they need. init()
 * copies pointers from the template table into m_tiers, and the per-tier queries read that index,
 * so it has to run before them. Stock is not cached: each check asks ItemDataManager for the
 * current counts.
 */
#include "data/rewards/ManufactureManager.h"

#include "data/Lookup.h"
#include "data/items/ItemDataManager.h"
#include "foundation/UtilJson.h"
#include "templates/TemplateManager.h"
#include "templates/growth/ManufactureTemplate.h"

namespace {

constexpr int kListedRecipeType = 1;
constexpr int kMaterialType = 8;
constexpr int kMaterialClass = 5;

bool isForgeTier(int tier) {
    return tier >= ManufactureManager::kLowestTier && tier <= ManufactureManager::kHighestTier;
}

ManufactureManager::Recipes allRecipes() {
    ManufactureManager::Recipes all;
    for (const auto& [id, recipe] : TemplateManager::sharedTemplateManager()->getManufactureTemplates())
        all.emplace(id, recipe);
    return all;
}

}  // namespace

ManufactureManager* ManufactureManager::sharedManufactureManager() {
    static ManufactureManager instance;
    return &instance;
}

void ManufactureManager::init() {
    // The clear keeps a second init() from adding to the old line counts.
    release();
    for (const auto& [id, recipe] : allRecipes()) addDataByTier(*recipe);
}

void ManufactureManager::addDataByTier(const ManufactureTemplate& recipe) {
    if (!isForgeTier(recipe.tier)) return;
    Tier& tier = m_tiers[recipe.tier];
    // Holds the recipe's address, so the recipe must outlive the index.
    tier.recipes.emplace(recipe.id, &recipe);
    if (recipe.type == kListedRecipeType) ++tier.lineCount;
}

ManufactureManager::Recipes ManufactureManager::getManufactureTemplatesByTier(int tier) const {
    return isForgeTier(tier) ? valueOr(m_tiers, tier).recipes : allRecipes();
}

int ManufactureManager::getScrollViewLineCount(int tier) const {
    return valueOr(m_tiers, tier).lineCount;
}

// An unknown recipe gives false, and one with no materials gives true. Needing 5 and 3 with 5 and
// 2 in stock gives false.
bool ManufactureManager::isEnoughManufactureMaterial(int recipeId) const {
    const ManufactureTemplate* recipe = TemplateManager::sharedTemplateManager()->findManufactureTemplate(recipeId);
    return recipe && std::ranges::all_of(recipe->materials, [](const auto& material) {
               return ItemDataManager::sharedItemDataManager()->getManufactureMaterialItemCount(material.id) >=
                      material.count;
           });
}

// Judges each recipe alone, with nothing set aside: a stock of 10 and two recipes that need 10
// each count as 2.
int ManufactureManager::countPossible(const Recipes& recipes) const {
    return static_cast<int>(
        std::ranges::count_if(recipes, [this](const auto& entry) { return isEnoughManufactureMaterial(entry.first); }));
}

int ManufactureManager::getCountPossibleManufactureByTier(int tier) const {
    return countPossible(valueOr(m_tiers, tier).recipes);
}

// Includes recipes of tiers outside 3 to 6, so it can exceed the sum of the per-tier counts.
int ManufactureManager::getCountPossibleManufactureByAllTier() const {
    return countPossible(allRecipes());
}

bool ManufactureManager::isGetMaterialInRewards(const Json::Value& data) const {
    for (const Json::Value& reward : UtilJson::asArray(data, "rewards")) {
        if (UtilJson::asInt(reward, "type") == kMaterialType && UtilJson::asInt(reward, "class") == kMaterialClass) {
            return true;
        }
    }
    return false;
}
