/*
 * Loads the drawn pieces and gathers their strokes for an outfit. The constructor first reads the
 * pieces as text, then resolves their slots once, which brings out mistakes early and fills
 * m_parsed. strokesFor and paint later draw on that through strokesOf. A stroke text can borrow
 * the strokes of another piece, so resolving may lead from piece to piece.
 */
#include "baker/figures/Wardrobe.h"

#include "baker/source/Entry.h"
#include "baker/source/Text.h"

namespace baker {
namespace {

constexpr std::string_view kLike = "like ";
constexpr int kDeepestLikeness = 8;

Wardrobe::Piece readPiece(const Entry& source) {
    Wardrobe::Piece piece{.origin = source.origin()};
    for (const Entry& line : source.members()) {
        std::vector<std::string> strokes;
        for (const Entry& stroke : line.elements()) strokes.push_back(stroke.text());
        if (strokes.empty()) throw Mistake("\"{}\" has no strokes", line.key());
        // A key such as "a,b" gives both slots the same strokes.
        for (const std::string& slot : split(line.key(), ",")) piece.lines.emplace_back(slot, strokes);
    }
    if (piece.lines.empty()) throw Mistake("the piece paints no slot");
    return piece;
}

}  // namespace

void Outfit::change(std::string_view text) {
    for (const std::string& word : words(text)) {
        const auto sides = split(word, "=");
        if (sides.size() != 2) throw Mistake("\"{}\" is neither kind=piece nor role=colour", word);
        // "hair" is both a kind of piece and a colour's role.
        if (Color::find(sides[1]) && palette.set(sides[0], sides[1])) continue;
        const auto worn = std::ranges::find(pieces, sides[0], [](const auto& piece) { return piece.first; });
        if (worn == pieces.end()) {
            pieces.emplace_back(sides[0], sides[1]);
        } else {
            // Replacing in place keeps the kind's position in the order of painting.
            worn->second = sides[1];
        }
    }
}

Wardrobe::Wardrobe(const std::filesystem::path& content, Problems& problems) {
    Entry::forEachIn(content, "figures/wardrobe", problems, [&](const Entry& kind) {
        for (const Entry& source : kind.members()) {
            problems.guard(source.origin(), [&] {
                const auto [first, added] = m_pieces.emplace(kind.key() + '/' + source.key(), readPiece(source));
                if (!added) throw Mistake("it is already drawn by {}", first->second.origin.place());
            });
        }
    });
    // Waits until the pieces are loaded, because "like" may name one that is read later.
    for (const auto& [name, piece] : m_pieces) {
        problems.guard(piece.origin, [&] {
            for (const std::string& slot : piece.lines | std::views::keys) strokesOf(name, slot);
        });
    }
}

std::map<PartKey, Strokes> Wardrobe::strokesFor(const Outfit& outfit) const {
    std::map<PartKey, Strokes> result;
    for (const auto& [kind, worn] : outfit.pieces) {
        if (worn == "none") continue;
        const std::string piece = kind + '/' + worn;
        for (const std::string& slot : find(piece).lines | std::views::keys) {
            const auto path = split(slot, "/");
            // A slot without a slash serves as both halves of the key. Strokes of later pieces
            // follow the earlier ones on the same part and so are painted over them.
            std::ranges::move(strokesOf(piece, slot), std::back_inserter(result[{path.front(), path.back()}]));
        }
    }
    return result;
}

Part Wardrobe::paint(const std::string& piece, const Palette& palette, const std::string& slot) const {
    // The first line exists because readPiece refuses a piece without any.
    return paintStrokes(strokesOf(piece, slot.empty() ? find(piece).lines.front().first : slot), palette);
}

const Wardrobe::Piece& Wardrobe::find(const std::string& piece) const {
    const auto found = m_pieces.find(piece);
    if (found == m_pieces.end()) throw Mistake("the wardrobe has no {}", piece);
    return found->second;
}

Strokes Wardrobe::strokesOf(const std::string& piece, const std::string& slot, int depth) const {
    if (const auto known = m_parsed.find({piece, slot}); known != m_parsed.end()) return known->second;
    // Counts the steps rather than remembering the path: a chain of eight is followed, and the
    // ninth step throws.
    if (depth > kDeepestLikeness) throw Mistake("\"like\" leads in a circle");
    const auto& lines = find(piece).lines;
    const auto line = std::ranges::find(lines, slot, [](const auto& candidate) { return candidate.first; });
    if (line == lines.end()) throw Mistake("{} paints no slot \"{}\"", piece, slot);

    Strokes strokes;
    for (const std::string& text : line->second) {
        if (text.starts_with(kLike)) {
            // The slot may be left out: "like helmet/horned" takes the slot being resolved from
            // that piece.
            const auto other = split(text.substr(kLike.size()), " ");
            std::ranges::move(strokesOf(other[0], other.size() > 1 ? other[1] : slot, depth + 1),
                              std::back_inserter(strokes));
            continue;
        }
        try {
            strokes.push_back(Stroke::parse(text));
        } catch (const Mistake& mistake) {
            throw Mistake("in \"{}\", {}", text, mistake.what());
        }
    }
    // Stored only once all the strokes have been read, so a failed slot is not remembered. The
    // caller gets a copy, which it may move from without emptying the store.
    return m_parsed[{piece, slot}] = strokes;
}

}  // namespace baker
