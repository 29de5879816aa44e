#include "config.hpp"

#include <algorithm>
#include <cmath>

namespace config {

namespace {
// Upward to the next whole unit; a value that is whole (to rounding noise) stays.
double roundUp(double v) {
    double nearest = std::round(v);
    if (std::abs(v - nearest) < 1e-9) return nearest;
    return std::ceil(v);
}
}  // namespace

engine::Size contentSize(int pixelWidth, int pixelHeight) {
    const int shortSide = std::max(1, std::min(pixelWidth, pixelHeight));
    const int longSide = std::max(1, std::max(pixelWidth, pixelHeight));
    if (pixelWidth > pixelHeight) {
        // A phone held sideways still reports its screen upright; the area
        // that rule gives for the upright screen is then laid on its side.
        const engine::Size upright = contentSize(shortSide, longSide);
        return {upright.height, upright.width};
    }
    const double r = static_cast<double>(std::max(1, pixelHeight)) / static_cast<double>(std::max(1, pixelWidth));
    if (r > 1.5) return {540, roundUp(540 * r)};
    if (r == 1.5) return {640, 960};
    return {roundUp(960 / r), 960};
}

}  // namespace config
