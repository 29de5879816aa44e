#include "lib/listRow.hpp"

#include "lib/dialogs/fitText.hpp"

#include <engine/runtime.hpp>

engine::Gradient listRowFill(bool pressed) {
    const engine::Color from = pressed ? engine::colors::White : engine::Color::rgb255(180, 180, 180);
    return {from, from.withAlpha(0.1f), engine::Gradient::Direction::Right};
}

engine::Group& newListRow(engine::Runtime& runtime, engine::Group& parent, const std::string& name, double left,
                          double top, const ListRowStyle& style, const std::string& icon, const std::string& label,
                          std::function<void()> action) {
    engine::Display& display = runtime.display();
    engine::Group& row = display.newGroup(parent);
    row.name = name + "Row";
    row.x = left;
    row.y = top;
    engine::RectObject& band = display.newRect(row, style.width / 2, style.height / 2, style.width, style.height);
    band.name = name;
    band.setFillGradient(listRowFill(false));
    const double half = style.iconSize / 2;
    if (!icon.empty()) {
        display.newImage(row, icon, style.iconInset + half, style.iconInset + half, style.iconSize, style.iconSize)
            .name = name + "Icon";
    }

    engine::TextOptions t;
    t.text = label;
    t.x = style.labelLeft;
    t.y = style.height / 2;
    t.fontSize = style.labelSize;
    t.color = engine::colors::Black;
    engine::Text& text = display.newText(row, t);
    text.name = name + "Label";
    text.anchorX = 0;
    fitText(text, style.width - style.labelLeft - 10, style.height - 4, style.minLabelSize);

    engine::Runtime* rt = &runtime;
    engine::RectObject* bandPtr = &band;
    band.addTouchListener([rt, bandPtr, action = std::move(action)](const engine::TouchEvent& e) {
        engine::Display& d = rt->display();
        switch (e.phase) {
            case engine::TouchPhase::Began:
                d.setFocus(bandPtr);
                bandPtr->setFillGradient(listRowFill(true));
                break;
            case engine::TouchPhase::Ended: {
                if (d.focus() != bandPtr) break;
                bandPtr->setFillGradient(listRowFill(false));
                d.setFocus(nullptr);
                // A row runs nothing while a dialog of the modal kit is up.
                if (!rt->scenes().getVariable("showDialog")) action();
                break;
            }
            case engine::TouchPhase::Cancelled:
                bandPtr->setFillGradient(listRowFill(false));
                if (d.focus() == bandPtr) d.setFocus(nullptr);
                break;
            default:
                break;
        }
        return true;
    });
    return row;
}
