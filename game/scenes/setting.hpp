// The settings screen `scenes.setting`: the reset of progress (through the
// confirmation overlay), music, automatic save, the symbolic-hint help and
// notation, the interface language, the size of the cell value chooser,
// automatic hint marks and the switch-off buttons of the chooser. Each
// change is written to the settings record at once; a language step
// relabels the screen at once. It leaves only for the main menu.
#pragma once

#include "lib/sceneNames.hpp"
#include "scenes/dialogOkBack.hpp"

#include <engine/scene.hpp>

#include <functional>
#include <map>
#include <string>

struct AppContext;
namespace engine {
class Group;
class ScrollView;
class Text;
}  // namespace engine

class Setting : public engine::Scene, public DialogOkBackHandler {
public:
    static constexpr const char* Name = sceneNames::Setting;

    explicit Setting(AppContext& app) : app_(app) {}

    void create(const std::any& params) override;

    // "reset" runs the reset of progress at once; anything else does nothing.
    void dialogOkBackHandler(const std::string& id) override;
    // The title and the row labels from the text table in the current language.
    void updateText();

private:
    // Builds row `index` (0-based) centred at height y of the scrolling area.
    void buildRow(std::size_t index, double y);
    engine::Text& label(engine::Group& parent, const std::string& key, double x, double y, double size, double maxWidth,
                        engine::Align align, engine::Color color);
    void checkbox(engine::Group& row, const char* key, const char* eventName, double x);
    void helpButton(engine::Group& row, double x);
    void radios(engine::Group& row);
    // A box showing a value between a previous and a next arrow; `step` gets -1 or +1.
    engine::Text& chooser(engine::Group& row, const std::string& name, double x, const std::string& value,
                          std::function<void(int)> step);
    void stepLanguage(int step);
    void stepValuesList(int step);
    void backToMenu();

    AppContext& app_;
    engine::ScrollView* rows_ = nullptr;
    double rowWidth_ = 0;
    double labelWidth_ = 0;
    double boxWidth_ = 0;
    double columnWidth_ = 0;
    // The texts that change with the language, by text key, with the box
    // (width, height; 0: no limit) each must keep to.
    struct Relabel {
        engine::Text* text;
        double size;
        double maxWidth;
        double maxHeight;
    };
    std::map<std::string, Relabel> texts_;
    engine::Text* languageBox_ = nullptr;
    engine::Text* valuesListBox_ = nullptr;
    int valuesList_ = 1;
};
