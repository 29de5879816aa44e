// The engine's user-interface controls, each built from display objects:
// push buttons, checkbox and radio switches, horizontal sliders, scroll views,
// table views and single-line text fields.
#pragma once

#include <engine/widget_button.hpp>
#include <engine/widget_scroll.hpp>
#include <engine/widget_slider.hpp>
#include <engine/widget_switch.hpp>
#include <engine/widget_table.hpp>
#include <engine/widget_text_field.hpp>
