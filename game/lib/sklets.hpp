// The skeleton list of the static symbolic riddles (`lib.sklets`): an ordered
// list of riddle models shipped as data (lib/sklets.json, made by
// tools/sklets). Entry L is the model of static symbolic riddle L, and the
// list's length is the number of static symbolic riddles.
#pragma once

#include <engine/files.hpp>
#include <engine/json.hpp>

#include <vector>

#include "lib/riddles/Result.hpp"
#include "lib/riddles/RiddleModel.hpp"

class Sklets {
public:
    static constexpr const char* ResourceName = "lib/sklets.json";

    Sklets() = default;

    // Every entry must decode as a well-formed riddle model with a
    // `numberRiddle`; the first entry that does not is the failure's reason.
    static riddles::Result<Sklets> fromJson(const engine::Json& json);
    // Reads and checks the shipped list; an absent or bad list gives an empty
    // one and a log line.
    static Sklets load(const engine::Files& files);
    // The same for another skeleton list resource; `absent` says in the log
    // what a missing or bad list means ("no skeletons to play").
    static Sklets load(const engine::Files& files, const char* resourceName, const char* absent);

    int count() const { return static_cast<int>(models_.size()); }
    // Entry L (1..count()), nothing out of range.
    const riddles::RiddleModel* entry(int level) const;
    const std::vector<riddles::RiddleModel>& models() const { return models_; }

private:
    std::vector<riddles::RiddleModel> models_;
};
