/*
 * Fingerprints bytes as the 40 hexadecimal digits of their SHA-1, and a folder by digesting its
 * files' relative paths and digests, so that renaming a file changes the result too.
 */
#include "baker/source/Digest.h"

#include <openssl/sha.h>

#include "baker/source/Files.h"

namespace baker {

std::string digest(std::string_view bytes) {
    std::array<unsigned char, SHA_DIGEST_LENGTH> sum;
    SHA1(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), sum.data());
    return fmt::format("{:02x}", fmt::join(sum, ""));
}

std::string digestOfFolder(const std::filesystem::path& folder) {
    std::string list;
    for (const auto& file : listFiles(folder))
        list += file.lexically_relative(folder).string() + digest(readFile(file));
    return digest(list);
}

}  // namespace baker
