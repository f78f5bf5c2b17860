/*
 * Installs one package per update(). The main thread picks the version, backs up the installed one
 * and copies what the work needs into an Installation, which downloads, measures and unpacks on a
 * thread of its own. Progress and outcome return as calls posted to the main thread, where
 * conclude() records a success. Two preferences steer this: the installed version, and the version
 * whose package was downloaded but may not be unpacked yet.
 */
#include "engine/net/PackageDownloader.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <tinyxml2.h>

#include <charconv>
#include <fstream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Preferences.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpTransfer.h"
#include "engine/net/NetworkActivity.h"
#include "engine/net/PackageArchive.h"

namespace engine {
namespace {

constexpr const char* kInstalledKey = "current-version-code";
constexpr const char* kDownloadedKey = "downloaded-version-code";
constexpr const char* kBackupFile = "patch-info-backup.xml";
constexpr const char* kPackageFile = "patch-package.zip";

// All up to the last dot, and that dot.
std::string_view prefixOf(std::string_view version) {
    // Without a dot, rfind() gives npos and adding 1 wraps to 0, so "7" has an empty prefix.
    return version.substr(0, version.rfind('.') + 1);
}

bool matches(const std::filesystem::path& package, const PackageDownloader::Seal& seal) {
    const std::string bytes = files::read(package.string());
    if (seal.size != 0 && bytes.size() != seal.size) return false;
    for (const EVP_MD* method : {EVP_md5(), EVP_sha1(), EVP_sha256()}) {
        std::vector<unsigned char> digest(EVP_MD_size(method));
        // The length of the hexadecimal text picks the method: 32 digits for MD5's 16 bytes, 40
        // for SHA-1, 64 for SHA-256.
        if (seal.digest.size() != 2 * digest.size()) continue;
        EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, method, nullptr);
        return strcasecmp(seal.digest.c_str(), fmt::format("{:02x}", fmt::join(digest, "")).c_str()) == 0;
    }
    return true;
}

// Fetches one package and unpacks it. Made on the main thread and run on the downloader's.
struct Installation {
    std::optional<DownloadError> run(const std::stop_token& stop) const {
        if (!alreadyDownloaded) {
            if (const auto error = download(stop)) return error;
            onDownloaded();
        }
        // The seal comes first, so a package that fails it is not opened as an archive. Either
        // failure ends as Uncompress.
        const bool unpacked = matches(package, seal) && unpackArchive(package, package.parent_path(), stop);
        // After a stop during unpacking the file stays, so a later update can skip the download if
        // the preference names its version.
        if (!stop.stop_requested()) discardPackage();
        if (!unpacked) return DownloadError::Uncompress;
        return std::nullopt;
    }

    std::optional<DownloadError> download(const std::stop_token& stop) const {
        std::ofstream file(package, std::ios::binary);
        if (!file) return DownloadError::CreateFile;

        int reported = -1;
        HttpTransfer transfer(request, trustedCertificateFile);
        transfer.streamTo([&](std::string_view bytes) { return file.write(bytes.data(), std::ssize(bytes)).good(); },
                          [&](std::int64_t received, std::int64_t expected) {
                              const int percent = expected > 0 ? static_cast<int>(received * 100 / expected) : 0;
                              // Only a changed percentage is passed on: 500 of 2000 bytes give 25,
                              // and further calls stay silent until 26. Starting from -1 lets the
                              // first 0 through.
                              if (std::exchange(reported, percent) != percent) onProgress(percent);
                              return !stop.stop_requested();
                          });
        const HttpResponse response = transfer.finish(curl_easy_perform(transfer.handle()));
        // Closing writes out what is still buffered, so a full disk may show only here. The
        // stream's state then tells a file error from a network error below.
        file.close();
        if (file && response.succeeded()) return std::nullopt;

        log("[PackageDownloader::download] {}", response.error);
        discardPackage();
        return file ? DownloadError::Network : DownloadError::CreateFile;
    }

    void discardPackage() const {
        std::error_code ignored;
        std::filesystem::remove(package, ignored);
    }

    HttpRequest request;
    std::string trustedCertificateFile;
    std::filesystem::path package;
    PackageDownloader::Seal seal;
    bool alreadyDownloaded = false;
    std::function<void(int)> onProgress;
    std::function<void()> onDownloaded;
};

}  // namespace

PackageDownloader::PackageDownloader(std::string newestVersion, Addresses addresses,
                                     std::filesystem::path storageFolder)
    : m_storageFolder(std::move(storageFolder)) {
    setPackages(std::move(newestVersion), std::move(addresses));
    // The client starts libcurl, and being made first it outlives a downloader that is a singleton too.
    HttpClient::get();
}

void PackageDownloader::setPackages(std::string newestVersion, Addresses addresses, Seals seals) {
    m_seals = std::move(seals);
    m_newestVersion = std::move(newestVersion);
    m_addresses = std::move(addresses);
}

// "1.1.4" loses its prefix "1.1." and yields 4. When from_chars() finds no number, or one too
// large for an int, the 0 stays.
int PackageDownloader::getVersionNumber(std::string_view version) {
    version.remove_prefix(prefixOf(version).size());
    int number = 0;
    std::from_chars(version.data(), version.data() + version.size(), number);
    return number;
}

std::string PackageDownloader::getVersion() const {
    return preferences::getString(kInstalledKey);
}

void PackageDownloader::deleteVersion() {
    preferences::setString(kInstalledKey, "");
}

void PackageDownloader::update() {
    // The caller may clear the busy flag while an outcome is still on its way; the second flag
    // refuses a new run until conclude() has been called.
    if (m_downloading || m_outcomePending) return;
    m_downloading = true;
    m_outcomePending = true;
    m_installedNumber = getVersionNumber(getVersion());
    m_newestNumber = getVersionNumber(m_newestVersion);
    if (m_installedNumber == m_newestNumber || m_newestNumber <= 0) {
        NetworkJob().finish(conclusion({}, DownloadError::NoNewVersion));
        return;
    }

    // With 4 installed and "1.1.7" the newest, this gives 5 and so "1.1.5". An installed number
    // above the newest, say 9, starts over at 1.
    const int next = m_installedNumber > m_newestNumber ? 1 : m_installedNumber + 1;
    const std::string version = fmt::format("{}{}", prefixOf(m_newestVersion), next);
    if (backUpVersion()) {
        install(version);
    } else {
        NetworkJob().finish(conclusion(version, DownloadError::CreateFile));
    }
}

// Expects the backup to be written. The downloaded preference counts only while the file exists,
// because a failed unpacking deletes the package but leaves the preference set.
void PackageDownloader::install(const std::string& version) {
    const std::filesystem::path package = m_storageFolder / kPackageFile;
    std::error_code ignored;
    const std::weak_ptr self = m_self;
    Installation installation{
        .request = {.url = addressOf(version), .connectTimeout = m_connectionTimeout, .totalTimeout = {}},
        .trustedCertificateFile = HttpClient::get().getTrustedCertificateFile(),
        .package = package,
        .seal = m_seals[version],
        .alreadyDownloaded =
            preferences::getString(kDownloadedKey) == version && std::filesystem::exists(package, ignored),
        .onProgress = [self](int percent) { postToMainThread([self, percent] { reportProgress(self, percent); }); },
        .onDownloaded = [version] { postToMainThread([version] { preferences::setString(kDownloadedKey, version); }); },
    };
    // Cleared before the file is overwritten, so that a download cut off by the end of the process
    // is not taken for a whole package next time.
    if (!installation.alreadyDownloaded) preferences::setString(kDownloadedKey, "");

    // Assigning stops and joins the previous thread. That wait is short, as update() gets here
    // only after the earlier outcome was delivered, which the thread posts as its last piece of
    // work.
    m_thread = std::jthread([this, version, installation, job = NetworkJob()](std::stop_token stop) mutable {
        job.finish(conclusion(version, installation.run(stop)));
    });
}

void PackageDownloader::reportProgress(const WeakSelf& self, int percent) {
    // The downloader is used on the main thread only, so it cannot go between this check and the
    // lock().
    if (self.expired()) return;
    if (const auto onProgress = (*self.lock())->m_callbacks.onProgress) onProgress(percent);
}

std::function<void()> PackageDownloader::conclusion(std::string version, std::optional<DownloadError> error) const {
    return [self = WeakSelf(m_self), version = std::move(version), error] {
        if (!self.expired()) (*self.lock())->conclude(version, error);
    };
}

void PackageDownloader::conclude(const std::string& version, std::optional<DownloadError> error) {
    m_outcomePending = false;
    const Callbacks callbacks = m_callbacks;  // Either may destroy the downloader.
    if (error) {
        if (callbacks.onError) callbacks.onError(*error);
        return;
    }
    preferences::setString(kInstalledKey, version);
    preferences::setString(kDownloadedKey, "");
    files::clearLookupCache();
    // Cleared before the callback, so that onSuccess can call update() at once for the next
    // package.
    m_downloading = false;
    if (callbacks.onSuccess) callbacks.onSuccess();
}

std::string PackageDownloader::addressOf(const std::string& version) const {
    const auto listed = m_addresses.find(version);
    return listed != m_addresses.end() ? listed->second : m_fallbackAddress + version + ".zip";
}

bool PackageDownloader::backUpVersion() const {
    tinyxml2::XMLPrinter backup;
    backup.OpenElement(kInstalledKey);
    backup.PushText(getVersion().c_str());
    backup.CloseElement();
    return files::write((m_storageFolder / kBackupFile).string(), backup.CStr());
}

// The backup holds the version from before the last attempt: if "1.1.5" followed "1.1.4", this
// returns to "1.1.4" and the next update() fetches "1.1.5" again.
void PackageDownloader::reTryPatch() {
    preferences::setString(kDownloadedKey, "");
    tinyxml2::XMLDocument backup;
    const tinyxml2::XMLError error = backup.LoadFile((m_storageFolder / kBackupFile).c_str());
    if (error == tinyxml2::XML_ERROR_FILE_NOT_FOUND) return;
    const tinyxml2::XMLElement* version = error ? nullptr : backup.FirstChildElement(kInstalledKey);
    if (!version) {
        logError("[PackageDownloader::reTryPatch] the backup is damaged; the installed version stays {}", getVersion());
        return;
    }
    // An empty element has no text and gives null; it was saved before any package was installed,
    // so the version becomes empty again.
    preferences::setString(kInstalledKey, version->GetText() ? version->GetText() : "");
}

}  // namespace engine
