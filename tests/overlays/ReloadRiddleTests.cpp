// The loading screen: the wait by riddle kind, the very same play parameters
// handed to the play screen, the effect of the hand-over, the quote and its
// author, and the turning logo.
#include "overlay_rig.hpp"

#include "lib/playParams.hpp"
#include "lib/quotes.hpp"
#include "scenes/reloadRiddle.hpp"

#include <engine/files.hpp>

#include <fstream>
#include <gtest/gtest.h>

namespace {

// Stands in for the play screen: keeps what it was given and when it was built and shown.
struct Arrival {
    play::PlayParamsRef params;
    bool created = false;
    std::int64_t createdAt = -1;
    std::int64_t shownAt = -1;
};

struct PlayProbe : engine::Scene {
    explicit PlayProbe(Arrival& a) : a_(a) {}
    void create(const std::any& params) override {
        a_.params = play::playParamsOf(params);
        a_.created = true;
        a_.createdAt = runtime().now();
    }
    void show(engine::ScenePhase phase, const std::any&) override {
        if (phase == engine::ScenePhase::Did) a_.shownAt = runtime().now();
    }
    Arrival& a_;
};

struct Loading : ::testing::Test {
    void SetUp() override {
        b.scenes().registerScene(ReloadRiddle::PlayScene, [this] { return std::make_unique<PlayProbe>(arrival); });
        b.enterBeneath();
    }
    // Starts a riddle as every opener does and returns the engine time at
    // which the loading screen was built.
    std::int64_t start(play::PlayParamsRef p) {
        play::startRiddle(b.scenes(), std::move(p));
        b.host.flush();
        EXPECT_EQ(b.scenes().currentSceneName(), ReloadRiddle::Name);
        return b.rt().now();
    }
    rig::Boot b;
    Arrival arrival;
};

}  // namespace

TEST_F(Loading, WaitsByKindThenHandsOnTheSameRecord) {
    struct Case {
        const char* name;
        void (*set)(play::PlayParams&);
        std::int64_t wait;
    };
    const Case cases[] = {
        {"thematic", [](play::PlayParams& p) { p.thematicRiddle = true; }, 9000},
        {"static symbolic", [](play::PlayParams& p) { p.symbolicRiddle = true; }, 9000},
        {"generator skeleton",
         [](play::PlayParams& p) {
             p.symbolicRiddle = true;
             p.generatorSkletRiddle = true;
         },
         1000},
        {"dynamic symbolic", [](play::PlayParams& p) { p.dynamicSymbolicRiddle = true; }, 9000},
        {"users'", [](play::PlayParams& p) { p.usersRiddle = true; }, 9000},
        {"no kind flag", [](play::PlayParams&) {}, 9000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        arrival = {};
        play::PlayParamsRef p = play::makePlayParams();
        c.set(*p);
        p->level = play::LevelKey::number(17).value();
        p->countColumns = 3;
        p->numberCategory = 12;
        p->numberAlgorithm = 3017;
        const std::int64_t t0 = start(p);
        b.host.advance(c.wait - 1);
        EXPECT_FALSE(arrival.created);
        EXPECT_EQ(b.scenes().currentSceneName(), ReloadRiddle::Name);
        b.host.advance(1);
        ASSERT_TRUE(arrival.created);
        EXPECT_EQ(arrival.createdAt, t0 + c.wait);
        EXPECT_EQ(b.scenes().currentSceneName(), ReloadRiddle::PlayScene);
        // The very record the opener built, keys the play screen does not read included.
        EXPECT_EQ(arrival.params.get(), p.get());
        EXPECT_EQ(arrival.params->numberCategory, 12);
        EXPECT_EQ(arrival.params->numberAlgorithm, 3017);
        EXPECT_EQ(arrival.params->countColumns, 3);
        // Back to the start for the next case.
        b.enterBeneath();
    }
}

TEST_F(Loading, EntersThePlayScreenWithTheParametersEffect) {
    const std::int64_t t0 = start(play::makePlayParams());
    b.host.advance(ReloadRiddle::WaitMs);
    EXPECT_EQ(arrival.shownAt, t0 + ReloadRiddle::WaitMs) << "no effect: shown at once";

    b.enterBeneath();
    arrival = {};
    play::PlayParamsRef p = play::makePlayParams();
    p->effect = engine::SceneEffect::CrossFade;
    const std::int64_t t1 = start(p);
    b.host.advance(ReloadRiddle::WaitMs + 100);
    // A 60 ms cross-fade, seen at the end of the frame in which it ends.
    EXPECT_GE(arrival.shownAt, t1 + ReloadRiddle::WaitMs + 60);
    EXPECT_LE(arrival.shownAt, t1 + ReloadRiddle::WaitMs + 60 + 16);
}

TEST_F(Loading, ABuiltPlayScreenIsBuiltAfresh) {
    b.scenes().gotoScene(ReloadRiddle::PlayScene);
    b.host.flush();
    ASSERT_TRUE(arrival.created);
    arrival = {};
    start(play::makePlayParams());
    b.host.advance(ReloadRiddle::WaitMs);
    EXPECT_TRUE(arrival.created);
}

TEST_F(Loading, ShowsAQuoteOfTheLanguageWithItsAuthorBelowIt) {
    for (const char* lang : {"en", "de", "ja", "hi"}) {
        SCOPED_TRACE(lang);
        b.setLanguage(lang);
        b.enterBeneath();
        start(play::makePlayParams());
        const std::vector<Quote> quotes = loadQuotes(b.rt().files(), std::string(lang));
        const engine::Text& quote = b.text("reloadRiddleQuoteText");
        const engine::Text& author = b.text("reloadRiddleAuthorText");
        const auto match = std::find_if(quotes.begin(), quotes.end(), [&](const Quote& q) {
            return q.name == quote.text() && q.author == author.text();
        });
        EXPECT_NE(match, quotes.end()) << quote.text() << " / " << author.text();
        // Centred, 30 high text wrapped to the visible width less 100; the
        // author's top 20 below the quote's lower edge, its right edge at the quote's.
        const engine::ScreenBounds& s = b.rt().screen();
        const engine::Rect q = b.get("reloadRiddleQuote").contentBounds();
        const engine::Rect a = b.get("reloadRiddleAuthor").contentBounds();
        EXPECT_NEAR(q.x + q.width / 2, (s.minX + s.maxX) / 2, 0.5);
        EXPECT_NEAR(q.y + q.height / 2, (s.minY + s.maxY) / 2, 0.5);
        EXPECT_NEAR(q.width, s.width() - 100, 0.5);
        EXPECT_EQ(quote.style().fontSize, 30);
        EXPECT_NEAR(a.y, q.bottom() + 20, 0.5);
        EXPECT_NEAR(a.right(), q.right(), 0.5);
        EXPECT_EQ(author.align(), engine::Align::Right);
    }
}

TEST_F(Loading, TheQuoteIsFilledWithTheAccentFadingDownwards) {
    start(play::makePlayParams());
    // Every band of the quote is one copy of the text; the top band is the most opaque.
    std::vector<const engine::Text*> bands;
    auto* group = dynamic_cast<engine::Group*>(&b.get("reloadRiddleQuote"));
    ASSERT_NE(group, nullptr);
    for (int i = 0; i < group->numChildren(); ++i) {
        auto& band = dynamic_cast<engine::Group&>(group->child(i));
        ASSERT_TRUE(band.clip.has_value());
        bands.push_back(&dynamic_cast<const engine::Text&>(band.child(0)));
    }
    ASSERT_GE(bands.size(), 2u);
    EXPECT_NEAR(bands.front()->color().a, 0.961, 0.03);
    EXPECT_NEAR(bands.back()->color().a, 0.569, 0.03);
    for (std::size_t i = 1; i < bands.size(); ++i) EXPECT_LT(bands[i]->color().a, bands[i - 1]->color().a);
    EXPECT_NEAR(bands.front()->color().r, 0.929, 1e-3);
}

TEST_F(Loading, TheLogoTurnsUntilTheScreenHides) {
    start(play::makePlayParams());
    auto* logo = dynamic_cast<engine::Group*>(&b.get("reloadRiddleLogo"));
    ASSERT_NE(logo, nullptr);
    const engine::ScreenBounds& s = b.rt().screen();
    EXPECT_EQ(logo->x, s.maxX - 60);
    EXPECT_EQ(logo->y, s.maxY - 60);
    ASSERT_EQ(logo->numChildren(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(logo->child(i).rotation, 120.0 * i);
        EXPECT_EQ(logo->child(i).anchorX, -0.2);
    }
    b.host.advance(1500);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(logo->child(i).rotation, 120.0 * i + 180, 1.0);
    b.host.advance(3000);  // past the end of the first turn: the next one follows
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(logo->child(i).rotation, 120.0 * i + 540, 1.0);
    b.host.advance(ReloadRiddle::WaitMs - 4500);
    ASSERT_EQ(b.scenes().currentSceneName(), ReloadRiddle::PlayScene);
    if (engine::DisplayObject* still = engine::testkit::find(b.rt(), "reloadRiddleLogo")) {
        auto& g = dynamic_cast<engine::Group&>(*still);
        const double before = g.child(0).rotation;
        b.host.advance(1000);
        EXPECT_EQ(g.child(0).rotation, before);
    }
}

TEST(LoadingWait, OnlyTheGeneratorSkeletonIsShort) {
    play::KindFlags f;
    EXPECT_EQ(loadingWaitMs(f), 9000);
    f.symbolicRiddle = true;
    EXPECT_EQ(loadingWaitMs(f), 9000);
    f.generatorSkletRiddle = true;
    EXPECT_EQ(loadingWaitMs(f), 1000);
}
