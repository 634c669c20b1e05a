/*
 * Both sides of a second start. The running clock makes a ShowRequestServer as a child of its
 * window and brings the window back at each showRequested signal. A later start calls
 * AnswerSecondStart, which asks through RequestShow and falls back to a message in the language
 * read from the running clock's settings.
 */
#include "app/program/second_start.h"

#include <QObject>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "clock_window/clock_settings.h"
#include "clock_window/settings_keys.h"
#include "lang/interface_language.h"
#include "lang/interface_texts.h"
#include "platform/settings_store.h"
#include "platform/show_request_channel.h"
#include "platform/utf8_text.h"

namespace horvane {

namespace {

// Long enough for a clock that took the lock a moment ago to start listening.
constexpr std::chrono::milliseconds kAnswerTime{3000};

}  // namespace

void BringBack(QWidget& window) {
    window.showNormal();
    window.raise();
    window.activateWindow();
}

void BringBackOnSecondStart(QWidget& clockWindow, const QString& folder) {
    if (folder.isEmpty()) return;
    auto* server = new ShowRequestServer(&clockWindow);
    // On failure the server is deleted at once rather than kept as a child of the window, so the
    // window has no listener at all.
    if (!server->listen(folder)) {
        std::fprintf(stderr,
                     "Horvane: a second start cannot reach this clock through %s (%s); it will "
                     "only say that the clock runs\n",
                     qUtf8Printable(ShowRequestChannelPath(folder)),
                     qUtf8Printable(server->problem()));
        delete server;
        return;
    }
    QObject::connect(server, &ShowRequestServer::showRequested, &clockWindow,
                     [&clockWindow] { BringBack(clockWindow); });
}

int AnswerSecondStart(const QString& folder, Language language, const ShowMessage& showMessage) {
    // The message box appears only when no answer comes within kAnswerTime; both paths return 0,
    // so a second start never ends with an error status.
    if (RequestShow(folder, kAnswerTime)) {
        std::fputs("Horvane is already running: its clock has been brought to the front.\n",
                   stderr);
        return 0;
    }
    InterfaceLanguage interfaceLanguage;
    // Set before AnotherInstanceMessage is called, so that the text comes out in the stored
    // language.
    interfaceLanguage.use(language);
    showMessage(AnotherInstanceMessage(), QStringLiteral("Horvane"));
    return 0;
}

Language StoredInterfaceLanguage() {
    // The sentinel tells a missing key from a stored value: a missing one reaches
    // LanguageFromStored as nullopt, and the system's preferred languages decide.
    const QString absent = QStringLiteral("absent");  // no stored number reads back as this
    const QString stored =
        SettingsStore::peek(QStringLiteral("Horvane"), FromUtf8(keys::kLanguage.section),
                            FromUtf8(keys::kLanguage.key), absent);
    // A number the program does not know leaves the English texts in place.
    return LanguageFromStored(stored == absent ? std::nullopt : std::optional<QString>(stored),
                              SystemPreferredLanguages())
        .value_or(Language::English);
}

}  // namespace horvane
