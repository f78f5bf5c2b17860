/*
 * Reads a JSON list of emoji into a map from the first code point to the one that follows it, and
 * answers lookups by comparing a pair of code points with that map.
 */
#include "foundation/EmojiSourceData.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "foundation/UtilJson.h"
#include "foundation/UtilString.h"

using namespace engine;

EmojiSourceData* EmojiSourceData::sharedEmojiSourceData() {
    static EmojiSourceData instance;
    return &instance;
}

bool EmojiSourceData::loadEmojiSourceData() {
    log("[ EmojiSourceData::loadEmojiSourceData]");
    const std::string text = files::read("common/emoji/emojisources.json");
    // No text counts as success and leaves the map empty.
    if (text.empty()) return true;

    const auto document = UtilJson::parse(text);
    if (!check(document, "emojisource.json 읽기 실패!")) return false;

    for (const Json::Value& entry : UtilJson::asArray(*document)) {
        const std::string codePoints = UtilJson::asString(entry, "unicode");
        const auto space = codePoints.rfind(' ');
        // A lone code point is stored with 0, meaning that whatever follows it does not matter.
        const int second = space == codePoints.npos ? 0 : xtoi(codePoints.substr(space + 1));
        m_emoji.try_emplace(xtoi(codePoints.substr(0, space)), second);
    }
    return true;
}

bool EmojiSourceData::findEmojiSourceData(int codePoint, int next) {
    // Loads on first use; while the map stays empty, each lookup tries again.
    if (m_emoji.empty()) loadEmojiSourceData();

    const auto entry = m_emoji.find(codePoint);
    return entry == m_emoji.end() || (entry->second != 0 && entry->second != next);
}
