// Screen bounds: the logical content area chosen at launch, scaled uniformly
// ("letterbox") into the window, and the visible part of content space.
#pragma once

#include <engine/geometry.hpp>

#include <functional>

namespace engine {

// Picks the content area (logical units) from the screen's size in pixels.
using ContentSizeRule = std::function<Size(int pixelWidth, int pixelHeight)>;

struct ScreenBounds {
    double contentWidth = 0;   // the logical content area
    double contentHeight = 0;
    double centerX = 0;        // centre of the content area
    double centerY = 0;
    // The visible part of content space; wider or taller than the content area
    // where the window's proportions differ (the letterbox bars).
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    Rect safeArea;             // the visible area minus system insets (none on the desktop)
    double pixelScale = 1;     // window pixels per content unit
    int pixelWidth = 0;        // window size in pixels
    int pixelHeight = 0;

    double width() const { return maxX - minX; }
    double height() const { return maxY - minY; }
};

class Screen {
public:
    Screen(Size content, int pixelWidth, int pixelHeight);
    // Recomputes the scaling for a new window size; the content area stays.
    void resize(int pixelWidth, int pixelHeight);
    const ScreenBounds& bounds() const { return bounds_; }
    Transform contentToPixels() const;
    Point pixelsToContent(Point pixels) const;

private:
    ScreenBounds bounds_;
    double offsetX_ = 0, offsetY_ = 0;  // pixel position of content (0, 0)
};

}  // namespace engine
