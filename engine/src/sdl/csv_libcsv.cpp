// CSV over libcsv in strict mode: comma delimiter, double-quoted fields (with
// embedded commas, doubled quotes and line ends), blank lines skipped, spaces
// kept as they stand. The text is fed one byte at a time so that every error
// names the line on which its row began.
#include <engine/csv.hpp>

#include <csv.h>

#include <string_view>

namespace engine {

namespace {

struct Reader {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> current;
    std::size_t line = 1;          // line of the byte being fed
    std::size_t rowStartLine = 1;  // line on which the current row began
    bool atRowStart = true;
    std::string error;

    void endRow() {
        if (error.empty() && !rows.empty() && current.size() != rows.front().size()) {
            error = "line " + std::to_string(rowStartLine) + ": " + std::to_string(current.size()) +
                    " fields where the header row has " + std::to_string(rows.front().size());
        }
        rows.push_back(std::move(current));
        current.clear();
        atRowStart = true;
    }
};

void onField(void* data, std::size_t len, void* user) {
    auto* r = static_cast<Reader*>(user);
    r->current.emplace_back(data ? static_cast<const char*>(data) : "", data ? len : 0);
}

void onRowEnd(int /*terminator*/, void* user) { static_cast<Reader*>(user)->endRow(); }

// No byte counts as a space: spaces around a field belong to it.
int noSpace(unsigned char) { return 0; }

}  // namespace

CsvResult readCsv(const std::string& input) {
    std::string_view text(input);
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    if (text.substr(0, Bom.size()) == Bom) text.remove_prefix(Bom.size());

    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) return {std::nullopt, "the CSV reader could not start"};
    csv_set_space_func(&parser, noSpace);

    Reader r;
    for (char c : text) {
        if (r.atRowStart && c != '\n' && c != '\r') {
            r.rowStartLine = r.line;
            r.atRowStart = false;
        }
        if (csv_parse(&parser, &c, 1, onField, onRowEnd, &r) != 1) {
            if (r.error.empty()) {
                r.error = "line " + std::to_string(r.line) + ": " + csv_strerror(csv_error(&parser)) +
                          " (a stray or unmatched double quote)";
            }
            break;
        }
        if (!r.error.empty()) break;
        if (c == '\n') ++r.line;
    }
    if (r.error.empty() && csv_fini(&parser, onField, onRowEnd, &r) != 0 && r.error.empty()) {
        r.error = "line " + std::to_string(r.rowStartLine) + ": a quoted field is never closed";
    }
    csv_free(&parser);

    if (!r.error.empty()) return {std::nullopt, r.error};
    if (r.rows.empty()) return {std::nullopt, "the table is empty: no header row"};
    CsvTable table;
    table.header = std::move(r.rows.front());
    table.rows.assign(std::make_move_iterator(r.rows.begin() + 1), std::make_move_iterator(r.rows.end()));
    return {std::move(table), ""};
}

}  // namespace engine
