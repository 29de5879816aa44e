#include "app.hpp"

#include "lib/sceneNames.hpp"
#include <engine/palette.hpp>

#include "excludeFiles/apk/lib/solver.hpp"
#include "excludeFiles/apk/scenes/consoleFunctional.hpp"
#include "excludeFiles/apk/scenes/consoleGeneratorSklets.hpp"
#include "excludeFiles/apk/scenes/consoleSaveRiddleSolvingSteps.hpp"
#include "excludeFiles/apk/scenes/consoleSolverRiddleSettings.hpp"
#include "excludeFiles/apk/scenes/consoleTranslator.hpp"
#include "excludeFiles/apk/scenes/consoleVideoRecording.hpp"
#include "excludeFiles/apk/scenes/usersRiddlesChoiceLang.hpp"

#include "lib/appContext.hpp"
#include "lib/backKey.hpp"
#include "lib/gdpr/gdpr.hpp"
#include "scenes/detailsRiddle.hpp"
#include "scenes/staticSymbolicsRiddles.hpp"
#include "scenes/dialogOkBack.hpp"
#include "scenes/levels.hpp"
#include "scenes/menu.hpp"
#include "scenes/preview.hpp"
#include "scenes/reloadLevels.hpp"
#include "scenes/reloadRiddle.hpp"
#include "scenes/riddle.hpp"
#include "scenes/riddleMenu.hpp"
#include "scenes/loadSaveRiddle.hpp"
#include "scenes/activity.hpp"
#include "scenes/result.hpp"
#include "scenes/rewardedVideo.hpp"
#include "scenes/shop.hpp"
#include "scenes/usersRiddles.hpp"
#include "scenes/usersRiddlesChoice.hpp"
#include "scenes/usersRiddlesFilters.hpp"
#include "scenes/about.hpp"
#include "scenes/becomeTranslator.hpp"
#include "scenes/clientMessage.hpp"
#include "scenes/credits.hpp"
#include "scenes/menuList.hpp"
#include "scenes/setting.hpp"
#include "scenes/symbolicHintHelp.hpp"
#include "scenes/menuSymbolicsRiddles.hpp"
#include "scenes/dynamicSymbolicsRiddles.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>

void registerScenes(AppContext& app) {
    engine::SceneManager& scenes = app.runtime.scenes();
    scenes.registerScene(sceneNames::Preview, [&app] { return std::make_unique<Preview>(app); });
    scenes.registerScene(sceneNames::Menu, [&app] { return std::make_unique<Menu>(app); });
    scenes.registerScene(Levels::Name, [&app] { return std::make_unique<Levels>(app); });
    scenes.registerScene(ReloadLevels::Name, [] { return std::make_unique<ReloadLevels>(); });
    scenes.registerScene(DetailsRiddle::Name, [&app] { return std::make_unique<DetailsRiddle>(app); });
    scenes.registerScene(StaticSymbolicsRiddles::Name, [&app] { return std::make_unique<StaticSymbolicsRiddles>(app); });
    scenes.registerScene(ReloadRiddle::Name, [&app] { return std::make_unique<ReloadRiddle>(app); });
    scenes.registerScene(ResultOverlay::Name, [&app] {
        return std::make_unique<ResultOverlay>(app, [&app] { app.videoRecorder->finishRecording(); });
    });
    scenes.registerScene(DialogOkBack::Name, [&app] { return std::make_unique<DialogOkBack>(app); });
    scenes.registerScene(Shop::Name, [&app] { return std::make_unique<Shop>(app); });
    scenes.registerScene(RewardedVideo::Name, [&app] { return std::make_unique<RewardedVideo>(app); });
    scenes.registerScene(Gdpr::Name, [&app] { return std::make_unique<Gdpr>(app); });
    scenes.registerScene(GdprConfirmation::YesName,
                         [&app] { return std::make_unique<GdprConfirmation>(app, "sceneGDPR_yes"); });
    scenes.registerScene(GdprConfirmation::NoName,
                         [&app] { return std::make_unique<GdprConfirmation>(app, "sceneGDPR_no"); });
    // The developer console exists only in the desktop simulator; its solver
    // is made once for the run, by the first play screen that loads it.
    RiddleHooks console;
    if (app.device.isSimulator) {
        console.makeSolver = console::solverFactory(std::make_shared<console::SolverLoader>(app));
        console.solvingSteps = &app.riddleSolvingSteps;
    }
    scenes.registerScene(Riddle::Name, [&app, console] {
        RiddleHooks hooks = console;
        hooks.getPDF = [&app](engine::Scene& scene, const play::PlayParams& params) {
            pdf::Source source;
            source.record = &params.riddleData;
            source.symbolicRiddle = params.symbolicRiddle;
            source.dynamicSymbolicRiddle = params.dynamicSymbolicRiddle;
            source.rowsAddedAbove = params.rowsAddedAbove;
            app.pdfCreator.getPDF(scene, source);
        };
        return std::make_unique<Riddle>(app, std::move(hooks));
    });
    scenes.registerScene(Activity::Name, [&app] { return std::make_unique<Activity>(app); });
    scenes.registerScene(RiddleMenu::Name, [&app] { return std::make_unique<RiddleMenu>(app); });
    scenes.registerScene(LoadSaveRiddle::Name, [&app] { return std::make_unique<LoadSaveRiddle>(app); });
    scenes.registerScene(UsersRiddles::Name, [&app] { return std::make_unique<UsersRiddles>(app); });
    scenes.registerScene(UsersRiddlesFilters::Name, [&app] { return std::make_unique<UsersRiddlesFilters>(app); });
    scenes.registerScene(UsersRiddlesLanguage::Name, [&app] { return std::make_unique<UsersRiddlesLanguage>(app); });
    scenes.registerScene(UsersRiddlesAuthors::Name, [&app] { return std::make_unique<UsersRiddlesAuthors>(app); });
    scenes.registerScene(ConsoleVideoRecordingSettings::Name,
                         [&app] { return std::make_unique<ConsoleVideoRecordingSettings>(app); });
    scenes.registerScene(ConsoleVideoRecordingPreload::Name,
                         [&app] { return std::make_unique<ConsoleVideoRecordingPreload>(app); });
    scenes.registerScene(ConsoleTranslator::Name, [&app] { return std::make_unique<ConsoleTranslator>(app); });
    scenes.registerScene(ConsoleGeneratorSklets::Name, [&app] { return std::make_unique<ConsoleGeneratorSklets>(app); });
    scenes.registerScene(UsersRiddlesChoiceLang::Name, [&app] { return std::make_unique<UsersRiddlesChoiceLang>(app); });
    scenes.registerScene(MenuList::Name, [&app] { return std::make_unique<MenuList>(app); });
    scenes.registerScene(Setting::Name, [&app] { return std::make_unique<Setting>(app); });
    scenes.registerScene(SymbolicHintHelp::Name, [&app] { return std::make_unique<SymbolicHintHelp>(app); });
    scenes.registerScene(MenuSymbolicsRiddles::Name, [&app] { return std::make_unique<MenuSymbolicsRiddles>(app); });
    scenes.registerScene(DynamicSymbolicsRiddles::Name,
                         [&app] { return std::make_unique<DynamicSymbolicsRiddles>(app); });
    scenes.registerScene(About::Name, [&app] { return std::make_unique<About>(app); });
    scenes.registerScene(Credits::Name, [&app] { return std::make_unique<Credits>(app); });
    scenes.registerScene(BecomeTranslator::Name, [&app] { return std::make_unique<BecomeTranslator>(app); });
    scenes.registerScene(ClientMessage::Name, [&app] { return std::make_unique<ClientMessage>(app); });
    // The developer console's screens.
    scenes.registerScene(ConsoleFunctional::Name, [&app] { return std::make_unique<ConsoleFunctional>(app); });
    scenes.registerScene(ConsoleSolverRiddleSettings::Name,
                         [&app] { return std::make_unique<ConsoleSolverRiddleSettings>(app); });
    scenes.registerScene(ConsoleSaveRiddleSolvingSteps::Name,
                         [&app] { return std::make_unique<ConsoleSaveRiddleSolvingSteps>(app); });
}

namespace {

void onSystemEvent(AppContext& app, const engine::SystemEvent& e) {
    engine::Runtime& rt = app.runtime;
    switch (e.type) {
        case engine::SystemEventType::ApplicationStart:
            app.dialogs.updateStatistic();
            // The screen does not dim while the app runs.
            rt.native().setIdleTimer(false);
            rt.scenes().gotoScene(sceneNames::Preview);
            break;
        case engine::SystemEventType::ApplicationExit:
            rt.native().setIdleTimer(true);
            break;
        case engine::SystemEventType::ApplicationSuspend:
        case engine::SystemEventType::ApplicationResume:
            break;
    }
}

AdvertIds advertIds(const engine::Installation& inst) {
    return {inst.text("adsAppId"), inst.text("adsBannerUnitId"), inst.text("adsInterstitialUnitId"),
            inst.text("adsRewardedVideoUnitId")};
}

}  // namespace

riddles::Status startApp(AppContext& app) {
    engine::Runtime& rt = app.runtime;

    // The UI text table comes first: the settings record is read after it.
    if (auto loaded = app.languages.load(rt.files(), app.deviceFacts.appName); !loaded) {
        return riddles::Failure{"the UI text table cannot be loaded: " + loaded.error()};
    }

    // 1. Display defaults: no status bar, the game's background; shapes are white by default.
    rt.native().setStatusBarHidden(true);
    rt.display().background = engine::palette::Background;
    // 2. The random source, seeded once.
    rt.random().seed(static_cast<std::mt19937::result_type>(app.calendar.unixSeconds()));
    // 3.
    app.flagSaveRiddleSolvingSteps = false;
    app.rVideoDone = false;
    // 4. Adverts only on a real Android-store device; the main menu starts the service.
    if (app.device.isDevice && app.device.isGoogle) {
        app.advertising = makeAdvertising(rt.ads(), rt.timers(), app.settings, app.rVideoDone,
                                          advertIds(rt.installation()));
    } else {
        app.advertising = makeNoAdvertising();
    }
    // 5.
    app.adsInit = false;

    // Left-overs of writes a crash or a kill interrupted in an earlier run.
    rt.files().removeLeftOverTemporaryFiles(rt.files().documentsDir());

    // 6. The settings record, or a first start.
    const std::string recorderPath = rt.installation().text("recorderPath");
    SettingsRecord::StartRead read = app.settings.readAtStart();
    engine::Json working;
    if (read.state == SettingsRecord::StartState::Loaded) {
        working = std::move(read.record);
    } else {
        working = settings::firstRunDefaults(DetermineTheLanguage(app.deviceFacts.preferredLanguage), recorderPath);
        app.settings.save(working);
        app.oldRelease.createFoldersForGame();
    }

    // 7. The language, once it is known to be one of the twelve.
    app.thisLanguage = settings::readLanguage(working);
    if (!app.thisLanguage && !settings::isMissing(working, "language")) {
        engine::log::warn("settings: language is not one of the interface languages; the first entry is used");
    }

    // 8. The repairs, with the release-28 step among them; 9. written.
    settings::RepairContext repairs;
    repairs.loadFilters = [&app] {
        return app.utility.loadTable("usersRiddles/filters.json").value_or(engine::Json::object());
    };
    repairs.updateToRelease28 = [&app] { app.oldRelease.updateToRelease28(); };
    repairs.recorderPath = recorderPath;
    settings::applyRepairs(working, repairs);
    app.settings.save(working);

    // 10 to 16. The release migrations and the flags after them.
    // Release 51 completes old symbolic riddles from their source riddle in
    // the interface language, else English; nothing when neither loads.
    auto sourceTable = [&app](int number) -> std::optional<engine::Json> {
        auto record = app.riddleLibrary.loadWithFallback(app.thisLanguage.value_or("en"), number);
        if (!record.ok() || !record.value()->raw.contains("categoryes")) return std::nullopt;
        return record.value()->raw.at("categoryes");
    };
    runReleaseMigrations(ReleaseMigrations::of(app.oldRelease, sourceTable), app.settings, working);

    // 17. Analytics on real devices only.
    app.analyticsFlag = false;
    app.secondAnalyticsFlag = false;
    if (app.device.isDevice) {
        rt.analytics().init();
        app.analyticsFlag = true;
    }

    // 18. The back key, except on Apple devices and without key events.
    if (!app.device.isApple && app.keyEventsAvailable) {
        rt.addKeyListener([&app](const engine::KeyEvent& e) { return handleBackKey(app, e); });
    }
    // 19.
    if (app.device.isAndroid) rt.native().setImmersiveSticky();
    // 20.
    rt.addSystemListener([&app](const engine::SystemEvent& e) { onSystemEvent(app, e); });
    return riddles::Ok{};
}
