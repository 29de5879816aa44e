// Checkbox and radio switches drawn from two frames of an image sheet.
//
// A switch changes state when it is pressed (a checkbox flips, a radio turns
// on and turns off every other radio of the same parent group); onPress and
// onRelease both report the state after the change. The release is reported
// wherever the finger is lifted, so a caller that acts on release never misses
// a change the switch has already shown. The group origin is the centre; the
// two frames are the parts "off" and "on".
#pragma once

#include <engine/display.hpp>
#include <engine/events.hpp>

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Runtime;
class Switch;

struct SwitchEvent {
    TouchPhase phase = TouchPhase::Began;  // Began (press) or Ended (release)
    Switch* target = nullptr;
    bool isOn = false;
};

using SwitchHandler = std::function<void(const SwitchEvent&)>;

struct SwitchOptions {
    enum class Style { Checkbox, Radio };
    Style style = Style::Checkbox;
    std::string id;
    double x = 0;  // centre
    double y = 0;
    double width = 50;
    double height = 50;
    std::shared_ptr<const ImageSheet> sheet;
    int frameOff = 1;  // 1-based frames of `sheet`
    int frameOn = 2;
    bool initialSwitchState = false;
    SwitchHandler onPress;
    SwitchHandler onRelease;
};

class Switch : public Group {
public:
    // Length of the cross-fade of an animated change, ms.
    static constexpr std::int64_t AnimationMs = 150;

    Switch(Runtime& runtime, const SwitchOptions& options);
    ~Switch() override;

    std::string id;
    SwitchOptions::Style style() const { return style_; }
    bool isOn() const { return on_; }
    // Sets the state without calling the handlers; turning a radio on turns its
    // sibling radios off. `animated` cross-fades the two frames.
    void setState(bool isOn, bool animated = false);

    SwitchHandler onPress;
    SwitchHandler onRelease;

private:
    bool onTouch(const TouchEvent& e);
    void show(bool animated);
    void turnOffSiblings(bool animated);

    Runtime& runtime_;
    SwitchOptions::Style style_;
    bool on_ = false;
    bool tracking_ = false;
    Image* offImage_ = nullptr;
    Image* onImage_ = nullptr;
};

Switch& newSwitch(Runtime& runtime, Group& parent, const SwitchOptions& options);

}  // namespace engine
