// Downloads resource packages and unpacks them into a folder, one version at a time. A version reads "1.1.4": its
// last part numbers the package. The installed version is kept in the user's preferences.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace engine {

enum class DownloadError { CreateFile = 0, Network = 1, NoNewVersion = 2, Uncompress = 3 };

/// To be used from the main thread only, where it also reports.
class PackageDownloader {
public:
    using Addresses = std::map<std::string, std::string>;  // By version.

    /// What a package must measure before it is unpacked. A size of 0 is not checked, nor is a digest that by its
    /// length is none of MD5, SHA-1 and SHA-256 in hexadecimal.
    struct Seal {
        std::uintmax_t size = 0;
        std::string digest;
    };
    using Seals = std::map<std::string, Seal>;  // By version.

    struct Callbacks {
        std::function<void(int percent)> onProgress;
        std::function<void()> onSuccess;  // One more package is installed.
        std::function<void(DownloadError)> onError;
    };

    PackageDownloader(std::string newestVersion, Addresses addresses, std::filesystem::path storageFolder);
    PackageDownloader(const PackageDownloader&) = delete;
    PackageDownloader& operator=(const PackageDownloader&) = delete;

    void setPackages(std::string newestVersion, Addresses addresses, Seals seals = {});
    void setCallbacks(Callbacks callbacks) { m_callbacks = std::move(callbacks); }
    void setConnectionTimeout(std::chrono::seconds timeout) { m_connectionTimeout = timeout; }

    /// A version without an address of its own is fetched from this one followed by the version and ".zip".
    void setFallbackAddress(std::string address) { m_fallbackAddress = std::move(address); }

    /// Installs the package after the installed one, unless busy. Ends, in a later frame, in a success or an error.
    void update();

    /// The busy flag. A success clears it; after an error that is left to the caller.
    bool isDownloading() const { return m_downloading; }
    void setDownloading(bool downloading) { m_downloading = downloading; }

    /// The installed version, empty before the first package.
    std::string getVersion() const;
    void deleteVersion();

    /// The installed and the newest package number, as of the last update.
    int getCurVersion() const { return m_installedNumber; }
    int getPakageVersion() const { return m_newestNumber; }

    /// Restores the installed version from its backup and forgets the download, so that it is fetched afresh.
    void reTryPatch();

    /// The number after the last dot, or 0 when that is no number.
    static int getVersionNumber(std::string_view version);

private:
    using WeakSelf = std::weak_ptr<PackageDownloader*>;

    std::string addressOf(const std::string& version) const;
    bool backUpVersion() const;
    void install(const std::string& version);
    static void reportProgress(const WeakSelf& self, int percent);
    std::function<void()> conclusion(std::string version, std::optional<DownloadError> error) const;
    void conclude(const std::string& version, std::optional<DownloadError> error);

    std::string m_newestVersion;
    Addresses m_addresses;
    Seals m_seals;
    std::string m_fallbackAddress;
    std::filesystem::path m_storageFolder;
    std::chrono::seconds m_connectionTimeout{30};
    Callbacks m_callbacks;
    int m_installedNumber = 0;
    int m_newestNumber = 0;
    bool m_downloading = false;
    bool m_outcomePending = false;

    // Reports on their way to the main thread hold this weakly, and so die with the downloader.
    std::shared_ptr<PackageDownloader*> m_self = std::make_shared<PackageDownloader*>(this);
    std::jthread m_thread;
};

}  // namespace engine
