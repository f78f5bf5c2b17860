// The game killed outright at seeded moments while it saves, buys and patches. A child process does the work and is
// killed; what it left on disk is then read afresh and put right against the local server: the account id, every paid
// purchase and every confirmed patch survive, and nothing is granted twice.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>
#include <thread>

#include "data/decks/DeckManager.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/net/NetworkActivity.h"
#include "engine/net/PackageDownloader.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "net/platform/PurchaseManager.h"
#include "socketlib/VHSocket.h"
#include "support/Journey.h"
#include "support/LoopbackServer.h"
#include "support/Zip.h"

using namespace engine;
using std::chrono::microseconds;
namespace fs = std::filesystem;

namespace {

constexpr int kMoments = 200;
constexpr int kPurchaseShards = 20;

// The work of a child, which says when it begins and when it is done.
using Work = std::function<void(const std::function<void()>& begun)>;

/// Waits for the child's next word; none comes when it dies first, or hangs.
char nextWord(int channel) {
    constexpr int kPatienceMs = 120'000;
    pollfd ready{.fd = channel, .events = POLLIN, .revents = 0};
    char word = 0;
    if (poll(&ready, 1, kPatienceMs) == 1 && read(channel, &word, 1) == 1) return word;
    return 0;
}

/// Runs `work` in a child process and kills it `delay` after it has begun, or when it is done if no delay is given.
/// Answers how long the work ran before the kill.
microseconds killDuring(const Work& work, std::optional<microseconds> delay) {
    int channel[2];
    if (pipe(channel) != 0) throw std::runtime_error("no pipe");
    EngineTest::stopEngineThreads();
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const auto say = [&](char word) { (void)!write(channel[1], &word, 1); };
        try {
            work([&] { say('b'); });
        } catch (const std::exception&) {
            // It dies all the same.
        }
        say('e');
        for (;;) pause();
    }
    close(channel[1]);
    const bool begun = nextWord(channel[0]) == 'b';
    const auto start = std::chrono::steady_clock::now();
    if (begun && delay) {
        std::this_thread::sleep_for(*delay);
    } else if (begun && nextWord(channel[0]) != 'e') {
        ADD_FAILURE() << "the work never ended";
    }
    const auto ran = std::chrono::duration_cast<microseconds>(std::chrono::steady_clock::now() - start);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(channel[0]);
    if (!begun) ADD_FAILURE() << "the work never began";
    return ran;
}

/// The seeded moments: spread over the time that the whole work takes, and a little after.
std::vector<microseconds> momentsWithin(microseconds whole, int count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::int64_t> pick(0, whole.count() * 6 / 5);
    std::vector<microseconds> moments;
    for (int i = 0; i < count; ++i) moments.emplace_back(pick(random));
    return moments;
}

std::string inFolder(std::string_view name) {
    return files::writablePath() + std::string(name);
}

Json::Value jsonOf(const std::string& text) {
    return UtilJson::parse(text).value_or(Json::Value());
}

// Saves ------------------------------------------------------------------------------------------------------------

constexpr std::string_view kAccountId = "the-account-of-this-device";

constexpr int kTimedRounds = 5;

/// Saves every file of the player's folder over and over, as settings, decks and purchases change: for good, or for
/// the given number of rounds.
void saveOverAndOver(const std::function<void()>& begun, std::optional<int> rounds = std::nullopt) {
    auto* purchases = PurchaseManager::sharedPurchaseManager();
    begun();
    for (int round = 0; !rounds || round < *rounds; ++round) {
        NetworkManager::sharedNetworkManager()->setUUID(std::string(kAccountId), true);
        GameDataManager::sharedGameDataManager()->setSoundBgm(round % 2 == 0);
        GameDataManager::sharedGameDataManager()->saveClientData();
        DeckManager::sharedDeckManager()->SaveDeckData();
        purchases->writeReadyData();
        preferences::setInt("rounds", round);
    }
}

/// The names of the files directly in the player's folder.
std::set<std::string> filesOfTheFolder() {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(files::writablePath())) {
        if (entry.is_regular_file()) names.insert(entry.path().filename().string());
    }
    return names;
}

using FaultsJourneyKill = Journey;

TEST_F(FaultsJourneyKill, AKilledSaveLeavesTheAccountIdAndAnOpenPurchaseOnFileAndEveryFileWhole) {
    NetworkManager::sharedNetworkManager()->setUUID(std::string(kAccountId), true);
    PurchaseManager::sharedPurchaseManager()->addReadyData(0, 200030002, "tid-paid", "diamonds_2");
    GameDataManager::sharedGameDataManager()->saveClientData();
    DeckManager::sharedDeckManager()->SaveDeckData();
    // Every file is on disk before the first kill, so that each kill can only spoil one it replaces.
    preferences::setInt("rounds", 0);
    const std::set<std::string> saved = filesOfTheFolder();

    // The moments cover the first few rounds, as long as they take on this machine now, however busy.
    const microseconds whole =
        killDuring([](const auto& begun) { saveOverAndOver(begun, kTimedRounds); }, std::nullopt);
    int rounds = 0;
    for (const microseconds moment : momentsWithin(whole, kMoments, 46)) {
        killDuring([](const auto& begun) { saveOverAndOver(begun); }, moment);

        // What a fresh start clears away and reads.
        files::removeStaleTemporaries(files::writablePath());
        ASSERT_EQ(filesOfTheFolder(), saved) << "killed after " << moment.count();
        NetworkManager::sharedNetworkManager()->saveUUID("");
        ASSERT_EQ(NetworkManager::sharedNetworkManager()->getUUID(), kAccountId) << "killed after " << moment.count();
        auto* purchases = PurchaseManager::sharedPurchaseManager();
        purchases->resetReadyData();
        purchases->readReadyData();
        ASSERT_EQ(purchases->getProductIdReadyData("tid-paid"), "diamonds_2") << "killed after " << moment.count();
        for (const char* plain : {"clientdata.json", "UserConfig.json", "preferences.json"}) {
            ASSERT_TRUE(jsonOf(files::read(inFolder(plain))).isObject()) << plain << " killed after " << moment.count();
        }
        rounds = std::max(rounds, preferences::getInt("rounds", 0));
    }
    EXPECT_GT(rounds, 0) << "no kill came after a whole round of saves";
}

TEST_F(FaultsJourneyKill, TheNextStartClearsAwayTheCopyThatAKilledSaveLeft) {
    GameDataManager::sharedGameDataManager()->saveClientData();
    const std::string left = inFolder("clientdata.json.k1LLed");
    files::write(left, R"({"half)");
    launch();
    EXPECT_FALSE(fs::exists(left));
    EXPECT_TRUE(jsonOf(files::read(inFolder("clientdata.json"))).isObject());
}

// Patching ---------------------------------------------------------------------------------------------------------

constexpr const char* kNewest = "1.1.3";

// Three packages, each changing some of the files of the one before.
const std::vector<std::map<std::string, std::string>> kPackages{
    {{"hd/a.txt", "a1"}, {"hd/b.txt", "b1"}, {"common/c.txt", "c1"}},
    {{"hd/a.txt", "a2"}, {"common/d.txt", "d2"}},
    {{"hd/b.txt", "b3"}, {"common/c.txt", "c3"}, {"common/e.txt", "e3"}},
};

std::string zipOfPackage(const std::map<std::string, std::string>& files) {
    const std::string path = inFolder("making.zip");
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : files) {
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    }
    zip_close(archive);
    return files::read(path);
}

/// What the folder holds once the packages up to `installed` are in, by file.
std::map<std::string, std::string> installedUpTo(int installed) {
    std::map<std::string, std::string> contents;
    for (int package = 0; package < installed; ++package) {
        for (const auto& [name, bytes] : kPackages[package]) contents[name] = bytes;
    }
    return contents;
}

/// Serves the packages from a process of its own. The kills fork the test's process, and a child forked while a
/// server thread of it is inside the allocator may find the allocator locked for good: glibc's allocator guards against
/// that, AddressSanitizer's does not, and the child then hangs before its work begins.
class PackageServer {
public:
    explicit PackageServer(const std::map<std::string, std::string>& packages) {
        int channel[2];
        if (pipe(channel) != 0) throw std::runtime_error("no pipe");
        EngineTest::stopEngineThreads();
        std::fflush(nullptr);
        m_process = fork();
        if (m_process == 0) {
            close(channel[0]);
            LoopbackServer server;
            for (const auto& [path, bytes] : packages) server.serve(path, bytes, "application/zip");
            const std::string base = server.url("");
            (void)!write(channel[1], base.data(), base.size());
            close(channel[1]);
            for (;;) pause();
        }
        close(channel[1]);
        char text[256];
        for (ssize_t got = 0; (got = read(channel[0], text, sizeof text)) > 0;) m_base.append(text, got);
        close(channel[0]);
        if (m_base.empty()) throw std::runtime_error("the package server did not start");
    }
    ~PackageServer() {
        kill(m_process, SIGKILL);
        waitpid(m_process, nullptr, 0);
    }
    PackageServer(const PackageServer&) = delete;
    PackageServer& operator=(const PackageServer&) = delete;

    std::string url(const std::string& path) const { return m_base + path; }

private:
    pid_t m_process = -1;
    std::string m_base;
};

fs::path patchFolder() {
    return inFolder("patched");
}

/// Installs the packages one after another until the newest is in, putting right what a failure leaves as the
/// update screen does: the busy flag is cleared and the backup restored before trying again.
void patchToTheNewest(const PackageDownloader::Addresses& addresses, const std::function<void()>& begun) {
    PackageDownloader downloader(kNewest, addresses, patchFolder());
    bool finished = false;
    int failures = 0;
    downloader.setCallbacks({
        .onSuccess = [&] { downloader.update(); },
        .onError =
            [&](DownloadError error) {
                if (error == DownloadError::NoNewVersion || ++failures > 3) {
                    finished = true;
                    return;
                }
                downloader.setDownloading(false);
                downloader.reTryPatch();
                downloader.update();
            },
    });
    begun();
    downloader.update();
    while (!finished) {
        if (isNetworkBusy()) waitForNetwork();
        Director::get().advance(0);
    }
}

std::map<std::string, std::string> patchedFiles() {
    std::map<std::string, std::string> contents;
    if (!fs::exists(patchFolder())) return contents;
    for (const auto& entry : fs::recursive_directory_iterator(patchFolder())) {
        // The downloader keeps its own files beside the installed ones.
        const fs::path name = entry.path().lexically_relative(patchFolder());
        const std::string top = name.begin()->string();
        if (entry.is_regular_file() && (top == "hd" || top == "common")) {
            contents[name.string()] = files::read(entry.path().string());
        }
    }
    return contents;
}

TEST_F(FaultsJourneyKill, AKilledPatchKeepsTheInstalledVersionWholeAndTheNextStartFinishesIt) {
    std::map<std::string, std::string> zips;
    for (int package = 0; package < int(kPackages.size()); ++package) {
        zips[fmt::format("/1.1.{}.zip", package + 1)] = zipOfPackage(kPackages[package]);
    }
    const PackageServer packages(zips);
    PackageDownloader::Addresses addresses;
    for (int package = 0; package < int(kPackages.size()); ++package) {
        addresses[fmt::format("1.1.{}", package + 1)] = packages.url(fmt::format("/1.1.{}.zip", package + 1));
    }
    const auto startAfresh = [] {
        fs::remove_all(patchFolder());
        preferences::setString("current-version-code", "");
        preferences::setString("downloaded-version-code", "");
    };
    const Work patch = [&](const auto& begun) { patchToTheNewest(addresses, begun); };

    startAfresh();
    const microseconds whole = killDuring(patch, std::nullopt);
    ASSERT_EQ(patchedFiles(), installedUpTo(3)) << "the patch does not install unkilled";

    std::set<int> versionsSeen;
    for (const microseconds moment : momentsWithin(whole, kMoments, 47)) {
        startAfresh();
        killDuring(patch, moment);

        // Every file of the installed version is in place, as it or a later package has it.
        const int installed = PackageDownloader::getVersionNumber(preferences::getString("current-version-code"));
        versionsSeen.insert(installed);
        const auto onDisk = patchedFiles();
        for (const auto& [name, bytes] : installedUpTo(installed)) {
            const auto found = onDisk.find(name);
            ASSERT_TRUE(found != onDisk.end()) << name << " of version " << installed << " is lost";
            bool fromAPackage = false;
            for (int package = installed; package <= int(kPackages.size()); ++package) {
                fromAPackage |= installedUpTo(package).at(name) == found->second;
            }
            ASSERT_TRUE(fromAPackage) << name << " holds " << found->second << " after a kill at " << moment.count();
        }

        patchToTheNewest(addresses, [] {});
        ASSERT_EQ(preferences::getString("current-version-code"), kNewest) << "after a kill at " << moment.count();
        ASSERT_EQ(patchedFiles(), installedUpTo(3)) << "after a kill at " << moment.count();
    }
    EXPECT_GT(versionsSeen.size(), 2u) << "the kills all came at one stage of the patching";
}

// Purchases --------------------------------------------------------------------------------------------------------

constexpr int kDiamondPack = 200030002;  // 525 diamonds, and 250 more the first time.
constexpr int kStartingDiamonds = 400;
const Seed kBuyer{.level = 10, .diamonds = kStartingDiamonds};

class FaultsJourneyKillPurchases : public Journey, public testing::WithParamInterface<int> {
protected:
    static void pump() {
        if (isNetworkBusy()) waitForNetwork();
        step();
    }

    /// Buys one pack of diamonds, to the end of the store's part.
    void buy(const std::function<void()>& begun) {
        logIn(kBuyer);
        begun();
        PurchaseManager::sharedPurchaseManager()->requestInappPurchaseReady(kDiamondPack);
        while (PurchaseManager::sharedPurchaseManager()->isPurchasing() || isNetworkBusy()) pump();
    }

    /// Starts again on what is on disk, lets the restore run, and checks the account against the store.
    void startAgainAndReconcile(const std::string& when) {
        // What the store had charged and not yet consumed when the game died: each is settled by the next start.
        const Json::Value charged = jsonOf(files::read(inFolder("desktop-services.json")))["unconsumed"];
        earlierRun([&] {
            logIn(kBuyer);
            while (PurchaseManager::sharedPurchaseManager()->isPurchasing() || isNetworkBusy()) pump();

            const server::Account account = server().account();
            EXPECT_EQ(NetworkManager::sharedNetworkManager()->getUUID(), account.uuid) << when;
            int settled = 0;
            for (const Json::Value& transaction : account.sections["transactions"]) {
                settled += transaction.isMember("settled_at");
            }
            for (const std::string& tid : charged.getMemberNames()) {
                EXPECT_TRUE(account.sections["transactions"][tid].isMember("settled_at"))
                    << "the paid purchase " << tid << " is never settled " << when;
            }
            const Json::Value store = jsonOf(files::read(inFolder("desktop-services.json")));
            EXPECT_TRUE(store["unconsumed"].empty()) << "a paid purchase is left unverified " << when;
            const int bought = settled > 0 ? 250 + 525 * settled : 0;
            EXPECT_EQ(account.resources.at(server::Resource::Diamond), kStartingDiamonds + bought)
                << settled << " purchases verified " << when;
        });
    }
};

TEST_P(FaultsJourneyKillPurchases, AKilledPurchaseIsRestoredOnceAtTheNextStart) {
    const Work buying = [this](const auto& begun) { buy(begun); };
    const microseconds whole = killDuring(buying, std::nullopt);
    startAgainAndReconcile("after a whole purchase");

    const int share = kMoments / kPurchaseShards;
    for (const microseconds moment : momentsWithin(whole, share, 100 + GetParam())) {
        killDuring(buying, moment);
        startAgainAndReconcile(fmt::format("after a kill at {} µs of {}", moment.count(), whole.count()));
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, FaultsJourneyKillPurchases, testing::Range(0, kPurchaseShards));

}  // namespace
