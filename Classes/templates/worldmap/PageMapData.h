// One page of a chapter of the world map: its stages in order. The rows belong to the registry.
#pragma once

#include <vector>

struct WorldMapTemplate;

class PageMapData {
public:
    explicit PageMapData(int index = 0) : m_index(index) {}

    void insertData(const WorldMapTemplate* row);
    void removeAll() { m_stages.clear(); }
    void removeStages() { removeAll(); }

    int getPageMapIndex() const { return m_index; }
    const std::vector<const WorldMapTemplate*>& getStages() const { return m_stages; }
    const WorldMapTemplate* getWorldMapTemplateByStage(int stage) const;
    const WorldMapTemplate* getWorldMapTemplateByFirstStage() const;
    const WorldMapTemplate* getWorldMapTemplateByLastStage() const;
    int getLastStageIndex() const;

    int getTotalStarCount(int starsPerStage) const;
    /// The stars that the player holds here, up to the first stage beyond `highestStage`.
    int getGiveStarCount(int highestStage) const;

private:
    int m_index;
    std::vector<const WorldMapTemplate*> m_stages;
};
