#include "templates/TemplateDocument.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace {

std::string_view textOf(const rapidjson::Value& string) {
    return {string.GetString(), string.GetStringLength()};
}

TemplateValue valueOf(const rapidjson::Value& json) {
    if (json.IsInt()) return TemplateValue(json.GetInt());
    if (json.IsNumber()) return TemplateValue(json.GetDouble());
    if (json.IsString()) return TemplateValue(textOf(json));
    return {};
}

}  // namespace

std::optional<std::string> TemplateDocument::parse(std::string text) {
    m_rows.clear();
    m_text = std::move(text);
    const auto lastBracket = m_text.rfind(']');
    m_text.resize(lastBracket == m_text.npos ? 0 : lastBracket + 1);

    // Parsed without recursion, so that no nesting can overflow the stack.
    rapidjson::Document json;
    json.ParseInsitu<rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag>(m_text.data());
    if (json.HasParseError()) return rapidjson::GetParseError_En(json.GetParseError());
    if (!json.IsArray()) return "The document is not a list of rows.";

    m_rows.reserve(json.Size());
    for (const rapidjson::Value& element : json.GetArray()) {
        if (!element.IsObject()) continue;
        TemplateRow& row = m_rows.emplace_back();
        for (const auto& member : element.GetObject()) row.add(textOf(member.name), valueOf(member.value));
    }
    return std::nullopt;
}
