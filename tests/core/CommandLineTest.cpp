// The window program's options that choose its first board, --seed N and
// --daily, read from argument lists as the program reads its command line:
// the board number each gives, and the one-line refusal of those that are
// wrong or clash. The date --daily goes by is the test's own.
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Feeds argument lists to TStartBoardOptions and checks whether they are accepted, which board
// number comes out and what a refusal says. ReadStart goes through the arguments in order: Take()
// may move the index on past a value, an argument it leaves alone becomes the board file, and
// Finish() gives the verdict once all are read. A table of cases goes through this helper, while
// two tests call Take() themselves to watch the index. The date is passed in as a function, so
// --daily gives a known number; one test passes none and compares with the clock.
struct TStartResult {
    bool Accepted = false;
    // Empty when no option chose a board, and also after a refusal.
    std::optional<uint32_t> Number;
    std::optional<std::string> BoardFile;
    // Filled by Take() or Finish() on a refusal; the cases expect it to stay empty on success.
    std::string Why;
};

// The arguments read as the window program reads them: each offered to the
// options first; any other is the board FILE.
TStartResult ReadStart(std::vector<std::string> Args, TStartBoardOptions::TToday ReadToday)
{
    // argv needs writable characters, so the name is a string that lives as long as the pointers
    // to it.
    std::string program = "dravoshpaths";
    std::vector<char*> argv{program.data()};
    // By reference: pointers into a copy made for each turn would dangle after it.
    for (std::string& arg : Args)
        argv.push_back(arg.data());
    // As in main, a null pointer ends argv and is not counted: "--seed 7" makes four entries and
    // an argc of 3.
    argv.push_back(nullptr);
    const int argc = static_cast<int>(argv.size()) - 1;

    TStartBoardOptions options(1024, std::move(ReadToday));
    TStartResult result;
    // Take() moves i as well: for "--seed 7" it leaves i on the 7, and ++i then goes on to the
    // argument after it.
    for (int i = 1; i < argc; ++i) {
        const int before = i;
        const TStartBoardOptions::TTaken taken = options.Take(argc, argv.data(), i, result.Why);
        // The first refusal ends the reading; Accepted is still false, and Finish() is not called,
        // so Why keeps this reason.
        if (taken == TStartBoardOptions::TTaken::Refused)
            return result;
        if (taken == TStartBoardOptions::TTaken::No) {
            EXPECT_EQ(i, before) << "an argument that is no option moved on";
            result.BoardFile = argv[i];
        }
    }
    // The board file is handed over only here, after all arguments, so its clash with an option is
    // found whichever of the two came first.
    result.Accepted = options.Finish(result.BoardFile, result.Number, result.Why);
    return result;
}

// A fixed day, which makes the number 2027 * 10000 + 1 * 100 + 4 = 20270104 in the cases below.
TDate FourthOfJanuary2027() { return {2027, 1, 4}; }

struct TCase {
    // Also becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* Name;
    std::vector<std::string> Args;
    bool Accepted;
    std::optional<uint32_t> Number;
    std::string Why;
};

// GoogleTest finds this by the argument's type and prints the name in place of the raw bytes of
// the case.
void PrintTo(const TCase& Case, std::ostream* Out) { *Out << Case.Name; }

class StartBoardOptionsTest : public testing::TestWithParam<TCase> {};

TEST_P(StartBoardOptionsTest, GiveTheBoardNumberOrSayWhyNot)
{
    const TCase& c = GetParam();
    const TStartResult r = ReadStart(c.Args, &FourthOfJanuary2027);
    EXPECT_EQ(r.Accepted, c.Accepted);
    EXPECT_EQ(r.Number, c.Number);
    EXPECT_EQ(r.Why, c.Why);
}

// "0042" is 42, read as decimal and not as octal. 4294967295 is the largest 32-bit number, and one
// more is refused. A clash names the seed as a number, so "005" comes back as 5, while a value
// that is no number is quoted as given, with control bytes written out as \x1b. Each clash is
// tried in both orders, except that of --seed with a board file.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartBoardOptionsTest,
    testing::Values(
        TCase{"Nothing", {}, true, std::nullopt, ""},
        TCase{"ABoardFile", {"board.txt"}, true, std::nullopt, ""},
        TCase{"Daily", {"--daily"}, true, 20270104, ""},
        TCase{"Seed", {"--seed", "7"}, true, 7, ""},
        TCase{"SeedWithEquals", {"--seed=0042"}, true, 42, ""},
        TCase{"SeedAtTheTop", {"--seed", "4294967295"}, true, 4294967295u, ""},
        TCase{"DailyTwice", {"--daily", "--daily"}, false, std::nullopt, "--daily is given more than once"},
        TCase{"DailyWithAValue", {"--daily=yes"}, false, std::nullopt, "--daily takes no value, but 'yes' was given"},
        TCase{"DailyWithAnEmptyValue", {"--daily="}, false, std::nullopt, "--daily takes no value, but '' was given"},
        TCase{"DailyAndSeed", {"--daily", "--seed", "5"}, false, std::nullopt,
              "--daily deals a board of its own; it takes no --seed, but --seed 5 was given"},
        TCase{"SeedAndDaily", {"--seed=005", "--daily"}, false, std::nullopt,
              "--daily deals a board of its own; it takes no --seed, but --seed 5 was given"},
        TCase{"DailyAndABoardFile", {"--daily", "board.txt"}, false, std::nullopt,
              "--daily deals a board of its own; it takes no board file, but 'board.txt' was given"},
        TCase{"ABoardFileAndDaily", {"board.txt", "--daily"}, false, std::nullopt,
              "--daily deals a board of its own; it takes no board file, but 'board.txt' was given"},
        TCase{"SeedAndABoardFile", {"--seed", "1", "board.txt"}, false, std::nullopt,
              "--seed deals a board of its own; it takes no board file, but 'board.txt' was given"},
        TCase{"SeedTwice", {"--seed", "1", "--seed=2"}, false, std::nullopt, "--seed is given more than once"},
        TCase{"SeedMissing", {"--seed"}, false, std::nullopt,
              "--seed needs a board number from 0 to 4294967295 (see --help)"},
        TCase{"SeedNotANumber", {"--seed", "x"}, false, std::nullopt,
              "--seed needs a board number from 0 to 4294967295, not 'x'"},
        TCase{"SeedBeyond32Bits", {"--seed=4294967296"}, false, std::nullopt,
              "--seed needs a board number from 0 to 4294967295, not '4294967296'"},
        TCase{"SeedWithControlBytes", {"--seed", "\x1b[31m"}, false, std::nullopt,
              "--seed needs a board number from 0 to 4294967295, not '\\x1b[31m'"}),
    [](const testing::TestParamInfo<TCase>& Info) { return std::string(Info.param.Name); });

// Other words are not these options: the program refuses them itself.
TEST(StartBoardOptionsTest, OtherOptionsAreNotTaken)
{
    // Near misses: one dash, a longer word, another case. "--seeds=1" shows that the whole word
    // before the equals sign must match.
    for (const char* arg : {"-daily", "--dailyx", "--Daily", "-seed", "--seeds=1", "--help"}) {
        std::vector<std::string> args{"dravoshpaths", arg};
        std::vector<char*> argv{args[0].data(), args[1].data(), nullptr};
        TStartBoardOptions options(1024, &FourthOfJanuary2027);
        int i = 1;
        std::string why;
        EXPECT_EQ(options.Take(2, argv.data(), i, why), TStartBoardOptions::TTaken::No) << arg;
        // An argument left alone must not move the index, or the program's own reading would skip
        // it.
        EXPECT_EQ(i, 1) << arg;
    }
}

TEST(StartBoardOptionsTest, TheSeedsValueIsTheNextArgument)
{
    std::vector<std::string> args{"dravoshpaths", "--seed", "12", "board.txt"};
    std::vector<char*> argv{args[0].data(), args[1].data(), args[2].data(), args[3].data(), nullptr};
    TStartBoardOptions options(1024, &FourthOfJanuary2027);
    int i = 1;
    std::string why;
    EXPECT_EQ(options.Take(4, argv.data(), i, why), TStartBoardOptions::TTaken::Yes);
    // On the value "12", not past it: the reading loop's own step then reaches "board.txt".
    EXPECT_EQ(i, 2);
}

TEST(StartBoardOptionsTest, ADateThatCannotBeReadIsSaid)
{
    // What the date function throws must come back as a refusal with the option's name before it,
    // not escape from the reading.
    const TStartResult r = ReadStart({"--daily"}, []() -> TDate { throw std::runtime_error("no clock"); });
    EXPECT_FALSE(r.Accepted);
    EXPECT_EQ(r.Why, "--daily: no clock");
    // Without --daily the date is not read.
    const TStartResult seed = ReadStart({"--seed", "3"}, []() -> TDate { throw std::runtime_error("no clock"); });
    // The same throwing function is passed, so acceptance shows that it was not called.
    EXPECT_TRUE(seed.Accepted) << seed.Why;
    EXPECT_EQ(seed.Number, 3u);
}

// Without a date of its own, --daily goes by the local date, which the test
// reads itself before and after (the two differ only across midnight).
TEST(StartBoardOptionsTest, DailyIsTodaysBoard)
{
    const auto todaysNumber = [] {
        const std::time_t now = std::time(nullptr);
        const std::tm* local = std::localtime(&now);
        // tm_year counts from 1900 and tm_mon from 0: 127, 0 and 4 stand for 4 January 2027 and
        // give 20270104.
        return static_cast<uint32_t>((local->tm_year + 1900) * 10000 + (local->tm_mon + 1) * 100 + local->tm_mday);
    };
    const uint32_t before = todaysNumber();
    const TStartResult r = ReadStart({"--daily"}, nullptr);
    const uint32_t after = todaysNumber();
    ASSERT_TRUE(r.Accepted) << r.Why;
    // Stops here when there is no number, since the next line reads it.
    ASSERT_TRUE(r.Number);
    EXPECT_TRUE(*r.Number == before || *r.Number == after) << *r.Number;
}

} // namespace
