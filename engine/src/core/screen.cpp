#include <engine/screen.hpp>

#include <algorithm>

namespace engine {

Screen::Screen(Size content, int pw, int ph) {
    bounds_.contentWidth = content.width;
    bounds_.contentHeight = content.height;
    bounds_.centerX = content.width / 2;
    bounds_.centerY = content.height / 2;
    resize(pw, ph);
}

void Screen::resize(int pw, int ph) {
    ScreenBounds& b = bounds_;
    b.pixelWidth = std::max(1, pw);
    b.pixelHeight = std::max(1, ph);
    // Letterbox: the largest uniform scale at which the content area fits.
    b.pixelScale = std::min(b.pixelWidth / b.contentWidth, b.pixelHeight / b.contentHeight);
    offsetX_ = (b.pixelWidth - b.contentWidth * b.pixelScale) / 2;
    offsetY_ = (b.pixelHeight - b.contentHeight * b.pixelScale) / 2;
    b.minX = -offsetX_ / b.pixelScale;
    b.minY = -offsetY_ / b.pixelScale;
    b.maxX = b.contentWidth - b.minX;
    b.maxY = b.contentHeight - b.minY;
    b.safeArea = {b.minX, b.minY, b.maxX - b.minX, b.maxY - b.minY};
}

Transform Screen::contentToPixels() const {
    return {bounds_.pixelScale, 0, 0, bounds_.pixelScale, offsetX_, offsetY_};
}

Point Screen::pixelsToContent(Point p) const {
    return {(p.x - offsetX_) / bounds_.pixelScale, (p.y - offsetY_) / bounds_.pixelScale};
}

}  // namespace engine
