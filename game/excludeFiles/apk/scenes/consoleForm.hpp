// The console screens' form, in the console's frame (title, back button to
// the main menu, scrolling column): a line at the head of the column that
// reports what the last action did, then rows
// (headings, labelled text fields, switches and buttons). Every field shows
// the text stored under its settings key and stores what is typed there 60 ms
// after editing ends, and again, where it differs, when the screen hides;
// only that key is written, so nothing else of the record is undone.
#pragma once

#include <engine/display.hpp>
#include <engine/json.hpp>
#include <engine/scene.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct AppContext;
namespace console {
class ConsoleFrame;
}
namespace engine {
class Button;
class ScrollView;
class StepSlider;
class Switch;
class TextField;
}  // namespace engine

class ConsoleForm {
public:
    // Builds the title, back button, report line and the empty column.
    ConsoleForm(AppContext& app, engine::Scene& scene, const std::string& title, const std::string& namePrefix);
    ~ConsoleForm();

    bool wide() const { return wide_; }
    double width() const { return width_; }

    void heading(const std::string& text, const std::string& name);
    // A labelled field; `afterStore` runs once its text has been stored.
    engine::TextField& field(const std::string& label, const std::string& hint, const std::string& key,
                             std::function<void()> afterStore = {});
    // A checkbox row showing the boolean under `key`, written at every release.
    engine::Switch& checkbox(const std::string& label, const std::string& key);
    // A labelled whole-number chooser: the number as text, then a slider
    // over minimum..maximum with minus and plus buttons. The text follows the
    // chooser; `changed` runs with every new number. The parts are named
    // `<name>Value` and `<name>` (the slider's own parts after it).
    struct Stepper {
        engine::StepSlider& slider;
        engine::Text& value;
    };
    Stepper stepper(const std::string& label, const std::string& name, int minimum, int maximum, int value,
                    std::function<void(int)> changed);
    // One row of buttons, side by side, sharing the width; gives the buttons.
    std::vector<engine::Button*> buttons(const std::vector<std::pair<std::string, std::string>>& labelsAndNames,
                 const std::vector<std::function<void()>>& actions);

    // The text of a field, and setting it (stored as if typed).
    std::string text(const std::string& key) const;
    void setText(const std::string& key, const std::string& text);
    // Stores every field whose text differs from its key (the screen's hide).
    void storeAll();
    void report(const std::string& message, bool ok);

private:
    struct Field {
        std::string key;
        engine::TextField* widget = nullptr;
        std::string stored;
        std::function<void()> afterStore;
    };
    Field* find(const std::string& key);
    const Field* find(const std::string& key) const;
    void store(Field& f);

    AppContext& app_;
    engine::Scene& scene_;
    std::string prefix_;
    bool wide_ = true;
    double width_ = 0;
    double labelWidth_ = 0;
    double y_ = 0;
    std::unique_ptr<console::ConsoleFrame> frame_;
    engine::Group* content_ = nullptr;
    engine::Text* status_ = nullptr;
    engine::Json record_;
    std::vector<Field> fields_;
};
