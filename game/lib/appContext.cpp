#include "lib/appContext.hpp"

#include <engine/runtime.hpp>

AppContext::AppContext(engine::Runtime& rt, AppContextOptions options)
    : runtime(rt),
      calendar(std::move(options.calendar)),
      deviceFacts(options.deviceFacts.value_or(rt.device())),
      exitProcess([&rt] { rt.native().requestExit(); }),
      advertising(makeNoAdvertising()),
      device(computeDeviceFlags(deviceFacts.environment, deviceFacts.model)),
      constants(Constants::fromInstallation(rt.installation())),
      languages(thisLanguage),
      settings(rt.files(), calendar),
      utility(rt),
      oldRelease(rt.files()),
      dialogs(rt, utility, calendar),
      timers(rt) {}

void AppContext::logAnalyticsEvent(const std::string& category, const std::string& action, const std::string& label) {
    if (analyticsFlag) runtime.analytics().logEvent(category, action, label);
}
