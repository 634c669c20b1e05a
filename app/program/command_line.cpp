/*
 * Reads the program's arguments into a CommandLineAnswer before Qt starts. It returns help or
 * version text for standard output, or an error with usage text and exit code 2 for standard
 * error; otherwise it returns the platform and display values to run with. Qt's own options are
 * registered hidden, so the parser accepts them. The checks run in a fixed order: parse error,
 * help, version, then stray positional arguments.
 */
#include "app/program/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <array>

#include "resources/program_version.h"

namespace horvane {

namespace {

// Exit code for unknown options and for unexpected positional arguments.
constexpr int kUsageError = 2;

// The options QGuiApplication, QApplication and the X11 platform take for
// themselves: accepted here so that they reach Qt, and left out of the help.
struct QtOption {
    const char* name;
    bool takesValue;
};
// takesValue decides whether the parser consumes the next word. With "platform" true, "-platform
// xcb" reads xcb as its value; with "sync" false, a word after it becomes a positional argument
// and is refused.
constexpr std::array kQtOptions{
    QtOption{"platform", true},
    QtOption{"platformpluginpath", true},
    QtOption{"platformtheme", true},
    QtOption{"plugin", true},
    QtOption{"qwindowgeometry", true},
    QtOption{"geometry", true},
    QtOption{"qwindowtitle", true},
    QtOption{"title", true},
    QtOption{"qwindowicon", true},
    QtOption{"icon", true},
    QtOption{"session", true},
    QtOption{"style", true},
    QtOption{"stylesheet", true},
    QtOption{"display", true},
    QtOption{"name", true},
    QtOption{"reverse", false},
    QtOption{"nograb", false},
    QtOption{"dograb", false},
    QtOption{"widgetcount", false},
    QtOption{"sync", false},
};

QString UsageText(const QCommandLineParser& parser, const QStringList& arguments) {
    // Without an application object Qt cannot name the program itself.
    const QString program = arguments.isEmpty() ? QString(kProductName).toLower()
                                                : QFileInfo(arguments.first()).fileName();
    // Each "<executable_name>" in the help becomes the file name of argument zero, so
    // "/opt/x/clock" shows as "clock".
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), program);
    return text;
}

}  // namespace

CommandLineAnswer ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // "-platform xcb" is one option, as Qt itself reads it, not six letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "A desktop world clock. Everything else is chosen from its right-click menu.\n"
        "Qt's own options, such as -platform and -display, are accepted too."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the program's version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption& qtOption : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qtOption.name));
        if (qtOption.takesValue) option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    CommandLineAnswer answer;
    // An unknown option or a missing value fails here, before help or version are looked at, even
    // when -h is also given.
    if (!parser.parse(arguments)) {
        answer.runClock = false;
        answer.exitCode = kUsageError;
        answer.standardError = parser.errorText() + "\n\n" + UsageText(parser, arguments);
        return answer;
    }
    if (parser.isSet(help)) {
        answer.runClock = false;
        answer.standardOutput = UsageText(parser, arguments);
        return answer;
    }
    if (parser.isSet(version)) {
        answer.runClock = false;
        answer.standardOutput = QStringLiteral("%1 %2\n").arg(
            QString::fromLatin1(kProductName), QString::fromStdString(VersionNumberText()));
        return answer;
    }
    // value() gives an empty string for an option that was not given. Both are filled before the
    // positional check, so they are set even in an answer that refuses to run.
    answer.platform = parser.value(QStringLiteral("platform"));
    answer.display = parser.value(QStringLiteral("display"));
    // Only the first stray argument is named: "clock foo bar" reports 'foo'.
    if (!parser.positionalArguments().isEmpty()) {
        answer.runClock = false;
        answer.exitCode = kUsageError;
        answer.standardError = QStringLiteral("Unexpected argument '%1'.\n\n")
                                   .arg(parser.positionalArguments().first()) +
                               UsageText(parser, arguments);
    }
    return answer;
}

}  // namespace horvane
