// Reading hint sentences of other languages back against their conditions,
// with the German word table as it ships: the names and their declared
// forms, the side, the distance, the house and the negation.
#include <gtest/gtest.h>

#include "Files.hpp"
#include "lib/riddles/LanguageWording.hpp"

using namespace riddles;

namespace {

const WordTable& german() {
    static const WordTable table = [] {
        auto t = decodeWordTableText(files::read(std::filesystem::path(QF_SOURCE_DIR) / "content/words/de.json"));
        if (!t) throw std::runtime_error(t.error());
        return t.value();
    }();
    return table;
}

// Item A is Frieda (category 1, value 3), item B the baker (category 2).
const ValueWords Frieda{"Frieda", {}};
const ValueWords Baker{"Bäcker", {"Bäckerin"}};

Condition beside(int offset) { return makeCondition(1, 3, 2, 3 + offset, directionForOffset(offset)); }

}  // namespace

TEST(LanguageWording, ReadsSideAndDistanceOfGermanSentences) {
    struct Case {
        const char* text;
        int offset;           // where the baker stands as seen from Frieda
        const char* problem;  // nullptr: the words state the condition
    };
    const Case cases[] = {
        {"Der Bäcker wohnt direkt links neben Frieda.", -1, nullptr},
        {"Links neben Frieda wohnt der Bäcker.", -1, nullptr},
        {"Frieda wohnt unmittelbar rechts vom Bäcker.", -1, nullptr},
        {"Friedas linker Nachbar ist der Bäcker.", -1, nullptr},
        {"Friedas Nachbar zur Linken ist die Bäckerin.", -1, nullptr},
        {"Der rechte Nachbar des Bäckers ist Frieda.", -1, nullptr},
        {"Die linke Nachbarin von Frieda backt Brot, sie ist der Bäcker.", -1, nullptr},
        {"Frieda und der Bäcker wohnen Tür an Tür, der Bäcker links.", -1, nullptr},
        {"FRIEDA WOHNT DIREKT RECHTS NEBEN DEM BÄCKER.", -1, nullptr},
        {"Der Bäcker wohnt direkt westlich von Frieda.", -1, nullptr},
        {"Der Bäcker wohnt zwei Häuser weiter links als Frieda.", -2, nullptr},
        {"Frieda und der Bäcker wohnen mit einem Haus dazwischen, der Bäcker links.", -2, nullptr},
        {"Der Bäcker wohnt drei Häuser östlich von Frieda.", 3, nullptr},
        {"Frieda wohnt vier Häuser rechts vom Bäcker.", -4, nullptr},
        // Faults.
        {"Der Bäcker wohnt direkt rechts neben Frieda.", -1, "puts \"Bäcker\" on the right of \"Frieda\", where it stands on the left"},
        {"Friedas rechter Nachbar ist der Bäcker.", -1, "puts \"Bäcker\" on the right"},
        {"Frieda wohnt drei Häuser östlich des Bäckers.", 3, "puts \"Bäcker\" on the left"},
        {"Der Bäcker wohnt neben Frieda.", -1, "does not say on which side \"Bäcker\" stands"},
        {"Der Bäcker wohnt links von Frieda.", -1, "does not say how far apart the two stand"},
        {"Der Bäcker wohnt zwei Häuser links von Frieda.", -1, "states a distance of 2 where it is 1"},
        {"Der Bäcker wohnt direkt links neben Frieda.", -2, "states a distance of 1 where it is 2"},
        {"Der Bäcker wohnt links, Frieda links.", -1, "names two sides that disagree"},
        {"Der Bäcker wohnt nicht direkt links neben Frieda.", -1, "reads as a negation"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.text);
        ASSERT_TRUE(namesValue(german(), tc.text, Frieda));
        ASSERT_TRUE(namesValue(german(), tc.text, Baker));
        const auto problem = wordingProblem(german(), tc.text, beside(tc.offset), Frieda, Baker);
        if (!tc.problem) EXPECT_FALSE(problem) << *problem;
        else if (!problem) ADD_FAILURE() << "no problem found";
        else EXPECT_NE(problem->find(tc.problem), std::string::npos) << *problem;
    }
}

TEST(LanguageWording, HousesAndNegations) {
    struct Case {
        const char* text;
        Condition condition;
        const char* problem;
    };
    const Case cases[] = {
        {"Frieda wohnt im mittleren Haus.", makeCondition(1, 3, 0, 3, Action::OneHouse), nullptr},
        {"Frieda wohnt in Haus Nummer 3.", makeCondition(1, 3, 0, 3, Action::OneHouse), nullptr},
        {"Frieda wohnt ganz rechts, im fünften Haus.", makeCondition(1, 3, 0, 5, Action::OneHouse), nullptr},
        {"Im ersten Haus wohnt Frieda.", makeCondition(1, 3, 0, 1, Action::OneHouse), nullptr},
        {"Frieda wohnt im vierten Haus.", makeCondition(1, 3, 0, 3, Action::OneHouse), "does not name place 3"},
        {"Frieda wohnt nicht im dritten Haus.", makeCondition(1, 3, 0, 3, Action::OneHouse), "reads as a negation"},
        {"Frieda ist nicht der Bäcker.", makeCondition(1, 3, 2, 4, Action::InsideNot), nullptr},
        {"Frieda ist keine Bäckerin.", makeCondition(1, 3, 2, 4, Action::InsideNot), nullptr},
        {"Frieda ist der Bäcker.", makeCondition(1, 3, 2, 4, Action::InsideNot), "does not say that the two differ"},
        {"Frieda ist der Bäcker.", makeCondition(1, 3, 2, 3, Action::Inside), nullptr},
        {"Frieda ist nie der Bäcker gewesen.", makeCondition(1, 3, 2, 3, Action::Inside), "reads as a negation"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.text);
        const auto problem = wordingProblem(german(), tc.text, tc.condition, Frieda, Baker);
        if (!tc.problem) EXPECT_FALSE(problem) << *problem;
        else if (!problem) ADD_FAILURE() << "no problem found";
        else EXPECT_NE(problem->find(tc.problem), std::string::npos) << *problem;
    }
}

TEST(LanguageWording, AValueIsNamedByItsNameOrADeclaredFormAsAWholeWord) {
    const ValueWords green{"grün", {"grüne", "grünen"}};
    struct Case {
        const char* text;
        const ValueWords* value;
        bool named;
    };
    const Case cases[] = {
        {"Im grünen Haus wohnt Frieda.", &green, true},
        {"Das Haus ist grün.", &green, true},
        {"Das grüne Haus steht links.", &green, true},
        {"Ein grünes Haus steht links.", &green, false},      // no declared form
        {"Die Grünfläche liegt links.", &green, false},        // a word of its own
        {"Des Bäckers Brot ist frisch.", &Baker, true},        // name with a possessive ending
        {"Der Bäckermeister backt Brot.", &Baker, false},      // a compound is not the value
        {"»Bäcker« steht über der Tür.", &Baker, true},        // quotation marks are no letters
        {"Frieda\u200B wohnt hier.", &Frieda, true},           // nor is a zero-width space
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.text);
        EXPECT_EQ(namesValue(german(), tc.text, *tc.value), tc.named);
    }
}

TEST(LanguageWording, CaseIsFoldedInEveryScriptOfTheContentLanguages) {
    EXPECT_EQ(foldCase("ÄRZTIN Ölmühle"), "ärztin ölmühle");
    EXPECT_EQ(foldCase("ŁÓDŹ ŚWIĘTY"), "łódź święty");
    EXPECT_EQ(foldCase("ЖУК Їжак ҐАНОК Ёж"), "жук їжак ґанок ёж");
    EXPECT_EQ(foldCase("Lukas’ Haus"), "lukas' haus");
    EXPECT_EQ(foldCase(std::string("bad \xC3 byte")), std::string("bad \xC3 byte"));
}

TEST(LanguageWording, WordTablesAreCheckedWhenRead) {
    for (const char* bad : {R"({"left": ["links"], "right": ["rechts"], "negations": ["nicht"]})",
                            R"({"language": "de", "left": ["links"], "right": ["links"], "negations": ["nicht"]})",
                            R"({"language": "de", "left": ["links"], "right": ["rechts"]})",
                            R"({"language": "de", "left": ["links"], "right": ["rechts"], "negations": ["nicht"], "houses": {"6": ["x"]}})",
                            R"({"language": "de", "left": ["links"], "right": ["rechts"], "negations": ["nicht"], "sides": []})",
                            R"({"language": "de", "left": [""], "right": ["rechts"], "negations": ["nicht"]})"}) {
        auto t = decodeWordTableText(bad);
        ASSERT_FALSE(t) << bad;
        EXPECT_EQ(t.error().rfind("word table: ", 0), 0u) << t.error();
    }
}
