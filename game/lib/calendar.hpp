// The device's calendar, injectable so that dates in file names and records
// (launch statistics, the name a corrupt settings record is moved to) and the
// random seed are fixed in tests.
#pragma once

#include <cstdint>
#include <functional>

struct LocalTime {
    int year = 2020;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

struct Calendar {
    // The local calendar date and time of the device.
    std::function<LocalTime()> localTime;
    // Whole seconds since 1970-01-01 UTC.
    std::function<std::int64_t()> unixSeconds;

    // The system clock in the local time zone.
    static Calendar system();
    // A calendar that always answers the same moment.
    static Calendar fixed(LocalTime time, std::int64_t unixSeconds);
};
