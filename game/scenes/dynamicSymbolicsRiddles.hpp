// The generator screen of dynamic symbolic riddles
// (`scenes.dynamicSymbolicsRiddles`): the player chooses the hints per row,
// the source riddle that lends the value names (a thematic riddle or a users'
// riddle) and its number, creates riddles with the app's generator, sees every
// riddle created with its time and status, deletes them all, looks at the
// source's categories and starts a riddle. Built afresh on every visit; the
// choices reach the kind settings only when a riddle starts.
#pragma once

#include "lib/sceneNames.hpp"
#include "lib/dynamicSymbolics.hpp"
#include "lib/screenMessages.hpp"

#include <engine/scene.hpp>

#include <string>

struct AppContext;
namespace engine {
class Button;
class Group;
class RadioGroup;
class StepSlider;
class TableRow;
class TableView;
class Text;
}  // namespace engine

class DynamicSymbolicsRiddles : public engine::Scene {
public:
    static constexpr const char* Name = sceneNames::DynamicSymbolicsRiddles;

    explicit DynamicSymbolicsRiddles(AppContext& app);

    void create(const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

private:
    struct Layout;

    void createTexts();
    void buildSettingsBox(const Layout& l);
    void buildTable();
    void renderRow(engine::TableRow& row);
    void buildPreview();
    void applyToggle();
    void updateTexts();
    void updateVisibleSliderToCategories();
    void chooseType(const std::string& type);
    void createRiddle();
    void deleteRiddles();
    void toggle();
    void play(int number);
    void back();
    dynamic::Services services();
    dynamic::SourceChoice sourceChoice() const;
    std::string text(const char* key) const;

    AppContext& app_;
    ScreenMessages messages_;
    // Screen state.
    dynamic::Choices choices_;
    int usersCount_ = 0;
    engine::Json settings_;
    bool isTouchedShowCategoriesButton = false;
    // What the preview shows, to know when it is out of date.
    std::string previewType_;
    int previewNumber_ = 0;
    std::vector<dynamic::TableRow> rows_;

    engine::Group* box_ = nullptr;
    engine::StepSlider* columns_ = nullptr;
    engine::StepSlider* thematic_ = nullptr;
    engine::StepSlider* users_ = nullptr;
    engine::Text* columnsText_ = nullptr;
    engine::Text* numberText_ = nullptr;
    engine::RadioGroup* radios_ = nullptr;
    engine::Button* toggle_ = nullptr;
    engine::TableView* table_ = nullptr;
    engine::Group* preview_ = nullptr;
    // Where the table and the preview stand.
    double areaLeft_ = 0, areaTop_ = 0, areaWidth_ = 0, areaHeight_ = 0;
    bool narrow_ = false;
};
