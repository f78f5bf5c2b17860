// Finding, reading and writing files. Everything here is safe to call from any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

/// The folder of the packaged files: "package/" beside the executable unless set. Ends in a separator.
std::string packageRoot();
void setPackageRoot(std::string_view folder);

/// The player's own folder. Ends in a separator.
std::string writablePath();
void setWritablePath(std::string_view folder);

/// Folders tried in order before the package root. A relative one counts from the package root.
std::vector<std::string> searchPaths();
void setSearchPaths(std::vector<std::string> folders);

/// Where `name` is found, or empty when it is nowhere. An absolute path is answered as it is.
std::string fullPath(std::string_view name);
bool exists(std::string_view name);

/// Forgets where files were found, so that patched copies are seen.
void clearLookupCache();

/// The bytes of the file that `name` finds; empty when there is none.
std::string read(std::string_view name);

/// Logs that the file, an image or whatever `kind` says, is missing or, if it exists, damaged.
void logUnreadable(std::string_view kind, std::string_view name);

/// Replaces the file at the absolute `path`, making its folders. After a failure or a crash the old file is intact.
bool write(std::string_view path, std::string_view bytes);

/// Deletes what writes killed before their rename left directly in `folder`: a "<name>.XXXXXX" beside its "<name>".
/// Only at start, while nothing writes there. Answers how many went.
int removeStaleTemporaries(std::string_view folder);

/// Deletes the file at the absolute `path`; true when it is gone afterwards.
bool remove(std::string_view path);

bool createFolders(std::string_view path);

}  // namespace engine::files
