// A group of radio switches, each followed by its label, of which exactly one
// (or none, until the first press, when no item is selected) is on. Pressing a
// radio or its label turns it on and the others off and reports the pressed
// item; `select` changes the choice from code without reporting, which is how
// a caller refuses a choice (it selects the previous item again). The items
// stand in a row or in a column. The group origin is the left edge of the
// first radio at the middle of its height. Each radio is named
// "<id>_<item id>" and its label "<id>_<item id>_label".
#pragma once

#include <engine/display.hpp>
#include <engine/widget_switch.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Runtime;
class RadioGroup;

struct RadioItem {
    std::string id;
    std::string label;
};

struct RadioGroupEvent {
    RadioGroup* target = nullptr;
    std::string id;        // the pressed item, now selected
    bool changed = false;  // false when it was already selected
};

struct RadioGroupOptions {
    enum class Layout { Row, Column };
    std::string id;
    double x = 0;  // left edge of the first radio
    double y = 0;  // middle of the first radio
    Layout layout = Layout::Row;
    std::vector<RadioItem> items;
    std::string selected;  // the item shown on; none when no item has this id
    std::shared_ptr<const ImageSheet> sheet;
    int frameOff = 1;  // 1-based frames of `sheet`
    int frameOn = 2;
    double radioSize = 40;
    double labelGap = 8;  // from a radio's right edge to its label
    // Row: the space from one label's end to the next radio. Column: the space
    // between the bottom of one radio and the top of the next.
    double itemSpacing = 24;
    // A label wider than this (0: no limit) is set smaller until it fits.
    double labelMaxWidth = 0;
    std::string font = SystemFont;
    double fontSize = 24;
    Color labelColor = colors::White;
    std::function<void(const RadioGroupEvent&)> onChange;
};

class RadioGroup : public Group {
public:
    RadioGroup(Runtime& runtime, const RadioGroupOptions& options);
    ~RadioGroup() override;

    std::string id;
    const std::string& selected() const { return selected_; }
    // Turns the item on and every other off; an unknown id turns all off.
    // Calls no listener.
    void select(const std::string& itemId);
    // Replaces an item's label text (after a change of language), fitting it
    // as at creation. The items keep their places.
    void setLabel(const std::string& itemId, const std::string& text);
    Switch* radio(const std::string& itemId);
    Text* label(const std::string& itemId);
    // Width of the row or column as laid out, from the first radio's left edge.
    double layoutWidth() const { return width_; }

    std::function<void(const RadioGroupEvent&)> onChange;

private:
    struct Item {
        std::string id;
        Switch* radio = nullptr;
        Text* label = nullptr;
    };
    void press(const std::string& itemId);
    void fit(Text& label);

    std::vector<Item> items_;
    std::string selected_;
    double fontSize_;
    double labelMaxWidth_;
    double width_ = 0;
};

RadioGroup& newRadioGroup(Runtime& runtime, Group& parent, const RadioGroupOptions& options);

}  // namespace engine
