#include "lib/dialogs/storeRating.hpp"

#include "lib/appContext.hpp"

#include <engine/runtime.hpp>

std::string storePageUrl(const AppContext& app) {
    const engine::Installation& inst = app.runtime.installation();
    return app.device.isKindleFire ? inst.text("amazonStoreUrl") : inst.text("googlePlayUrl");
}

void showStoreRating(AppContext& app) {
    engine::Native& native = app.runtime.native();
    if (native.canShowPopup("rateApp") &&
        native.showRatingPopup({{"supportedAndroidStores", "google"},
                                {"androidAppPackageName", app.runtime.installation().text("storePackageId")}})) {
        return;
    }
    if (native.openUrl(storePageUrl(app))) return;
    native.showAlert("Alert", "RateApp not supported / setup on this device.", {"OK"}, [](int) {});
}
