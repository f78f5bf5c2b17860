#include "net/platform/DeviceId.h"

#include <fmt/format.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace {

constexpr std::size_t kMacBytes = 6;
constexpr std::size_t kInterfaceListBytes = 4096;

/// Of the first two network interfaces, the smaller first; 0 for one that is not there.
std::array<std::uint16_t, 2> getMacHash() {
    std::array<std::uint16_t, 2> hashes{};
    const int probe = socket(AF_INET, SOCK_DGRAM, 0);
    if (probe < 0) return hashes;

    std::array<ifreq, kInterfaceListBytes / sizeof(ifreq)> interfaces{};
    ifconf list{};
    list.ifc_len = sizeof interfaces;
    list.ifc_req = interfaces.data();
    if (ioctl(probe, SIOCGIFCONF, &list) == 0) {
        std::size_t found = 0;
        for (ifreq& entry : std::span(interfaces).first(list.ifc_len / sizeof(ifreq))) {
            if (ioctl(probe, SIOCGIFFLAGS, &entry) != 0 || ioctl(probe, SIOCGIFHWADDR, &entry) != 0) continue;
            const auto* address = reinterpret_cast<const unsigned char*>(entry.ifr_hwaddr.sa_data);
            hashes[found++] = hashMacAddress({address, kMacBytes});
            if (found == hashes.size()) break;
        }
    }
    close(probe);
    std::ranges::sort(hashes);
    return hashes;
}

}  // namespace

std::uint16_t hashMacAddress(std::span<const unsigned char> bytes) {
    std::uint16_t sum = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) sum += bytes[i] << (i % 2 * 8);
    return sum;
}

std::string getMachineName() {
    utsname system{};
    return uname(&system) == 0 ? system.nodename : "unknown";
}

std::uint16_t getVolumeHash() {
    const std::string name = getMachineName();
    return hashMacAddress({reinterpret_cast<const unsigned char*>(name.data()), name.size()});
}

std::string computeSystemUniqueId() {
    const auto [first, second] = getMacHash();
    return fmt::format("{:02X}:{:02X}:{:02X}", first, second, getVolumeHash());
}
