// The console's backtracking checker: whether a list of conditions can be
// satisfied at all. It places value numbers cell by cell (category 1 from
// house 1 to 5, then category 2, ...), trying values 1 to 5, tests the grid
// after every placement and keeps the first complete grid it finds. It tests
// solvability, not uniqueness; for the number of solutions it offers the
// library's counter.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "lib/riddles/RiddleModel.hpp"

namespace console {

// A category for printing: only the value texts are read.
struct CategoryRecord {
    std::string name;
    std::vector<std::string> value;  // five texts
    std::string pattern;             // hint pattern with "#value"
    std::string question;            // question pattern with "#value"
};

struct SolveParams {
    int housesCount = 5;  // the search order and the direction tests are those of five houses
    int propertiesCount = 5;
    std::vector<CategoryRecord> categories;               // empty: the default categories
    std::optional<std::vector<riddles::Condition>> hints;  // absent: nothing to check, no solution
    bool printStep = false;
};

class ClassicAlgoritmCreateSkletsSolve {
public:
    using LogSink = std::function<void(const std::string& line)>;
    // grid[house - 1][category - 1]: the value number placed there, -1 when empty.
    using Grid = std::array<std::array<int, 5>, 5>;

    explicit ClassicAlgoritmCreateSkletsSolve(LogSink log = {});

    // True when a placement satisfying every condition exists; the first one
    // found stays in s(). False when none exists or `hints` is absent.
    bool start(const SolveParams& params);
    const Grid& s() const { return s_; }

    static std::vector<CategoryRecord> getCategoriesDefault();
    static std::vector<std::vector<std::string>> getValuesCategories(const std::vector<CategoryRecord>& categories);

    // The number of arrangements that satisfy `hints`, at most `limit`.
    static int countSolutions(std::span<const riddles::Condition> hints, int limit = 2);

private:
    bool consistent(std::span<const riddles::Condition> hints) const;
    bool violated(const riddles::Condition& c) const;
    bool search(std::span<const riddles::Condition> hints, int house, int category, bool print);
    void printGrid();

    LogSink log_;
    Grid s_{};
};

}  // namespace console
