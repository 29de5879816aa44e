// Images over SDL2_image: PNG files, and SVG files rasterised at the drawn size
// (a "<name>.png" that does not exist is looked up as "<name>.svg").
#pragma once

#include <engine/graphics.hpp>

#include <filesystem>
#include <map>

namespace engine {

class SdlImageLoader : public ImageLoader {
public:
    explicit SdlImageLoader(std::filesystem::path resourceDir);
    std::optional<Size> naturalSize(const std::string& path) override;
    std::optional<Bitmap> load(const std::string& path, int pixelWidth, int pixelHeight) override;
    std::optional<Bitmap> rasterizeSvg(const std::string& svgText, int pixelWidth, int pixelHeight) override;

private:
    // The file that stands for `path`, if any, and whether it is an SVG.
    std::optional<std::pair<std::filesystem::path, bool>> resolve(const std::string& path) const;
    std::filesystem::path resources_;
    std::map<std::string, std::optional<Size>> sizes_;
};

}  // namespace engine
