#include "lib/calendar.hpp"

#include <chrono>
#include <ctime>

Calendar Calendar::system() {
    Calendar c;
    c.localTime = [] {
        std::time_t t = std::time(nullptr);
        std::tm tm{};
        localtime_r(&t, &tm);
        return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    };
    c.unixSeconds = [] {
        using namespace std::chrono;
        return static_cast<std::int64_t>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
    };
    return c;
}

Calendar Calendar::fixed(LocalTime time, std::int64_t unixSeconds) {
    Calendar c;
    c.localTime = [time] { return time; };
    c.unixSeconds = [unixSeconds] { return unixSeconds; };
    return c;
}
