// A development aid that gathers, by template id, the effects and files that units, war machines, towers and missiles
// report using. It collects nothing until it is switched on.
#pragma once

#include <map>
#include <string>
#include <vector>

struct ResourceData {
    std::string key;
    std::string value;
};

struct EffectInfoData {
    int m_setId = 0;
    int m_tier = 0;
    std::string m_name;
    /// In the order reported, each key once.
    std::vector<ResourceData> m_resources;
};

class EffectInfoDataManager {
public:
    enum class SaveType {
        None = 0,
        UnitType1 = 1,
        UnitType2 = 2,
        UnitType3 = 3,
        OtherUnit = 4,
        Tower = 5,
        Tank = 6,
        Missile = 7,
        Stage = 8,
    };

    static EffectInfoDataManager* sharedEffectInfoDataManager();

    void init() { release(); }
    void reset() { release(); }
    void release() { m_entries.clear(); }

    void setDoing(bool collecting) { m_collecting = collecting; }
    bool isDoing() const { return m_collecting; }
    void setTestHp(bool testHp) { m_testHp = testHp; }
    bool isTestHp() const { return m_testHp; }
    void setEndLoading(bool ended) { m_endLoading = ended; }
    bool isEndLoading() const { return m_endLoading; }
    /// Chooses the category to collect.
    void setSaveType(SaveType type) { m_saveType = type; }

    static SaveType getSaveType(int templateId);
    static std::string getDetailName(int templateId);

    /// Records a resource while collecting is on and the id is of the chosen category.
    void insertData(int templateId, const std::string& key, const std::string& value);
    /// Records it regardless, and chooses the id's category.
    void insertDataAllType(int templateId, const std::string& key, const std::string& value);
    /// The entries are read in the debugger; nothing is written.
    int saveData() { return 0; }
    const std::map<int, EffectInfoData>& getEntries() const { return m_entries; }

private:
    void recordForSaveType(int templateId, const ResourceData& resource);
    /// The id's entry, or null when it had that key already.
    EffectInfoData* record(int templateId, const ResourceData& resource);

    std::map<int, EffectInfoData> m_entries;
    SaveType m_saveType = SaveType::None;
    bool m_collecting = false;
    bool m_testHp = false;
    bool m_endLoading = false;
};
