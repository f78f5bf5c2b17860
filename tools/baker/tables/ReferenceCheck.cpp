/*
 * Goes through the finished tables and tests what their values refer to, guided by the schema of
 * each table. A value is checked against other rows, a time in its own row, the planned files or
 * the image frames; skeleton names are then looked up along paths that may lead through several
 * tables. Checker throws at the first fault it meets, and checkReferences() guards the checks
 * separately so that one fault does not hide the others. Tables, plan and assets must be complete
 * beforehand, since a row may name anything in them.
 */
#include "baker/tables/ReferenceCheck.h"

#include <fmt/printf.h>

#include "baker/source/Text.h"

namespace baker {
namespace {

constexpr double kTimeTolerance = 0.001;

// Zero, negative numbers, "" and "empty" stand for no reference. A missing column reads as null,
// which counts as 0 and so is skipped as well.
bool namesNothing(const Json::Value& value) {
    if (value.isString()) return value == "" || value == "empty";
    return value.asDouble() <= 0;
}

std::string fileName(const Column& column, const Json::Value& value) {
    // Text replaces "%s"; otherwise the target is a printf pattern for an integer, so that
    // "tier%02d.png" with 3 gives "tier03.png".
    if (value.isString() || column.target.find("%s") != std::string::npos) {
        return replaceAll(column.target, "%s", value.asString());
    }
    return fmt::sprintf(column.target, value.asInt());
}

// A row together with the schema that explains its columns, since following a reference can lead
// into another table. Both are borrowed from the tables.
struct TableRow {
    const Schema& schema;
    const Row& row;
};

class Checker {
public:
    Checker(const Tables& tables, const Plan& plan, const Assets& assets)
        : m_tables(tables), m_plan(plan), m_assets(assets) {}

    void checkValue(TableRow at, const std::string& key, const Json::Value& value) const {
        const Column& column = at.schema.column(key);
        if (column.reference == Reference::None || namesNothing(value) || isPlain(at, key)) return;

        if (column.reference == Reference::Row) {
            if (!follow(column, value)) throw Mistake("\"{}\": there is no {} {}", key, column.target, value.asInt());
        } else if (column.reference == Reference::Time) {
            // For a time, the target is another column of the same row, which sets the upper
            // limit.
            if (value.asDouble() > at.row.values[column.target].asDouble() + kTimeTolerance) {
                throw Mistake("\"{}\" lies beyond \"{}\"", key, column.target);
            }
        } else {
            const std::string name = fileName(column, value);
            // An image may be a frame or a planned file; other kinds of file must come from the
            // plan.
            const bool isFrame = column.reference == Reference::Image && m_assets.frames.contains(name);
            if (!isFrame && !m_plan.provides(name)) throw Mistake("\"{}\": there is no {}", key, name);
        }
    }

    // Here the code in one column decides which table the value in another refers to. A code that
    // the schema does not list leaves the value unchecked.
    void checkCodedValue(TableRow at) const {
        const auto& coded = at.schema.coded;
        if (!coded) return;
        const auto column = coded->byCode.find(at.row.values[coded->codeKey].asInt64());
        const Json::Value& value = at.row.values[coded->valueKey];
        if (column == coded->byCode.end() || namesNothing(value)) return;
        if (!follow(column->second, value)) {
            throw Mistake("\"{}\" of {} {}: there is no {} {}", coded->valueKey, coded->codeKey, column->first,
                          column->second.target, value.asInt64());
        }
    }

    void checkSkeletons(TableRow at) const {
        for (const SkeletonUse& use : at.schema.skins) {
            forEachName(at, use, [](const auto& skeleton, TableRow, const std::string& name) {
                if (!skeleton.second.skins.contains(name)) throw Mistake("{} has no skin \"{}\"", skeleton.first, name);
            });
        }
        for (const SkeletonUse& use : at.schema.animations) forEachName(at, use, checkAnimation);
    }

private:
    // True if a code elsewhere in the row says that this value is a plain one and not a reference.
    static bool isPlain(TableRow at, const std::string& key) {
        const auto when = at.schema.plainWhen.find(key);
        return when != at.schema.plainWhen.end() &&
               when->second.codes.contains(at.row.values[when->second.codeKey].asInt64());
    }

    using NamedSkeleton = std::pair<const std::string, SkeletonContents>;
    using NameCheck = void (*)(const NamedSkeleton&, TableRow, const std::string&);

    // `at` is the row in which the name was found, possibly far from the row being checked, so the
    // messages give its place too. Its time columns must fit into the animation: with a length of
    // 1.2 s, 1.2005 passes and 1.21 does not.
    static void checkAnimation(const NamedSkeleton& skeleton, TableRow at, const std::string& name) {
        const auto length = skeleton.second.animationLengths.find(name);
        if (length == skeleton.second.animationLengths.end()) {
            throw Mistake("{} has no animation \"{}\" ({})", skeleton.first, name, at.row.origin.place());
        }
        for (const auto& [key, column] : at.schema.columns) {
            if (column.reference == Reference::Time &&
                at.row.values[key].asDouble() > length->second + kTimeTolerance) {
                throw Mistake("\"{}\" of {} lies beyond the {:g} s of \"{}\" in {}", key, at.row.origin.place(),
                              length->second, name, skeleton.first);
            }
        }
    }

    // The target may list several tables, as in "a,b"; the first one that has the id wins. An
    // unknown table is a mistake in the schema and throws, while an unknown id returns nothing and
    // is left to the caller.
    std::optional<TableRow> follow(const Column& column, const Json::Value& id) const {
        for (const std::string& name : split(column.target, ",")) {
            const auto table = m_tables.find(name);
            if (table == m_tables.end()) throw Mistake("the schema refers to the unknown table \"{}\"", name);
            if (const Row* row = table->second.find(id.asInt64())) return TableRow{table->second.schema(), *row};
        }
        return std::nullopt;
    }

    void forEachName(TableRow at, const SkeletonUse& use, NameCheck check) const {
        const Json::Value& name = at.row.values[use.skeletonKey];
        if (namesNothing(name)) return;
        const auto skeleton = m_assets.skeletons.find(fileName(at.schema.column(use.skeletonKey), name));
        // A skeleton that the assets do not hold is passed over, as there is nothing to compare
        // the names with.
        if (skeleton != m_assets.skeletons.end()) walk(at, use.path, *skeleton, check);
    }

    // Follows the path one column per step: {"skill", "animation"} goes to the row that "skill"
    // refers to and checks the name in its "animation". "*" stands for any column. The path must
    // not be empty; as it gets shorter with each step, rows that refer to each other cannot cause
    // endless recursion.
    void walk(TableRow at, std::span<const std::string> path, const NamedSkeleton& skeleton, NameCheck check) const {
        for (const auto& [key, column] : at.schema.columns) {
            if (key != path.front() && path.front() != "*") continue;
            const Json::Value& value = at.row.values[key];
            if (namesNothing(value)) continue;
            if (path.size() == 1) {
                check(skeleton, at, value.asString());
            } else if (column.reference == Reference::Row) {
                // A reference that leads to no row ends this branch without a message.
                if (const auto next = follow(column, value)) walk(*next, path.subspan(1), skeleton, check);
            }
        }
    }

    const Tables& m_tables;
    const Plan& m_plan;
    const Assets& m_assets;
};

}  // namespace

void checkReferences(const Tables& tables, const Plan& plan, const Assets& assets, Problems& problems) {
    const Checker checker(tables, plan, assets);
    for (const Table& table : tables | std::views::values) {
        for (const Row& row : table.rows()) {
            const TableRow at{table.schema(), row};
            for (auto it = row.values.begin(); it != row.values.end(); ++it) {
                // A guard for each value lets one row report several faulty columns.
                problems.guard(row.origin, [&] { checker.checkValue(at, it.name(), *it); });
            }
            problems.guard(row.origin, [&] { checker.checkCodedValue(at); });
            problems.guard(row.origin, [&] { checker.checkSkeletons(at); });
        }
    }
}

}  // namespace baker
