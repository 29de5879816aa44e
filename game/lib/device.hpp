// The device flags: what kind of device the program runs on, worked out once
// from the platform's environment and model name and never changed.
#pragma once

#include <string_view>

struct DeviceFlags {
    bool isDevice = false;      // a real phone or tablet
    bool isSimulator = false;   // the desktop simulator
    bool isApple = false;       // the model name begins with "iP"
    bool isAndroid = false;     // any model name that does not
    bool isGoogle = false;      // Android, but neither a Kindle Fire nor a Nook tablet
    bool isKindleFire = false;
    bool isNook = false;
};

// Exact, case-sensitive byte comparisons: an environment other than "device"
// and "simulator" sets neither flag; a model that passes both the Kindle Fire
// and the Nook test sets both.
DeviceFlags computeDeviceFlags(std::string_view environment, std::string_view model);
