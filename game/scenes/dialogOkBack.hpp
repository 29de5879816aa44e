// The generic confirmation overlay `scenes.dialogOkBack`: a question over the
// dimmed screen with a back and an OK control. It knows nothing of what it
// confirms: the opener names the action by an id and acts in its handler.
#pragma once

#include "lib/sceneNames.hpp"
#include <engine/scene.hpp>

#include <optional>
#include <string>

struct AppContext;

// The hand-back of the confirmation overlay, implemented by every scene that
// opens it. Called once, as the overlay starts to hide (the overlay-open flag
// is already false): id is the opener's id after OK and "" after the back
// control or the back key.
struct DialogOkBackHandler {
    virtual ~DialogOkBackHandler() = default;
    virtual void dialogOkBackHandler(const std::string& id) = 0;
};

// The opener's parameters (SceneOptions::params holds one by value).
struct DialogOkBackParams {
    std::optional<std::string> text;  // the question; none shows "Test message"
    std::optional<std::string> id;    // handed back on OK; none hands back "idDialogOkBack"
};

class DialogOkBack : public engine::Scene {
public:
    static constexpr const char* Name = sceneNames::DialogOkBack;

    explicit DialogOkBack(AppContext& app) : app_(app) {}

    void create(const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

    // Removes the overlay and shows it afresh over the current scene with a
    // 60 ms fade: the way every opener asks its question.
    static void open(engine::SceneManager& scenes, DialogOkBackParams params);

private:
    void close(bool ok);

    AppContext& app_;
    std::string text_;
    std::string id_;
    bool connectHandler_ = false;
    bool handedBack_ = false;
};
