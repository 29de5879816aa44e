#include "scenes/reloadRiddle.hpp"

#include "config.hpp"
#include <engine/palette.hpp>

#include "lib/appContext.hpp"
#include "lib/quotes.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>

#include <algorithm>
#include <cmath>

namespace {

using engine::palette::Accent;

engine::Color mix(engine::Color a, engine::Color b, double t) {
    auto m = [t](float x, float y) { return static_cast<float>(x + (y - x) * t); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

// A text filled with a linear gradient. The display layer fills texts with
// one colour, so the text is drawn once per band, each copy clipped to its
// band and coloured with the gradient's colour at the band's middle; bands a
// few units wide read as a smooth gradient. The group's own box is the
// text's, and `name` goes on the group.
engine::Group& gradientText(engine::Display& display, engine::Group& parent, const engine::TextOptions& options,
                            const engine::Gradient& gradient, const std::string& name) {
    engine::Group& group = display.newGroup(parent);
    group.name = name;
    const bool vertical = gradient.direction == engine::Gradient::Direction::Down ||
                          gradient.direction == engine::Gradient::Direction::Up;
    const bool reversed = gradient.direction == engine::Gradient::Direction::Up ||
                          gradient.direction == engine::Gradient::Direction::Left;
    // The first band's copy is measured; every copy has the same box.
    engine::Group& firstBand = display.newGroup(group);
    engine::Text& first = display.newText(firstBand, options);
    const engine::Rect box = first.contentBounds();
    const double extent = vertical ? box.height : box.width;
    const double bandSize = vertical ? 5.0 : 6.0;  // content units
    const int bands = std::clamp(static_cast<int>(std::ceil(extent / bandSize)), 1, 96);
    for (int i = 0; i < bands; ++i) {
        engine::Group& band = i == 0 ? firstBand : display.newGroup(group);
        engine::Text& t = i == 0 ? first : display.newText(band, options);
        t.name = name + "Text";
        // 0 where `from` stands, 1 where `to` stands.
        const double mid = (i + 0.5) / bands;
        t.setFillColor(mix(gradient.from, gradient.to, reversed ? 1 - mid : mid));
        const double a = extent * i / bands, b = extent * (i + 1) / bands;
        band.clip = vertical ? engine::Rect{box.x - 1, box.y + a, box.width + 2, b - a}
                             : engine::Rect{box.x + a, box.y - 1, b - a, box.height + 2};
    }
    return group;
}

}  // namespace

std::int64_t loadingWaitMs(const play::KindFlags& flags) {
    return flags.generatorSkletRiddle ? ReloadRiddle::SkeletonWaitMs : ReloadRiddle::WaitMs;
}

void ReloadRiddle::create(const std::any& params) {
    params_ = play::playParamsOf(params);
    if (!params_) engine::log::warn("reloadRiddle: opened without play parameters");
    const std::int64_t wait = params_ ? loadingWaitMs(*params_) : WaitMs;
    after(wait, [this] {
        engine::SceneManager& scenes = runtime().scenes();
        engine::SceneOptions o;
        o.effect = params_ && params_->effect ? *params_->effect : engine::SceneEffect::None;
        o.time = config::SceneFadeMs;
        o.params = params_;
        scenes.gotoSceneAfresh(PlayScene, std::move(o));
    });
    buildLogo();
    buildQuote();
}

void ReloadRiddle::buildLogo() {
    engine::Display& display = runtime().display();
    const engine::ScreenBounds& screen = runtime().screen();
    engine::Group& group = display.newGroup(view());
    group.name = "reloadRiddleLogo";
    group.x = screen.maxX - 60;
    group.y = screen.maxY - 60;
    for (std::size_t i = 0; i < logos_.size(); ++i) {
        engine::Image& copy = display.newImage(group, "img/reloadRiddle/logo.png", 0, 0, 40, 40);
        copy.name = "reloadRiddleLogoCopy";
        // The anchor lies left of the image, so each copy circles the group's origin.
        copy.anchorX = -0.2;
        copy.rotation = 120.0 * static_cast<double>(i);
        logos_[i] = &copy;
    }
    turning_ = true;
    for (std::size_t i = 0; i < logos_.size(); ++i) turn(i);
}

void ReloadRiddle::turn(std::size_t copy) {
    if (!turning_) return;
    engine::TransitionParams t;
    t.time = TurnMs;
    t.rotation = logos_[copy]->rotation + 360;
    t.onComplete = [this, copy] { turn(copy); };
    turns_[copy] = runtime().transitions().to(*logos_[copy], std::move(t));
}

void ReloadRiddle::buildQuote() {
    const std::optional<Quote> quote = randomQuote(loadQuotes(runtime().files(), app_.thisLanguage), runtime().random());
    if (!quote) return;
    engine::Display& display = runtime().display();
    const engine::ScreenBounds& screen = runtime().screen();
    const double cx = (screen.minX + screen.maxX) / 2, cy = (screen.minY + screen.maxY) / 2;

    engine::TextOptions q;
    q.text = quote->name;
    q.x = cx;
    q.y = cy;
    q.width = screen.width() - 100;
    q.fontSize = 30;
    q.align = engine::Align::Center;
    engine::Group& text = gradientText(display, view(), q,
                                       {Accent.withAlpha(0.961f), Accent.withAlpha(0.569f),
                                        engine::Gradient::Direction::Down},
                                       "reloadRiddleQuote");
    const engine::Rect box = text.contentBounds();

    // The author's box ends where the quote's box ends, so the name stands
    // under the quote's right edge; it is as wide as the visible right edge
    // less 200.
    engine::TextOptions a;
    a.text = quote->author;
    a.width = std::max(40.0, screen.maxX - 200);
    a.fontSize = 20;
    a.align = engine::Align::Right;
    a.x = cx + q.width / 2 - a.width / 2;
    // Measured first so that the top of the name stands 20 below the quote.
    a.y = 0;
    engine::Group& author = gradientText(display, view(), a,
                                         {{0.2f, 0.6f, 0.6f, 1}, {0.8f, 0.8f, 0.1f, 1},
                                          engine::Gradient::Direction::Left},
                                         "reloadRiddleAuthor");
    author.y = box.bottom() + 20 + author.contentBounds().height / 2;
}

void ReloadRiddle::hide(engine::ScenePhase phase) {
    if (phase != engine::ScenePhase::Will) return;
    turning_ = false;
    for (engine::TransitionId id : turns_) runtime().transitions().cancel(id);
}
