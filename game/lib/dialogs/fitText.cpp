#include "lib/dialogs/fitText.hpp"

#include <engine/display.hpp>

#include <cmath>

double fitText(engine::Text& text, double maxWidth, double maxHeight, double minSize) {
    auto fits = [&] {
        engine::Size s = text.size();
        return (maxWidth <= 0 || s.width <= maxWidth) && (maxHeight <= 0 || s.height <= maxHeight);
    };
    double size = text.style().fontSize;
    while (size > minSize && !fits()) {
        size = std::max(minSize, std::floor(size - 1));
        text.setFontSize(size);
    }
    return size;
}

double fitLabel(engine::Text& text, double size, double maxWidth, double maxHeight, double lineMinSize,
                double minSize) {
    text.setWrapWidth(0);
    text.setFontSize(size);
    const double line = fitText(text, maxWidth, maxHeight, lineMinSize);
    const engine::Size s = text.size();
    if (s.width <= maxWidth && s.height <= maxHeight) return line;
    text.setWrapWidth(maxWidth);
    text.setFontSize(lineMinSize);
    return fitText(text, 0, maxHeight, minSize);
}
