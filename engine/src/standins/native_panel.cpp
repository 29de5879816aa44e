#include "native_panel.hpp"

#include <engine/events.hpp>

#include <algorithm>

namespace engine::panel {

namespace {

// Content units.
constexpr double MaxPanelWidth = 440;
constexpr double ScreenMargin = 20;
constexpr double Padding = 26;
constexpr double TitleSize = 24;
constexpr double MessageSize = 19;
constexpr double TitleGap = 12;
constexpr double ButtonGap = 12;
constexpr double ButtonHeight = 48;
constexpr double ButtonLabelSize = 20;
constexpr double PanelRadius = 18;
constexpr double ButtonRadius = 10;
constexpr double ShadowOffset = 6;

constexpr Color PanelFill = Color::rgb255(52, 55, 66);
constexpr Color PanelStroke = Color::rgb255(255, 255, 255, 0.14f);
constexpr Color ShadowFill = Color::rgb255(0, 0, 0, 0.35f);
constexpr Color MessageColor = Color::rgb255(214, 217, 224);
constexpr Color ButtonFill = Color::rgb255(74, 78, 92);
constexpr Color ButtonStroke = Color::rgb255(255, 255, 255, 0.12f);

void setPressed(RectObject& button, bool pressed) {
    button.setFillColor(pressed ? Accent : ButtonFill);
    button.strokeColor = pressed ? Accent : ButtonStroke;
}

// A button that highlights while the finger is on it and fires on release over itself.
RectObject& addButton(Display& display, Group& parent, const std::string& name, const std::string& label,
                      Rect box, std::function<void()> onRelease, std::weak_ptr<void> alive) {
    RectObject& button = display.newRoundedRect(parent, box.x + box.width / 2, box.y + box.height / 2, box.width,
                                                box.height, ButtonRadius);
    button.name = name;
    button.strokeWidth = 1.5;
    setPressed(button, false);
    TextOptions opts;
    opts.text = label;
    opts.x = button.x;
    opts.y = button.y;
    opts.width = box.width - 12;
    opts.font = SystemFontBold;
    opts.fontSize = ButtonLabelSize;
    opts.align = Align::Center;
    Text& text = display.newText(parent, opts);
    text.name = name + ".label";
    button.addTouchListener([&display, onRelease, alive](const TouchEvent& e) {
        if (alive.expired()) return true;
        auto& b = static_cast<RectObject&>(*e.target);
        bool inside = b.contentBounds().contains(e.pos);
        switch (e.phase) {
            case TouchPhase::Began:
                setPressed(b, true);
                display.setFocus(&b);
                break;
            case TouchPhase::Moved:
                setPressed(b, inside);
                break;
            case TouchPhase::Ended:
                display.setFocus(nullptr);
                setPressed(b, false);
                if (inside) onRelease();
                break;
            case TouchPhase::Cancelled:
                display.setFocus(nullptr);
                setPressed(b, false);
                break;
        }
        return true;
    });
    return button;
}

}  // namespace

RectObject& addTouchShield(Display& display, Group& parent, Color fill) {
    const ScreenBounds& sb = display.screen();
    RectObject& shield =
        display.newRect(parent, (sb.minX + sb.maxX) / 2, (sb.minY + sb.maxY) / 2, sb.width(), sb.height());
    shield.setFillColor(fill);
    shield.addTouchListener([](const TouchEvent&) { return true; });
    return shield;
}

Group& buildModal(Display& display, Group& layer, const ModalContent& content, std::function<void(int)> onPress,
                  std::weak_ptr<void> alive) {
    const ScreenBounds& sb = display.screen();
    Group& root = display.newGroup(layer);
    root.name = content.name;
    RectObject& dimmer = addTouchShield(display, root, DimColor);
    dimmer.name = content.name + ".dimmer";

    double panelWidth = std::min(MaxPanelWidth, sb.width() - 2 * ScreenMargin);
    double inner = panelWidth - 2 * Padding;
    Group& box = display.newGroup(root);
    box.x = sb.centerX;
    box.y = sb.centerY;

    RectObject& shadow = display.newRoundedRect(box, 0, ShadowOffset, panelWidth, 0, PanelRadius);
    shadow.setFillColor(ShadowFill);
    RectObject& panel = display.newRoundedRect(box, 0, 0, panelWidth, 0, PanelRadius);
    panel.name = content.name + ".panel";
    panel.setFillColor(PanelFill);
    panel.strokeColor = PanelStroke;
    panel.strokeWidth = 1.5;
    Group& texts = display.newGroup(box);

    auto addText = [&](const std::string& text, const char* font, double size, Color color, const char* part) {
        TextOptions opts;
        opts.text = text;
        opts.width = inner;
        opts.font = font;
        opts.fontSize = size;
        opts.align = Align::Center;
        opts.color = color;
        Text& t = display.newText(texts, opts);
        t.anchorY = 0;
        t.name = content.name + part;
        return &t;
    };
    Text* title =
        content.title.empty() ? nullptr : addText(content.title, SystemFontBold, TitleSize, colors::White, ".title");
    Text* message =
        content.message.empty() ? nullptr : addText(content.message, SystemFont, MessageSize, MessageColor, ".message");

    int count = static_cast<int>(content.buttons.size());
    bool inRow = count <= 2;
    double buttonsHeight = count == 0 ? 0
                           : inRow    ? ButtonHeight
                                      : count * ButtonHeight + (count - 1) * ButtonGap;
    double textHeight = 0;
    if (title) textHeight += title->contentHeight();
    if (title && message) textHeight += TitleGap;
    if (message) textHeight += message->contentHeight();
    double panelHeight = Padding + textHeight + (textHeight > 0 && count > 0 ? Padding : 0) + buttonsHeight + Padding;
    // A text too long for the screen still leaves the buttons on it: the panel
    // takes the screen's height and the text is cut to what fits above them.
    double maxHeight = sb.height() - 2 * ScreenMargin;
    if (panelHeight > maxHeight) {
        panelHeight = maxHeight;
        double textRoom = panelHeight - 2 * Padding - (count > 0 ? Padding + buttonsHeight : 0);
        texts.clip = Rect{-inner / 2, -panelHeight / 2 + Padding, inner, std::max(0.0, textRoom)};
    }
    panel.height = panelHeight;
    shadow.height = panelHeight;

    double top = -panelHeight / 2;
    double y = top + Padding;
    if (title) {
        title->y = y;
        y += title->contentHeight() + (message ? TitleGap : 0);
    }
    if (message) message->y = y;

    double buttonsTop = panelHeight / 2 - Padding - buttonsHeight;
    double width = inRow && count > 0 ? (inner - (count - 1) * ButtonGap) / count : inner;
    for (int i = 0; i < count; ++i) {
        Rect r = inRow ? Rect{-inner / 2 + i * (width + ButtonGap), buttonsTop, width, ButtonHeight}
                       : Rect{-inner / 2, buttonsTop + i * (ButtonHeight + ButtonGap), width, ButtonHeight};
        int index = i + 1;
        addButton(display, box, content.name + ".button" + std::to_string(index), content.buttons[i], r,
                  [onPress, index] { onPress(index); }, alive);
    }
    return root;
}

}  // namespace engine::panel
