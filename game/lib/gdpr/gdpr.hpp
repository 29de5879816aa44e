// The consent screens: the consent question `lib.gdpr.gdpr`, which asks
// whether the player wants personalised adverts and stores the answer as
// the settings key `gdprResult`, and its two confirmation screens
// `lib.gdpr.gdpr_yes` and `lib.gdpr.gdpr_no`, which lead to the main menu.
// The answer decides the video reward (10 coins with consent, 4 without) and
// whether the coins overlay asks again; it is not handed to the advertising
// service, whose own consent form belongs to start-up. None of the three has
// a back button and the back key does nothing on them: the question is left
// by YES or NO, a confirmation by its close controls.
#pragma once

#include "lib/sceneNames.hpp"
#include <engine/scene.hpp>

#include <string>

struct AppContext;
namespace engine {
class Runtime;
class Group;
}  // namespace engine

// The frame every consent screen shares: a white page, a red band across
// the top with the advertising network's mark at its right end, and the
// screen's heading centred below the band. Gives the heading's bottom edge.
double buildConsentFrame(AppContext& app, engine::Group& view, const std::string& section);

class Gdpr : public engine::Scene {
public:
    static constexpr const char* Name = sceneNames::Gdpr;

    explicit Gdpr(AppContext& app) : app_(app) {}
    void create(const std::any& params) override;

private:
    // Stores the answer, logs it and goes on to its confirmation screen.
    void answer(bool consent);

    AppContext& app_;
};

// A confirmation screen: `lib.gdpr.gdpr_yes` after YES, `lib.gdpr.gdpr_no`
// after NO, each with the texts of its own section.
class GdprConfirmation : public engine::Scene {
public:
    static constexpr const char* YesName = sceneNames::GdprYes;
    static constexpr const char* NoName = sceneNames::GdprNo;

    GdprConfirmation(AppContext& app, std::string section) : app_(app), section_(std::move(section)) {}
    void create(const std::any& params) override;

private:
    void close();

    AppContext& app_;
    std::string section_;  // "sceneGDPR_yes" or "sceneGDPR_no"
};
