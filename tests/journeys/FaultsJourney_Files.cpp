// Damaged copies of what the game reads from its package and of every file it keeps in its own folder: cut short, with
// bytes turned over or replaced by noise, each is refused or reset with a line in the log, and never leaves what it
// feeds half read.
#include <json/value.h>

#include <random>

#include "data/decks/DeckManager.h"
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/java/JavaBridge.h"
#include "engine/net/PackageArchive.h"
#include "engine/net/PackageDownloader.h"
#include "engine/render/SpriteFrameCache.h"
#include "foundation/UtilJson.h"
#include "host/desktop/DesktopBridge.h"
#include "net/NetworkManager.h"
#include "net/patch/VHHttpClient.h"
#include "net/platform/PlatformManager.h"
#include "net/platform/PurchaseManager.h"
#include "rig/data/RigSkeletonData.h"
#include "rig/readers/RigSkeletonBinary.h"
#include "support/Journey.h"
#include "support/Zip.h"
#include "templates/TemplateDocument.h"
#include "templates/TemplateReader.h"
#include "templates/UnitKinds.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The name is appended without a separator, so the writable path has to end in one.
std::string inFolder(std::string_view name) {
    return files::writablePath() + std::string(name);
}

std::string packaged(std::string_view name) {
    return files::read(files::packageRoot() + std::string(name));
}

/// Each read of a sheet goes to a folder of its own, since the caches remember what they have seen.
std::string freshFolder() {
    // The counter runs for the whole process, so no two reads share a folder. The result ends in a
    // slash, ready for a file name to be appended.
    static int reads = 0;
    return inFolder(fmt::format("read-{}/", ++reads));
}

// A kind of file: its sound bytes, where the game looks for it, and what the game makes of what is there, in words
// that tell a whole read from a refusal.
struct Kind {
    const char* name;
    // Brings the game into a known state, often by letting it save the file itself, and returns
    // the bytes. It runs once per test, before the first read.
    std::function<std::string()> sound;
    // A function and not a string, since the table is filled before a test runs, while the sheet
    // paths are set only in the test body.
    std::function<std::string()> path;
    // Must give the same words for a refused file as for an absent one, and different words for a
    // half read one. It also has to clear what sound left in memory, or the file would make no
    // difference.
    std::function<std::string()> read;
};

// Tells the counts only, so damage that changes a value inside a bone or an animation reads as
// whole.
std::string probeSkeleton(const std::string& path) {
    const auto data = RigSkeletonBinary().readSkeletonData(path);
    return data ? fmt::format("{} bones, {} slots, {} animations", data->bones.size(), data->slots.size(),
                              data->animations.size())
                : "none";
}

// Rows are counted even when the read failed, so a refused table that left some rows behind
// differs from one that left none. The id of the first row is looked up only if there is a row.
std::string probeTable(const std::string& pathWithoutEnding) {
    TemplateDocument document;
    const bool read = TemplateReader::sharedTemplateReader()->readDocument(pathWithoutEnding, document);
    const auto& rows = document.rows();
    return fmt::format("{} {} rows, first {}", read, rows.size(), rows.empty() ? 0 : int(rows.front()["id"]));
}

// The sheet's plist and its image lie side by side under a fresh name, with whichever of the two is damaged.
std::string sheetPlistPath;
std::string sheetImagePath;
std::string sheetPlist() {
    return packaged("hd/ui/ui_option.plist");
}
std::string sheetImage() {
    return packaged("hd/ui/ui_option.png");
}

std::string probeSheet(const std::string& plist, const std::string& image) {
    const std::string folder = freshFolder();
    files::write(folder + "ui_option.plist", plist);
    files::write(folder + "ui_option.png", image);
    SpriteFrameCache& sheets = SpriteFrameCache::get();
    if (!sheets.addSheet(folder + "ui_option.plist")) return "none";
    const bool whole = sheets.hasFrame("options_desc_bg.png") && sheets.hasFrame("options_icon_coupon.png");
    // Frames are looked up by name without their folder, so those left in the cache would answer
    // for the next read, even if that one was refused.
    sheets.removeSheet(folder + "ui_option.plist");
    return whole ? "whole" : "frames missing";
}

// Folders are listed as well as files, so even an empty folder left by a broken unpacking changes
// the text.
std::string folderContents(const fs::path& folder) {
    std::string contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        contents += fmt::format("{}={};", entry.path().lexically_relative(folder).string(),
                                entry.is_regular_file() ? files::read(entry.path().string()) : "folder");
    }
    return contents;
}

// The patch goes over an installed version; a refused one must leave that as it was.
std::string probePackage() {
    // The old version is laid down afresh for each read, since an earlier read may have installed
    // the patch over it. A refusal gives "false" with both old files; a patch that stopped halfway
    // would show new text or an extra file.
    const fs::path folder = inFolder("installed");
    fs::remove_all(folder);
    files::write((folder / "hd/a.txt").string(), "old a");
    files::write((folder / "common/b.txt").string(), "old b");
    const bool installed = unpackArchive(inFolder("patch.zip"), folder);
    return fmt::format("{} {}", installed, folderContents(folder));
}

// Two entries replace installed files and the third adds one, so both kinds of change show in the
// folder.
std::string patchPackage() {
    return zipOf({{"hd/a.txt", "new a, a line long enough to be worth damaging"},
                  {"common/b.txt", "new b, and the same for this one"},
                  {"common/c.txt", "c, which is new"}});
}

// Both the preferences and the patch backup kinds use this key; in the backup it is also the name
// of the XML tag.
constexpr std::string_view kInstalledVersion = "current-version-code";

// The signature ()Z stands for a method without arguments that returns a boolean, which is why the
// answer is read as bool.
const JavaMethod kIsSignedIn{"org/vornhale/AppActivity", "isGooglePlaySigned", "()Z"};

const Kind kKinds[]{
    {"skeleton",
     [] {
         // Added before the bytes are returned, so the sheet is in the cache for each read of the
         // skeleton that follows.
         SpriteFrameCache::get().addSheet("effect/multi_bow.plist");
         return packaged("common/rig/multi_bow.skel");
     },
     [] { return inFolder("figure.skel"); }, [] { return probeSkeleton(inFolder("figure.skel")); }},
    {"table", [] { return packaged("common/template/guild.vhb"); }, [] { return inFolder("guild.vhb"); },
     [] { return probeTable(inFolder("guild")); }},
    {"sheet", sheetPlist, [] { return sheetPlistPath; },
     [] { return probeSheet(files::read(sheetPlistPath), sheetImage()); }},
    {"sheet image", sheetImage, [] { return sheetImagePath; },
     [] { return probeSheet(sheetPlist(), files::read(sheetImagePath)); }},
    {"package", patchPackage, [] { return inFolder("patch.zip"); }, probePackage},
    {"account id",
     [] {
         NetworkManager::sharedNetworkManager()->setUUID("the-account-of-this-device", true);
         return files::read(inFolder("secure_session.json"));
     },
     [] { return inFolder("secure_session.json"); },
     [] {
         auto* network = NetworkManager::sharedNetworkManager();
         // Blanks the id that sound has set, so that what getUUID returns has to come from the
         // file.
         network->saveUUID("");
         return network->getUUID();
     }},
    {"open purchases",
     [] {
         auto* purchases = PurchaseManager::sharedPurchaseManager();
         // Entries from earlier tests must go first, or they would be saved along with these two.
         purchases->resetReadyData();
         purchases->addReadyData(0, 1, "tid-one", "gold_pack_1");
         purchases->addReadyData(0, 2, "tid-two", "gold_pack_2");
         return files::read(inFolder("purchase_ready_data.json"));
     },
     [] { return inFolder("purchase_ready_data.json"); },
     [] {
         auto* purchases = PurchaseManager::sharedPurchaseManager();
         purchases->resetReadyData();
         purchases->readReadyData();
         // Both ids are joined, so a list of which only one purchase was read gives neither the
         // whole text nor the empty one.
         return purchases->getProductIdReadyData("tid-one") + purchases->getProductIdReadyData("tid-two");
     }},
    {"new marks",
     [] {
         auto* marks = NewObjectManager::sharedInstance();
         marks->SetContentsSceneEnterStatus(7, 2);
         marks->SaveNewObjects();
         return files::read(inFolder("pigeon.json"));
     },
     [] { return inFolder("pigeon.json"); },
     [] {
         NewObjectManager::sharedInstance()->Init();
         return std::to_string(NewObjectManager::sharedInstance()->GetContentsSceneEnterStatus(7));
     }},
    {"settings",
     [] {
         // Both options are saved as the opposite of what the read below starts from. A whole file
         // gives "music false, vibration false", an absent one gives true twice, and a mixture
         // betrays a half read.
         GameDataManager::sharedGameDataManager()->setSoundBgm(false);
         GameDataManager::sharedGameDataManager()->setVibration(false);
         GameDataManager::sharedGameDataManager()->saveClientData();
         return files::read(inFolder("clientdata.json"));
     },
     [] { return inFolder("clientdata.json"); },
     [] {
         // As at a launch, the options start from their defaults.
         auto* player = GameDataManager::sharedGameDataManager();
         player->setSoundBgm(true);
         player->setVibration(true);
         player->loadClientData();
         return fmt::format("music {}, vibration {}", player->isSoundBgm(), player->isVibration());
     }},
    {"decks",
     [] {
         auto* decks = DeckManager::sharedDeckManager();
         decks->ResetDeck(DeckType::AutoSingle);
         // Filled from the highest class down to 1, so the joined numbers show the order of the
         // entries as well as which ones came back.
         for (int unitClass = kHeroClassCount; unitClass > 0; --unitClass) {
             decks->AddOrderDeck(DeckType::AutoSingle, {.unitClass = unitClass});
         }
         decks->SaveDeckData();
         return files::read(inFolder("UserConfig.json"));
     },
     [] { return inFolder("UserConfig.json"); },
     [] {
         auto* decks = DeckManager::sharedDeckManager();
         decks->LoadDeckData();
         std::string order;
         for (const UnitDeckData& entry : decks->GetDeckList(DeckType::AutoSingle))
             order += std::to_string(entry.unitClass);
         return order;
     }},
    {"platform accounts",
     [] {
         PlatformManager::getInstance()->setID_platform(PlatformType::GooglePlay, "google-player");
         PlatformManager::getInstance()->savePlatformInfo();
         return files::read(inFolder("platformInfo.json"));
     },
     [] { return inFolder("platformInfo.json"); },
     [] {
         PlatformManager::getInstance()->loadPlatformInfo();
         return PlatformManager::getInstance()->getID_Platform(PlatformType::GooglePlay);
     }},
    {"file set", [] { return std::string(R"({"file_group_id": 7})"); }, [] { return inFolder("file_group_id.json"); },
     [] {
         // The client first loads the file and then writes it out again, and the id is taken from
         // what it wrote. A file that cannot be parsed counts as an empty value.
         VHHttpClient::getInstance()->init();
         VHHttpClient::getInstance()->saveFileGroupID();
         const auto file = UtilJson::parse(files::read(inFolder("file_group_id.json")));
         return std::to_string(UtilJson::asInt(file.value_or(Json::Value()), "file_group_id"));
     }},
    {"preferences",
     [] {
         preferences::setString(kInstalledVersion, "1.1.4");
         return files::read(inFolder("preferences.json"));
     },
     [] { return inFolder("preferences.json"); }, [] { return preferences::getString(kInstalledVersion, "none"); }},
    {"patch backup", [] { return std::string("<current-version-code>1.1.3</current-version-code>\n"); },
     [] { return inFolder("store/patch-info-backup.xml"); },
     [] {
         // The preference is set before each read to a version other than the 1.1.3 of the backup,
         // so the value that remains tells whether reTryPatch used the backup.
         preferences::setString(kInstalledVersion, "1.1.9");
         PackageDownloader("1.1.9", {}, inFolder("store")).reTryPatch();
         return preferences::getString(kInstalledVersion);
     }},
    {"store purchases",
     [] {
         return std::string(
             R"({"unconsumed": {"tid-paid": "gold_pack_1"}, "ids": {"google": "g-1"}, "signed_in": {"google": true}})");
     },
     [] { return inFolder("desktop-services.json"); },
     [] {
         // A new bridge for each read, so no sign-in is carried over from the one before. An empty
         // answer counts as not signed in.
         desktop::DesktopBridge bridge;
         const auto answer = bridge.callStatic(kIsSignedIn, {});
         return fmt::format("signed in {}", answer && std::get<bool>(*answer));
     }},
};

struct Damage {
    const char* name;
    // A plain function pointer takes both the lambdas without captures and the instances of
    // turnBytes, whose seed is a template argument for that reason.
    std::string (*apply)(const std::string& sound);
    bool mayPassUnseen;  // Without a digest, a turned byte may leave a file that reads whole.
};

// The fixed seed gives the same bytes on each run, so a failing case can be repeated.
std::string noise(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// The text must not be empty, since size() - 1 would wrap round; the test makes sure of that
// before any damage is applied.
template <unsigned kSeed>
std::string turnBytes(const std::string& sound) {
    std::mt19937 random(kSeed);
    std::string damaged = sound;
    for (int turned = 0; turned < 3; ++turned) {
        // XOR with 1 to 255 changes the picked byte whatever it was, where 0 would leave it alone.
        // The value is drawn before the position, as the right side of a compound assignment is
        // evaluated first.
        damaged[std::uniform_int_distribution<std::size_t>(0, sound.size() - 1)(random)] ^=
            static_cast<char>(std::uniform_int_distribution(1, 255)(random));
    }
    return damaged;
}

constexpr std::size_t kBlock = 16;

// For 100 bytes, the cut at a block leaves 100 / 2 / 16 * 16 = 48, and noise in blocks has (100 +
// 16) / 16 * 16 = 112, which is always longer than the original. Below 32 bytes the cut at a block
// leaves nothing: the file set, with its 20 bytes, becomes an empty file.
const Damage kDamages[]{
    {"cut to a byte", [](const std::string& sound) { return sound.substr(0, 1); }, false},
    {"cut at a third", [](const std::string& sound) { return sound.substr(0, sound.size() / 3); }, false},
    {"cut at a block", [](const std::string& sound) { return sound.substr(0, sound.size() / 2 / kBlock * kBlock); },
     false},
    {"cut before the end", [](const std::string& sound) { return sound.substr(0, sound.size() - 2); }, false},
    {"noise", [](const std::string& sound) { return noise(sound.size(), 1); }, false},
    {"noise in blocks", [](const std::string& sound) { return noise((sound.size() + kBlock) / kBlock * kBlock, 2); },
     false},
    {"turned bytes", turnBytes<3>, true},
    {"turned bytes elsewhere", turnBytes<4>, true},
    {"turned bytes once more", turnBytes<5>, true},
};

// The parameters are indices into kKinds and kDamages, in that order.
class FaultsJourneyFiles : public Journey, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    const Kind& kind() const { return kKinds[std::get<0>(GetParam())]; }
    const Damage& damage() const { return kDamages[std::get<1>(GetParam())]; }

    /// What the game makes of the file, and whether it said anything about it.
    std::pair<std::string, bool> readWith(const std::optional<std::string>& bytes) {
        // The old file goes first, so without bytes the game finds none at all.
        fs::remove(kind().path());
        if (bytes) files::write(kind().path(), *bytes);
        // Throws away what the setup and earlier reads logged, so the second takeLog holds only
        // the lines of this read.
        takeLog();
        const std::string probe = kind().read();
        const auto log = takeLog();
        // Any level other than Info counts as having told of the damage.
        const bool told = std::ranges::any_of(log, [](const auto& entry) { return entry.first != LogLevel::Info; });
        return {probe, told};
    }
};

TEST_P(FaultsJourneyFiles, ADamagedFileIsRefusedOrResetWithALineInTheLog) {
    // Comes before everything else, as the sound functions and the probes use the game's managers.
    logIn();
    sheetPlistPath = inFolder("damaged.plist");
    sheetImagePath = inFolder("damaged.png");
    const std::string sound = kind().sound();
    // The cut before the end takes two bytes off, so at least one has to remain.
    ASSERT_GT(sound.size(), 2u);

    // The same probe runs on the sound file and on no file at all. These two answers are the only
    // ones a damaged file may give, and they must differ for the comparison to mean anything.
    const auto [whole, toldOfWhole] = readWith(sound);
    const auto [absent, toldOfAbsence] = readWith(std::nullopt);
    ASSERT_NE(whole, absent) << "the sound file makes no difference";
    EXPECT_FALSE(toldOfWhole) << whole;

    // A damage that spares all that counts, such as the closing mark of a picture, leaves the file whole. An empty
    // file is no file.
    const std::string bytes = damage().apply(sound);
    const auto [damaged, told] = readWith(bytes);
    // Ends the test for damage without effect, and for turned bytes that nobody noticed. Turned
    // bytes that were noticed go on and must end in a refusal like the rest.
    if (damaged == whole || (damage().mayPassUnseen && !told)) return;
    EXPECT_TRUE(told || bytes.empty()) << damaged;
    // Here a half read shows: settings that come back as "music false, vibration true" match
    // neither answer and fail.
    EXPECT_EQ(damaged, absent) << "read from the damaged file instead of " << whole;
}

// Each kind meets each damage, 15 times 9 tests. The ranges follow the sizes of the tables, so a
// new row in either is covered without a change here.
INSTANTIATE_TEST_SUITE_P(Damage, FaultsJourneyFiles,
                         testing::Combine(testing::Range(0, int(std::size(kKinds))),
                                          testing::Range(0, int(std::size(kDamages)))),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& info) {
                             std::string name = fmt::format("{}_{}", kKinds[std::get<0>(info.param)].name,
                                                            kDamages[std::get<1>(info.param)].name);
                             // Test names may hold only letters, digits and underscores, so the
                             // names in both tables must keep to letters, digits and spaces, and
                             // each pair must be unique. "account id" with "cut at a third"
                             // becomes account_id_cut_at_a_third.
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

}  // namespace
