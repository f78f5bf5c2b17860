/*
 * Produces random hexadecimal keys and SHA-256 digests. makeSecret draws from OpenSSL unless
 * setSecretSeed has placed a generator in the process-wide state; then the bytes come from that
 * generator and repeat for the same seed. Both functions take the same mutex, so a seed can change
 * while other threads draw keys.
 */
#include "server/core/Secrets.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <mutex>
#include <random>
#include <stdexcept>

namespace server {
namespace {

struct Repeatable {
    std::mutex mutex;
    std::optional<std::mt19937> generator;
};

Repeatable& repeatable() {
    static Repeatable instance;
    return instance;
}

}  // namespace

std::string makeSecret() {
    std::array<unsigned char, 16> bytes{};
    {
        Repeatable& source = repeatable();
        const std::lock_guard lock(source.mutex);
        if (source.generator) {
            // Keeps the low 8 bits of each draw, so one key advances the generator by sixteen
            // draws.
            for (unsigned char& byte : bytes) byte = static_cast<unsigned char>((*source.generator)() & 0xff);
            return fmt::format("{:02x}", fmt::join(bytes, ""));
        }
    }
    // Reached only without a seed. A failure throws, since the array would otherwise go out as a
    // predictable key.
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no random bytes");
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

void setSecretSeed(std::optional<unsigned> seed) {
    Repeatable& source = repeatable();
    const std::lock_guard lock(source.mutex);
    source.generator.reset();
    // Setting the same seed again restarts its sequence from the first key.
    if (seed) source.generator.emplace(*seed);
}

std::string digestOf(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace server
