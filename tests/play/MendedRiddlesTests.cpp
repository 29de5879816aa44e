// Riddles 53 and 145 once had a second arrangement that answered their
// questions differently. One condition of each was changed; a board a player
// saved in the old second arrangement must still load and stand on the
// riddle, and now shows the changed hint as violated instead of counting as
// solved.
#include "support/PlayFixtures.hpp"

#include "lib/play/boardState.hpp"
#include "lib/play/hintMarks.hpp"
#include "lib/riddles/RiddleCodec.hpp"
#include "lib/riddles/SolutionCounter.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

riddles::RiddleRecord shipped(int number) {
    std::ifstream in(std::filesystem::path(QF_SOURCE_DIR) / "data/lib/riddles" / ("riddle_en_" + std::to_string(number) + ".json"));
    std::ostringstream text;
    text << in.rdbuf();
    auto record = riddles::decodeLibraryRecordText(text.str());
    EXPECT_TRUE(record) << record.error();
    return record.value();
}

}  // namespace

TEST(MendedRiddles, ABoardSavedInTheOldSecondArrangementLoadsAndShowsTheChangedHintViolated) {
    struct Case {
        int number;
        int changed;  // 0-based place of the changed condition
        riddles::Condition before;
        int hintRow;  // the changed condition's hint row
    };
    const Case cases[] = {
        {53, 12, riddles::makeCondition(3, 2, 5, 2, riddles::Action::Inside), 12},
        {145, 6, riddles::makeCondition(5, 2, 1, 2, riddles::Action::Inside), 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const riddles::RiddleRecord record = shipped(c.number);
        const auto& now = record.riddle_model.conditions;
        ASSERT_EQ(riddles::countSolutions(now, {.limit = 3}), 1);

        std::vector<riddles::Condition> old = now;
        old[static_cast<std::size_t>(c.changed)] = c.before;
        const auto second = riddles::otherSolution(old);
        ASSERT_TRUE(second);

        // The record a player saved then: cells by chooser index, one riddleList entry per data row.
        const play::Cells cells = fixtures::boardOf(record.categoryes, *second);
        fixtures::Json saved = {{"level", c.number}, {"timeLevel", 321}, {"date", "01/02/2025 10:00:00"}};
        saved["mas_index"] = fixtures::Json::array();
        for (int index : cells) saved["mas_index"].push_back(index);
        saved["riddleList"] = fixtures::Json::array();
        for (const riddles::Row& row : record.data)
            saved["riddleList"].push_back({{"checkbox", row.checkbox}, {"check", false}, {"checkImageRect", row.checkbox ? 2 : 1}});
        auto decoded = play::decodeSavedBoardRecord(saved);
        ASSERT_TRUE(decoded) << decoded.error();
        std::vector<bool> hintFlags;
        for (const riddles::Row& row : record.data) hintFlags.push_back(row.checkbox);
        EXPECT_TRUE(play::boardFitsRiddle(decoded.value().board, hintFlags));

        const std::vector<int> marks = play::checkHints(now, record.categoryes, cells);
        for (std::size_t k = 0; k < marks.size(); ++k)
            EXPECT_EQ(marks[k], static_cast<int>(k) + 1 == c.hintRow ? play::Violated : play::Satisfied) << "hint row " << k + 1;
        EXPECT_FALSE(play::getCorrectResult(marks, cells));
        const play::Cells canonical = fixtures::boardOf(record.categoryes, riddles::canonicalArrangement());
        EXPECT_TRUE(play::getCorrectResult(play::checkHints(now, record.categoryes, canonical), canonical));
    }
}
