// The game's entry: the desktop window with the display configuration, the
// application context, the screens and the start-up road, then the frame loop.
#include "app.hpp"
#include "config.hpp"
#include "lib/appContext.hpp"

#include <engine/desktop.hpp>
#include <engine/files.hpp>

#include <exception>
#include <iostream>

int main() {
    engine::Files::failWritesPastTheFileSizeLimit();
    try {
        engine::DesktopOptions options;
        options.title = std::string(config::DisplayName);
        options.contentSize = config::contentSize;
        options.framesPerSecond = config::FramesPerSecond;
        engine::DesktopPlatform platform(std::move(options));
        AppContext app(platform.runtime());
        registerScenes(app);
        if (auto started = startApp(app); !started) {
            std::cerr << "quillfens-riddles: cannot start: " << started.error() << "\n";
            return 1;
        }
        return platform.run();
    } catch (const std::exception& e) {
        std::cerr << "quillfens-riddles: cannot start: " << e.what() << "\n";
        return 1;
    }
}
