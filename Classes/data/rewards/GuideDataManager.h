// Chooses the hint to give after a battle, by testing the guide rows against the player's situation.
#pragma once

#include <vector>

struct GuideTemplate;

struct GuideData {
    static constexpr int kShown = 2;

    const GuideTemplate* m_template = nullptr;
    int m_state = 0;
};

class GuideDataManager {
public:
    static GuideDataManager* sharedGuideDataManager();

    void init();
    /// Appends the table's rows, each with its saved state.
    void initData();
    int getGuideDataCount() const { return static_cast<int>(m_guides.size()); }
    /// The first guide that fits, now marked as shown; or null.
    const GuideData* getGuide(bool won, int value, int stage, int kind);
    /// Marks every guide of the same class as shown, and saves that.
    void setGuideDataWrite(const GuideData& guide);

private:
    struct Situation {
        bool won = false;
        int value = 0;
        int stage = 0;
        int kind = 0;
    };

    bool checkGuideData(const GuideData& guide) const;
    bool checkClass(const GuideTemplate& row) const;

    Situation m_situation;
    std::vector<GuideData> m_guides;
};
