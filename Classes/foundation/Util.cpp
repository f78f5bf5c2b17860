/*
 * Holds the random generator, the clock readings, the range tests and the digests that the rest of
 * the game calls as free functions. The generator and its draw count are function-local statics
 * that live for the whole run. Seeding resets both together, and getRandom advances both together,
 * so the count tells how far the sequence has gone. The range tests build on the tolerant
 * comparisons of the header, so a value just outside a bound still passes.
 */
#include "foundation/Util.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include <array>
#include <boost/random/mersenne_twister.hpp>
#include <cstdint>
#include <ctime>

#include "engine/core/Clock.h"
#include "foundation/vocabulary/Palette.h"

using namespace engine;

namespace {

boost::random::mt19937& generator() {
    static boost::random::mt19937 shared;
    return shared;
}

long long& drawsSinceSeeding() {
    static long long draws = 0;
    return draws;
}

std::uint32_t readLittleEndian(std::string_view bytes) {
    std::uint32_t word = 0;
    // Goes from the last byte to the first, so the first ends up lowest: the bytes 01 02 give
    // 0x0201. It works for fewer than four bytes too, which the tail of murmurHash2 needs.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) word = word << 8 | static_cast<std::uint8_t>(*byte);
    return word;
}

// Written out because std::hash differs between platforms, and the result names files.
std::uint32_t murmurHash2(std::string_view bytes) {
    constexpr std::uint32_t kSeed = 0xc70f6907;
    constexpr std::uint32_t kMultiplier = 0x5bd1e995;
    constexpr std::size_t kWordSize = 4;

    std::uint32_t hash = kSeed ^ static_cast<std::uint32_t>(bytes.size());
    for (; bytes.size() >= kWordSize; bytes.remove_prefix(kWordSize)) {
        std::uint32_t word = readLittleEndian(bytes.substr(0, kWordSize)) * kMultiplier;
        word ^= word >> 24;
        hash = (hash * kMultiplier) ^ (word * kMultiplier);
    }
    // The 1 to 3 bytes left over. The test is needed because the multiplication would change the
    // hash even with no bytes to mix in.
    if (!bytes.empty()) hash = (hash ^ readLittleEndian(bytes)) * kMultiplier;
    hash = (hash ^ (hash >> 13)) * kMultiplier;
    return hash ^ (hash >> 15);
}

}  // namespace

namespace Util {

void setRandomSeed(int seed) {
    generator().seed(static_cast<std::uint32_t>(seed));
    drawsSinceSeeding() = 0;
}

// The shift drops the lowest of 32 bits, so the number fits an int and is not negative; the
// remainder then brings it into range. A draw of 4294967295 becomes 2147483647, and with a count
// of 10 the answer is 7.
int getRandom(int count) {
    // Guards the remainder against a division by 0, and returns before the draw is counted.
    if (count < 1) return 0;
    ++drawsSinceSeeding();
    // Recorded battles depend on exactly this rule, bias and all.
    return static_cast<int>(generator()() >> 1) % count;
}

long long getRandomCallCount() {
    return drawsSinceSeeding();
}

float getRandomFloatMinus1_1() {
    // The draw lies in 0..1999, so the shifted value runs from -1000 to 999 and 1.0 is not
    // reached.
    return static_cast<float>(getRandom(2000) - 1000) * 0.001f;
}

bool isInMinMax(float value, float bound1, float bound2) {
    const auto [low, high] = std::minmax(bound1, bound2);
    return isAbove(value, low) && isBelow(value, high);
}

bool isCollisionRect(const Rect& a, const Rect& b) {
    // A gap counts only beyond the tolerance: edges at 10 and 10.0005 still collide.
    const bool apartInX = isUnder(a.maxX(), b.minX()) || isUnder(b.maxX(), a.minX());
    const bool apartInY = isUnder(a.maxY(), b.minY()) || isUnder(b.maxY(), a.minY());
    return !apartInX && !apartInY;
}

float roundUpNearest(float value) {
    // The cast cuts the fraction off, so a half is added first: 1.236 becomes 123.6, then 124.1,
    // then 124, and gives 1.24.
    return static_cast<float>(static_cast<int>(value * 100 + 0.5)) / 100;
}

Vec2 roundUpNearest(Vec2 point) {
    return {roundUpNearest(point.x), roundUpNearest(point.y)};
}

double getMillisecondNow() {
    return std::floor(engine::clock::nowMilliseconds());
}

double getMilliCount() {
    return getMillisecondNow();
}

double getMilliSpan(double since) {
    return getMillisecondNow() - since;
}

bool hasContainTime(double time, double start, double end) {
    return time >= start && end >= time;
}

std::string timeDescription() {
    const auto now = static_cast<std::time_t>(getMillisecondNow() / 1000);
    std::tm local{};
    // Fills the caller's own struct, where plain localtime would use a shared one.
    localtime_r(&now, &local);
    return fmt::format("{}{}{}{}{}{}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                       local.tm_min, local.tm_sec);
}

Color3 getBuyTypeColor(ResourceType buyType) {
    using enum ResourceType;
    // Currencies without a case of their own get black.
    switch (buyType) {
        case Gold:
        case Key:
        case FreeHeroSummon: return palette::kGold;
        case Diamond: return palette::kDiamond;
        case Cash:
        case Heart:
        case BattlePoint:
        case FriendPoint:
        case HonorPoint: return palette::kWhite;
        default: return palette::kBlack;
    }
}

std::string getHashString(std::string_view text) {
    // The hash is read as signed, so the name may start with a minus: 0xFFFFFFFF gives "-1".
    return std::to_string(static_cast<std::int32_t>(murmurHash2(text)));
}

std::string getMD5(std::string_view text) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    // The format applies to each byte, so 16 bytes always give 32 lower-case digits, leading zeros
    // included.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

TextId getChapterTextId(int chapter) {
    constexpr int kChapterNames = 1900;
    constexpr int kLastChapter = 9;
    // Chapter 3 gives text 1903; anything outside 1..9 gives id 0.
    return TextId{chapter >= 1 && chapter <= kLastChapter ? kChapterNames + chapter : 0};
}

int getZone() {
    return 1;
}

}  // namespace Util
