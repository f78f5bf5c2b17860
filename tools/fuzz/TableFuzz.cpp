// Feeds the table reader any text, and files what it accepts with the loader of a table that the first byte picks, so
// that the records' own reading is driven too.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "templates/TemplateDocument.h"
#include "templates/TemplateReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const bool quiet = [] {
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;

    constexpr auto& kTables = TemplateReader::kWorkerTables;
    const TemplateType type = kTables[bytes[0] % kTables.size()];
    TemplateDocument document;
    if (document.parse(std::string(reinterpret_cast<const char*>(bytes) + 1, size - 1))) return 0;
    TemplateReader::sharedTemplateReader()->load(type, document);
    return 0;
}
