// Scene phases in their exact order, parameters handed through, overlays and
// their hand-back, removal and scene variables.
#include <engine/headless.hpp>

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct Journal {
    std::vector<std::string> lines;
};

struct Params {
    int level = 0;
    std::string tag;
};

// Something a scene beneath an overlay can be told by it.
struct HandBack {
    virtual ~HandBack() = default;
    virtual void overlayClosed(int id) = 0;
};

class Probe : public Scene, public HandBack {
public:
    explicit Probe(Journal& j) : j_(j) {}
    void create(const std::any& p) override { j_.lines.push_back(sceneName() + " create" + describe(p)); }
    void show(ScenePhase ph, const std::any& p) override {
        j_.lines.push_back(sceneName() + (ph == ScenePhase::Will ? " show will" : " show did") + describe(p));
    }
    void hide(ScenePhase ph) override {
        j_.lines.push_back(sceneName() + (ph == ScenePhase::Will ? " hide will" : " hide did"));
        if (ph == ScenePhase::Did && sceneName() == "overlay") {
            if (auto* beneath = dynamic_cast<HandBack*>(runtime().scenes().sceneBeneath())) beneath->overlayClosed(7);
        }
    }
    void destroy() override { j_.lines.push_back(sceneName() + " destroy"); }
    void overlayClosed(int id) override { j_.lines.push_back(sceneName() + " handBack " + std::to_string(id)); }

private:
    static std::string describe(const std::any& p) {
        if (auto* q = std::any_cast<Params>(&p)) return " level=" + std::to_string(q->level) + " tag=" + q->tag;
        return "";
    }
    Journal& j_;
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* n : {"a", "b", "overlay"}) {
            host.runtime().scenes().registerScene(n, [this] { return std::make_unique<Probe>(journal); });
        }
    }
    SceneManager& scenes() { return host.runtime().scenes(); }
    std::vector<std::string> take() {
        auto out = journal.lines;
        journal.lines.clear();
        return out;
    }
    HeadlessHost host;
    Journal journal;
};

}  // namespace

TEST_F(SceneTest, GotoRunsPhasesInOrderAndHandsParametersThrough) {
    scenes().gotoScene("a", {SceneEffect::None, 0, Params{3, "x"}});
    host.flush();
    EXPECT_EQ(take(), (std::vector<std::string>{"a create level=3 tag=x", "a show will level=3 tag=x",
                                                 "a show did level=3 tag=x"}));
    scenes().gotoScene("b", {SceneEffect::CrossFade, 60, Params{5, "y"}});
    host.flush();
    EXPECT_EQ(take(), (std::vector<std::string>{"b create level=5 tag=y", "b show will level=5 tag=y", "a hide will"}));
    host.advance(59);
    EXPECT_TRUE(take().empty());
    host.advance(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"a hide did", "b show did level=5 tag=y"}));
    EXPECT_EQ(scenes().currentSceneName(), "b");
    EXPECT_FALSE(testkit::get(host.runtime(), "a").isVisible);
}

TEST_F(SceneTest, FadeTakesHalfTheTimeEachWay) {
    scenes().gotoScene("a");
    host.flush();
    take();
    scenes().gotoScene("b", {SceneEffect::Fade, 60, {}});
    host.flush();
    Group& bView = static_cast<Group&>(testkit::get(host.runtime(), "b"));
    Group& aView = static_cast<Group&>(testkit::get(host.runtime(), "a"));
    host.advance(30);
    EXPECT_DOUBLE_EQ(aView.alpha, 0);
    EXPECT_DOUBLE_EQ(bView.alpha, 0);
    host.advance(15);
    EXPECT_NEAR(bView.alpha, 0.5, 1e-9);
    host.advance(15);
    EXPECT_DOUBLE_EQ(bView.alpha, 1);
}

TEST_F(SceneTest, RequestsDuringAnEffectWaitForItsEnd) {
    scenes().gotoScene("a");
    host.flush();
    scenes().gotoScene("b", {SceneEffect::CrossFade, 100, {}});
    host.flush();
    scenes().showOverlay("overlay");
    host.advance(50);
    EXPECT_EQ(scenes().overlayName(), "");
    host.advance(50);
    host.flush();
    EXPECT_EQ(scenes().overlayName(), "overlay");
}

TEST_F(SceneTest, OverlayPhasesHandBackAndRemoval) {
    scenes().gotoScene("a");
    host.flush();
    take();
    scenes().showOverlay("overlay", {SceneEffect::Fade, 60, Params{1, "o"}, true});
    host.flush();
    EXPECT_EQ(take(), (std::vector<std::string>{"overlay create level=1 tag=o", "overlay show will level=1 tag=o"}));
    host.advance(60);
    EXPECT_EQ(take(), (std::vector<std::string>{"overlay show did level=1 tag=o"}));
    EXPECT_EQ(scenes().sceneBeneath(), scenes().findScene("a"));
    scenes().hideOverlay(SceneEffect::Fade, 60);
    host.flush();
    EXPECT_EQ(take(), (std::vector<std::string>{"overlay hide will"}));
    host.advance(60);
    EXPECT_EQ(take(), (std::vector<std::string>{"overlay hide did", "a handBack 7", "overlay destroy"}));
    EXPECT_EQ(scenes().overlayName(), "");
    EXPECT_FALSE(scenes().isBuilt("overlay"));
    // The scene beneath was never hidden.
    EXPECT_EQ(scenes().currentSceneName(), "a");
}

TEST_F(SceneTest, RemovedSceneIsBuiltAfreshAndCurrentSceneIsKept) {
    scenes().gotoScene("a", {SceneEffect::None, 0, Params{1, "first"}});
    scenes().gotoScene("b");
    host.flush();
    take();
    scenes().removeScene("a");
    scenes().removeScene("b");  // current: kept
    host.flush();
    EXPECT_EQ(take(), (std::vector<std::string>{"a destroy"}));
    EXPECT_TRUE(scenes().isBuilt("b"));
    scenes().gotoScene("a", {SceneEffect::None, 0, Params{2, "second"}});
    host.flush();
    EXPECT_EQ(take(), (std::vector<std::string>{"a create level=2 tag=second", "a show will level=2 tag=second",
                                                 "b hide will", "b hide did", "a show did level=2 tag=second"}));
}

TEST_F(SceneTest, GoingOrShowingAfreshRebuildsABuiltScene) {
    scenes().gotoScene("a");
    scenes().gotoScene("b");
    host.flush();
    take();
    scenes().gotoSceneAfresh("a", {SceneEffect::None, 0, Params{2, "again"}});
    host.flush();
    EXPECT_EQ(take(), (std::vector<std::string>{"a destroy", "a create level=2 tag=again", "a show will level=2 tag=again",
                                                 "b hide will", "b hide did", "a show did level=2 tag=again"}));
    // The screen left behind, shown as an overlay afresh.
    scenes().showOverlayAfresh("b");
    host.flush();
    EXPECT_EQ(take(), (std::vector<std::string>{"b destroy", "b create", "b show will", "b show did"}));
}

TEST_F(SceneTest, GotoClosesAnOpenOverlayFirst) {
    scenes().gotoScene("a");
    scenes().showOverlay("overlay");
    host.flush();
    take();
    scenes().gotoScene("b");
    host.flush();
    EXPECT_EQ(take(), (std::vector<std::string>{"overlay hide will", "overlay hide did", "a handBack 7",
                                                 "overlay destroy", "b create", "b show will", "a hide will",
                                                 "a hide did", "b show did"}));
}

TEST_F(SceneTest, SceneTimersDieWithTheScene) {
    scenes().gotoScene("a");
    host.flush();
    int fired = 0;
    scenes().findScene("a")->after(100, [&] { ++fired; });
    scenes().gotoScene("b");
    scenes().removeScene("a");
    host.advance(200);
    EXPECT_EQ(fired, 0);
}

// What registered the scenes is going (the game's context, which its screens
// hold): every scene goes at once, the shown ones too, with its timers and
// view, and nothing queued or registered is left to build one again.
TEST_F(SceneTest, DestroyAllLeavesNoSceneTimerOrFactory) {
    scenes().gotoScene("a");
    scenes().showOverlay("overlay");
    host.flush();
    int fired = 0;
    scenes().findScene("a")->after(100, [&] { ++fired; });
    scenes().findScene("overlay")->after(100, [&] { ++fired; });
    scenes().gotoScene("b");  // still queued behind nothing: applied at the next frame
    take();

    scenes().destroyAll();
    EXPECT_EQ(scenes().currentScene(), nullptr);
    EXPECT_EQ(scenes().overlay(), nullptr);
    for (const char* n : {"a", "b", "overlay"}) EXPECT_FALSE(scenes().isBuilt(n)) << n;
    EXPECT_TRUE(take().empty());  // no phase ran
    host.advance(200);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(host.runtime().timers().size(), 0u);
    EXPECT_FALSE(scenes().isRegistered("a"));
    EXPECT_EQ(scenes().currentScene(), nullptr);
    EXPECT_TRUE(testkit::shownTexts(host.runtime()).empty());
}

TEST_F(SceneTest, DelayedActionsEndWhenTheSceneHides) {
    struct Case {
        const char* name;
        std::function<void(SceneManager&)> leave;
        const char* scene;
    };
    const std::vector<Case> cases = {
        {"a scene left for another", [](SceneManager& s) { s.gotoScene("b"); }, "a"},
        {"an overlay hidden", [](SceneManager& s) { s.hideOverlay(SceneEffect::Fade, 60); }, "overlay"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessHost h;
        Journal j;
        for (const char* n : {"a", "b", "overlay"}) h.runtime().scenes().registerScene(n, [&j] { return std::make_unique<Probe>(j); });
        SceneManager& s = h.runtime().scenes();
        s.gotoScene("a");
        s.showOverlay("overlay");
        h.flush();
        Scene* scene = s.findScene(c.scene);
        int fired = 0, lasting = 0;
        scene->after(100, [&] { ++fired; });
        scene->every(50, Timers::Forever, [&](const TimerEvent&) { ++fired; });
        scene->afterEvenIfHidden(100, [&] { ++lasting; });
        c.leave(s);
        h.flush();
        EXPECT_EQ(h.runtime().timers().countOwnedBy(scene), 0u);
        h.advance(300);
        EXPECT_EQ(fired, 0);
        // The overlay is destroyed once hidden, and its lasting wait with it;
        // the scene left for another is still built, and its wait goes on.
        EXPECT_EQ(lasting, std::string(c.scene) == "a" ? 1 : 0);
    }
}

TEST_F(SceneTest, VariablesDefaultToFalse) {
    EXPECT_FALSE(scenes().getVariable("thisOpenActivity"));
    scenes().setVariable("thisOpenActivity", true);
    EXPECT_TRUE(scenes().getVariable("thisOpenActivity"));
}
