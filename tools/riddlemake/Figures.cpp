#include "Figures.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace riddlemake {

using riddles::Action;

RiddleFigures figuresOf(int number, std::span<const riddles::Condition> conditions) {
    RiddleFigures f;
    f.number = number;
    f.deduction = deduce(conditions, 1);
    for (const riddles::Condition& c : conditions) {
        if (c.action == Action::InsideNot || c.action == Action::OneHouseNot) ++f.negatives;
        if (riddles::isDirection(c.action) && std::abs(riddles::directionOffset(c.action)) > 1) ++f.distances;
    }
    return f;
}

std::vector<BandFigures> bandFigures(const std::vector<RiddleFigures>& riddles, int width, int section) {
    int last = 0;
    for (const RiddleFigures& r : riddles) last = std::max(last, r.number);
    std::vector<BandFigures> bands;
    for (int from = 1; from <= last; from += width) bands.push_back({from, std::min(last, from + width - 1)});
    if (section >= 1 && section <= last) bands.push_back({section, last});
    for (BandFigures& b : bands)
        for (const RiddleFigures& r : riddles) {
            if (r.number < b.from || r.number > b.to) continue;
            ++b.riddles;
            if (!r.deduction.solved) ++b.unsolved;
            else if (r.deduction.whatIfSteps > 0) ++b.whatIf;
            b.rounds += r.deduction.rounds;
            b.mostRounds = std::max(b.mostRounds, r.deduction.rounds);
            b.negatives += r.negatives;
            b.withNegatives += r.negatives > 0 ? 1 : 0;
            b.distances += r.distances;
            b.withDistances += r.distances > 0 ? 1 : 0;
        }
    return bands;
}

std::string bandTable(const std::vector<BandFigures>& bands) {
    std::string out = "numbers   riddles  what-if         rounds (mean, most)  negatives (riddles)  distances (riddles)  unsolved\n";
    for (const BandFigures& b : bands) {
        char line[200];
        const double share = b.riddles ? 100.0 * b.whatIf / b.riddles : 0;
        const double mean = b.riddles ? static_cast<double>(b.rounds) / b.riddles : 0;
        std::snprintf(line, sizeof line, "%3d-%-3d   %7d  %3d (%4.1f %%)   %5.2f, %d            %4d (%3d)           %4d (%3d)           %d\n", b.from, b.to,
                      b.riddles, b.whatIf, share, mean, b.mostRounds, b.negatives, b.withNegatives, b.distances, b.withDistances, b.unsolved);
        out += line;
    }
    return out;
}

}  // namespace riddlemake
