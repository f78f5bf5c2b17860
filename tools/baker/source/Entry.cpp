/*
 * Reads JSON files into entries that can name their file, line and key when something is wrong.
 * readFolder parses each file once into a shared File, and the entries are light handles: a
 * pointer into its tree plus shared ownership that keeps the tree alive. The typed getters check
 * before they convert and throw a Mistake, which forEachIn places under the guard of the entry
 * concerned.
 */
#include "baker/source/Entry.h"

#include <json/reader.h>

#include "baker/source/Files.h"
#include "baker/source/Text.h"

namespace baker {

struct Entry::File {
    std::string name;
    // Byte offsets at which lines begin, in rising order, as origin searches them by halves.
    std::vector<ptrdiff_t> lineStarts{0};
    Json::Value root;
};

namespace {

std::unique_ptr<Json::CharReader> makeReader() {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["allowTrailingCommas"] = true;
    // A key written twice, or text after the root value, makes the file fail instead of being
    // passed over.
    builder["rejectDupKeys"] = true;
    builder["failIfExtra"] = true;
    return std::unique_ptr<Json::CharReader>(builder.newCharReader());
}

// The parser takes a comma before "]" only if no comment stands between them, so comments are blanked beforehand.
void blankComments(std::string& text) {
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (inString && text[i] == '\\') {
            // Skips the escaped character, so that \" does not end the string.
            ++i;
        } else if (text[i] == '"') {
            inString = !inString;
        } else if (!inString && text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n') text[i++] = ' ';
        }
    }
}

// The parser writes "* Line 3, Column 5\n  Missing ','\n" for each error.
void reportSyntaxError(const std::string& file, const std::string& errors, Problems& problems) {
    Origin origin{.file = file};
    // Leaves the line as it was if the text does not have this form.
    std::sscanf(errors.c_str(), "* Line %d", &origin.line);
    const auto lines = split(errors, "\n");
    problems.add(origin, lines.size() > 1 ? lines[1].substr(lines[1].find_first_not_of(' ')) : errors);
}

}  // namespace

// The value must lie within the root of that same file, since only the file is kept alive.
Entry::Entry(std::shared_ptr<const File> file, const Json::Value& value, std::string key)
    : m_file(std::move(file)), m_value(&value), m_key(std::move(key)) {}

std::vector<Entry> Entry::readFolder(const std::filesystem::path& content, const std::string& folder,
                                     Problems& problems) {
    const auto reader = makeReader();
    std::vector<Entry> roots;
    for (const auto& path : listFiles(content / folder)) {
        if (path.extension() != ".json") continue;
        auto file = std::make_shared<File>();
        file->name = path.lexically_relative(content).generic_string();
        std::string text = readFile(path);
        blankComments(text);
        for (ptrdiff_t i = 0; i < std::ssize(text); ++i) {
            if (text[i] == '\n') file->lineStarts.push_back(i + 1);
        }
        std::string errors;
        if (reader->parse(text.data(), text.data() + text.size(), &file->root, &errors)) {
            roots.push_back(Entry(file, file->root, ""));
        } else {
            reportSyntaxError(file->name, errors, problems);
        }
    }
    return roots;
}

void Entry::forEachIn(const std::filesystem::path& content, const std::string& folder, Problems& problems,
                      const std::function<void(const Entry&)>& action) {
    for (const Entry& file : readFolder(content, folder, problems)) {
        // The outer guard is for members, which throws if the root is not an object; the inner one
        // reports each entry under its own origin.
        problems.guard(file.origin(), [&] {
            for (const Entry& entry : file.members()) problems.guard(entry.origin(), [&] { action(entry); });
        });
    }
}

Origin Entry::origin() const {
    const auto next = std::ranges::upper_bound(m_file->lineStarts, m_value->getOffsetStart());
    return {m_file->name, static_cast<int>(next - m_file->lineStarts.begin()), m_key};
}

void Entry::expect(bool satisfied, std::string_view what) const {
    if (satisfied) return;
    if (m_key.empty()) throw Mistake("expected {}", what);
    throw Mistake("\"{}\" must be {}", m_key, what);
}

std::string Entry::text() const {
    expect(m_value->isString(), "a string");
    return m_value->asString();
}

double Entry::number() const {
    expect(m_value->isNumeric(), "a number");
    return m_value->asDouble();
}

bool Entry::flag() const {
    expect(m_value->isBool(), "true or false");
    return m_value->asBool();
}

std::vector<Entry> Entry::members() const {
    expect(m_value->isObject(), "an object");
    std::vector<Entry> result;
    for (auto it = m_value->begin(); it != m_value->end(); ++it) result.push_back(Entry(m_file, *it, it.name()));
    // The parser's objects iterate by key, so the written order is restored from the offsets.
    std::ranges::sort(result, {}, [](const Entry& entry) { return entry.json().getOffsetStart(); });
    return result;
}

std::vector<Entry> Entry::elements() const {
    expect(m_value->isArray(), "a list");
    std::vector<Entry> result;
    // Elements carry the key of their list, so that messages can name it.
    for (const Json::Value& element : *m_value) result.push_back(Entry(m_file, element, m_key));
    return result;
}

std::optional<Entry> Entry::find(const std::string& key) const {
    expect(m_value->isObject(), "an object");
    if (!m_value->isMember(key)) return std::nullopt;
    return Entry(m_file, (*m_value)[key], key);
}

Entry Entry::at(const std::string& key) const {
    if (auto member = find(key)) return *member;
    throw Mistake("\"{}\" is missing", key);
}

// Names the first unknown key in written order.
void Entry::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Entry& member : members()) {
        if (std::ranges::find(keys, member.key()) == keys.end()) throw Mistake("unknown key \"{}\"", member.key());
    }
}

}  // namespace baker
