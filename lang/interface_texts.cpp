#include "lang/interface_texts.h"

#include <QCoreApplication>
#include <array>

// The English source texts, marked for lupdate. The contexts are fixed names,
// not class names, so that moving code between classes keeps every translation.

namespace horvane {

namespace {

constexpr const char* kMenuContext = "ClockMenu";
constexpr const char* kNoticeContext = "Notice";
constexpr const char* kTooltipContext = "Tooltip";
constexpr const char* kMessagesContext = "Messages";

// A source text whose words alone do not tell its use; the disambiguation
// tells translators and Qt apart two uses of the same words.
struct AmbiguousText {
    const char* source;
    const char* disambiguation;
};

// By MenuItem.
constexpr std::array kMenuTexts{
    //: The menu item that opens the download page of a newer version.
    QT_TRANSLATE_NOOP("ClockMenu", "Update available"),
    QT_TRANSLATE_NOOP("ClockMenu", "Displayed time"),
    QT_TRANSLATE_NOOP("ClockMenu", "Synchronize time"),
    QT_TRANSLATE_NOOP("ClockMenu", "Minimize"),
    QT_TRANSLATE_NOOP("ClockMenu", "Start minimized"),
    QT_TRANSLATE_NOOP("ClockMenu", "Text color"),
    //: Submenu of the styles of the frame drawn around the time.
    QT_TRANSLATE_NOOP("ClockMenu", "Frame"),
    QT_TRANSLATE_NOOP("ClockMenu", "Language"),
    QT_TRANSLATE_NOOP("ClockMenu", "About Horvane"),
    QT_TRANSLATE_NOOP("ClockMenu", "Close"),
    //: Submenu of the clock's sizes on screen.
    QT_TRANSLATE_NOOP("ClockMenu", "Size"),
};
static_assert(kMenuTexts.size() == static_cast<std::size_t>(MenuItem::SizeMenu) + 1);

constexpr std::array kDisplayModes{
    QT_TRANSLATE_NOOP("ClockMenu", "UTC time"),
    QT_TRANSLATE_NOOP("ClockMenu", "Local 12 hour"),
    QT_TRANSLATE_NOOP("ClockMenu", "Local 24 hour"),
};

// Each tip keeps a blank at either end.
constexpr std::array kDisplayModeTips{
    //: Tooltip of the time in UTC; keep the blank at either end.
    QT_TRANSLATE_NOOP("Tooltip", " UTC time "),
    //: Tooltip of the local time in 12-hour form; keep the blank at either end.
    QT_TRANSLATE_NOOP("Tooltip", " Local 12 hr time "),
    //: Tooltip of the local time in 24-hour form; keep the blank at either end.
    QT_TRANSLATE_NOOP("Tooltip", " Local 24 hr time "),
};

// Each colour and its light form, in the order of the classic 16-colour palette.
constexpr std::array kTextColours{
    QT_TRANSLATE_NOOP("ClockMenu", "Blue"),
    QT_TRANSLATE_NOOP("ClockMenu", "Light Blue"),
    QT_TRANSLATE_NOOP("ClockMenu", "Green"),
    QT_TRANSLATE_NOOP("ClockMenu", "Light Green"),
    QT_TRANSLATE_NOOP("ClockMenu", "Cyan"),
    QT_TRANSLATE_NOOP("ClockMenu", "Light Cyan"),
    QT_TRANSLATE_NOOP("ClockMenu", "Red"),
    QT_TRANSLATE_NOOP("ClockMenu", "Light Red"),
    QT_TRANSLATE_NOOP("ClockMenu", "Magenta"),
    QT_TRANSLATE_NOOP("ClockMenu", "Light Magenta"),
    QT_TRANSLATE_NOOP("ClockMenu", "Yellow"),
    QT_TRANSLATE_NOOP("ClockMenu", "Light Yellow"),
    //: Text colour: a light grey, RGB (192, 192, 192).
    QT_TRANSLATE_NOOP("ClockMenu", "White"),
    //: Text colour: pure white, RGB (255, 255, 255).
    QT_TRANSLATE_NOOP("ClockMenu", "Light White"),
};

// By frame style.
constexpr std::array kFrames{
    QT_TRANSLATE_NOOP("ClockMenu", "Light wood"),
    QT_TRANSLATE_NOOP("ClockMenu", "Medium wood"),
    QT_TRANSLATE_NOOP("ClockMenu", "Dark wood"),
    QT_TRANSLATE_NOOP("ClockMenu", "Silver"),
    QT_TRANSLATE_NOOP("ClockMenu", "Gold"),
    //: Frame style: the program's first, flat look (an amber band with grey lines).
    QT_TRANSLATE_NOOP("ClockMenu", "Original"),
    //: Frame style: no frame, only the digits show on the desktop.
    QT_TRANSLATE_NOOP("ClockMenu", "Transparent"),
};

// Smallest first.
constexpr std::array kSizes{
    //: The clock's size: three quarters of the normal size.
    QT_TRANSLATE_NOOP("ClockMenu", "Small"),
    QT_TRANSLATE_NOOP("ClockMenu", "Normal"),
    //: The clock's size: one and a half times the normal size.
    QT_TRANSLATE_NOOP("ClockMenu", "Large"),
    //: The clock's size: twice the normal size.
    QT_TRANSLATE_NOOP("ClockMenu", "Huge"),
};

// By Language.
constexpr std::array kLanguageNames{
    QT_TRANSLATE_NOOP("ClockMenu", "English"), QT_TRANSLATE_NOOP("ClockMenu", "Spanish"),
    QT_TRANSLATE_NOOP("ClockMenu", "German"),  QT_TRANSLATE_NOOP("ClockMenu", "French"),
    QT_TRANSLATE_NOOP("ClockMenu", "Dutch"),
};
static_assert(kLanguageNames.size() == kLanguages.size());

//: The update item; %1 is the product and the new version, "Horvane 1.1".
constexpr const char* kDownloadItem = QT_TRANSLATE_NOOP("ClockMenu", "Download %1");

// English says "Synchronize" on the first line of both notices; French does not.
constexpr AmbiguousText kOkFirstLine = QT_TRANSLATE_NOOP3(
    "Notice", "Synchronize", "first line of the notice after a successful check");
constexpr AmbiguousText kFailFirstLine =
    QT_TRANSLATE_NOOP3("Notice", "Synchronize", "first line of the notice after a failed check");

constexpr const char* kOkSecondLine = QT_TRANSLATE_NOOP("Notice", "successful");
constexpr const char* kFailSecondLine = QT_TRANSLATE_NOOP("Notice", "failed");
//: Window title while the notice shows; keep "UTC" and the two blanks after it.
constexpr const char* kOkTitle = QT_TRANSLATE_NOOP("Notice", "UTC  sync ok");
//: Window title while the notice shows; keep "UTC" and the two blanks after it.
constexpr const char* kFailTitle = QT_TRANSLATE_NOOP("Notice", "UTC  sync failed");

constexpr const char* kAnotherInstance =
    QT_TRANSLATE_NOOP("Messages", "Another instance of Horvane is running");
constexpr const char* kNoInternet = QT_TRANSLATE_NOOP("Messages", "No internet connection found");
//: %1 is the reason, in the words of the system.
constexpr const char* kSaveProblem =
    QT_TRANSLATE_NOOP("Messages",
                      "Horvane cannot save its settings, so the choices you make now will be lost "
                      "when it ends.\n\n%1");

template <std::size_t N>
QStringList Translated(const char* context, const std::array<const char*, N>& sources) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(N));
    for (const char* source : sources) texts.append(QCoreApplication::translate(context, source));
    return texts;
}

QString Translated(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}

QString Translated(const char* context, const AmbiguousText& text) {
    return QCoreApplication::translate(context, text.source, text.disambiguation);
}

}  // namespace

QString MenuText(MenuItem item) {
    return Translated(kMenuContext, kMenuTexts[static_cast<std::size_t>(item)]);
}

QStringList DisplayModeNames() {
    return Translated(kMenuContext, kDisplayModes);
}

QStringList DisplayModeTips() {
    return Translated(kTooltipContext, kDisplayModeTips);
}

QStringList TextColourNames() {
    return Translated(kMenuContext, kTextColours);
}

QStringList FrameNames() {
    return Translated(kMenuContext, kFrames);
}

QStringList SizeNames() {
    return Translated(kMenuContext, kSizes);
}

QString LanguageName(Language language) {
    return Translated(kMenuContext,
                      kLanguageNames[static_cast<std::size_t>(LanguageNumber(language))]);
}

QString DownloadItemText(const QString& productAndVersion) {
    return Translated(kMenuContext, kDownloadItem).arg(productAndVersion);
}

TimeCheckNotice TimeCheckNoticeText(bool ok) {
    if (ok)
        return {Translated(kNoticeContext, kOkFirstLine),
                Translated(kNoticeContext, kOkSecondLine)};
    return {Translated(kNoticeContext, kFailFirstLine),
            Translated(kNoticeContext, kFailSecondLine)};
}

QString TimeCheckTitle(bool ok) {
    return Translated(kNoticeContext, ok ? kOkTitle : kFailTitle);
}

QString AnotherInstanceMessage() {
    return Translated(kMessagesContext, kAnotherInstance);
}

QString NoInternetMessage() {
    return Translated(kMessagesContext, kNoInternet);
}

QString SaveProblemMessage(const QString& problem) {
    return Translated(kMessagesContext, kSaveProblem).arg(problem);
}

}  // namespace horvane
