// A riddle's key within its kind, the play parameter `level`: a whole number
// (the riddle number, a dynamic riddle's level, a users' riddle's list number,
// a skeleton number) or a users' riddle hash. The key becomes part of file
// names ("autosave<level>.json"), so only these two exact forms are accepted.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <variant>

namespace play {

// The JSON of stored records, ordered as stored (the type engine::Json names).
using Json = nlohmann::ordered_json;

class LevelKey {
public:
    // Largest number accepted; riddle and list numbers stay far below it.
    static constexpr long long MaxNumber = 999999999;

    // A whole number 0..MaxNumber, or a text of 32 lower-case hexadecimal
    // characters; nothing for any other value.
    static std::optional<LevelKey> fromJson(const Json& value);
    static std::optional<LevelKey> number(long long n);
    static std::optional<LevelKey> hash(const std::string& text);

    bool isNumber() const { return std::holds_alternative<long long>(value_); }
    long long asNumber() const { return std::get<long long>(value_); }
    // The key as it stands in file names and rows: decimal digits or the hash.
    std::string text() const;
    // The stored form: a JSON number or a JSON text.
    Json toJson() const;
    // Whether a stored `level` value is this key (a number never equals a text).
    bool matches(const Json& value) const;

    friend bool operator==(const LevelKey&, const LevelKey&) = default;

private:
    explicit LevelKey(std::variant<long long, std::string> v) : value_(std::move(v)) {}
    std::variant<long long, std::string> value_;
};

}  // namespace play
