// The installed collection of fantasy icons, by name.
#pragma once

#include <json/value.h>

#include <filesystem>
#include <string>
#include <vector>

namespace baker {

class IconSet {
public:
    static constexpr double kSide = 512;

    explicit IconSet(const std::filesystem::path& file);

    // SVG elements in a square of kSide that take their fill from the group around them.
    std::string shapes(const std::string& name) const;
    std::vector<std::string> names() const { return m_icons.getMemberNames(); }

private:
    Json::Value m_icons;
};

}  // namespace baker
