// The emoji that names and chat may not contain, since the game's font cannot draw them.
#pragma once

#include <map>

class EmojiSourceData {
public:
    static EmojiSourceData* sharedEmojiSourceData();

    /// False when the file does not parse.
    bool loadEmojiSourceData();
    /// False when `codePoint`, alone or followed by `next`, is an emoji.
    bool findEmojiSourceData(int codePoint, int next);

private:
    /// First code point to second; 0 where the first is an emoji by itself.
    std::map<int, int> m_emoji;
};
