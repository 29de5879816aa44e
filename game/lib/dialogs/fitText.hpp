// Keeps a text inside its box: long translations are set smaller, a point
// at a time, down to a floor.
#pragma once

namespace engine {
class Text;
}

// Lowers the text's font size until it is at most `maxWidth` wide and
// `maxHeight` high (0: no limit), or until it reaches `minSize`. A wrapped
// text keeps its wrapping width, so only its height can shrink. Gives the
// size set.
double fitText(engine::Text& text, double maxWidth, double maxHeight, double minSize);

// Fits a label to a box of `maxWidth` by `maxHeight`: from `size`, on one
// line while it fits at `lineMinSize` or larger; otherwise wrapped to
// `maxWidth` and set smaller until its lines fit the height, down to
// `minSize`. Gives the size set.
double fitLabel(engine::Text& text, double size, double maxWidth, double maxHeight, double lineMinSize,
                double minSize);
