// The three sizes of the cell value chooser and the settings screen's cyclic
// step over them. The settings key `valuesList` holds the id of the choice.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ValueSizeChoice {
    int id = 1;
    bool enable = true;
    std::string label;   // the same in every interface language
    double value = 1;    // factor by which the chooser enlarges its value list
};

class LibValuesList {
public:
    const std::vector<ValueSizeChoice>& t() const { return t_; }

    // 1-based position of the first choice with that id; 1 when none has it.
    static int getPosition(const std::vector<ValueSizeChoice>& list, std::optional<int> id);
    // The id and label reached by a step of -1, 0 or +1 from the choice of `id`.
    std::pair<int, std::string> getLabel(int step, std::optional<int> id) const;
    // The factor of the choice with that id; an absent or unknown id gives the first's.
    double getValue(std::optional<int> id) const;

private:
    std::vector<ValueSizeChoice> t_{{1, true, "X 1.0", 1.0}, {2, true, "X 1.5", 1.5}, {3, true, "X 2.0", 2.0}};
};
