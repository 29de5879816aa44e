// Screens of riddle play: the play screen part-way through riddle 1 (marks of
// all four kinds, candidate dots, struck-out values and the tip-mode frame),
// the cell value chooser, the riddle menu, the saves overlay and the
// confirmation overlay over it, and the result overlay over a solved board.
#include "screens.hpp"

#include "support/Harness.hpp"

#include "lib/play/hintMarks.hpp"
#include "lib/riddles/Items.hpp"
#include "lib/savedBoards.hpp"
#include "lib/timeRecords.hpp"

#include <engine/headless.hpp>

#include <iostream>
#include <memory>
#include <set>

namespace {


harness::Game& boot(screens::Context& ctx) {
    return screens::bootPlayHost(ctx);
}

int cellIndex(int row, int column) { return (row - 1) * 5 + column - 1; }

// Riddle 1 part-way: rows 1 and 2 filled (two values of row 2 swapped, so
// some hints are broken), row 3 half filled, rows 4 and 5 nearly empty, and a
// few values struck out in empty cells.
play::BoardState solvedBoard(const riddles::RiddleRecord& record);

play::BoardState midGame(const riddles::RiddleRecord& record) {
    play::BoardState b = solvedBoard(record);
    std::swap(b.mas_index[static_cast<std::size_t>(cellIndex(2, 1))], b.mas_index[static_cast<std::size_t>(cellIndex(2, 2))]);
    for (int column = 4; column <= 5; ++column) b.mas_index[static_cast<std::size_t>(cellIndex(3, column))] = 1;
    for (int column = 1; column <= 5; ++column)
        if (column != 2) b.mas_index[static_cast<std::size_t>(cellIndex(4, column))] = 1;
    for (int column = 1; column <= 5; ++column) b.mas_index[static_cast<std::size_t>(cellIndex(5, column))] = 1;
    b.disableValueList[static_cast<std::size_t>(cellIndex(4, 1))][2] = true;
    b.disableValueList[static_cast<std::size_t>(cellIndex(4, 1))][4] = true;
    b.disableValueList[static_cast<std::size_t>(cellIndex(5, 3))][1] = true;
    b.disableValueList[static_cast<std::size_t>(cellIndex(3, 4))][5] = true;
    return b;
}

// Riddle `number` with `board` as its automatic save and `seconds` on the clock.
Riddle& openWithBoard(harness::Game& ph, int number, const std::function<play::BoardState(const riddles::RiddleRecord&)>& board,
                      int seconds) {
    auto p = ph.thematic(number);
    const engine::Files& files = ph.files();
    play::SavedBoards saves(files, Calendar::system(), files.documentsPath("thematicRiddles/saves/"), p->level);
    saves.autosaving({p->level, board(p->riddleData), seconds, "05/03/2024 14:07:09"});
    play::KindSettingsFile(files, Calendar::system(), files.documentsPath("thematicRiddles/settings.json")).write(p->level, seconds, false);
    return ph.open(p);
}

// Every cell holding its correct value.
play::BoardState solvedBoard(const riddles::RiddleRecord& record) {
    play::BoardState b;
    b.fillEmptyLists();
    for (int row = 1; row <= 5; ++row)
        for (int column = 1; column <= 5; ++column)
            b.mas_index[static_cast<std::size_t>(cellIndex(row, column))] =
                riddles::correctEntry(record.categoryes, row, column).index;
    return b;
}

harness::Game& openMidGame(screens::Context& ctx) {
    harness::Game& ph = boot(ctx);
    Riddle& riddle = openWithBoard(ph, ctx.riddle ? ctx.riddle : 1, midGame, 754);
    std::set<int> kinds(riddle.session().marks().begin(), riddle.session().marks().end());
    if (kinds.size() != 4) std::cerr << "screens: the mid-game board shows " << kinds.size() << " kinds of mark, not 4\n";
    return ph;
}

const screens::ScreenRegistration riddle("riddle", "the play screen part-way through riddle 1 (or --riddle), in tip mode",
                                         [](screens::Context& ctx) {
                                             harness::Game& ph = openMidGame(ctx);
                                             engine::testkit::tap(ph.host(), "buttonBonus");
                                             // The list scrolled to its hints, so every kind of mark shows.
                                             ph.riddle().dataRiddleList()->scrollToIndex(5);
                                             ph.host().advance(400);
                                         });

const screens::ScreenRegistration activity("activity", "the cell value chooser over an empty cell of row 3",
                                           [](screens::Context& ctx) {
                                               harness::Game& ph = openMidGame(ctx);
                                               engine::testkit::tap(ph.host(), "cellBackground14");
                                               ph.host().advance(400);
                                           });

const screens::ScreenRegistration riddleMenu("riddleMenu", "the riddle menu over the play screen",
                                             [](screens::Context& ctx) {
                                                 harness::Game& ph = openMidGame(ctx);
                                                 engine::testkit::tap(ph.host(), "menuButton");
                                                 ph.host().advance(400);
                                             });

const screens::ScreenRegistration loadSaveRiddle(
    "loadSaveRiddle", "the saves overlay with the automatic row and three manual saves", [](screens::Context& ctx) {
        harness::Game& ph = openMidGame(ctx);
        Riddle& r = ph.riddle();
        const engine::Files& files = ph.files();
        play::SavedBoards saves(files, Calendar::system(), files.documentsPath("thematicRiddles/saves/"), r.params().level);
        saves.addManual({r.params().level, r.session().board(), 300, "04/03/2024 09:15:42"});
        saves.addManual({r.params().level, r.session().board(), 500, "04/03/2024 21:03:07"});
        saves.addManual({r.params().level, r.session().board(), 700, "05/03/2024 08:30:00"});
        engine::testkit::tap(ph.host(), "buttonLoadSaveRiddle");
        ph.host().advance(400);
    });

}  // namespace

namespace {

const screens::ScreenRegistration riddleNoInternet(
    "riddleNoInternet", "the play screen's message after the tips button with no tips left, offline",
    [](screens::Context& ctx) {
        harness::Game& ph = openMidGame(ctx);
        ph.setSettings(engine::Json{{"countBonus", 0}});
        ph.riddle().updateText();
        engine::testkit::tap(ph.host(), "buttonBonus");
        ph.host().advance(300);
    });

}  // namespace

namespace {

const screens::ScreenRegistration riddleSymbolic(
    "riddleSymbolic", "the play screen of a static symbolic riddle with three hints to a row", [](screens::Context& ctx) {
        harness::Game& ph = boot(ctx);
        auto p = ph.thematic(1);
        p->thematicRiddle = false;
        p->symbolicRiddle = true;
        p->countColumns = 3;
        ph.open(p);
        ph.riddle().dataRiddleList()->scrollToIndex(5);
        ph.host().advance(400);
    });

}  // namespace

namespace {

// The game opens the result overlay itself, 120 ms after the play screen
// finds the restored board solved.
void solved(screens::Context& ctx, int number, int seconds) {
    harness::Game& ph = boot(ctx);
    openWithBoard(ph, number, solvedBoard, seconds);
    ph.host().advance(600);
}

const screens::ScreenRegistration result("result", "the result overlay after a solve of 1 h 2 min 5 s",
                                         [](screens::Context& ctx) { solved(ctx, 12, 3725); });

const screens::ScreenRegistration resultLast("resultLast", "the result overlay after the last thematic riddle",
                                             [](screens::Context& ctx) { solved(ctx, 331, 95); });

const screens::ScreenRegistration dialogOkBack(
    "dialogOkBack", "the confirmation overlay asking to go back to the menu, from the riddle menu",
    [](screens::Context& ctx) {
        harness::Game& ph = openMidGame(ctx);
        engine::testkit::tap(ph.host(), "menuButton");
        ph.host().advance(400);
        engine::testkit::tap(ph.host(), "riddleMenuRow_backButton");
        ph.host().advance(600);
    });

}  // namespace
