// Resource packages for tests.
#pragma once

#include <zip.h>

#include <string>
#include <utility>

#include "engine/core/Files.h"

/// The bytes of a zip file with these entries, each a name and its contents.
inline std::string zipOf(std::initializer_list<std::pair<const char*, std::string_view>> entries) {
    const std::string path = engine::files::writablePath() + "made.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        const auto index = zip_file_add(archive, name, zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    zip_close(archive);
    return engine::files::read(path);
}
