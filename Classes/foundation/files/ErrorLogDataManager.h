// Follows each kind of play through its statuses, 1 to 6 and round again, and files a report when one is skipped.
#pragma once

#include <vector>

class ErrorLogDataManager {
public:
    static ErrorLogDataManager* sharedErrorLogDataManager();

    /// Appends the nine play types, each with status 0.
    void reset();
    /// -1 for an unknown type.
    int getPlayStatus(int playType) const;
    void setPlayStatus(int playType, int status);
    /// True when `status` is the one expected next.
    bool checkPlayStatusError(int playType, int status) const;

private:
    bool isKnown(int playType) const { return playType >= 0 && playType < std::ssize(m_statuses); }
    void savePlayStatusData(int playType, int status) const;

    std::vector<int> m_statuses;
};
