// Turns an image recipe, such as "78x34 button gold + icon anvil inset=6", into a drawing.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "baker/art/Drawing.h"
#include "baker/art/IconSet.h"
#include "baker/art/Typeface.h"
#include "baker/source/Words.h"

namespace baker {

class FigureKit;

class Studio {
public:
    Studio(std::filesystem::path artFolder, const std::filesystem::path& icons, const std::filesystem::path& font);

    // Lets other recipes say "like <name>".
    void remember(const std::string& name, const std::string& recipe);

    Drawing draw(std::string_view recipe) const;
    // Layers without a leading size, over the given box.
    void paint(Drawing& drawing, Box box, std::string_view layers) const;

    // The file art/<name>.svg, each $key in it replaced by its value.
    Drawing loadSvg(const std::string& name, const std::map<std::string, std::string>& values = {}) const;

    // The kit must outlive the studio's use.
    void setKit(const FigureKit& kit) { m_kit = &kit; }
    const FigureKit& kit() const;

    const IconSet& icons() const { return m_icons; }
    const Typeface& typeface() const { return m_typeface; }

private:
    struct Recipe {
        Point size;
        std::string layers;
    };

    Recipe parse(std::string_view recipe, int depth) const;
    Recipe recall(const std::string& name, int depth) const;
    void paintLayers(Drawing& drawing, Box box, std::string_view layers, int depth) const;
    void paintLayer(Drawing& drawing, Box area, Words& words, int depth) const;

    std::filesystem::path m_artFolder;
    IconSet m_icons;
    Typeface m_typeface;
    const FigureKit* m_kit = nullptr;
    std::map<std::string, std::string> m_recipes;
};

}  // namespace baker
