// What the web view shows of an HTML document: its headings, paragraphs and links in reading order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct WebPage {
    struct Run {
        std::string text;
        std::string link;  // As the page wrote it; empty for plain text.
    };

    enum class Style { Paragraph, Title, Heading, ListItem };

    /// Runs that flow on from one another, with white space collapsed to single spaces.
    struct Block {
        Style style = Style::Paragraph;
        bool continuesPrevious = false;  // Split from the block before by a mere line break.
        std::vector<Run> runs;
    };

    /// Any text makes a page, however broken its markup.
    static WebPage parse(std::string_view html);

    std::vector<Block> blocks;
};

}  // namespace engine
