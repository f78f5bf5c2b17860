// The temple, which the protocol and the tables call the sanctuary: a tower of floors for each temple class, cleared
// in order. A class's floors are stages with consecutive ids. Classes and floors count from 1.
#pragma once

#include <json/forwards.h>

#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

struct StageTemplate;
struct TempleTemplate;

struct SweepResultData {
    struct UnitGain {
        int m_level = 0;  // Before the sweep, as the experience is.
        int m_exp = 0;
        int m_gainedExp = 0;
        double m_expPerSecond = 0;  // The pace of the gauge.
    };

    /// The five prizes of one round's roulette.
    struct PlusRewards {
        std::array<int, 5> m_itemIds{};
        std::array<int, 5> m_counts{};
    };

    std::array<UnitGain, 8> m_units;  // By unit class, from 1.
    int m_stageRewardId = 0;
    int m_stageRewardAmount = 0;
    int m_rewardId = 0;
    int m_rewardCount = 0;
    std::vector<PlusRewards> m_plusRewards;
};

class TempleManager {
public:
    static constexpr int kNoStage = -1;

    static TempleManager* sharedInstance();

    void Init();
    void setTempleMode(bool running) { m_templeMode = running; }
    bool isTempleMode() const { return m_templeMode; }

    // Where the player stands. The current stage is the first floor of the current class.
    void setCurClass(int templeClass) { m_curClass = templeClass; }
    int getCurClass() const { return m_curClass; }
    void setCurFloor(int floor);
    int getCurFloor() const { return m_curFloor; }
    void setCurrentStageID(int stageId);
    /// A class below 1 stands for the highest one that is open.
    void setCurrentStageIDByClass(int templeClass);
    int getCurrentStageID() const { return m_currentStageId; }
    void initCurrentStageID() { m_currentStageId = kNoStage; }

    // Stages and floors.
    int getStageIDByClass(int templeClass) const;
    const StageTemplate* getStageTemplateByFloor(int floor) const;
    const StageTemplate* getStageTemplateOnStage() const { return getStageTemplateByFloor(m_curFloor); }
    int getClassOnStage() const;
    int getMaxFloorOnStage() const { return getMaxFloorOnStageByStageID(m_currentStageId); }
    int getMaxFloorOnStageByStageID(int stageId) const;
    /// The first floor that is not cleared, which may be one past the top.
    int getMyFloorOnStage() const { return firstUnclearedFloor(m_currentStageId); }
    int getMyFloorByClass(int templeClass) const { return firstUnclearedFloor(getStageIDByClass(templeClass)); }

    // What the player has done.
    void setVecTempleStageInfo(const Json::Value& data);
    void resetVecTempleStageInfo() { m_stars.clear(); }
    int getTempleClearInfo(int templeClass, int floor) const;
    void setTempleClearInfo(int templeClass, int floor, int star);
    void setTempleClearInfoOnStage(int star);
    bool isClearCurStage() const { return getTempleClearInfo(m_curClass, m_curFloor) == 1; }

    void setFloorPlayInfo(const Json::Value& data);
    int getPlayCount(int templeClass, int floor) const;
    int getRechargeCount(int templeClass, int floor) const;
    void setPlayCount(int templeClass, int floor, int count) { m_plays[{templeClass, floor}].plays = count; }
    void setRechargeCount(int templeClass, int floor, int count) { m_plays[{templeClass, floor}].recharges = count; }
    int getPlayCountCurFloor() const { return getPlayCount(m_curClass, m_curFloor); }
    int getRechargeCountCurFloor() const { return getRechargeCount(m_curClass, m_curFloor); }
    /// The current floor's plays left today; 0 without a floor.
    int getPlaysLeftCurFloor() const;
    /// Diamonds for the current floor's next recharge: its price plus the scaling row's value for that recharge.
    /// Empty without a floor or its scaling row.
    std::optional<int> getRechargePriceCurFloor() const;
    /// Every count back to 0, the floors kept.
    void resetTemplePlayInfo();
    void clearTemplePlayInfo() { m_plays.clear(); }

    // Classes open with the campaign.
    int getUnlockStageByClass(int templeClass) const;
    bool isOpenTempleStage() const { return isOpenTempleStageByIndex(1); }
    bool isOpenTempleStageByIndex(int templeClass) const;
    /// True when the last stage cleared has opened a class other than the first.
    bool checkOpenNextClass() const;
    int getUnlockClassByStage() const;
    int getChapterByUnlockStage(int /*stage*/) const { return 0; }

    // Filled while the stage table loads.
    void addFirstTempleTemplateID(int templeClass, int id) { m_firstTempleIds.emplace(templeClass, id); }
    int getFirstTempleTemplateID(int templeClass) const;
    void resetFirstTempleTemplateID() { m_firstTempleIds.clear(); }
    const TempleTemplate* getTempleTemplate(int stageId, int floor) const;

    // Sweeps.
    void setSweepCount(int count) { m_sweepCount = count; }
    int getSweepCount() const { return m_sweepCount; }
    /// Also hands the sweep's rewards and experience to the player.
    void setSweepResult(const Json::Value& data);
    const SweepResultData& getSweepResultData() const { return m_sweepResult; }
    void resetSweepResultData() { m_sweepResult = {}; }

private:
    using ClassAndFloor = std::pair<int, int>;

    struct PlayInfo {
        int plays = 0;
        int recharges = 0;
    };

    int firstUnclearedFloor(int stageId) const;
    void readPlayInfo(ClassAndFloor where, const Json::Value& floor);
    void takeSweepRewards(const Json::Value& data);
    void takeSweepExperience(const Json::Value& units);

    bool m_templeMode = false;
    int m_curFloor = 0;
    int m_curClass = 1;
    int m_currentStageId = kNoStage;
    std::map<int, int> m_firstTempleIds;
    std::map<ClassAndFloor, int> m_stars;
    std::map<ClassAndFloor, PlayInfo> m_plays;
    int m_sweepCount = 0;
    SweepResultData m_sweepResult;
};
