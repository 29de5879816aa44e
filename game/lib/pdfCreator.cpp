#include "lib/pdfCreator.hpp"

#include <engine/palette.hpp>

#include "lib/appContext.hpp"
#include "lib/dialogs/overlayParts.hpp"
#include "lib/play/symbolicHint.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>

namespace pdf {

namespace {

std::string rowName(const std::vector<riddles::Row>& rows, std::size_t at) {
    return at < rows.size() ? rows[at].name : std::string();
}

}  // namespace

engine::Json getRiddle(const Source& source, const std::string& language, std::mt19937& random) {
    const riddles::RiddleRecord& record = *source.record;
    const std::size_t first = std::min(source.rowsAddedAbove, record.data.size());
    const std::vector<riddles::Row> rows(record.data.begin() + static_cast<std::ptrdiff_t>(first), record.data.end());

    engine::Json hints = engine::Json::array();
    const bool notation = source.symbolicRiddle || source.dynamicSymbolicRiddle;
    const auto& conditions = record.riddle_model.conditions;
    int cursor = 1;
    for (std::size_t i = riddles::FirstHintRow; i < rows.size(); ++i) {
        std::string hint = rows[i].name;
        if (notation) {
            const std::string symbols = play::formatSymbolicHint(conditions, record.categoryes, cursor);
            if (!symbols.empty()) hint += " " + symbols;
            ++cursor;
        }
        hints.push_back(std::move(hint));
    }

    std::array<std::string, 5> titles;
    titles.fill(std::string(riddles::PlaceholderName));
    if (record.titleCategoryes) titles = *record.titleCategoryes;
    engine::Json categories = engine::Json::array();
    engine::Json values = engine::Json::array();
    for (std::size_t c = 0; c < 5; ++c) {
        categories.push_back(titles[c]);
        std::vector<std::string> names;
        for (std::size_t e = 1; e < 6; ++e) names.push_back(record.categoryes[c][e].name);
        Utility::shuffleTable(names, random);
        std::string line = titles[c] + ": ";
        for (std::size_t k = 0; k < names.size(); ++k) line += (k ? "; " : "") + names[k];
        values.push_back(std::move(line));
    }

    std::string author = DefaultAuthor;
    if (auto it = record.raw.find("author"); it != record.raw.end() && it->is_string()) author = it->get<std::string>();

    engine::Json request = engine::Json::object();
    request["title"] = rowName(rows, 0);
    request["intro"] = rowName(rows, 1);
    request["questions_label"] = rowName(rows, 2);
    request["questions"] = rowName(rows, 3);
    request["hints_label"] = rowName(rows, 4);
    request["hints"] = std::move(hints);
    request["author"] = author;
    request["lang"] = language;
    request["categories"] = std::move(categories);
    request["category_values"] = std::move(values);
    return request;
}

ReplyDecision decideReply(const api::ServiceCall& call, const std::optional<std::string>& replyText) {
    ReplyDecision d;
    if (call.networkError) {
        d.why = "no reply from the riddle service (" + call.errorText + ")";
        return d;
    }
    if (!call.answered()) {
        d.why = "the riddle service answered with status " + std::to_string(call.httpStatus);
        return d;
    }
    if (!replyText) {
        d.why = "the reply file cannot be read";
        return d;
    }
    const auto reply = engine::parseJson(*replyText);
    if (!reply || !reply->is_object()) {
        d.why = "the reply is not a JSON object";
        return d;
    }
    const auto error = reply->find("error");
    if (error == reply->end() || !error->is_boolean() || error->get<bool>()) {
        d.why = "the reply's error is not false";
        return d;
    }
    const auto url = reply->find("url");
    if (url == reply->end() || !url->is_string() || !api::isOpenablePdfAddress(url->get<std::string>())) {
        d.why = "the reply names no https address of the PDF";
        return d;
    }
    d.made = true;
    d.url = url->get<std::string>();
    return d;
}

}  // namespace pdf

namespace {

// The layer that covers the screen while the service works.
const engine::Color LayerFill = engine::Color{0.2f, 0.2f, 0.2f, 0.6f};
using engine::palette::Accent;
constexpr double WaitTextSize = 26;

}  // namespace

// One export's screen side: what it put on the screen, and how to tell
// whether that screen still exists.
struct PdfCreator::Export {
    engine::Scene* scene = nullptr;
    std::weak_ptr<void> sceneAlive;  // the scene's view
    pdf::ExportOptions options;
    engine::Group* layer = nullptr;
    std::weak_ptr<void> layerAlive;
    engine::TimerId poll = 0;
};

engine::Json PdfCreator::getRiddle(const pdf::Source& source) {
    std::string language = app_.thisLanguage.value_or("");
    if (language.empty() && !app_.languages.t().empty()) language = app_.languages.t().front().id;
    return pdf::getRiddle(source, language, app_.runtime.random());
}

void PdfCreator::getPDF(engine::Scene& scene, const pdf::Source& source, pdf::ExportOptions options) {
    if (auto why = app_.apiRequest.unavailable()) {
        engine::log::info("pdfCreator: " + *why);
        showFailure(scene, options.form, app_.languages.getTextByLanguage("other", "noService"));
        return;
    }

    auto exp = std::make_shared<Export>();
    exp->scene = &scene;
    exp->sceneAlive = scene.view().liveness();
    exp->options = std::move(options);

    const auto sent = app_.apiRequest.getURLPDF(getRiddle(source), [this, exp](const api::ServiceCall& call) {
        --waiting_;
        const bool made = handleReply(call);
        // The screen's part, only while the screen exists.
        if (exp->sceneAlive.expired()) return;
        exp->scene->runtime().timers().cancel(exp->poll);
        if (!exp->layerAlive.expired()) exp->layer->removeSelf();
        exp->layer = nullptr;
        if (made) {
            if (exp->options.onMade) exp->options.onMade();
        } else {
            const bool coins = exp->options.form == pdf::Form::CoinsOverlay;
            showFailure(*exp->scene, exp->options.form,
                        coins ? app_.languages.getTextByLanguage("sceneUsersRiddles", "errorToLoad")
                              : app_.languages.getTextByLanguage("other", "noInternet"));
        }
    });
    if (!sent) {
        engine::log::warn("pdfCreator: " + sent.error());
        showFailure(scene, exp->options.form, app_.languages.getTextByLanguage("other", "noInternet"));
        return;
    }
    ++waiting_;

    engine::Group& layer = showBackground(scene, exp->options.form);
    engine::Text& wait = dynamic_cast<engine::Text&>(*layer.find("pdfWaitText"));
    exp->layer = &layer;
    exp->layerAlive = layer.liveness();

    // The refresh of the wait text runs on the screen's own timers.
    std::weak_ptr<void> waitAlive = wait.liveness();
    exp->poll = scene.every(PollMs, engine::Timers::Forever, [this, &wait, waitAlive](const engine::TimerEvent&) {
        if (!waitAlive.expired()) wait.setText(app_.languages.getTextByLanguage("sceneRiddle", "wait"));
    });
}

engine::Group& PdfCreator::showBackground(engine::Scene& scene, pdf::Form form) {
    engine::Runtime& rt = scene.runtime();
    engine::Display& display = rt.display();
    const engine::ScreenBounds& s = rt.screen();
    engine::Group& layer = display.newGroup(scene.view());
    layer.name = "pdfWaitLayer";
    newDimLayer(display, layer, s, "pdfWaitShade").setFillColor(LayerFill);
    engine::TextOptions t;
    t.text = app_.languages.getTextByLanguage("sceneRiddle", "wait");
    t.font = engine::SystemFontBold;
    t.fontSize = WaitTextSize;
    t.color = Accent;
    t.width = std::min(s.width() - 100, 760.0);
    if (form == pdf::Form::CoinsOverlay) {
        t.align = engine::Align::Right;
        t.x = s.maxX - 40;
    } else {
        t.align = engine::Align::Center;
        t.x = s.centerX;
        t.y = s.centerY;
    }
    engine::Text& wait = display.newText(layer, t);
    wait.name = "pdfWaitText";
    if (form == pdf::Form::CoinsOverlay) wait.anchorX = 1;
    // A dark plate keeps the text legible over whatever the screen shows.
    const double oneLine = display.textEngine().layout(wait.text(), wait.style(), 0, wait.align())->size.width;
    const double plateWidth = std::min(oneLine, wait.contentWidth()) + 48;
    const double plateHeight = wait.contentHeight() + 28;
    const double plateX = form == pdf::Form::CoinsOverlay ? t.x - plateWidth / 2 + 24 : t.x;
    // Near the bottom, the plate's lower edge stands clear of the screen's.
    if (form == pdf::Form::CoinsOverlay) wait.y = s.maxY - 20 - plateHeight / 2;
    engine::RectObject& plate = display.newRoundedRect(layer, plateX, wait.y, plateWidth, plateHeight, 14);
    plate.name = "pdfWaitPlate";
    plate.setFillColor(engine::Color::rgb255(37, 39, 46, 0.94f));
    plate.setStrokeColor(Accent);
    plate.strokeWidth = 2;
    layer.insertAt(plate, layer.indexOf(wait));
    return layer;
}

PdfCreator::PdfCreator(AppContext& app) : app_(app), messages_(app.runtime, app.utility) {}

bool PdfCreator::handleReply(const api::ServiceCall& call) {
    const std::string& file = call.replyFile;
    const auto text = app_.runtime.files().readText(app_.runtime.files().documentsPath(file));
    const pdf::ReplyDecision decision = pdf::decideReply(call, text);
    if (decision.made) {
        if (!app_.settings.spend(settings::Balance::PDF, 1)) {
            engine::log::warn("pdfCreator: no PDF download could be taken from the settings record");
        }
    } else {
        engine::log::warn("pdfCreator: " + decision.why);
    }
    removeFilename(file);
    if (decision.made && !app_.runtime.native().openUrl(decision.url)) {
        app_.runtime.native().showAlert("Alert", "URL is not opened!", {"OK"}, [](int) {});
    }
    return decision.made;
}

void PdfCreator::showFailure(engine::Scene& scene, pdf::Form form, const std::string& text) {
    const engine::ScreenBounds& s = scene.runtime().screen();
    MessageParams m;
    m.parent = &scene.view();
    m.text = text;
    m.y = s.minY + 60;
    m.width = std::min(s.width() - 80, 760.0);
    m.font = engine::SystemFontBold;
    m.fontSize = 24;
    m.delay = 1500;
    m.time = 500;
    const bool coins = form == pdf::Form::CoinsOverlay;
    m.colors = coins ? engine::colors::White : engine::Color::rgb255(57, 53, 157);
    const engine::Color plate = coins ? engine::Color::rgb255(37, 39, 46, 0.92f) : engine::Color{1, 1, 1, 0.92f};
    messages_.show(m, plate).name = "pdfMessage";
}

void PdfCreator::removeFilename(const std::string& name) const {
    engine::Files& files = app_.runtime.files();
    const std::filesystem::path path = files.documentsPath(name);
    if (!files.exists(path)) {
        engine::log::info("File does not exist: " + name);
    } else if (files.remove(path)) {
        engine::log::info("File removed");
    } else {
        engine::log::warn("File does not exist: " + name + " could not be removed");
    }
}
