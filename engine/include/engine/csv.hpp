// CSV reading: comma delimiter, a header row, quoted fields, a UTF-8 byte-order
// mark tolerated. Every row must have as many fields as the header.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct CsvTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

struct CsvResult {
    std::optional<CsvTable> table;
    std::string error;  // why reading failed, with the line number
};

CsvResult readCsv(const std::string& text);

}  // namespace engine
