// The sprite sheets that one cache has added to the engine, so that it can take them out again. Users are not counted:
// releasing a sheet takes its frames from everybody.
#pragma once

#include <set>
#include <string>
#include <string_view>

class SheetSet {
public:
    /// Adds the frames every time, since somebody else may have removed them.
    void add(std::string_view sheetFile);
    void release();

private:
    std::set<std::string> m_files;
};
