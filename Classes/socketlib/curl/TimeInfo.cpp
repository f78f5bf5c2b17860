#include "socketlib/curl/TimeInfo.h"

#include <ostream>

#include "socketlib/curl/CUrlEasy.h"

namespace vorn::net {
namespace {

struct Phase {
    std::string_view label;
    CURLINFO time;
    double TimeInfo::*sum;
};

constexpr Phase kPhases[]{
    {"  nameLookup: ", CURLINFO_NAMELOOKUP_TIME, &TimeInfo::nameLookup},
    {"  connect: ", CURLINFO_CONNECT_TIME, &TimeInfo::connect},
    {"  appConnect: ", CURLINFO_APPCONNECT_TIME, &TimeInfo::appConnect},
    {"  preTransfer: ", CURLINFO_PRETRANSFER_TIME, &TimeInfo::preTransfer},
    {"  startTransfer: ", CURLINFO_STARTTRANSFER_TIME, &TimeInfo::startTransfer},
    {"  total: ", CURLINFO_TOTAL_TIME, &TimeInfo::total},
};

}  // namespace

void TimeInfo::addLastTransfer(const CUrlEasy& handle) {
    ++count;
    for (const Phase& phase : kPhases) this->*phase.sum += handle.seconds(phase.time);
}

std::ostream& operator<<(std::ostream& stream, const TimeInfo& times) {
    stream << "Time Info\n"
           << "  count: " << times.count << '\n';
    for (const Phase& phase : kPhases) stream << phase.label << times.*phase.sum << '\n';
    return stream;
}

}  // namespace vorn::net
