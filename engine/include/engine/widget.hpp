// The engine's user-interface controls, each built from display objects:
// push buttons, checkbox and radio switches, radio groups, horizontal sliders,
// number choosers (a slider with minus and plus), scroll views, table views
// and single-line text fields.
#pragma once

#include <engine/widget_button.hpp>
#include <engine/widget_radio_group.hpp>
#include <engine/widget_scroll.hpp>
#include <engine/widget_slider.hpp>
#include <engine/widget_step_slider.hpp>
#include <engine/widget_switch.hpp>
#include <engine/widget_table.hpp>
#include <engine/widget_text_field.hpp>
