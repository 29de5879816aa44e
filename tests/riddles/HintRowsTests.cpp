// Pairing of hint rows with conditions, and the numbering of hint rows.
#include <gtest/gtest.h>

#include "support/TestRecords.hpp"
#include "lib/riddles/HintRows.hpp"
#include "lib/riddles/RiddleCodec.hpp"

using namespace riddles;
using testrecords::json;

TEST(HintRows, PairWithConditionsThatAreNotQuestions) {
    // Questions first, inside and last shift nothing: row k takes the k-th non-question.
    struct Case {
        std::vector<std::size_t> questionPlaces;  // 1-based places of the questions among 17 conditions
    };
    const Case cases[] = {{{1}}, {{17}}, {{2, 15}}, {{1, 2}}, {{9}}};
    for (const Case& tc : cases) {
        json conditions = json::array();
        std::size_t hint = 0;
        std::vector<std::size_t> expected;
        for (std::size_t place = 1; place <= 17; ++place) {
            const bool question = std::find(tc.questionPlaces.begin(), tc.questionPlaces.end(), place) != tc.questionPlaces.end();
            if (question) conditions.push_back(testrecords::condition(5, static_cast<int>(place % 5 + 1), 0, 0, "question"));
            else {
                conditions.push_back(testrecords::condition(1, 1, 2, 1, "inside"));
                expected.push_back(place - 1);
                ++hint;
            }
        }
        std::vector<Row> data(5 + hint);
        for (std::size_t i = 5; i < data.size(); ++i) data[i].checkbox = true;
        const auto typed = testrecords::typed(conditions);
        const auto pairs = hintRowConditions(data, typed);
        ASSERT_EQ(pairs.size(), expected.size());
        for (std::size_t k = 0; k < pairs.size(); ++k) EXPECT_EQ(pairs[k], expected[k]);
    }
}

TEST(HintRows, NumberingFromOneWithoutGaps) {
    auto rows = [](std::vector<std::string> names) {
        std::vector<Row> data(5);
        for (auto& n : names) {
            Row r;
            r.name = n;
            r.checkbox = true;
            data.push_back(r);
        }
        return data;
    };
    EXPECT_FALSE(hintNumberingProblem(rows({"01. a", "02. b", "03. c"}), {}));
    const auto gap = hintNumberingProblem(rows({"01. a", "03. b"}), {});
    ASSERT_TRUE(gap);
    EXPECT_EQ(*gap, "hint row 2 begins with \"03. \" where \"02. \" is due");
    const auto noBlank = hintNumberingProblem(rows({"01.a"}), {});
    ASSERT_TRUE(noBlank);
    EXPECT_NE(noBlank->find("\"01.a\""), std::string::npos);
    // A hint spread over two rows: the second carries no number.
    const int continuations[] = {2, 4};
    EXPECT_FALSE(hintNumberingProblem(rows({"01. a", "and more", "02. b", "rest", "03. c"}), continuations));
    EXPECT_TRUE(hintNumberingProblem(rows({"01. a", "and more"}), {}));
    EXPECT_TRUE(hintNumberingProblem(rows({"01. a", "02. b"}), continuations));
    // The message never cuts a character in half.
    const auto cyrillic = hintNumberingProblem(rows({"Жжжж"}), {});
    ASSERT_TRUE(cyrillic);
    EXPECT_NE(cyrillic->find("\"Жж\""), std::string::npos) << *cyrillic;
}
