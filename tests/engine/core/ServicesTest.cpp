/*
 * Exercises the services that need no scene: file lookup and writing, preferences, notifications,
 * opening links and UTF-8 conversion. The file and preference tests work on real files in the
 * writable folder, which has to be empty at the start because some of them count what is in it.
 * Log sinks and a URL opener that write into local vectors show what the services report or pass
 * on.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/Preferences.h"
#include "engine/core/Utf8.h"

using namespace engine;
using testing::ElementsAre;

namespace {

TEST(FilesTest, SearchPathsComeBeforeThePackageRootAndAPatchWins) {
    const std::string home = files::writablePath();
    files::setPackageRoot(home + "package");
    // The first path is a folder of its own in the writable area, the second is relative to the
    // package root. Order decides: the patch folder, then package/hd, then the package root
    // itself.
    files::setSearchPaths({home + "hd", "hd"});
    files::write(home + "package/a.txt", "root");
    EXPECT_EQ(files::read("a.txt"), "root");
    // The earlier read had already found the root's copy, yet the new file is seen without
    // clearing the cache, since it was written through files::write().
    files::write(home + "package/hd/a.txt", "packaged");
    EXPECT_EQ(files::read("a.txt"), "packaged");

    std::filesystem::create_directory(home + "hd");
    std::filesystem::copy_file(home + "package/a.txt", home + "hd/a.txt");
    // The copy was made behind the back of the files functions, so an earlier lookup would still
    // point into the package.
    files::clearLookupCache();
    EXPECT_EQ(files::fullPath("a.txt"), home + "hd/a.txt");

    // A missing name, a folder, an empty name and a missing absolute path all count as no file,
    // and reading them gives empty text.
    for (const std::string& nothing : {std::string("b.txt"), std::string("hd"), std::string(), home + "b.txt"}) {
        EXPECT_FALSE(files::exists(nothing)) << nothing;
        EXPECT_EQ(files::read(nothing), "") << nothing;
    }
}

TEST(FilesTest, AFailedWriteLeavesNothingBehind) {
    const std::string home = files::writablePath();
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    // The write also creates the folder.
    ASSERT_TRUE(files::write(home + "folder/kept", std::string("a\0b", 3)));
    EXPECT_FALSE(files::write(home + "folder", "over a folder"));
    EXPECT_EQ(files::read(home + "folder/kept").size(), 3u);
    // One entry, the folder, means that the failed write left no temporary file beside it.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(home)), 1);
}

TEST(FilesTest, AWriteKilledBeforeItsRenameLeavesATemporaryThatTheNextStartRemoves) {
    const std::string home = files::writablePath();
    for (const char* name : {"clientdata.json", "account", "notes.txt"}) files::write(home + name, "kept");
    // A temporary is named after its target plus a dot and six letters or digits. It is removed
    // only if the target lies beside it, directly in the given folder.
    const struct {
        const char* name;
        bool removed;
    } cases[] = {
        {"clientdata.json.Ab12Cd", true},     {"account.x9Y8z7", true},
        {"notes.txt.Ab12C", false},            // Not a suffix of write().
        {"notes.txt.Ab-2Cd", false},           // Nor that.
        {"lonely.json.Ab12Cd", false},         // Nothing beside it that it was to replace.
        {"hd/clientdata.json.Ab12Cd", false},  // Only the player's own files, not what a patch put in a folder.
    };
    // Gives the temporary in hd its target, so that only its place in a subfolder keeps it from
    // being removed.
    files::write(home + "hd/clientdata.json", "patched");
    for (const auto& entry : cases) files::write(home + entry.name, "cut sh");

    EXPECT_EQ(files::removeStaleTemporaries(home), 2);
    for (const auto& entry : cases) EXPECT_EQ(files::exists(home + entry.name), !entry.removed) << entry.name;
    for (const char* name : {"clientdata.json", "account", "notes.txt"}) EXPECT_EQ(files::read(home + name), "kept");
    EXPECT_EQ(files::removeStaleTemporaries(home + "nowhere"), 0);
}

TEST(PreferencesTest, KeepsTypedValuesAndSurvivesADamagedFile) {
    files::write(files::writablePath() + "preferences.json", "{\"cut");
    EXPECT_EQ(preferences::getInt("level", 7), 7);
    preferences::setInt("level", 3);
    preferences::setString("version", "1.1.5");
    EXPECT_EQ(preferences::getInt("level"), 3);
    // A value stored as text does not answer as a number; the caller's default comes back.
    EXPECT_EQ(preferences::getInt("version", -1), -1);
    preferences::remove("level");
    EXPECT_EQ(preferences::getInt("level", 7), 7);
    EXPECT_EQ(preferences::getString("version"), "1.1.5");
}

TEST(PreferencesTest, ADamagedFileIsReportedOnceAndAgainOnlyWhenDamagedAnew) {
    std::vector<std::string> errors;
    setLogSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    const std::string file = files::writablePath() + "preferences.json";
    files::write(file, "{\"cut");
    for (int read = 0; read < 3; ++read) EXPECT_EQ(preferences::getInt("level", 7), 7);
    EXPECT_EQ(errors.size(), 1u);
    // Writing a value replaces the damaged file with a sound one, so the damage that follows is
    // new and is reported once more.
    preferences::setInt("level", 3);
    EXPECT_EQ(preferences::getInt("level"), 3);
    files::write(file, "[\"damaged again");
    for (int read = 0; read < 3; ++read) EXPECT_EQ(preferences::getInt("level", 7), 7);
    EXPECT_EQ(errors.size(), 2u);
    setLogSink({});
}

TEST(NotificationsTest, RegistersOnceAndLetsObserversLeaveDuringDelivery) {
    int first = 0;
    int second = 0;
    // Delivered 10, the callback removes its own owner and the second observer, whose turn has not
    // come. So second stays 0 and the later 100 reaches nobody.
    const auto count = [&](const std::any& payload) {
        first += std::any_cast<int>(payload);
        notifications::removeAll(&first);
        notifications::remove(&second, "news");
    };
    notifications::observe(&first, "news", count);
    notifications::observe(&first, "news", count);
    notifications::observe(&second, "news", [&](const std::any&) { ++second; });
    notifications::post("other", 1);
    notifications::post("news", 10);
    notifications::post("news", 100);
    EXPECT_EQ(first, 10);
    EXPECT_EQ(second, 0);
}

TEST(OpenUrlTest, OpensOnlyWebAndStoreLinks) {
    std::vector<std::string> opened;
    // Records the link and answers true for one that is not empty, as if it had been opened.
    setUrlOpener([&](std::string_view url) { return !opened.emplace_back(url).empty(); });
    // The scheme is matched without regard to case. Other schemes, text that reads like a
    // command-line option, empty text and a link with a line break never reach the opener.
    for (const char* url : {"HTTPS://a.test/", "file:///etc/passwd", "--help", "", "http://a\nb", "market://details"}) {
        openUrl(url);
    }
    EXPECT_THAT(opened, ElementsAre("HTTPS://a.test/", "market://details"));
}

TEST(Utf8Test, MendsBrokenText) {
    // The byte FF never occurs in UTF-8 and becomes one replacement character. EA B8 is the start
    // of a three-byte character cut short, and gives one for both bytes, not two.
    EXPECT_EQ(decodeUtf8("a\xFF한\xEA\xB8"), U"a\uFFFD한\uFFFD");
    EXPECT_EQ(encodeUtf8(U"a한😀"), "a한😀");
}

}  // namespace
