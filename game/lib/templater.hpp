// Template riddles (`lib.templater`): a static symbolic riddle that takes its
// categories from a riddle template (data/lib/templateRiddles/<lang>/
// template_<n>.json, see lib/riddles/RiddleTemplate.hpp for its form).
//
// How to call it:
//
//   Templater templater(files, calendar, runtime.random(), app.languages);
//   int t = templater.getNumberCategoryTemplateRiddles(L);   // template for riddle L
//   TemplateRiddleData source = templater.getRiddleDataFile(language, t, L);
//   // source.titleCategoryes, source.categoryes (unshuffled), source.data[1] (introduction)
//   for each condition of the model, in order:
//       question:  templater.getHintQuestions(condition, table)
//       any other: templater.getHint(condition, table)
//
// `getHint` and `getHintQuestions` word with the template of the last
// `getRiddleDataFile` (English template 1 before the first), so a caller
// assembling a riddle calls `getRiddleDataFile` first. `table` is the
// category table the sentence names values from (the riddle's shuffled one).
//
// The five value names per category of riddle L are drawn once and stored in
// symbolicRiddles/riddles/<L>_CatTemplate.json together with the template
// number and the language of the template they came from. A later request
// with the same template gets the same names; a request with another
// template (or whose template is read in another language) draws again, so
// a riddle never shows one template's titles over another's names. A table
// stored without that stamp (an older file) is served as it stands and
// stamped with the request that read it.
#pragma once

#include "lib/calendar.hpp"
#include "lib/riddles/RiddleRecord.hpp"
#include "lib/riddles/RiddleTemplate.hpp"

#include <engine/files.hpp>
#include <engine/json.hpp>

#include <array>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

class Languages;

struct TemplateRiddleData {
    std::array<std::string, 5> titleCategoryes;
    riddles::CategoryTable categoryes;
    // Title (heading), introduction, question heading, empty question row,
    // hints heading and fifteen hint rows "01. " .. "15. ".
    std::vector<riddles::Row> data;
};

class Templater {
public:
    static constexpr const char* SettingsFile = "symbolicRiddles/settings.json";
    static constexpr const char* RiddlesFolder = "symbolicRiddles/riddles/";

    Templater(const engine::Files& files, const Calendar& calendar, std::mt19937& random, const Languages& languages,
              int countTemplateRiddles = 4);

    // The template riddle source of riddle number `level` (1 or more): makes
    // (language, template, level) the module state, loads that template (the
    // English one of the same number when the language has none) and gives
    // its titles, the riddle's category table and its rows. A template
    // number outside 1..countTemplateRiddles reads as 1.
    TemplateRiddleData getRiddleDataFile(const std::string& language, int templateNumber, int level);

    // The hint sentence of one non-question condition; empty when the
    // template has no wording for it.
    std::string getHint(const riddles::Condition& condition, const riddles::CategoryTable& table) const;
    // The question sentence of a question condition; any other action gives
    // the empty text and a log line.
    std::string getHintQuestions(const riddles::Condition& condition, const riddles::CategoryTable& table) const;

    // The template number of riddle number `level`: the one remembered in
    // the settings' `numbersRiddlesTemplates`, else one drawn among those
    // not handed out since `tableUsedTemplates` was last emptied (and
    // appended to it; the settings are written). The association itself is
    // stored by the callers.
    int getNumberCategoryTemplateRiddles(int level);
    // Position (from 1) of the first association of `level` in
    // `numbersRiddlesTemplates`; 0 when there is none or no settings file.
    int getIndexNumbersRiddlesTemplates(int level) const;

    // The module state: what the last getRiddleDataFile asked for, and the
    // language of the template it was served from.
    const std::string& language() const { return language_; }
    int templateNumber() const { return templateNumber_; }
    int level() const { return level_; }
    const std::string& servedLanguage() const { return servedLanguage_; }

    // The template of a language and number as shipped, nothing (logged)
    // when it is absent or does not decode. Cached for the run.
    const riddles::RiddleTemplate* loadTemplate(const std::string& language, int templateNumber) const;

private:
    // The settings object; empty when there is none, and when it does not
    // decode (it is kept aside first, so the next write does not lose it).
    engine::Json loadSettings() const;
    riddles::CategoryTable categoryTable(const riddles::RiddleTemplate* source, int level);
    // `keep`: the drawn rows and table are written to the riddle's files.
    riddles::CategoryTable drawTable(const riddles::RiddleTemplate& source, int level, bool keep);
    void storeTable(const riddles::CategoryTable& table, int level) const;
    const riddles::RiddleTemplate& current() const;

    const engine::Files& files_;
    const Calendar& calendar_;
    std::mt19937& random_;
    const Languages& languages_;
    int count_;

    std::string language_ = "en";
    int templateNumber_ = 1;
    int level_ = 1;
    std::string servedLanguage_ = "en";
    const riddles::RiddleTemplate* template_ = nullptr;
    // Keyed by "<lang>/<n>"; a missing or bad resource is cached as nothing.
    mutable std::map<std::string, std::optional<riddles::RiddleTemplate>> cache_;
};
