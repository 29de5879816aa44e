// Display: the factory of display objects, the stage they hang from, the
// screen bounds, touch focus and the resources every object draws with.
#pragma once

#include <engine/palette.hpp>
#include <engine/display.hpp>
#include <engine/graphics.hpp>
#include <engine/screen.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Display {
public:
    Display(TextEngine& text, ImageLoader& images, Screen& screen);
    ~Display();

    Group& stage() { return *stage_; }

    // Factories: each object is made, inserted at the top of `parent` and returned.
    Group& newGroup(Group& parent);
    RectObject& newRect(Group& parent, double x, double y, double width, double height);
    RectObject& newRoundedRect(Group& parent, double x, double y, double width, double height, double radius);
    Circle& newCircle(Group& parent, double x, double y, double radius);
    Line& newLine(Group& parent, Point from, Point to);
    Text& newText(Group& parent, const TextOptions& options);
    Image& newImage(Group& parent, const std::string& path, double x, double y, double width, double height);
    Image& newImage(Group& parent, std::shared_ptr<const ImageSheet> sheet, int frame,
                    double x, double y, double width, double height);
    // The natural size of an image file, nothing when it is missing.
    std::optional<Size> imageSize(const std::string& path);

    const ScreenBounds& screen() const { return screen_.bounds(); }
    Screen& screenModel() { return screen_; }
    Color background = palette::Background;

    // While an object has the focus, every touch goes to it alone.
    void setFocus(DisplayObject* object);
    DisplayObject* focus() const { return focus_; }

    // Images that could not be found (each logged once).
    int missingImageCount() const { return static_cast<int>(missing_.size()); }
    const std::set<std::string>& missingImages() const { return missing_; }
    void noteMissingImage(const std::string& path);

    TextEngine& textEngine() { return text_; }
    ImageLoader& imageLoader() { return images_; }

    // Renders the stage into `graphics`.
    void render(Graphics& graphics);
    // A digest of everything a frame draws (the tree's order and every object's
    // look, the background and the window's pixel size): two frames with the
    // same digest look the same, so an unchanged one need not be drawn again.
    std::uint64_t fingerprint() const;
    // Counters of the last rendered frame, for benchmarks and tests.
    struct FrameStats {
        int objects = 0;
        int textsRasterised = 0;
        int texturesUploaded = 0;
    };
    const FrameStats& lastFrameStats() const { return stats_; }
    FrameStats& frameStats() { return stats_; }

    // Engine internals.
    void bury(std::unique_ptr<DisplayObject> object);
    void collectGarbage();
    void forgetObject(const DisplayObject* object);
    struct TextureCache;
    TextureCache& textures() { return *textures_; }

private:
    TextEngine& text_;
    ImageLoader& images_;
    Screen& screen_;
    std::unique_ptr<Group> stage_;
    DisplayObject* focus_ = nullptr;
    std::set<std::string> missing_;
    std::vector<std::unique_ptr<DisplayObject>> graveyard_;
    std::unique_ptr<TextureCache> textures_;
    FrameStats stats_;
};

}  // namespace engine
