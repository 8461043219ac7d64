// The window program's command line, run as a process with no display at
// all: --help and --version answer, Qt's own options and one board file are
// let through, and anything else is refused in one line with status 2.
#include "ChildProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

// QT_QPA_PLATFORM goes along with the two display names because it can pick a Qt platform by
// itself; left set, it could give the program a place to open its window and the "no display
// found" cases would fail.
const std::vector<std::string> NoDisplay{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

// Runs the program to its end with no display to open a window on. The 30 second limit turns a
// program that keeps running into a result with TimedOut set, which callers can test for.
TProcessResult RunWindowProgram(const std::vector<std::string>& Args)
{
    TProcessOptions options;
    options.UnsetEnv = NoDisplay;
    options.TimeoutMs = 30000;
    return RunProcess(DRAVOSH_PROGRAM, Args, options);
}

// One command line and the answer it must give. Name becomes part of the GoogleTest test name, so
// it must be unique and use only letters, digits and underscores.
struct TCase {
    const char* Name;
    std::vector<std::string> Args;
    int Status;
    std::string Out; // the whole of standard output; "Usage:" means the help
    std::string Err; // the whole of standard error
};

// GoogleTest finds this through the namespace of TCase and prints the case name in failure
// messages, where it would otherwise dump the bytes of the struct.
void PrintTo(const TCase& Case, std::ostream* Out) { *Out << Case.Name; }

const std::string Version = "dravoshpaths " DRAVOSH_VERSION "\n";
const std::string Help = "Usage:";

class TWindowCommandLine : public testing::TestWithParam<TCase> {};

TEST_P(TWindowCommandLine, AnswersWithoutADisplay)
{
    const TCase& c = GetParam();
    const TProcessResult r = RunWindowProgram(c.Args);
    // These three stop the test first, because an exit status says something only about a program
    // that started and ended by itself.
    ASSERT_TRUE(r.Started);
    ASSERT_FALSE(r.TimedOut);
    ASSERT_FALSE(r.Crashed) << r.Err;
    EXPECT_EQ(r.Status, c.Status);
    // Help serves as a marker here: a case whose Out equals it has only the start of its output
    // compared, since rfind with position 0 can match nowhere else. The text of the help can then
    // change without touching the table.
    if (c.Out == Help)
        EXPECT_EQ(r.Out.rfind("Usage: dravoshpaths ", 0), 0u) << r.Out;
    else
        EXPECT_EQ(r.Out, c.Out);
    // Compared whole, so one extra warning on standard error fails the case, also where the answer
    // itself is right.
    EXPECT_EQ(r.Err, c.Err);
}

// Status 2 means the arguments were refused. Status 1 with "no display found" shows that they were
// accepted and the program got as far as needing a window: --seed 4294967295 (2^32 - 1) ends so,
// while 4294967296 is refused. The order of arguments counts too: --bogus before --help is still
// an error. Control bytes must come back as visible text, the single byte 0x1b as the four
// characters \x1b.
INSTANTIATE_TEST_SUITE_P(
    Cases, TWindowCommandLine,
    testing::Values(
        TCase{"help", {"--help"}, 0, Help, ""},
        TCase{"h", {"-h"}, 0, Help, ""},
        TCase{"version", {"--version"}, 0, Version, ""},
        TCase{"version_after_qt_options",
              {"-platform", "offscreen", "-style=Fusion", "--style", "Fusion", "-reverse", "--version"}, 0, Version, ""},
        TCase{"help_after_qt_options", {"-display", ":1", "-qwindowtitle", "x", "--help"}, 0, Help, ""},
        TCase{"unknown_option", {"--frobnicate"}, 2, "", "dravoshpaths: unknown option '--frobnicate' (see --help)\n"},
        TCase{"unknown_single_dash_option", {"-x"}, 2, "", "dravoshpaths: unknown option '-x' (see --help)\n"},
        TCase{"flag_with_a_value", {"-reverse=yes"}, 2, "", "dravoshpaths: unknown option '-reverse=yes' (see --help)\n"},
        TCase{"unknown_option_after_qt_options", {"-platform", "offscreen", "--bogus", "--help"}, 2, "",
              "dravoshpaths: unknown option '--bogus' (see --help)\n"},
        TCase{"second_board_file", {"board.txt", "other.txt"}, 2, "",
              "dravoshpaths: unexpected argument 'other.txt' (see --help)\n"},
        TCase{"board_file_without_a_display", {"board.txt"}, 1, "",
              "dravoshpaths: no display found; run it on a desktop, or use dravoshpaths-solve to search a board on "
              "the command line\n"},
        TCase{"control_bytes", {"board.txt", "\x1b[31mRED"}, 2, "",
              "dravoshpaths: unexpected argument '\\x1b[31mRED' (see --help)\n"},
        TCase{"control_bytes_in_an_option", {"--\x1b]0;title\x07"}, 2, "",
              "dravoshpaths: unknown option '--\\x1b]0;title\\x07' (see --help)\n"},
        TCase{"seed_not_a_number", {"--seed", "x"}, 2, "",
              "dravoshpaths: --seed needs a board number from 0 to 4294967295, not 'x'\n"},
        TCase{"seed_beyond_32_bits", {"--seed=4294967296"}, 2, "",
              "dravoshpaths: --seed needs a board number from 0 to 4294967295, not '4294967296'\n"},
        TCase{"seed_negative", {"--seed", "-1"}, 2, "",
              "dravoshpaths: --seed needs a board number from 0 to 4294967295, not '-1'\n"},
        TCase{"seed_with_a_blank", {"--seed", " 7"}, 2, "",
              "dravoshpaths: --seed needs a board number from 0 to 4294967295, not ' 7'\n"},
        TCase{"seed_empty", {"--seed="}, 2, "",
              "dravoshpaths: --seed needs a board number from 0 to 4294967295, not ''\n"},
        TCase{"seed_missing", {"--seed"}, 2, "",
              "dravoshpaths: --seed needs a board number from 0 to 4294967295 (see --help)\n"},
        TCase{"seed_and_a_board_file", {"--seed", "1", "board.txt"}, 2, "",
              "dravoshpaths: --seed deals a board of its own; it takes no board file, but 'board.txt' was given\n"},
        TCase{"seed_twice", {"--seed", "1", "--seed=2"}, 2, "", "dravoshpaths: --seed is given more than once\n"},
        TCase{"daily_twice", {"--daily", "--daily"}, 2, "", "dravoshpaths: --daily is given more than once\n"},
        TCase{"daily_with_a_value", {"--daily=2027-01-04"}, 2, "",
              "dravoshpaths: --daily takes no value, but '2027-01-04' was given\n"},
        TCase{"daily_and_a_seed", {"--daily", "--seed=7"}, 2, "",
              "dravoshpaths: --daily deals a board of its own; it takes no --seed, but --seed 7 was given\n"},
        TCase{"daily_and_a_board_file", {"board.txt", "--daily"}, 2, "",
              "dravoshpaths: --daily deals a board of its own; it takes no board file, but 'board.txt' was given\n"},
        TCase{"daily_without_a_display", {"--daily"}, 1, "",
              "dravoshpaths: no display found; run it on a desktop, or use dravoshpaths-solve to search a board on "
              "the command line\n"},
        TCase{"seed_with_leading_zeros_without_a_display", {"--seed", "000000000000000000042"}, 1, "",
              "dravoshpaths: no display found; run it on a desktop, or use dravoshpaths-solve to search a board on "
              "the command line\n"},
        TCase{"seed_at_the_top_of_its_range_without_a_display", {"--seed", "4294967295"}, 1, "",
              "dravoshpaths: no display found; run it on a desktop, or use dravoshpaths-solve to search a board on "
              "the command line\n"},
        TCase{"style_sheet_device", {"-stylesheet", "/dev/zero"}, 2, "",
              "dravoshpaths: style sheet '/dev/zero': not a regular file\n"},
        TCase{"style_sheet_directory", {"--stylesheet=/"}, 2, "", "dravoshpaths: style sheet '/': not a regular file\n"},
        TCase{"style_sheet_missing", {"-stylesheet=/nonexistent/look.qss"}, 2, "",
              "dravoshpaths: style sheet '/nonexistent/look.qss': No such file or directory\n"}),
    [](const testing::TestParamInfo<TCase>& Info) { return std::string(Info.param.Name); });

TEST(WindowCommandLine, HelpNamesItsOptionsAndStatuses)
{
    const TProcessResult r = RunWindowProgram({"--help"});
    ASSERT_EQ(r.Status, 0);
    // The blanks around the option names tie them to their entries in the option list, so that a
    // mention elsewhere in the help is not enough.
    for (const char* text : {"  -h, --help ", "  --version ", "  --seed N ", "  --daily ", "-platform", "-stylesheet", "Exit status", "dravoshpaths-solve",
                             "[FILE]"})
        EXPECT_NE(r.Out.find(text), std::string::npos) << "no '" << text << "' in:\n" << r.Out;
}

// A style sheet larger than 1 MiB is refused before Qt reads it whole; one of
// 1 MiB is taken.
TEST(WindowCommandLine, AStyleSheetOverOneMebibyteIsRefused)
{
    const std::string dir = testing::TempDir();
    const std::string large = dir + "/large.qss", limit = dir + "/limit.qss";
    // 1048577 bytes, one more than the limit. The temporary stream is closed at the end of the
    // statement, so the file is complete before the program reads it.
    std::ofstream(large) << std::string((1 << 20) + 1, ' ');
    std::ofstream(limit) << std::string(1 << 20, ' ');
    // With --version a sheet that is accepted leads to a plain answer and status 0 without a
    // display. The refusal here also shows that the size is checked before --version is answered.
    const TProcessResult refused = RunWindowProgram({"-stylesheet", large, "--version"});
    EXPECT_EQ(refused.Status, 2);
    EXPECT_EQ(refused.Err, "dravoshpaths: style sheet '" + large + "': larger than 1 MiB\n");
    const TProcessResult taken = RunWindowProgram({"-stylesheet", limit, "--version"});
    EXPECT_EQ(taken.Status, 0) << taken.Err;
    EXPECT_EQ(taken.Out, Version);
}

// A platform Qt does not have, by -platform or QT_QPA_PLATFORM: one line
// that names it, and the ones there are, status 1.
TEST(WindowCommandLine, AnUnknownPlatformIsNamed)
{
    for (const bool byEnvironment : {false, true}) {
        TProcessOptions options;
        options.UnsetEnv = NoDisplay;
        // UnsetEnv holds the same name, so this round depends on the value set here winning over
        // the removal.
        if (byEnvironment)
            options.SetEnv = {{"QT_QPA_PLATFORM", "bogus"}};
        options.TimeoutMs = 30000;
        const TProcessResult r = RunProcess(DRAVOSH_PROGRAM, byEnvironment ? std::vector<std::string>{}
                                                                           : std::vector<std::string>{"-platform", "bogus"},
                                            options);
        // Names the round in each failure message below, as both rounds run the same checks.
        SCOPED_TRACE(byEnvironment ? "QT_QPA_PLATFORM=bogus" : "-platform bogus");
        ASSERT_FALSE(r.Crashed) << r.Err;
        EXPECT_EQ(r.Status, 1);
        const std::string start = "dravoshpaths: Qt has no platform plugin 'bogus' (available: ";
        EXPECT_EQ(r.Err.rfind(start, 0), 0u) << r.Err;
        // The name of a real platform must be in the list, so an empty list does not pass.
        EXPECT_NE(r.Err.find("offscreen"), std::string::npos) << r.Err;
        // The first line feed must be the last byte, which makes the output exactly one line.
        // Empty output would pass here, npos on both sides, but fails the check of its start
        // above.
        EXPECT_EQ(r.Err.find('\n'), r.Err.size() - 1) << "not one line: " << r.Err;
    }
}

// An unknown -style on a working platform: the window opens in the default
// style, and one line names the style asked for.
TEST(WindowCommandLine, AnUnknownStyleIsNamed)
{
    TProcessOptions options;
    options.UnsetEnv = NoDisplay;
    // Qt can take a style name from this variable as well; without it the command line alone
    // decides. NoDisplay was copied, so the other tests keep their list.
    options.UnsetEnv.push_back("QT_STYLE_OVERRIDE");
    // The program is expected to stay open, so the test holds the process itself instead of
    // waiting for its end through RunProcess.
    TChildProcess program(DRAVOSH_PROGRAM, {"-platform", "offscreen", "-style", "bogus"}, options);
    ASSERT_TRUE(program.Started());
    const std::string line = "dravoshpaths: unknown style 'bogus' (available: ";
    std::string errors;
    // At most 100 waits of up to 100 ms, about 10 seconds. The loop ends early once a whole line
    // has come or the program has gone. Reading takes the bytes out of the process's buffer, so
    // the pieces are gathered in errors.
    for (int wait = 0; wait < 100 && errors.find('\n') == std::string::npos && program.Running(); ++wait) {
        program.Process().waitForReadyRead(100);
        errors += program.Process().readAllStandardError().toStdString();
    }
    // Has to come before Terminate, after which a program that stayed open and one that gave up
    // look alike.
    EXPECT_TRUE(program.Running()) << "the window did not stay open: " << errors;
    program.Terminate();
    ASSERT_TRUE(program.WaitForExit(10000));
    // Adds what was written after the last read in the loop, so the checks below also cover output
    // from closing down.
    errors += program.Result().Err;
    EXPECT_EQ(errors.rfind(line, 0), 0u) << errors;
    EXPECT_NE(errors.find("); the default style is used\n"), std::string::npos) << errors;
}

// Qt's -platform names a platform of its own: the window opens there (here
// offscreen) instead of the program saying that there is no display.
TEST(WindowCommandLine, QtPlatformOptionOpensTheWindow)
{
    TProcessOptions options;
    options.UnsetEnv = NoDisplay;
    TChildProcess program(DRAVOSH_PROGRAM, {"-platform", "offscreen"}, options);
    ASSERT_TRUE(program.Started());
    // Running out of time is the good outcome here: still running after 3 seconds counts as the
    // window being open. The answer is kept because the program is stopped next, whichever way it
    // went.
    const bool ended = program.WaitForExit(3000);
    if (!ended)
        program.Terminate();
    ASSERT_TRUE(program.WaitForExit(10000));
    const TProcessResult r = program.Result();
    // Checked only after the result is read, so that a failure can show the status and the errors
    // of a program that ended early.
    EXPECT_FALSE(ended) << "it ended by itself with status " << r.Status << ": " << r.Err;
    EXPECT_EQ(r.Err.find("no display"), std::string::npos) << r.Err;
}

} // namespace
