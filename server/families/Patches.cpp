// The update check, the patch list and the packages. Whatever zip files lie in the "patches/hd" and "patches/sd"
// folders are offered, each named after its version: "1.1.1.zip". The server's own data folder has them, or else the
// folder of the tables, where the baker puts the game's packages.
#include <fstream>
#include <set>
#include <sstream>

#include "server/Call.h"
#include "server/Family.h"
#include "server/core/Secrets.h"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPackagesPath = "/patches/";

fs::path packagesFolder(World& world) {
    const fs::path own = world.store().folder() / "patches";
    std::error_code noFolder;
    return fs::is_directory(own, noFolder) ? own : world.tables().folder() / "patches";
}

std::set<fs::path> listPackages(World& world) {
    std::set<fs::path> packages;
    const fs::path folder = packagesFolder(world);
    for (const char* resolution : {"hd", "sd"}) {
        std::error_code noFolder;
        for (const auto& file : fs::directory_iterator(folder / resolution, noFolder)) {
            if (file.path().extension() == ".zip") packages.insert(file.path());
        }
    }
    return packages;
}

std::string resolutionOf(const fs::path& package) {
    return package.parent_path().filename();
}

std::string webPathOf(const fs::path& package) {
    return std::string(kPackagesPath) + resolutionOf(package) + "/Resources" + package.filename().string();
}

std::string bytesOf(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

WebReply check(World& world, const WebRequest&) {
    const char* code = listPackages(world).empty() ? "0" : "3";
    return {toText(object({{"Code", code}, {"Url", world.endpoints().address}, {"Msg", ""}}))};
}

WebReply list(World& world, const WebRequest&) {
    Json::Value updates = array();
    for (const fs::path& package : listPackages(world)) {
        const std::string bytes = bytesOf(package);
        updates.append(object({
            {"@FileName", package.filename().string()},
            {"@FileVersion", package.stem().string()},
            {"@Opt", resolutionOf(package)},
            {"@TargetFilePath", world.endpoints().secureUrl(webPathOf(package))},
            {"@FileSize", std::to_string(bytes.size())},
            {"@HashValue", digestOf(bytes)},
        }));
    }
    const std::string count = std::to_string(updates.size());
    return {
        toText(object({{"QRX", object({{"@UpdateFileCount", count}, {"@FileSetNo", count}, {"Update", updates}})}}))};
}

// The request only picks among the listed files; it never becomes a path.
WebReply download(World& world, const WebRequest& request) {
    for (const fs::path& package : listPackages(world)) {
        if (webPathOf(package) == request.path) return {bytesOf(package), "application/zip"};
    }
    throw Refusal{Error::NotFound};
}

const Enrolment kPatches({
    .webRules = {{"/1/updatechecker.aspx", check}, {"/Brel/UpdateInfo.aspx", list}, {"/patches/*", download}},
});

}  // namespace
}  // namespace server
