/*
 * Checks the log through both its entrances, the VelkLog facade that takes a LogSetting and the
 * Library class underneath. Tests call Init again to change the switches, log a few lines and
 * compare what reached the console, the file or standard output. The trace tests also compare
 * source line numbers, so the layout of this code is part of what they check.
 */
#include <filesystem>

#include "engine/store/files.h"
#include "framework/framework_fixture.h"
#include "framework/log/velk_log.h"
#include "framework/root/velk_log.h"

namespace VelkFrame {
namespace {

using Library = Velk::Log::VelkLog;
using testing::MatchesRegex;
using Velk::Log::LogType;
using LogTest = FrameworkTest;

// Each logs as its last act, where an optimiser would like to jump instead of calling.
constexpr int kFirstCallLine = __LINE__ + 2;
[[gnu::noinline]] void LogThroughFacade() {
    VelkLog::Log("here");
}
inline void LogThroughLibrary() {
    Library::Log("here");
}

TEST_F(LogTest, ALineHoldsThePartsThatAreSwitchedOn) {
    // Braces in a message have to come out as they are, not be taken for a format placeholder.
    VelkLog::Log("{0}");
    // The time is not mentioned here and is on by default, so the second line starts with date,
    // time and milliseconds before the thread.
    VelkLog::Init({.writeThreadID = true, .writeTrace = false});
    VelkLog::Log("text");
    EXPECT_THAT(Logged(),
                ElementsAre("[Log]  {0}",
                            MatchesRegex(R"(\[Log\] [0-9]{4}(-[0-9]{2}){2} [0-9:]{8} [0-9]{3} Thread:[0-9]+ text)")));
}

TEST_F(LogTest, ATraceStartsAtTheCaller) {
    // The default settings write a trace, which the fixture's own configuration had switched off.
    VelkLog::Init({});
    LogThroughFacade();
    Library::Init(Velk::Log::LoggerType::Engine, false, false, true, false, "", "", {});
    LogThroughLibrary();

    // Since [^\n]* cannot cross a line end, the logging function has to be the very first frame
    // and TestBody the second. Frames of the log itself in front would fail the match.
    const auto startsAt = [](const std::string& function, int line) {
        return testing::ContainsRegex(" here\n  [^\n]*log_test.cpp:[^\n]*" + function +
                                      "[^\n]* line:" + std::to_string(line) + "\n  [^\n]*log_test.cpp:[^\n]*TestBody");
    };
    // The facade's call is two lines below the definition of kFirstCallLine, and the library's
    // call three lines further down. A line added between them, even a comment, breaks these
    // numbers.
    EXPECT_THAT(Logged(), ElementsAre(startsAt("LogThroughFacade", kFirstCallLine),
                                      startsAt("LogThroughLibrary", kFirstCallLine + 3)));
}

TEST_F(LogTest, TheConsoleGetsColouredRowsAndTheFileTheChosenLevels) {
    LogSetting setting{.writeTime = false,
                       .writeTrace = false,
                       .enableSave = true,
                       .saveLogTypes = LogType::Warning | LogType::Error,
                       .customSaveFileName = "game"};
    const std::string path = folder.path + "/Log/game_log.txt";
    VelkLog::Init(setting);
    VelkLog::Log("a");
    VelkLog::Warning("b");
    VelkLog::Error("c\nd");
    VelkLog::Succeed("e");
    // The console gets all four levels. A message of two rows is coloured row by row, while the
    // file holds it plain.
    EXPECT_THAT(Logged(), ElementsAre("[Log]  a", "<color=#FFFF00>[Warning]  b</color>\n",
                                      "<color=#FF0000>[Error]  c</color>\n<color=#FF0000>d</color>\n",
                                      "<color=#00FF00>[Succeed]  e</color>\n"));
    // The file is read while the log is still in use, so lines must have reached it by now.
    EXPECT_EQ(engine::ReadFile(path), "[Warning]  b\n[Error]  c\nd\n");

    // Starting again with the same name empties the file. The next Init switches saving off, so
    // "f" reaches the console alone and the file stays empty.
    VelkLog::Init(setting);
    setting.enableSave = false;
    VelkLog::Init(setting);
    VelkLog::Error("f");
    EXPECT_THAT(Logged(), testing::SizeIs(1));
    EXPECT_EQ(engine::ReadFile(path), "");
}

TEST_F(LogTest, ABlankFileNameStandsForTheTime) {
    VelkLog::Init({.enableSave = true, .customSaveFileName = "  "});
    // Looks at the first entry of the folder, which is enough because this Init makes the one file
    // in it.
    EXPECT_THAT(std::filesystem::directory_iterator(folder.path + "/Log")->path().filename().string(),
                MatchesRegex("[0-9-]{10} [0-9_]{8}_log.txt"));
}

TEST_F(LogTest, AFileThatCannotBeOpenedIsReportedOnce) {
    // A plain file named Log keeps the folder of that name from being created. The complaint comes
    // once, ahead of the messages, and these still reach the console.
    engine::WriteFileAtomically(folder.path + "/Log", "a file where the folder should be");
    VelkLog::Init({.writeTime = false, .writeTrace = false, .enableSave = true, .saveLogTypes = LogType::Log});
    VelkLog::Log("a");
    VelkLog::Log("b");
    EXPECT_THAT(Logged(), ElementsAre(HasSubstr("cannot open the log file"), "[Log]  a", "[Log]  b"));
}

TEST_F(LogTest, TheConsoleLoggerEndsInWhite) {
    Library::Init(Velk::Log::LoggerType::Console, false, false, false, false, "", "", {});
    testing::internal::CaptureStdout();
    Library::Log("a");
    Library::Error("b");
    // Escape code 31 turns the text red and 37 turns it white again, so output after an error is
    // not left red. A plain message carries no codes.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[Log]  a\n\033[31m[Error]  b\n\033[37m");
}

// Does without the fixture, whose root would configure the log. The line has to show time, thread
// and trace with no Init in this test.
TEST(UnconfiguredLogTest, WritesToTheConsole) {
    std::string shown;
    const engine::console::Capture capture([&shown](engine::console::Level, std::string_view line) { shown = line; });
    // Has to stay directly above the call, whose line number it computes.
    const int line = __LINE__ + 1;
    VelkLog::Log("early");
    // With nothing skipped, the log's own frames come first, each on a line of its own, and then the caller's. Its
    // name is plain or, where the compiler's line tables keep the full name, with its scope and parameters.
    EXPECT_THAT(shown, testing::ContainsRegex("^\\[Log\\] [0-9: -]+ Thread:[0-9]+ early(\n  [^\n]*:[^\n]* line:[0-9]+)*"
                                              "\n  [^\n]*log_test.cpp:[^\n]*TestBody(\\(\\))? line:" +
                                              std::to_string(line) + "\n"));
}

}  // namespace
}  // namespace VelkFrame
