// The drawn pieces that figures are put together from, and the outfit that says which of them a figure wears.
#pragma once

#include <filesystem>

#include "baker/figures/Strokes.h"

namespace baker {

struct Outfit {
    std::vector<std::pair<std::string, std::string>> pieces;  // kind and piece, in the order they are painted
    Palette palette;

    // Takes words such as "helmet=horned cape=none cloth=red".
    void change(std::string_view text);
};

class Wardrobe {
public:
    struct Piece {
        Origin origin;
        std::vector<std::pair<std::string, std::vector<std::string>>> lines;  // slots, then their strokes
    };

    Wardrobe(const std::filesystem::path& content, Problems& problems);

    // By "kind/piece".
    const std::map<std::string, Piece>& pieces() const { return m_pieces; }

    std::map<PartKey, Strokes> strokesFor(const Outfit& outfit) const;

    // One slot of a piece; its first if none is named.
    Part paint(const std::string& piece, const Palette& palette, const std::string& slot = "") const;

private:
    const Piece& find(const std::string& piece) const;
    Strokes strokesOf(const std::string& piece, const std::string& slot, int depth = 0) const;

    std::map<std::string, Piece> m_pieces;
    mutable std::map<std::pair<std::string, std::string>, Strokes> m_parsed;  // by piece and slot
};

}  // namespace baker
