#include "lib/riddles/JsonText.hpp"

#include <string>

namespace riddles {

namespace {

bool allScalar(const nlohmann::ordered_json& v) {
    for (const auto& child : v)
        if (child.is_structured()) return false;
    return true;
}

std::string scalarText(const nlohmann::ordered_json& v) {
    return v.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::strict);
}

void write(const nlohmann::ordered_json& v, int depth, std::string& out) {
    if (!v.is_structured() || v.empty() || allScalar(v)) {
        if (v.is_object() && !v.empty()) {
            // {"a": 1, "b": "x"} with a blank after every colon and comma.
            out += '{';
            bool first = true;
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (!first) out += ", ";
                first = false;
                out += scalarText(nlohmann::ordered_json(it.key())) + ": " + scalarText(it.value());
            }
            out += '}';
        } else if (v.is_array() && !v.empty()) {
            out += '[';
            for (std::size_t i = 0; i < v.size(); ++i) {
                if (i) out += ", ";
                out += scalarText(v[i]);
            }
            out += ']';
        } else {
            out += scalarText(v);
        }
        return;
    }
    const std::string inner(static_cast<std::size_t>(depth + 1) * 2, ' ');
    const bool object = v.is_object();
    out += object ? "{\n" : "[\n";
    bool first = true;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (!first) out += ",\n";
        first = false;
        out += inner;
        if (object) out += scalarText(nlohmann::ordered_json(it.key())) + ": ";
        write(it.value(), depth + 1, out);
    }
    out += '\n' + std::string(static_cast<std::size_t>(depth) * 2, ' ') + (object ? '}' : ']');
}

}  // namespace

Result<nlohmann::ordered_json> parseJsonText(std::string_view text) {
    using Json = nlohmann::ordered_json;
    bool tooDeep = false;
    // Each object and array is seen as it opens, at the number of levels
    // around it; what lies too deep is dropped before it is built.
    Json::parser_callback_t withinDepth = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= MaxJsonTextDepth)
            tooDeep = true;
        return !tooDeep;
    };
    Json value = Json::parse(text.begin(), text.end(), withinDepth, false);
    if (tooDeep) return Failure{"JSON text nested deeper than " + std::to_string(MaxJsonTextDepth) + " levels"};
    if (value.is_discarded()) return Failure{"not valid JSON text"};
    return value;
}

std::string writeJsonText(const nlohmann::ordered_json& value) {
    std::string out;
    write(value, 0, out);
    out += '\n';
    return out;
}

}  // namespace riddles
