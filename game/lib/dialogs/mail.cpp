#include "lib/dialogs/mail.hpp"

#include "lib/apiRequest.hpp"
#include "lib/appContext.hpp"
#include "lib/dialogs/kitParts.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>

#include <cctype>

namespace {

const std::string Asterisks(25, '*');
// The Cyrillic small letter es stands in the id where a Latin c would.
constexpr const char* CancelId = "Can\u0441el";

}  // namespace

std::string appInformationBlock(const AppInformation& f) {
    std::string b;
    auto line = [&b](const std::string& text) {
        b += text;
        b += '\n';
    };
    line(" ");
    line(Asterisks);
    line("App information:");
    line("");
    line("Name: " + f.appName);
    line("App version code: " + f.appVersion + " (" + f.androidVersionCode + ")");
    line("API Level: " + f.androidApiLevel);
    line("OS Version: " + f.osVersion);
    line("Model (Product): " + f.model);
    line("Screen: " + std::to_string(f.pixelWidth) + "x" + std::to_string(f.pixelHeight) + ", " + f.densityDpi + "dpi");
    line("Languages: " + f.interfaceLanguage + " (" + f.preferredLanguage + " : " + f.locale + ")");
    line(Asterisks);
    return b;
}

AppInformation appInformation(const AppContext& app) {
    const engine::DeviceFacts& d = app.deviceFacts;
    AppInformation f;
    f.appName = d.appName;
    f.appVersion = d.appVersion;
    f.androidVersionCode = d.androidVersionCode;
    f.androidApiLevel = d.androidApiLevel;
    f.osVersion = d.osVersion;
    f.model = d.model;
    f.pixelWidth = d.pixelWidth;
    f.pixelHeight = d.pixelHeight;
    f.densityDpi = d.densityDpi;
    f.interfaceLanguage = app.thisLanguage.value_or("");
    f.preferredLanguage = d.preferredLanguage;
    f.locale = d.locale;
    return f;
}

std::string returnBodyMail(const AppContext& app) { return appInformationBlock(appInformation(app)); }

bool isPlainMailAddress(std::string_view address) {
    const std::size_t at = address.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 >= address.size()) return false;
    if (address.find('@', at + 1) != std::string_view::npos) return false;
    for (std::size_t i = 0; i < address.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(address[i]);
        if (i == at) continue;
        const bool domain = i > at;
        const bool ok =
            std::isalnum(c) || c == '.' || c == '-' ||
            (!domain && (c == '_' || c == '+' || c == '!' || c == '$' || c == '\'' || c == '*' || c == '/' ||
                         c == '=' || c == '^' || c == '`' || c == '{' || c == '|' || c == '}' || c == '~'));
        if (!ok) return false;
    }
    return true;
}

std::optional<std::string> mailtoUrl(const std::string& address, const std::string& subject, const std::string& body) {
    if (!isPlainMailAddress(address)) return std::nullopt;
    std::string url = "mailto:";
    url += address;
    url += "?subject=";
    url += api::percentEncode(subject);
    url += "&body=";
    url += api::percentEncode(body);
    return url;
}

void sendMail(AppContext& app, const MailParams& params) {
    engine::Native& native = app.runtime.native();
    const std::string to = params.to.value_or(app.runtime.installation().text("feedbackMail"));
    const std::string subject = params.subject.value_or(FeedbackSubject);
    const std::string body = params.body.value_or(returnBodyMail(app));
    if (native.canShowPopup("mail") && native.showMailPopup({{to}, subject, body})) return;
    if (const auto url = mailtoUrl(to, subject, body)) {
        if (native.openUrl(*url)) return;
    } else {
        engine::log::warn("mail: the address \"" + to + "\" is not a plain mail address");
    }
    native.showAlert("Alert", "Mail not supported / setup on this device.", {"OK"}, [](int) {});
}

bool createFeedback(AppContext& app, engine::SceneManager* sceneManager) {
    return app.dialogs.requestDialog([&app, sceneManager] {
        const engine::ScreenBounds& s = app.runtime.screen();
        const Languages& texts = app.languages;
        ShowDialogParams p =
            kitDialogParams(sceneManager, 180, texts.getTextByLanguage("sceneDialogs", "textFeedback"), 30, 20);
        p.longText = texts.getTextByLanguage("sceneDialogs", "textLongFeedback");
        p.longColor = engine::colors::Black;
        p.longDeltaY = 25;
        auto button = [&](const std::string& id, const char* key, double dx, bool focus, DialogTapListener tap) {
            ImageRectParams b = kitButton(s, id, texts.getTextByLanguage("sceneDialogs", key), dx, 55, std::move(tap));
            b.focus = focus;
            return b;
        };
        p.buttons = {
            button(CancelId, "buttonFeedbackNo", -240, false,
                   [&app] {
                       app.dialogs.setFocusImageRect(CancelId);
                       app.dialogs.hideDialog({300, 1});
                       return true;
                   }),
            button("Send", "buttonFeedbackSend", 90, true,
                   [&app] {
                       // The mail form opens while the dialog is still fading out.
                       app.dialogs.hideDialog({300, 1});
                       sendMail(app);
                       return true;
                   }),
        };
        app.dialogs.showDialog(p);
    });
}

std::string translatorMailBody(const AppContext& app, std::string_view langFrom, std::string_view langTo) {
    std::string text = app.languages.getTextByLanguage("sceneCredits", "txtToBodyMail");
    text = replaceAll(std::move(text), "LangFrom", langFrom);
    text = replaceAll(std::move(text), "LangTo", langTo);
    return returnBodyMail(app) + "\n" + text + " \n\n";
}

void sendTranslatorMail(AppContext& app, const std::string& subject, std::string_view langFrom,
                        std::string_view langTo) {
    MailParams m;
    m.to = app.runtime.installation().text("translatorsMail");
    m.subject = subject;
    m.body = translatorMailBody(app, langFrom, langTo);
    sendMail(app, m);
}
