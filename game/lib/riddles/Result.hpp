// A value or the reason it could not be made. Expected failures (a record that
// does not decode, an address that is absent) travel as values of this type;
// nothing in the riddle library throws to its caller.
#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace riddles {

struct Failure {
    std::string reason;
};

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(Failure failure) : state_(std::move(failure)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& { assert(ok()); return std::get<0>(state_); }
    T& value() & { assert(ok()); return std::get<0>(state_); }
    T&& value() && { assert(ok()); return std::get<0>(std::move(state_)); }

    const std::string& error() const { assert(!ok()); return std::get<1>(state_).reason; }

private:
    std::variant<T, Failure> state_;
};

// A check that gives nothing back but may fail.
struct Ok {};
using Status = Result<Ok>;

}  // namespace riddles
