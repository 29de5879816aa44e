// A record whose texts hold what typing leaves behind (zero-width spaces,
// trailing and doubled blanks, a heading "Frage:.", straight quotation
// marks): it loads, the play screen lays every text out as stored, and the
// riddle plays to its end. The shipped records hold no such characters; the
// readers must still show any UTF-8 text byte for byte.
#include "support/Harness.hpp"

#include "lib/riddles/Items.hpp"
#include "lib/riddles/JsonText.hpp"
#include "lib/riddles/RiddleCodec.hpp"

#include <engine/headless.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace testkit = engine::testkit;

const std::string Zwsp = "\u200B";

engine::Json shippedGerman(int n) {
    std::ifstream in(std::filesystem::path(QF_SOURCE_DIR) / "data/lib/riddles" / ("riddle_de_" + std::to_string(n) + ".json"), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return riddles::parseJsonText(s.str()).value();
}

std::string textOf(engine::Runtime& rt, const std::string& name) {
    auto* t = dynamic_cast<engine::Text*>(&testkit::get(rt, name));
    return t ? t->text() : std::string();
}

}  // namespace

TEST(OddText, ARecordWithTypingLeftoversLoadsLaysOutAndPlays) {
    engine::Json j = shippedGerman(24);
    auto& data = j["data"];
    data[0]["name"] = data[0]["name"].get<std::string>() + " ";
    data[1]["name"] = "Rom" + Zwsp + Zwsp + ", in den letzten Jahren der Republik.  Fünf Veteranen.";
    data[2]["name"] = "Frage:.";
    data[3]["name"] = "Wer befehligte die Legion V?" + Zwsp + Zwsp + Zwsp + Zwsp;
    data[6]["name"] = "02. Wer ein \"Pilum\" an der Wand hat,  wohnt im fünften Haus. ";
    j["titleCategoryes"][2] = "Truppe ";
    j["categoryes"][2][2]["name"] = "Pioniere ";
    auto decoded = riddles::decodeLibraryRecord(j);
    ASSERT_TRUE(decoded) << decoded.error();
    const riddles::RiddleRecord record = decoded.value();
    EXPECT_EQ(record.data[3].name.size(), std::string("Wer befehligte die Legion V?").size() + 12);
    EXPECT_EQ(record.categoryes[2][2].name, "Pioniere ");

    harness::Game ph(harness::Setup{.language = "de"});

    ph.boot();
    auto params = ph.thematic(24);
    params->riddleData = record;
    ph.open(params);
    // The hint list shows every row as stored.
    for (int row : {1, 2, 3, 4, 7}) {
        const std::string shown = textOf(ph.rt(), "hintText" + std::to_string(row));
        EXPECT_NE(shown.find(record.data[static_cast<std::size_t>(row - 1)].name), std::string::npos) << row << ": " << shown;
    }
    // Every cell by taps, the value with a trailing blank among them.
    for (int row = 1; row <= 5; ++row)
        for (int column = 1; column <= 5; ++column) {
            const int id = (row - 1) * 5 + column;
            const int index = riddles::correctEntry(record.categoryes, row, column).index;
            ASSERT_TRUE(testkit::tap(ph.host(), "cellBackground" + std::to_string(id)));
            ph.host().advance(100);
            // The chooser lists the value with its blank.
            if (id == 12) {
                EXPECT_EQ(textOf(ph.rt(), "activityRowText" + std::to_string(index)), "Pioniere ");
            }
            ASSERT_TRUE(testkit::tap(ph.host(), "activityRowText" + std::to_string(index))) << id;
            ph.host().advance(100);
        }
    EXPECT_TRUE(ph.riddle().correctResult());
}
