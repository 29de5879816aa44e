// Our own input and system events. The SDL backend converts its events into
// these in one place; the headless backend and tests make them directly.
#pragma once

#include <engine/geometry.hpp>

#include <cstdint>
#include <string>

namespace engine {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    Point pos;        // content coordinates
    Point start;      // where this touch began
    std::int64_t time = 0;  // engine clock, ms
    int id = 0;       // pointer id
    DisplayObject* target = nullptr;  // the object the listener belongs to
};

enum class KeyPhase { Down, Up };

// Key names: "back" (Escape, the Android back key), letters "a".."z", digits,
// "enter", "tab", "backspace", "delete", "left", "right", "home", "end".
struct KeyEvent {
    std::string keyName;
    KeyPhase phase = KeyPhase::Down;
};

enum class SystemEventType { ApplicationStart, ApplicationExit, ApplicationSuspend, ApplicationResume };

struct SystemEvent {
    SystemEventType type = SystemEventType::ApplicationStart;
};

}  // namespace engine
