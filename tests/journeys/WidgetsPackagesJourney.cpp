// The package downloader against a loopback server.

#include <sys/stat.h>

#include <cstring>

#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/net/PackageDownloader.h"
#include "support/LoopbackServer.h"
#include "support/WidgetsJourney.h"
#include "support/Zip.h"

using namespace engine;
using testing::ElementsAre;
namespace fs = std::filesystem;

namespace {

// Uncompressed, so that a test can find an entry's bytes and damage them.
std::map<std::string, std::string> contentsOf(const fs::path& folder) {
    // Sorted by path, so a whole folder can be compared with a fixed list or with an earlier
    // reading of itself.
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Folders are left out, so an empty one does not show in the result. Neither does the
        // backup file, which is not part of a package.
        if (!entry.is_regular_file() || entry.path().filename() == "patch-info-backup.xml") continue;
        // Keyed by the path below the folder, so the expected names do not depend on where the
        // test's folder is.
        contents[entry.path().lexically_relative(folder)] = files::read(entry.path().string());
    }
    return contents;
}

/// A package whose last entry is a link to `target`.
std::string linkingZipOf(const char* name, const char* target) {
    const std::string path = files::writablePath() + "linking.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    // The archive does not copy `target` but reads it when it is closed, so the text must live
    // until then. The last 0 leaves freeing it to the caller.
    const auto index = zip_file_add(archive, name, zip_source_buffer(archive, target, std::strlen(target), 0), 0);
    // For Unix entries the file mode sits in the upper 16 bits of the attributes. S_IFLNK marks
    // the entry as a symbolic link, and its contents are then the path it points to.
    zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777) << 16);
    // Writes the archive out and frees it, so the file can be read only after this.
    zip_close(archive);
    return files::read(path);
}

TEST_F(WidgetsJourney, PackagesAreInstalledInOrder) {
    LoopbackServer server;
    server.serve("/first.zip", zipOf({{"hd/a.txt", "old"}, {"hd/empty/", ""}, {"common/b.txt", "kept"}}));
    server.serve("/Resources1.1.2.zip", zipOf({{"hd/a.txt", "new"}}));
    // The list has only 1.1.1, though 1.1.2 is wanted. The missing package comes from the fallback
    // address with the version and ".zip" put after it, hence /Resources1.1.2.zip.
    PackageDownloader downloader("1.1.2", {{"1.1.1", server.url("/first.zip")}}, folder / "store");
    downloader.setFallbackAddress(server.url("/Resources"));

    std::vector<std::string> events;
    int percent = 0;
    downloader.setCallbacks({
        .onProgress = [&](int now) { percent = now; },
        .onSuccess =
            [&] {
                // Taking the percentage also sets it back to 0, so the second package has to reach
                // 100 by its own progress.
                events.push_back(fmt::format("{} at {}%", downloader.getVersion(), std::exchange(percent, 0)));
                // Asks for the next package from inside the handler of the last one. After 1.1.2
                // none is left, and the third call ends in error 2.
                downloader.update();
            },
        .onError = [&](DownloadError error) { events.push_back(fmt::format("error {}", static_cast<int>(error))); },
    });
    downloader.update();
    // A second call during a download must do nothing, or the events below would come twice.
    downloader.update();
    awaitNetwork();

    EXPECT_THAT(events, ElementsAre("1.1.1 at 100%", "1.1.2 at 100%", "error 2"));
    // The later package replaces a.txt and leaves b.txt from the earlier one alone.
    EXPECT_THAT(contentsOf(folder / "store"),
                ElementsAre(testing::Pair("common/b.txt", "kept"), testing::Pair("hd/a.txt", "new")));
    EXPECT_TRUE(downloader.isDownloading()) << "after an error the caller clears the flag";
}

TEST_F(WidgetsJourney, ABadPackageInstallsNothing) {
    const std::string whole = zipOf({{"a.txt", "replaced"}, {"b.txt", "fragile"}});
    std::string damaged = whole;
    // One byte of b.txt changes while its recorded checksum stays, so the archive opens but the
    // entry does not match.
    damaged[damaged.find("fragile")] = 'F';
    // The name in the directory at the end no longer matches the entry's own.
    std::string misnamed = whole;
    misnamed[misnamed.rfind("b.txt")] = 'B';
    const std::string outside = folder / "escaped.txt";

    LoopbackServer server;
    // The directory of a zip is at its end, so half of the file has none.
    server.serve("/cut", whole.substr(0, whole.size() / 2));
    server.serve("/damaged", damaged);
    server.serve("/misnamed", misnamed);
    // The good a.txt comes before the bad entry, here and in most of the others. Unpacking
    // straight into the store would have replaced it by the time the bad one was met.
    server.serve("/climbing", zipOf({{"a.txt", "replaced"}, {"hd/../../../../escaped.txt", "x"}}));
    server.serve("/absolute", zipOf({{"a.txt", "replaced"}, {outside.c_str(), "x"}}));
    server.serve("/linking", linkingZipOf("a.txt", outside.c_str()));
    // z.txt is already installed as a file, so it cannot also be the folder this entry needs.
    server.serve("/blocked", zipOf({{"a.txt", "replaced"}, {"z.txt/inner.txt", "x"}}));
    server.serve("/whole", whole);
    const fs::path store = folder / "store";
    for (const char* name : {"a.txt", "z.txt"}) files::write((store / name).string(), "installed");
    const auto before = contentsOf(store);

    // The version counted as installed. It must still be this one after each failed attempt.
    preferences::setString("current-version-code", "1.1.3");
    PackageDownloader downloader("", {}, store);
    std::optional<DownloadError> error;
    downloader.setCallbacks({.onError = [&](DownloadError reported) { error = reported; }});
    const auto attempt = [&](const std::string& path) {
        error.reset();
        // The downloader leaves its flag set after an error, and update() does nothing while it is
        // set.
        downloader.setDownloading(false);
        downloader.setPackages("1.1.4", {{"1.1.4", server.url(path)}});
        downloader.update();
        awaitNetwork();
        // Empty when no error was reported.
        return error;
    };

    // A package that cannot be fetched is told apart from one that cannot be unpacked.
    EXPECT_EQ(attempt("/missing"), DownloadError::Network);
    for (const char* path : {"/cut", "/damaged", "/misnamed", "/climbing", "/absolute", "/linking", "/blocked"}) {
        EXPECT_EQ(attempt(path), DownloadError::Uncompress) << path;
        EXPECT_EQ(contentsOf(store), before) << path;
        EXPECT_FALSE(fs::exists(outside)) << path;
        EXPECT_EQ(downloader.getVersion(), "1.1.3");
    }

    downloader.deleteVersion();
    downloader.reTryPatch();
    // The installed version outlasts both calls, and no downloaded one is on record after them.
    EXPECT_EQ(downloader.getVersion(), "1.1.3");
    EXPECT_EQ(preferences::getString("downloaded-version-code"), "");

    // A folder with something in it stands where the package is to be saved, so the file cannot be
    // created.
    fs::create_directories(store / "patch-package.zip/in-the-way");
    EXPECT_EQ(attempt("/whole"), DownloadError::CreateFile);
    fs::remove_all(store / "patch-package.zip");
    // With the folder gone the same package goes in, so none of the failures before has left the
    // downloader stuck.
    EXPECT_EQ(attempt("/whole"), std::nullopt);
    EXPECT_EQ(downloader.getVersion(), "1.1.4");
}

TEST_F(WidgetsJourney, ADownloaderMayBeDestroyedInTheMiddleOfAPackage) {
    LoopbackServer server;
    const std::future<void> arrived = server.stall("/slow");
    {
        PackageDownloader downloader("1.1.1", {{"1.1.1", server.url("/slow")}}, folder / "store");
        downloader.setCallbacks({.onError = [](DownloadError) { ADD_FAILURE(); }});
        downloader.update();
        // The request is known to be under way when the block ends and the downloader goes.
        arrived.wait();
    }
    awaitNetwork();
    // Listing a folder that is not there would throw, so this also shows that the store was
    // created, with nothing left in it.
    EXPECT_THAT(contentsOf(folder / "store"), testing::IsEmpty());
}

}  // namespace
