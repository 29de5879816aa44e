#include "lib/device.hpp"

DeviceFlags computeDeviceFlags(std::string_view environment, std::string_view model) {
    DeviceFlags f;
    f.isDevice = environment == "device";
    f.isSimulator = environment == "simulator";
    if (model.starts_with("iP")) {
        f.isApple = true;
        return f;
    }
    f.isAndroid = true;
    f.isGoogle = true;
    if (model == "Kindle Fire" || model == "WFJWI" || model.starts_with("KF")) {
        f.isKindleFire = true;
        f.isGoogle = false;
    }
    if (model.starts_with("Nook") || model.starts_with("BNRV") || model.starts_with("BNTV")) {
        f.isNook = true;
        f.isGoogle = false;
    }
    return f;
}
