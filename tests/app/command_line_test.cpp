/*
 * Tests ReadCommandLine, which turns the process arguments into a CommandLineAnswer. The answer
 * tells whether to run the clock and carries an exit code, texts for standard output and error,
 * and the Qt platform and display named on the line. Qt's own options start the clock with nothing
 * printed. --version and --help answer on standard output with code 0. Unknown options, stray
 * arguments or a missing value answer on standard error with code 2.
 */
#include "app/program/command_line.h"

#include <gtest/gtest.h>

namespace horvane {
namespace {

CommandLineAnswer Read(const QString& line) {
    QStringList arguments{"/usr/bin/horvane"};
    // A program path comes first, as in argv. An empty line adds nothing, because splitting ""
    // would add one empty argument.
    if (!line.isEmpty()) arguments += line.split(' ');
    return ReadCommandLine(arguments);
}

bool StartsWith(const QString& text, const char* start) {
    // Compares only the first qstrlen(start) characters, so an empty start matches any text; the
    // tests check emptiness on their own.
    return text.left(static_cast<qsizetype>(qstrlen(start))) == QString::fromUtf8(start);
}

TEST(CommandLine, QtsOwnOptionsAndNoOptionsStartTheClock) {
    for (const char* line : {"", "-platform xcb", "--platform offscreen", "-display :1",
                             "-style=Fusion", "-style Fusion", "-session 10abc_1", "-reverse",
                             "-geometry 200x50+10+10", "-platform xcb -name clock -title Clock"}) {
        const CommandLineAnswer answer = Read(line);
        EXPECT_TRUE(answer.runClock) << line << ": " << answer.standardError.toStdString();
        EXPECT_TRUE(answer.standardOutput.isEmpty()) << line;
        EXPECT_TRUE(answer.standardError.isEmpty()) << line;
    }
}

TEST(CommandLine, QtsPlatformAndDisplayAreKnownBeforeQtStarts) {
    struct Case {
        const char* line;
        const char* platform;
        const char* display;
    };
    const Case cases[] = {
        {"", "", ""},
        {"-platform xcb -display :3", "xcb", ":3"},
        {"--platform offscreen", "offscreen", ""},
        {"-display localhost:10.0 -reverse", "", "localhost:10.0"},
        {"-platform xcb -platform offscreen", "offscreen", ""},  // Qt takes the last one too
    };
    for (const Case& c : cases) {
        const CommandLineAnswer answer = Read(c.line);
        EXPECT_EQ(answer.platform.toStdString(), c.platform) << c.line;
        EXPECT_EQ(answer.display.toStdString(), c.display) << c.line;
    }
}

struct AnswerCase {
    const char* line;
    int exitCode;
    const char* standardOutputStart;  // what the answer begins with
    const char* standardErrorStart;
};

TEST(CommandLine, AnswersWithoutStartingTheClock) {
    const AnswerCase cases[] = {
        {"--version", 0, "Horvane 1.00\n", ""},
        {"-v", 0, "Horvane 1.00\n", ""},
        {"--help", 0, "Usage: horvane [options]\n", ""},
        {"-h", 0, "Usage: horvane [options]\n", ""},
        {"--version --help", 0, "Usage: horvane [options]\n", ""},
        {"--frobnicate", 2, "", "Unknown option 'frobnicate'.\n\nUsage: horvane [options]\n"},
        {"-vh", 2, "", "Unknown option 'vh'."},
        {"--help --frobnicate", 2, "", "Unknown option 'frobnicate'."},
        {"-platform", 2, "", "Missing value after '-platform'."},
        {"clock.conf", 2, "", "Unexpected argument 'clock.conf'.\n\nUsage: horvane [options]\n"},
    };
    for (const AnswerCase& c : cases) {
        const CommandLineAnswer answer = Read(c.line);
        EXPECT_FALSE(answer.runClock) << c.line;
        EXPECT_EQ(answer.exitCode, c.exitCode) << c.line;
        EXPECT_TRUE(StartsWith(answer.standardOutput, c.standardOutputStart))
            << c.line << ": " << answer.standardOutput.toStdString();
        // An empty expected start means that stream must be empty, which StartsWith alone cannot
        // tell because an empty start matches any text.
        EXPECT_EQ(answer.standardOutput.isEmpty(), *c.standardOutputStart == '\0') << c.line;
        EXPECT_TRUE(StartsWith(answer.standardError, c.standardErrorStart))
            << c.line << ": " << answer.standardError.toStdString();
        EXPECT_EQ(answer.standardError.isEmpty(), *c.standardErrorStart == '\0') << c.line;
    }
}

TEST(CommandLine, TheHelpListsOnlyTheProgramsOwnOptions) {
    const QString help = Read("--help").standardOutput;
    // Only the part from "Options:" on is searched, so the check concerns the list of options and
    // not the rest of the help.
    const QString options = help.mid(help.indexOf("Options:"));
    EXPECT_TRUE(options.contains("--version")) << help.toStdString();
    EXPECT_FALSE(options.contains("platform")) << help.toStdString();
    EXPECT_FALSE(help.contains("<executable_name>")) << help.toStdString();
}

}  // namespace
}  // namespace horvane
