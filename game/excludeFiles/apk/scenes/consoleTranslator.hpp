// The developer console's translator: its upper half exports the riddles of
// one language over a range of numbers into a translation key file, its lower
// half reads the translated key table a translation tool made from it and
// writes one riddle module text per riddle. Six fields, each kept in the
// settings record under its own key as typed.
//
// The jobs take the fields' texts as they stand. Numbers must be whole
// numbers (an empty field takes the default), language ids one of the
// game's twelve, and the folder fields name folders only: every file name is
// made here from the numbers and ids. A job writes nothing unless all of its
// input checks out, and it never replaces a file the console did not write
// (it keeps a list of what it wrote in the documents folder).
#pragma once

#include "lib/sceneNames.hpp"
#include "lib/riddles/RiddleLibrary.hpp"

#include <engine/files.hpp>
#include <engine/scene.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct AppContext;
class ConsoleForm;

namespace console::translator {

struct ExportFields {
    std::string start, finish, pathDirectory, lang;
};

struct ImportFields {
    std::string start, finish, inputCsvPath, targetLang, outputFolderPath, langCsv;
};

struct JobOutcome {
    bool ok = false;
    std::string message;                        // one line for the screen and the log
    std::vector<std::filesystem::path> written;  // in the order written
};

// Where the jobs read and write when their folder field is empty.
std::filesystem::path developerFolder(const engine::Files& files);

JobOutcome exportKeyFile(const ExportFields& fields, riddles::RiddleLibrary& library, const engine::Files& files);
JobOutcome importTable(const ImportFields& fields, riddles::RiddleLibrary& library, const engine::Files& files);

}  // namespace console::translator

class ConsoleTranslator : public engine::Scene {
public:
    static constexpr const char* Name = sceneNames::ConsoleTranslator;

    explicit ConsoleTranslator(AppContext& app);
    ~ConsoleTranslator() override;

    void create(const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

private:
    void runExport();
    void runImport();
    void report(const console::translator::JobOutcome& outcome);

    AppContext& app_;
    std::unique_ptr<ConsoleForm> form_;
};
