// Text fitting shared by the play screen and its overlays: long translations
// must stay inside their boxes, so a text that does not fit is set smaller,
// down to a floor, before it is shortened.
#pragma once

#include <engine/graphics.hpp>

#include <string>

namespace riddleText {

// The largest font size from `size` down to `minSize` (in steps of 1) at
// which `text`, wrapped to `width` (0: one line), is at most `maxWidth` wide
// and `maxHeight` high; `minSize` when none is.
double fitFontSize(engine::TextEngine& textEngine, const std::string& text, const std::string& font, double size,
                   double minSize, double width, double maxWidth, double maxHeight);

// The measured size of a text.
engine::Size measure(engine::TextEngine& textEngine, const std::string& text, const std::string& font, double size,
                     double wrapWidth = 0);

}  // namespace riddleText
