// The words of one layer or voice of a recipe, such as "button gold round inset=4". Readers take the words they know;
// whatever is left at the end is a mistake.
#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

class Words {
public:
    explicit Words(std::vector<std::string> words) : m_words(std::move(words)) {}

    // One for each stretch between lone plus signs.
    static std::vector<Words> layersOf(std::string_view recipe);

    // `what` names the word in the message if there is none.
    std::string takeFirst(std::string_view what);
    std::optional<std::string> takeIf(const std::function<bool(const std::string&)>& wanted);
    bool takeFlag(std::string_view flag);

    // These read key=value.
    std::optional<std::string> takeOption(std::string_view key);
    double takeNumber(std::string_view key, double otherwise);
    std::optional<glm::dvec2> takePair(std::string_view key);

    void expectEnd() const;

private:
    std::vector<std::string> m_words;
};

// "3,4" or "3x4"; a single number stands for both.
glm::dvec2 toPair(std::string_view text);

}  // namespace baker
