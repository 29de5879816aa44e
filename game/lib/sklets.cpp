#include "lib/sklets.hpp"

#include "lib/resourceTable.hpp"
#include "lib/riddles/RiddleCodec.hpp"

riddles::Result<Sklets> Sklets::fromJson(const engine::Json& json) {
    if (!json.is_array()) return riddles::Failure{"the skeleton list is not a list"};
    Sklets list;
    list.models_.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        const std::string where = "entry " + std::to_string(i + 1) + ": ";
        auto model = riddles::decodeRiddleModel(json[i]);
        if (!model) return riddles::Failure{where + model.error()};
        if (!model.value().numberRiddle) return riddles::Failure{where + "no numberRiddle"};
        list.models_.push_back(std::move(model).value());
    }
    return list;
}

Sklets Sklets::load(const engine::Files& files) { return load(files, ResourceName, "no static symbolic riddles"); }

Sklets Sklets::load(const engine::Files& files, const char* resourceName, const char* absent) {
    return loadResourceTable<Sklets>(files, resourceName, absent);
}

const riddles::RiddleModel* Sklets::entry(int level) const {
    if (level < 1 || level > count()) return nullptr;
    return &models_[static_cast<std::size_t>(level - 1)];
}
