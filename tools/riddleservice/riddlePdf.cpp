#include "riddlePdf.hpp"

#include <cairo-pdf.h>
#include <cairo.h>

#include <vector>

namespace riddleservice {

namespace {

// A4 in points, and the margins.
constexpr double PageWidth = 595, PageHeight = 842, Margin = 56;
constexpr double TextWidth = PageWidth - 2 * Margin;
// The game's accent colour, for headings.
constexpr double AccentR = 0.929, AccentG = 0.404, AccentB = 0.224;

std::string text(const nlohmann::json& request, const char* key) {
    auto it = request.find(key);
    return it != request.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::vector<std::string> list(const nlohmann::json& request, const char* key) {
    std::vector<std::string> out;
    auto it = request.find(key);
    if (it == request.end() || !it->is_array()) return out;
    for (const auto& v : *it) {
        if (v.is_string()) out.push_back(v.get<std::string>());
    }
    return out;
}

// Lays out paragraphs from top to bottom, starting a new page when one is full.
class Writer {
public:
    explicit Writer(cairo_t* cr) : cr_(cr) {}

    void paragraph(const std::string& s, double size, bool bold, bool accent = false, double after = 8) {
        cairo_select_font_face(cr_, "Noto Sans", CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr_, size);
        if (accent) {
            cairo_set_source_rgb(cr_, AccentR, AccentG, AccentB);
        } else {
            cairo_set_source_rgb(cr_, 0.12, 0.12, 0.14);
        }
        const double lineHeight = size * 1.35;
        for (const std::string& line : wrap(s)) {
            if (y_ + lineHeight > PageHeight - Margin) {
                cairo_show_page(cr_);
                y_ = Margin;
            }
            y_ += lineHeight;
            cairo_move_to(cr_, Margin, y_ - size * 0.3);
            cairo_show_text(cr_, line.c_str());
        }
        y_ += after;
    }

private:
    // Breaks at blanks so that each line fits the text width; a word longer
    // than a line stands alone on its line.
    std::vector<std::string> wrap(const std::string& s) {
        std::vector<std::string> lines;
        std::string line;
        std::size_t start = 0;
        while (start <= s.size()) {
            std::size_t end = s.find(' ', start);
            if (end == std::string::npos) end = s.size();
            const std::string word = s.substr(start, end - start);
            const std::string tried = line.empty() ? word : line + " " + word;
            cairo_text_extents_t e;
            cairo_text_extents(cr_, tried.c_str(), &e);
            if (e.x_advance > TextWidth && !line.empty()) {
                lines.push_back(line);
                line = word;
            } else {
                line = tried;
            }
            start = end + 1;
        }
        if (!line.empty() || lines.empty()) lines.push_back(line);
        return lines;
    }

    cairo_t* cr_;
    double y_ = Margin;
};

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::optional<std::string> makeRiddlePdf(const nlohmann::json& request, std::string& why) {
    std::string bytes;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(&append, &bytes, PageWidth, PageHeight);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, text(request, "title").c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_AUTHOR, text(request, "author").c_str());
    cairo_t* cr = cairo_create(surface);
    {
        Writer w(cr);
        w.paragraph(text(request, "title"), 22, true, true, 10);
        w.paragraph(text(request, "intro"), 11, false, false, 14);
        w.paragraph(text(request, "questions_label"), 14, true, true);
        w.paragraph(text(request, "questions"), 11, false, false, 14);
        w.paragraph(text(request, "hints_label"), 14, true, true);
        for (const std::string& hint : list(request, "hints")) w.paragraph(hint, 11, false, false, 3);
        w.paragraph("", 6, false);
        for (const std::string& values : list(request, "category_values")) w.paragraph(values, 10, false, false, 3);
    }
    cairo_show_page(cr);
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t finished = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS || finished != CAIRO_STATUS_SUCCESS) {
        why = cairo_status_to_string(status != CAIRO_STATUS_SUCCESS ? status : finished);
        return std::nullopt;
    }
    return bytes;
}

}  // namespace riddleservice
