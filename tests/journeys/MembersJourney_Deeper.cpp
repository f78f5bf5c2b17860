// The members deep inside a reply: a hero's, a war machine's or an item's entry, and a resource's total. One that is
// missing where it must be told, of another kind or below zero is read as missing: the entry is not stored as a thing
// of level 0, a list that would empty a shelf for it is refused, and a total that nobody can hold keeps the one held.
#include <json/value.h>

#include "data/items/ItemDataUnit.h"
#include "support/CommandsJourney.h"

using testing::ElementsAre;

namespace {

using DeeperMembersJourney = CommandsJourney;

constexpr int kPieces = 161008013;  // Kept in the inventory.

/// A warrior's entry with `figures` spliced in after its ids.
std::string warrior(const char* uniqueId, const char* figures) {
    // Doubled braces come out as single ones, and `figures` follows the id without a separator, so
    // it must bring its own leading comma. Spliced text isn't formatted again, so a `{}` inside
    // `figures` reaches the reply as an empty JSON object.
    return fmt::format(R"({{"template_id": 110000001, "type": 1, "class": 1, "unique_id": "{}"{}}})", uniqueId,
                       figures);
}

// An item's entry is of type 4 and gets no count of its own: a row that wants one must say it in
// `figures`.
std::string piecesOf(const char* uniqueId, const char* figures) {
    return fmt::format(R"({{"template_id": {}, "type": 4, "class": 1, "unique_id": "{}"{}}})", kPieces, uniqueId,
                       figures);
}

struct Entry {
    const char* what;
    std::string entry;
};

// Each row spoils a single member and gives good values to the others it names: experience of -10
// comes with level 4, so a refusal there can't be put down to the level. All rows share the id
// "broken", which the tests look up afterwards.
const Entry kSpoilt[] = {
    {"a hero without its level", warrior("broken", R"(, "exp": 0)")},
    {"a hero with null for its level", warrior("broken", R"(, "level": null)")},
    {"a hero with a text for its level", warrior("broken", R"(, "level": "high")")},
    {"a hero with an object for its level", warrior("broken", R"(, "level": {})")},
    {"a hero at level 0", warrior("broken", R"(, "level": 0)")},
    {"a hero at a level below zero", warrior("broken", R"(, "level": -3)")},
    {"a hero with experience below zero", warrior("broken", R"(, "level": 4, "exp": -10)")},
    {"a hero with an array for its enchant", warrior("broken", R"(, "level": 4, "enchant_level": [])")},
    {"a hero with a text for its transcendence", warrior("broken", R"(, "level": 4, "transcendence_level": "x")")},
    {"an item with a count below zero", piecesOf("broken", R"(, "count": -1)")},
    {"an item with a text for its count", piecesOf("broken", R"(, "count": "many")")},
    {"an item with an enchant point below zero", piecesOf("broken", R"(, "count": 1, "enchant_point": -0.5)")},
};

}  // namespace

TEST_F(DeeperMembersJourney, AnEntryWithAFigureMissingOfAnotherKindOrBelowZeroIsNotStored) {
    expectInLog("is not taken");
    for (const Entry& spoilt : kSpoilt) {
        SCOPED_TRACE(spoilt.what);
        // Nothing in the loop removes "broken", so if one entry were stored, the rows after it
        // would fail too; the first failing trace is the one to read.
        model().ProcessAcquire(json(spoilt.entry), true, false);
        EXPECT_FALSE(owned().getItemData("broken"));
    }

    // What the server sends of a fresh thing, and one that leaves its zeros out, are stored as they say.
    model().ProcessAcquire(json(warrior("fresh", R"(, "level": 3, "exp": 0, "enchant_level": 0)")), true, false);
    // A level sent as the text "2" counts as the number 2, unlike "high" above, so it is not text
    // as such that spoils a figure.
    model().ProcessAcquire(json(warrior("bare", R"(, "level": "2")")), true, false);
    model().ProcessAcquire(json(piecesOf("blade", R"(, "count": 1, "enchant_level": 2, "enchant_point": 1.5)")), true,
                           false);
    // These two stop the test on failure because the results of `find` are dereferenced below;
    // "blade" is only looked up.
    ASSERT_TRUE(owned().getItemData("fresh"));
    ASSERT_TRUE(owned().getItemData("bare"));
    EXPECT_TRUE(owned().getItemData("blade"));
    EXPECT_EQ(owned().find<ItemDataUnit>("fresh")->m_level, 3);
    EXPECT_EQ(owned().find<ItemDataUnit>("bare")->m_level, 2);
}

TEST_F(DeeperMembersJourney, AListThatWouldEmptyAShelfForASpoiltEntryIsRefusedAndTheShelfStays) {
    expectInLog("lacks");
    struct List {
        const char* what;
        Command command;
        // Wraps the spoilt entry behind a good "hero1", so that the reply has one fault only.
        std::function<std::string(const std::string&)> reply;
        std::function<void()> send;
    };
    const List lists[] = {
        {"the warriors' shelf", Command::InvenList2,
         [](const std::string& entry) {
             return fmt::format(R"({{"type": 1, "class": 1, "inven": [{}, {}]}})", warrior("hero1", R"(, "level": 1)"),
                                entry);
         },
         [] { network().requestInven(ItemCategory::Unit, 1); }},
        {"the whole inventory", Command::InvenList1,
         [](const std::string& entry) {
             return fmt::format(R"([{}, {}])", warrior("hero1", R"(, "level": 1)"), entry);
         },
         [] { network().requestInvenAll(); }},
        {"a box's inventory", Command::OpenBox,
         [](const std::string& entry) {
             return fmt::format(R"({{"rewards": [], "inven": [{}, {}]}})", warrior("hero1", R"(, "level": 1)"), entry);
         },
         [] { network().requestGachaBox("box"); }},
    };
    for (const List& list : lists) {
        for (const Entry& spoilt : kSpoilt) {
            SCOPED_TRACE(fmt::format("{}, with {}", list.what, spoilt.what));
            // Each of the 3 lists meets each of the 12 entries, and every one of these 36 replies
            // must be refused exactly once, under its own command.
            EXPECT_THAT(refusalsDuring(list.command, list.reply(spoilt.entry), list.send), ElementsAre(list.command));
            EXPECT_TRUE(playerIsTold()) << "the player is told";
            EXPECT_FALSE(owned().getItemData("broken"));
            // The replies name "hero1" but neither "hero2" nor "spare", so those two would be gone
            // if the shelf were emptied before the entries were checked.
            for (const char* kept : {"hero1", "hero2", "spare"}) EXPECT_TRUE(owned().getItemData(kept)) << kept;
            dismissBoxes();
        }
    }
}

TEST_F(DeeperMembersJourney, AResourceTotalBelowZeroOrOfAnotherKindKeepsTheOneHeld) {
    expectInLog("without a readable total");
    // Each text is spliced in as raw JSON: `-5` is a number, while the one with inner quotes is a
    // text holding a number below zero.
    const char* const totals[] = {"-5", "-1", R"("-5")", R"("much")", "{}", "[]", "null"};
    for (const char* total : totals) {
        SCOPED_TRACE(total);
        // The total is the third figure. The first two would add up to 105, so gold staying at 100
        // also shows that no total is worked out from them.
        model().ProcessAcquire(json(fmt::format(R"({{"template_id": 160601001, "variation": [100, 5, {}]}})", total)),
                               true, false);
        EXPECT_EQ(gold(), 100);
        model().ProcessAcquire(json(fmt::format(R"({{"template_id": 160601001, "count": {}}})", total)), true, false);
        EXPECT_EQ(gold(), 100);
    }

    // Here 100 less 100 leaves 0, which is taken, whereas a hero's level of 0 is refused.
    model().ProcessAcquire(json(R"({"template_id": 160601001, "variation": [100, -100, 0]})"), true, false);
    EXPECT_EQ(gold(), 0) << "nothing left is a total of its own";
    model().ProcessAcquire(json(R"({"template_id": 160601001, "count": "40"})"), true, false);
    EXPECT_EQ(gold(), 40);
}
