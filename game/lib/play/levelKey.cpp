#include "lib/play/levelKey.hpp"

#include "lib/riddles/RiddleCodec.hpp"

namespace play {

std::optional<LevelKey> LevelKey::number(long long n) {
    if (n < 0 || n > MaxNumber) return std::nullopt;
    return LevelKey(n);
}

std::optional<LevelKey> LevelKey::hash(const std::string& text) {
    if (!riddles::isUsersRiddleHash(text)) return std::nullopt;
    return LevelKey(text);
}

std::optional<LevelKey> LevelKey::fromJson(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto n = value.get<unsigned long long>();
        if (n > static_cast<unsigned long long>(MaxNumber)) return std::nullopt;
        return LevelKey(static_cast<long long>(n));
    }
    if (value.is_number_integer()) return number(value.get<long long>());
    if (value.is_string()) return hash(value.get<std::string>());
    return std::nullopt;
}

std::string LevelKey::text() const {
    if (isNumber()) return std::to_string(asNumber());
    return std::get<std::string>(value_);
}

Json LevelKey::toJson() const {
    if (isNumber()) return Json(asNumber());
    return Json(std::get<std::string>(value_));
}

bool LevelKey::matches(const Json& value) const {
    auto other = fromJson(value);
    return other && *other == *this;
}

}  // namespace play
