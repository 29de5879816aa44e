// The rows of the details screen's list, worked out from the riddle record:
// the record's rows with the hint texts the `symbolicHint` setting asks for,
// the masked hints of a locked priced riddle, the hint columns of a static
// symbolic riddle, and the category list after them. Measuring and drawing
// are the screen's.
#pragma once

#include "lib/play/riddleKind.hpp"
#include "lib/riddles/RiddleRecord.hpp"

#include <optional>
#include <string>
#include <vector>

namespace details {

// A locked priced thematic riddle shows its hints while the condition cursor
// stands at most here; later hints keep only their number.
inline constexpr int ReadableCursorLimit = 6;
// What stands after the number of a hidden hint.
inline constexpr const char* HiddenHintText = "**********";

struct ListOptions {
    play::RiddleKind kind = play::RiddleKind::Thematic;  // Thematic, StaticSymbolic or Users
    int symbolicHint = 1;       // 1 sentence and notation, 2 sentence, 3 number and notation
    bool unlocked = true;       // the riddle is free or bought
    int countColumns = 1;       // hints per list row of a static symbolic riddle (1..5)
    bool flagGenerateTexts = false;  // static symbolic: the hint rows carry sentences
    std::string categoryesHeading;  // the category list's heading, "Categories:"
};

struct ListRow {
    enum class Look { Heading, Text, Category };
    Look look = Look::Text;
    // One text for a plain row; up to countColumns texts for a row of hints
    // of a static symbolic riddle, side by side in equal columns.
    std::vector<std::string> columns;
    // The row's width is divided into this many equal columns: countColumns
    // on rows of hints of a static symbolic riddle (also on a last row that
    // holds fewer), 1 elsewhere.
    int shares = 1;
};

// The text of the k-th hint row with the condition cursor at `cursor`: the
// masked form, the notation (computed only where it is shown; it moves the
// cursor past question conditions) or the sentence alone. The caller adds 1
// to the cursor after each hint row.
std::string hintText(const riddles::RiddleRecord& record, const riddles::Row& row, const ListOptions& options,
                     int& cursor);

// Every list row: the record's rows in `data` order, then the category list.
std::vector<ListRow> buildList(const riddles::RiddleRecord& record, const ListOptions& options);

// The category rows: per category its title, ": " and the five value names
// in chooser order (ascending index), joined by "; ".
std::vector<std::string> categoryLines(const riddles::RiddleRecord& record);

// The two rows a users' riddle shows above its title, put at the top of the
// record's own `data`: "<author label>: <author>" as a heading, then
// "<language label>: <lang>    <version label>: <version>".
struct UsersRowsLabels {
    std::string author;    // "Author"
    std::string language;  // "Language"
    std::string version;   // "Version"
};
struct UsersRiddleFacts {
    std::string author;
    std::string lang;
    std::string version;
};
void insertUsersRows(riddles::RiddleRecord& record, const UsersRiddleFacts& facts, const UsersRowsLabels& labels);
// How many rows insertUsersRows puts above the riddle's own.
inline constexpr std::size_t UsersRowsAdded = 2;

}  // namespace details
