// The generator console: makes batches of new riddle skeletons and writes
// them as skeleton list texts, plays a skeleton of the console's skeleton
// list with the names of a chosen thematic riddle, clears what the played
// skeletons left behind and exports the thematic riddles' models. Its jobs
// live in excludeFiles/apk/lib/generatorSklets and lib/generatorSkletRiddle;
// this screen reads the fields and the choosers and reports what a job did.
#pragma once

#include "lib/sceneNames.hpp"
#include "lib/generatorSkletRiddle.hpp"
#include "lib/sklets.hpp"

#include <engine/scene.hpp>

#include <memory>

struct AppContext;
class ConsoleForm;
namespace engine {
class Button;
class Image;
class StepSlider;
class Text;
}  // namespace engine

class ConsoleGeneratorSklets : public engine::Scene {
public:
    static constexpr const char* Name = sceneNames::ConsoleGeneratorSklets;

    explicit ConsoleGeneratorSklets(AppContext& app);
    ~ConsoleGeneratorSklets() override;

    void create(const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

private:
    void refresh();
    void runCreate();
    void runPlay();
    void runClear();
    void runExport();
    void report(bool ok, const std::string& message);

    AppContext& app_;
    std::unique_ptr<ConsoleForm> form_;
    Sklets list_;
    console::generator::SkletSettings settings_;
    engine::StepSlider* skeleton_ = nullptr;
    engine::StepSlider* category_ = nullptr;
    engine::StepSlider* columns_ = nullptr;
    engine::Text* skeletonText_ = nullptr;
    engine::Text* categoryText_ = nullptr;
    engine::Text* columnsText_ = nullptr;
    engine::Image* stamp_ = nullptr;
    engine::Button* play_ = nullptr;
};
