/*
 * Checks how VHSocket stores enciphered files and reads them back, and how NetworkManager keeps
 * the account id and the server's tables in them. Private files are padded with zeros, tables with
 * the padding's own length, and the unreadable files tried here give an empty string. Some tests
 * go past VHSocket to the raw file, to damage it or to see that it holds no plain text.
 */
#include <BuildSettings.h>
#include <gmock/gmock.h>
#include <openssl/evp.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>

#include "engine/core/Files.h"
#include "net/NetworkManager.h"
#include "socketlib/VHSocket.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace std::string_literals;

namespace {

class VHSocketFiles : public EngineTest {
protected:
    static std::string pathOf(std::string_view name) { return files::writablePath() + std::string(name); }

    /// With the library's own padding, as a patch server would publish a table.
    static std::string encipherTable(std::string_view text) {
        const auto bytesOf = [](std::string_view view) { return reinterpret_cast<const unsigned char*>(view.data()); };
        std::vector<unsigned char> output(text.size() + EVP_MAX_BLOCK_LENGTH);
        int body = 0;
        int tail = 0;
        EVP_CIPHER_CTX* cipher = EVP_CIPHER_CTX_new();
        EVP_EncryptInit(cipher, EVP_aes_256_cbc(), bytesOf(build_settings::kCipherKey),
                        bytesOf(build_settings::kCipherVector));
        EVP_EncryptUpdate(cipher, output.data(), &body, bytesOf(text), static_cast<int>(text.size()));
        // The last block goes after the body: 2 bytes of text give a body of 0 and a tail of 16.
        EVP_EncryptFinal(cipher, output.data() + body, &tail);
        EVP_CIPHER_CTX_free(cipher);
        return {output.begin(), output.begin() + body + tail};
    }
};

}  // namespace

TEST_F(VHSocketFiles, APrivateFileIsPaddedWithAtLeastOneZero) {
    // The stored size is (length / 16 + 1) * 16, so 15 bytes fit one block with their zero while
    // 16 need a second.
    for (const auto& [length, stored] : {std::pair{0, 16}, {15, 16}, {16, 32}}) {
        const std::string text(length, 'x');
        EXPECT_EQ(VHSocket::writeSecureFile("marks", text), stored);
        EXPECT_THAT(files::read(pathOf("marks")), testing::Not(testing::HasSubstr("xxxx")));
        EXPECT_EQ(VHSocket::readSecureFile("marks"), text);
    }
    // The suffix s keeps the NUL in the text. Reading stops at the first zero, as the padding is
    // zeros too, so what follows a NUL is lost.
    VHSocket::writeSecureFile("marks", "kept\0lost"s);
    EXPECT_EQ(VHSocket::readSecureFile("marks"), "kept");
    VHSocket::deleteSecureFile("marks");
    EXPECT_EQ(VHSocket::readSecureFile("marks"), "");
}

TEST_F(VHSocketFiles, AFileCutShortIsNoData) {
    VHSocket::writeSecureFile("marks", std::string(40, 'x'));
    // The 40 bytes are stored as 48; cut to 40 they are no whole number of 16-byte blocks.
    files::write(pathOf("marks"), files::read(pathOf("marks")).substr(0, 40));
    EXPECT_EQ(VHSocket::readSecureFile("marks"), "");
}

TEST_F(VHSocketFiles, AFullDiskLeavesTheOldFileIntact) {
    VHSocket::writeSecureFile("marks", "old");

    // The limit is the whole process's, and the files of the tests after this one must grow again whatever happens.
    struct FullDisk {
        FullDisk() {
            getrlimit(RLIMIT_FSIZE, &roomy);
            // The hard limit stays as it was, so that the destructor may raise the soft one again.
            const rlimit full{20, roomy.rlim_max};
            // Output waiting in stdio buffers is written out before the limit could stop it.
            std::fflush(nullptr);
            setrlimit(RLIMIT_FSIZE, &full);
        }
        ~FullDisk() {
            setrlimit(RLIMIT_FSIZE, &roomy);
            std::signal(SIGXFSZ, signal);
        }
        // This runs before the constructor's body, so the signal is ignored by the time the limit
        // holds. By default SIGXFSZ ends the process; ignored, it lets the write fail with an
        // error.
        void (*signal)(int) = std::signal(SIGXFSZ, SIG_IGN);
        rlimit roomy{};
    };
    int written = 0;
    {
        // The limit ends with this block, before the checks below. The 100 bytes need 112 stored,
        // past the limit of 20, while the old file takes 16.
        const FullDisk disk;
        written = VHSocket::writeSecureFile("marks", std::string(100, 'x'));
    }

    EXPECT_EQ(written, -1);
    EXPECT_EQ(VHSocket::readSecureFile("marks"), "old");
}

TEST_F(VHSocketFiles, ATableIsPaddedWithThePaddingsLength) {
    // The third text has 22 bytes, so its padding is ten bytes of value 10, which is also the
    // newline it ends with. Stripping all equal bytes at the end would take that newline too, so
    // the padding's length must be read. The second text fills 16 bytes and gets a whole block of
    // padding.
    for (const std::string& text : {"[]"s, "[\"sixteen wide\"]"s, "[1, 2, 3, 4, 5,\n6, 7]\n"s}) {
        provideFile("template/sample.vhb", encipherTable(text));
        EXPECT_EQ(VHSocket::readTemplateFile("template/sample"), text);
    }
    EXPECT_EQ(VHSocket::readTemplateFile("template/absent"), "");
}

TEST_F(VHSocketFiles, TheDigestEndsAtANul) {
    EXPECT_THAT(VHSocket::getHMAC("saga"), testing::MatchesRegex("[0-9a-f]{40}"));
    EXPECT_EQ(VHSocket::getHMAC("saga"), VHSocket::getHMAC("saga\0tail"s));
    EXPECT_NE(VHSocket::getHMAC("saga"), VHSocket::getHMAC("sage"));
}

TEST_F(VHSocketFiles, TheAccountIdIsReplacedOnlyByForceAndNeverLogged) {
    NetworkManager& network = *NetworkManager::sharedNetworkManager();
    network.setUUID("secret-1", false);
    network.setUUID("secret-2", false);
    // A new manager has to read the id from storage, so this shows what was kept and not what the
    // shared one remembers.
    EXPECT_EQ(NetworkManager().getUUID(), "secret-1");
    network.setUUID("secret-3", true);
    EXPECT_EQ(NetworkManager().getUUID(), "secret-3");
    EXPECT_THAT(logged(LogLevel::Info), testing::Each(testing::Not(testing::HasSubstr("secret"))));
}

TEST_F(VHSocketFiles, ADamagedSessionGivesNoAccountId) {
    for (const char* contents : {R"({"other": 1})", "[1]", "{\"uu"}) {
        VHSocket::writeSecureFile("secure_session.json", contents);
        EXPECT_EQ(NetworkManager().getUUID(), "") << contents;
    }
    // These 32 bytes are two whole blocks, so their length looks right and the deciphered content
    // has to be refused.
    files::write(pathOf("secure_session.json"), std::string(32, '?'));
    EXPECT_EQ(NetworkManager().getUUID(), "");
}

TEST_F(VHSocketFiles, TablesThatAServerSendsAreKeptEncipheredAndNoHashIsTrustedUnannounced) {
    NetworkManager& network = *NetworkManager::sharedNetworkManager();
    const std::string tables = R"([{"id": 230101101, "class": 1}])";
    Json::Value reply;
    reply["error"] = 0;
    reply["data"]["filedata"] = tables;
    network.responseTemplateData(reply);
    EXPECT_EQ(VHSocket::readSecureFile("templates"), tables);
    EXPECT_THAT(files::read(pathOf("templates")), testing::Not(testing::HasSubstr("230101101")));
    EXPECT_THAT(logged(LogLevel::Info), testing::Contains("HMAC digest = '" + VHSocket::getHMAC(tables) + "'"));

    // Nothing has said which digest to expect, so even the right one is no proof.
    Json::Value hash;
    hash["error"] = 0;
    hash["data"]["hash"] = VHSocket::getHMAC(tables);
    network.responseCheckHash(hash);
    EXPECT_THAT(logged(LogLevel::Assertion), testing::Contains(testing::HasSubstr("checkHashTemplateData]::error(1)")));
    EXPECT_THAT(logged(LogLevel::Info), testing::Not(testing::Contains(testing::HasSubstr("::SAFE"))));

    // A refused reply stores nothing.
    reply["error"] = 1;
    reply["data"]["filedata"] = "[]";
    // The reply holds tables as before, so the error code alone must keep them from being stored.
    network.responseTemplateData(reply);
    EXPECT_EQ(VHSocket::readSecureFile("templates"), tables);
}
