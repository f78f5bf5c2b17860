/*
 * Fetches texts from the text table and fills printf-style patterns.
 */
#include "foundation/Text.h"

#include "engine/core/Log.h"
#include "templates/TemplateManager.h"

std::string fillPattern(std::string_view pattern, fmt::printf_args values) {
    try {
        // Throws when the pattern asks for more than it is given, such as "%d %d" with one value.
        return fmt::vsprintf(fmt::string_view(pattern), values);
    } catch (const fmt::format_error& error) {
        engine::assertFailed(fmt::format("cannot fill \"{}\": {}", pattern, error.what()));
        return std::string(pattern);
    }
}

std::string formatText(TextId id) {
    return TemplateManager::sharedTemplateManager()->getTextString(id);
}
