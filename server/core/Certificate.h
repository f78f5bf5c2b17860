// The local server's self-signed certificate, which the game is told to trust by a setting.
#pragma once

#include <filesystem>
#include <string>

namespace server {

struct Certificate {
    std::filesystem::path file;
    std::filesystem::path keyFile;
};

/// The certificate kept in `folder`; made anew when it is missing, damaged, expired or for another address.
Certificate provideCertificate(const std::filesystem::path& folder, const std::string& address);

}  // namespace server
