/*
 * Enciphers and deciphers whole files in memory, and signs text with the same key. Private files
 * are padded with zero bytes and tables with bytes that hold the padding's length, so each reader
 * strips its own kind after the shared runCipher. Failure travels as an empty string, which
 * writeSecureFile turns into -1. Another key or vector would leave existing files unreadable.
 */
#include <BuildSettings.h>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "socketlib/VHSocket.h"

using namespace engine;
using build_settings::kCipherKey;
using build_settings::kCipherVector;

namespace {

constexpr std::size_t kBlockSize = 16;

// The values are those EVP_CipherInit expects for its direction argument.
enum class Direction { Decipher = 0, Encipher = 1 };

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// A text without a NUL comes back whole, as find then gives npos.
std::string_view upToNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

std::string writablePathOf(std::string_view name) {
    return files::writablePath() + std::string(name);
}

/// AES-256-CBC over whole blocks. Padding is the caller's business, since the two kinds of file differ in it.
std::string runCipher(Direction direction, std::string_view input) {
    if (input.size() % kBlockSize != 0) {
        logError("[VHSocket] an enciphered file of {} bytes is cut short", input.size());
        return {};
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    std::string output(input.size(), '\0');
    int size = 0;
    // The key must hold at least 32 bytes and the vector 16, for OpenSSL takes no lengths. Padding
    // is switched off after the init, which resets the context. With whole blocks and no padding,
    // the update puts out everything and no final call is needed.
    const bool done = cipher &&
                      EVP_CipherInit(cipher.get(), EVP_aes_256_cbc(), bytesOf(kCipherKey), bytesOf(kCipherVector),
                                     static_cast<int>(direction)) &&
                      EVP_CIPHER_CTX_set_padding(cipher.get(), 0) &&
                      EVP_CipherUpdate(cipher.get(), reinterpret_cast<unsigned char*>(output.data()), &size,
                                       bytesOf(input), static_cast<int>(input.size()));
    if (!check(done, "the cipher failed")) output.clear();
    return output;
}

std::string decipherFile(const std::string& path) {
    return runCipher(Direction::Decipher, files::read(path));
}

}  // namespace

int VHSocket::writeSecureFile(std::string_view name, std::string_view contents) {
    std::string padded(upToNul(contents));
    // At least one NUL is always added, and it marks the end for readSecureFile: 5 bytes grow to
    // 16, and 16 grow to 32.
    padded.append(kBlockSize - padded.size() % kBlockSize, '\0');

    const std::string enciphered = runCipher(Direction::Encipher, padded);
    const bool written = !enciphered.empty() && files::write(writablePathOf(name), enciphered);
    // The count is that of the padded file, so even empty contents answer 16.
    return written ? static_cast<int>(enciphered.size()) : -1;
}

std::string VHSocket::readSecureFile(std::string_view name) {
    return std::string(upToNul(decipherFile(writablePathOf(name))));
}

void VHSocket::deleteSecureFile(std::string_view name) {
    files::remove(writablePathOf(name));
}

std::string VHSocket::readTemplateFile(std::string_view name) {
    std::string text = decipherFile(std::string(name) + ".vhb");
    if (text.empty()) return text;

    // Each byte of a table's padding holds the padding's length.
    const char padding = text.back();
    // Thirteen bytes of text end in three bytes of value 3: those become NULs and the text is cut
    // back to 13. The minimum keeps a wrong last byte from reaching before the start of the text.
    const auto length = std::min<std::size_t>(static_cast<unsigned char>(padding), text.size());
    std::replace(text.end() - length, text.end(), padding, '\0');
    text.resize(upToNul(text).size());
    return text;
}

std::string VHSocket::getHMAC(std::string_view text) {
    text = upToNul(text);
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    HMAC(EVP_sha1(), kCipherKey.data(), static_cast<int>(kCipherKey.size()), bytesOf(text), text.size(), digest.data(),
         nullptr);
    // The 20 bytes of the digest become 40 lowercase digits, each byte keeping its leading zero.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}
