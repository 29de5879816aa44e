// The mails the game writes to its makers: the feedback dialog of the modal
// dialog kit and its mail, the translator mails of the credits screen and
// the translator invitation, and the app information block that heads every
// one of them. A mail goes out through the platform's mail form, else a
// mailto: link opened by the system, else an alert says it cannot.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct AppContext;
namespace engine {
class SceneManager;
}

// What the app information block tells. A fact the platform does not report
// (the Android ones elsewhere) is the empty text; its line stays.
struct AppInformation {
    std::string appName;
    std::string appVersion;
    std::string androidVersionCode;
    std::string androidApiLevel;
    std::string osVersion;
    std::string model;
    int pixelWidth = 0;
    int pixelHeight = 0;
    std::string densityDpi;
    std::string interfaceLanguage;  // thisLanguage
    std::string preferredLanguage;
    std::string locale;
};

// Twelve lines, each ended by a line break: a single blank, 25 asterisks,
// "App information:", an empty line, the name, version, API level, system,
// model, screen and languages, and 25 asterisks.
std::string appInformationBlock(const AppInformation& facts);
// The facts of the running app, read afresh.
AppInformation appInformation(const AppContext& app);
// The block from the current facts.
std::string returnBodyMail(const AppContext& app);

// A mail address that can stand in a mailto: link as it is: one "@" with a
// local part and a domain, and none of the characters that would end the
// address or change the link (blanks, controls, "?", "&", "#", "%", ...).
bool isPlainMailAddress(std::string_view address);
// "mailto:<address>?subject=<subject>&body=<body>", subject and body
// percent-encoded so that they arrive as written (line breaks and "&"
// included); nothing when the address is not a plain mail address.
std::optional<std::string> mailtoUrl(const std::string& address, const std::string& subject, const std::string& body);

// Each part left empty takes its default: the feedback address of the
// installation settings, the subject "Feedback: Quillfen's Riddles" and the
// app information block.
struct MailParams {
    std::optional<std::string> to;
    std::optional<std::string> subject;
    std::optional<std::string> body;
};
inline constexpr const char* FeedbackSubject = "Feedback: Quillfen's Riddles";

// The mail form when the platform has one; else the mailto: link; when that
// cannot be opened either, the alert "Alert" / "Mail not supported / setup
// on this device." with one "OK" button.
void sendMail(AppContext& app, const MailParams& params = {});

// Requests the feedback dialog under the kit's request rule; "Send" hides
// it and sends the feedback mail, "No, thanks" only hides it. True when it
// was built or will be once the fading dialog is gone.
bool createFeedback(AppContext& app, engine::SceneManager* sceneManager);

// A mail to the translators' address: the app information block, a line
// break, the `sceneCredits` / `txtToBodyMail` text of the current language
// with the words LangFrom and LangTo replaced by the two ids, a blank, a
// line break and one more line break.
std::string translatorMailBody(const AppContext& app, std::string_view langFrom, std::string_view langTo);
void sendTranslatorMail(AppContext& app, const std::string& subject, std::string_view langFrom,
                        std::string_view langTo);
