// A value in a JSON source that knows where it stands, and whose members come in the order they were written.
#pragma once

#include <json/value.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "baker/source/Problems.h"

namespace baker {

class Entry {
public:
    // The root of every JSON file below content/folder, in the order of their names. Those that do not parse are
    // reported and left out.
    static std::vector<Entry> readFolder(const std::filesystem::path& content, const std::string& folder,
                                         Problems& problems);

    // Calls the action, under guard, for every member of every file of the folder.
    static void forEachIn(const std::filesystem::path& content, const std::string& folder, Problems& problems,
                          const std::function<void(const Entry&)>& action);

    const std::string& key() const { return m_key; }
    const Json::Value& json() const { return *m_value; }
    Origin origin() const;

    // These throw a Mistake when the value is of another type.
    std::string text() const;
    double number() const;
    bool flag() const;
    std::vector<Entry> members() const;
    std::vector<Entry> elements() const;
    std::optional<Entry> find(const std::string& key) const;
    Entry at(const std::string& key) const;
    void allowOnly(std::initializer_list<std::string_view> keys) const;

private:
    struct File;

    Entry(std::shared_ptr<const File> file, const Json::Value& value, std::string key);
    void expect(bool satisfied, std::string_view what) const;

    std::shared_ptr<const File> m_file;
    const Json::Value* m_value;
    std::string m_key;
};

}  // namespace baker
