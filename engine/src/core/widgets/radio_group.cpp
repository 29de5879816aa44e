#include <engine/runtime.hpp>
#include <engine/widget_radio_group.hpp>

#include <algorithm>

namespace engine {

namespace {
// Fitting stops here; a label is never set smaller than this.
constexpr double MinFontSize = 10;
}  // namespace

RadioGroup::RadioGroup(Runtime& runtime, const RadioGroupOptions& o)
    : Group(runtime.display()), id(o.id), onChange(o.onChange), fontSize_(o.fontSize),
      labelMaxWidth_(o.labelMaxWidth) {
    x = o.x;
    y = o.y;
    name = o.id;
    Display& d = runtime.display();
    double at = 0;  // left edge of the next radio (row) or its middle (column)
    for (const RadioItem& item : o.items) {
        SwitchOptions s;
        s.style = SwitchOptions::Style::Radio;
        s.id = item.id;
        s.width = o.radioSize;
        s.height = o.radioSize;
        s.sheet = o.sheet;
        s.frameOff = o.frameOff;
        s.frameOn = o.frameOn;
        s.initialSwitchState = item.id == o.selected;
        s.onPress = [this, itemId = item.id](const SwitchEvent&) { press(itemId); };
        double rx = o.layout == RadioGroupOptions::Layout::Row ? at : 0;
        double ry = o.layout == RadioGroupOptions::Layout::Row ? 0 : at;
        s.x = rx + o.radioSize / 2;
        s.y = ry;
        Switch& radio = newSwitch(runtime, *this, s);
        radio.name = o.id + "_" + item.id;

        TextOptions t;
        t.text = item.label;
        t.x = rx + o.radioSize + o.labelGap;
        t.y = ry;
        t.font = o.font;
        t.fontSize = o.fontSize;
        t.color = o.labelColor;
        Text& label = d.newText(*this, t);
        label.anchorX = 0;
        label.name = radio.name + "_label";
        fit(label);
        // The label is part of the radio's target: a press on it chooses the item.
        label.addTouchListener([this, &radio, itemId = item.id](const TouchEvent& e) {
            if (e.phase != TouchPhase::Began) return false;
            radio.setState(true);
            press(itemId);
            return true;
        });

        double right = t.x + label.size().width;
        width_ = std::max(width_, right);
        at = o.layout == RadioGroupOptions::Layout::Row ? right + o.itemSpacing : at + o.radioSize + o.itemSpacing;
        items_.push_back({item.id, &radio, &label});
    }
    select(o.selected);
}

RadioGroup::~RadioGroup() = default;

void RadioGroup::fit(Text& label) {
    label.setFontSize(fontSize_);
    if (labelMaxWidth_ <= 0) return;
    for (double size = fontSize_; size > MinFontSize && label.size().width > labelMaxWidth_; --size) {
        label.setFontSize(size - 1);
    }
}

void RadioGroup::press(const std::string& itemId) {
    bool changed = itemId != selected_;
    selected_ = itemId;
    if (onChange) onChange({this, itemId, changed});
}

void RadioGroup::select(const std::string& itemId) {
    selected_.clear();
    for (Item& item : items_) {
        bool on = item.id == itemId;
        if (on) selected_ = itemId;
        item.radio->setState(on);
    }
}

void RadioGroup::setLabel(const std::string& itemId, const std::string& text) {
    if (Text* t = label(itemId)) {
        t->setText(text);
        fit(*t);
    }
}

Switch* RadioGroup::radio(const std::string& itemId) {
    for (Item& item : items_)
        if (item.id == itemId) return item.radio;
    return nullptr;
}

Text* RadioGroup::label(const std::string& itemId) {
    for (Item& item : items_)
        if (item.id == itemId) return item.label;
    return nullptr;
}

RadioGroup& newRadioGroup(Runtime& runtime, Group& parent, const RadioGroupOptions& options) {
    return parent.insert(std::make_unique<RadioGroup>(runtime, options));
}

}  // namespace engine
