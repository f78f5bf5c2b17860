// Where the time of a client's posts went: for each phase, the sum of the seconds from a post's start to its end.
#pragma once

#include <iosfwd>
#include <string_view>

namespace vorn::net {

class CUrlEasy;

struct TimeInfo {
    /// Where a verbose client leaves its record, in the writable folder.
    static constexpr std::string_view kRecordFile = "requests.txt";

    void addLastTransfer(const CUrlEasy& handle);

    int count = 0;
    double nameLookup = 0;
    double connect = 0;
    double appConnect = 0;
    double preTransfer = 0;
    double startTransfer = 0;
    double total = 0;
};

std::ostream& operator<<(std::ostream& stream, const TimeInfo& times);

}  // namespace vorn::net
