// One codec per stored form of the riddle record. Decoding checks a record in
// full (keys and types, the row layout, the category-table invariants, the
// well-formedness of the model, one hint row per condition that is not a
// question) and reports the first problem as a Failure whose reason names the
// place ("categoryes: category 3, entry 4: ..."). Encoding writes the stored
// object back with its unknown keys kept and its keys in their stored order;
// keys new to the object are put where the form's usual order places them.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "lib/riddles/RiddleRecord.hpp"
#include "lib/riddles/Result.hpp"

namespace riddles {

// Library record `riddle_<lang>_<n>`: `titleCategoryes` required, entries
// without `positionOriginal` allowed to carry none.
Result<RiddleRecord> decodeLibraryRecord(const nlohmann::ordered_json& json);
Result<RiddleRecord> decodeLibraryRecordText(std::string_view text);
nlohmann::ordered_json encodeLibraryRecord(const RiddleRecord& record);

// Users' riddle file `usersRiddles/riddles/<hash>.json`.
Result<UsersRiddleFile> decodeUsersRiddleFile(const nlohmann::ordered_json& json);
Result<UsersRiddleFile> decodeUsersRiddleFileText(std::string_view text);
nlohmann::ordered_json encodeUsersRiddleFile(const UsersRiddleFile& file);

// Assembled record of a symbolic riddle: `id`, `level`, titles and
// `positionOriginal` in every entry required, no `price`.
Result<AssembledRecord> decodeAssembledRecord(const nlohmann::ordered_json& json);
Result<AssembledRecord> decodeAssembledRecordText(std::string_view text);
nlohmann::ordered_json encodeAssembledRecord(const AssembledRecord& record);

// The parts, for readers of other files that hold them (skeleton lists, model
// files, stored symbolic riddles). A model decodes only when it is
// well-formed; `numberRiddle` may be absent here.
Result<Condition> decodeCondition(const nlohmann::ordered_json& json);
nlohmann::ordered_json encodeCondition(const Condition& condition);
Result<RiddleModel> decodeRiddleModel(const nlohmann::ordered_json& json);
nlohmann::ordered_json encodeRiddleModel(const RiddleModel& model);
// With `assembled` every entry must carry `positionOriginal`.
Result<CategoryTable> decodeCategoryTable(const nlohmann::ordered_json& json, bool assembled);
nlohmann::ordered_json encodeCategoryTable(const CategoryTable& table);
Result<SentencePatterns> decodeSentencePatterns(const nlohmann::ordered_json& json);
nlohmann::ordered_json encodeSentencePatterns(const SentencePatterns& patterns);

// Whether `text` is 32 lower-case hexadecimal characters (a users' riddle hash).
bool isUsersRiddleHash(std::string_view text);

}  // namespace riddles
