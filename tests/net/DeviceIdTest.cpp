/*
 * Checks the 16-bit hash that ends the device's id, first on fixed bytes and then inside the id
 * built for the machine running the test.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <string_view>

#include "net/platform/DeviceId.h"

namespace {

std::uint16_t hashOf(std::string_view text) {
    return hashMacAddress({reinterpret_cast<const unsigned char*>(text.data()), text.size()});
}

TEST(DeviceId, HashesAddBytesAtOddPlacesAsHighBytesAndWrapAround) {
    const std::array<unsigned char, 6> card{0x02, 0x00, 0x00, 0x00, 0x00, 0x01};
    const std::array<unsigned char, 6> none{};
    const std::array<unsigned char, 6> full{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    // Places count from 0: 0x02 is added as it is, 0x01 at place 5 as 0x0100.
    EXPECT_EQ(hashMacAddress(card), 0x0102);
    EXPECT_EQ(hashMacAddress(none), 0);
    // The sum is 3 * 0xFF + 3 * 0xFF00 = 0x2FFFD, cut to 16 bits.
    EXPECT_EQ(hashMacAddress(full), 0xFFFD);
    EXPECT_EQ(hashOf("abc"), 0x62C4);
}

TEST(DeviceId, TheIdEndsWithTheHashOfTheMachinesName) {
    EXPECT_EQ(getVolumeHash(), hashOf(getMachineName()));
    EXPECT_THAT(computeSystemUniqueId(),
                testing::MatchesRegex(fmt::format("[0-9A-F]{{2,4}}:[0-9A-F]{{2,4}}:{:02X}", getVolumeHash())));
}

}  // namespace
