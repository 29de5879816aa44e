// The shipped skeleton list of the static symbolic riddles: enough models,
// numbered from 3001 without gaps, each with exactly one solution.
#include <gtest/gtest.h>

#include <engine/files.hpp>

#include <set>

#include "lib/riddles/SolutionCounter.hpp"
#include "lib/sklets.hpp"

TEST(SkeletonList, ShippedModelsAreNumberedAndHaveOneSolutionEach) {
    const engine::Files files(std::filesystem::temp_directory_path(), std::filesystem::path(QF_SOURCE_DIR) / "data");
    auto json = engine::parseJson(*files.readResource(Sklets::ResourceName));
    ASSERT_TRUE(json);
    auto list = Sklets::fromJson(*json);
    ASSERT_TRUE(list) << list.error();
    const Sklets& sklets = list.value();
    ASSERT_GE(sklets.count(), 300);
    std::set<std::string> distinct;
    for (int level = 1; level <= sklets.count(); ++level) {
        const riddles::RiddleModel& model = *sklets.entry(level);
        SCOPED_TRACE("entry " + std::to_string(level));
        EXPECT_EQ(model.numberRiddle, 3000 + level);
        EXPECT_EQ(model.algo, "classic_v2_5x5");
        EXPECT_EQ(riddles::countSolutions(model.conditions), 1);
        distinct.insert(json->at(static_cast<std::size_t>(level - 1)).at("conditions").dump());
    }
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(sklets.count()));
    EXPECT_EQ(sklets.entry(0), nullptr);
    EXPECT_EQ(sklets.entry(sklets.count() + 1), nullptr);
}

TEST(SkeletonList, AListWithABadEntryIsRefused) {
    auto json = engine::parseJson(R"([
        {"algo": "classic_v2_5x5", "numberRiddle": 3001, "conditions": [
            {"attribute1": 1, "value1": 1, "attribute2": 2, "value2": 2, "action": "inside"}]}
    ])");
    ASSERT_TRUE(json);
    // Value 1 and value 2 never share a house in the canonical solution.
    EXPECT_FALSE(Sklets::fromJson(*json));
    EXPECT_FALSE(Sklets::fromJson(engine::Json::object()));
    auto unnumbered = engine::parseJson(R"([{"algo": "x", "conditions": [
        {"attribute1": 1, "value1": 1, "attribute2": 2, "value2": 1, "action": "inside"}]}])");
    EXPECT_FALSE(Sklets::fromJson(*unnumbered));
}
