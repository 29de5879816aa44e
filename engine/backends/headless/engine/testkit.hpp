// Scene-test helpers: find objects by name, tap and swipe them through real
// hit-testing, type text, press keys, and read the display tree.
#pragma once

#include <engine/headless.hpp>

#include <string>
#include <vector>

namespace engine::testkit {

// The topmost object of that name, or nothing.
DisplayObject* find(Runtime& rt, const std::string& name);
// Like find, but throws std::runtime_error naming the object when it is absent.
DisplayObject& get(Runtime& rt, const std::string& name);
// True when an object of that name exists and is shown.
bool isShown(Runtime& rt, const std::string& name);

// Presses and releases at the centre of the named object, as a finger would:
// whatever lies on top at that point receives the touch. Throws when the
// object is missing or not shown. Returns whether a listener consumed it.
bool tap(HeadlessHost& host, const std::string& name);
bool tapAt(HeadlessHost& host, Point contentPoint);
// Presses at the centre of the named object, moves by (dx, dy) in `steps`
// moves spread over `durationMs` on the virtual clock, and releases.
bool swipe(HeadlessHost& host, const std::string& name, double dx, double dy, std::int64_t durationMs = 200,
           int steps = 8);
bool swipeAt(HeadlessHost& host, Point from, double dx, double dy, std::int64_t durationMs = 200, int steps = 8);

void typeText(HeadlessHost& host, const std::string& text);
// A key press and release ("back", "enter", "backspace", letters...).
bool pressKey(HeadlessHost& host, const std::string& keyName);
bool pressBack(HeadlessHost& host);

// Every shown text, top to bottom of the tree order.
std::vector<std::string> shownTexts(Runtime& rt);
// The display tree as JSON: kind, name, position, size, visibility, text, image.
Json dumpTree(Runtime& rt);

}  // namespace engine::testkit
