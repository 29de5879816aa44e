#include "lib/libValuesList.hpp"

#include "lib/cyclicStep.hpp"

int LibValuesList::getPosition(const std::vector<ValueSizeChoice>& list, std::optional<int> id) {
    if (id) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].id == *id) return static_cast<int>(i) + 1;
        }
    }
    return 1;
}

std::pair<int, std::string> LibValuesList::getLabel(int step, std::optional<int> id) const {
    const int n = static_cast<int>(t_.size());
    const int c = cyclicStep(n, getPosition(t_, id), step,
                             [this](int i) { return t_[static_cast<std::size_t>(i - 1)].enable; });
    const ValueSizeChoice& reached = t_[static_cast<std::size_t>(c - 1)];
    return {reached.id, reached.label};
}

double LibValuesList::getValue(std::optional<int> id) const {
    return t_[static_cast<std::size_t>(getPosition(t_, id) - 1)].value;
}
