// The static symbolic riddle settings screen `scenes.staticSymbolicsRiddles`:
// hints per row of the hint list, and where the categories come from (a
// thematic riddle, a users' riddle or a riddle template, with its number),
// with whether the chosen source offers hint sentences and a preview of its
// categories. Opened by the edit control of a static symbolic riddle's
// details screen with that screen's parameters, which Back hands back.
//
// Changes live in the screen until it is left; then the settings file is
// written once, whichever way (Back, before the details screen is built
// from it, or the back key, as the screen hides).
#pragma once

#include "lib/sceneNames.hpp"
#include "lib/detailsRecord.hpp"
#include "lib/screenMessages.hpp"
#include "lib/symbolicSettings.hpp"
#include "lib/templater.hpp"

#include <engine/scene.hpp>

#include <optional>
#include <string>

struct AppContext;
namespace engine {
class Group;
class RadioGroup;
class RectObject;
class StepSlider;
class Text;
}  // namespace engine

class StaticSymbolicsRiddles : public engine::Scene {
public:
    static constexpr const char* Name = sceneNames::StaticSymbolicsRiddles;

    explicit StaticSymbolicsRiddles(AppContext& app);

    void create(const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

    // What the screen holds now, and the riddle it edits.
    const symbolic::SettingsChoice& choice() const { return choice_; }
    int level() const { return level_; }

private:
    struct Layout;

    void createTexts(const Layout& layout);
    void updateTexts();
    void updateVisibleSliderToCategories();
    void chooseType(const std::string& id);
    void updateStatus();
    void buildPreview();
    int& currentNumber();
    void back();
    // Writes the settings file, once.
    void store();

    AppContext& app_;
    details::DetailsParamsRef params_;
    symbolic::SymbolicSettings settings_;
    symbolic::SettingsRanges ranges_;
    symbolic::SettingsChoice choice_;
    int level_ = 1;
    bool stored_ = false;
    std::optional<Templater> templater_;
    ScreenMessages messages_;

    engine::StepSlider* columnsSlider_ = nullptr;
    engine::Text* columnsText_ = nullptr;
    engine::RadioGroup* radios_ = nullptr;
    engine::StepSlider* numberSliders_[3] = {nullptr, nullptr, nullptr};  // thematic, users', template
    engine::Text* numberText_ = nullptr;
    engine::Text* statusText_ = nullptr;
    engine::Group* previewBox_ = nullptr;
    engine::RectObject* previewFrame_ = nullptr;
    bool previewWraps_ = false;  // a narrow screen wraps long preview lines
    engine::Group* preview_ = nullptr;
    double previewWidth_ = 0;
    double previewTop_ = 0;  // of the preview's first row
    // What the preview shows; nothing before it is first built.
    std::optional<std::pair<symbolic::SourceType, int>> previewShows_;
};
