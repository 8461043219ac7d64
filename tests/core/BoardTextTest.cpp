// A board as text: reading it in all the forms a user may write, the messages
// for text that is not a board, input that is endless or huge, and writing it.
#include "BoardText.h"
#include "BuiltInRecords.h"
#include "SafeLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>

namespace {

// Text with each "\n" replaced by End.
std::string WithLineEnds(const std::string& Text, const std::string& End)
{
    std::string text;
    for (char c : Text)
        text += c == '\n' ? End : std::string(1, c);
    return text;
}

// The message of reading Text, or "" when it is a board.
std::string ReadingError(const std::string& Text)
{
    // The empty string stands for success, so this relies on no reading error having an empty
    // message. An exception of another type is not caught and fails the test that called this.
    try {
        BoardFromText(Text);
    } catch (const EBoardTextError& e) {
        return e.what();
    }
    return "";
}

// Eight rows of the built-in board's text, Word in place of the fourth number
// of Row (from 1) when Row is not 0.
std::string BoardWith(int Row = 0, const std::string& Word = "")
{
    std::string text;
    // Each board row becomes one line, so with no text in front Row is also the line number an
    // error must name. Row 0 matches no row and leaves the numbers as they are.
    for (int row = 1; row <= BoardSize; ++row) {
        for (int col = 1; col <= BoardSize; ++col) {
            text += col == 1 ? "" : " ";
            // DefaultBoard is indexed by column first and from 0: column 4 of row 2 is
            // DefaultBoard[3][1].
            text += row == Row && col == 4 ? Word : std::to_string(DefaultBoard[col - 1][row - 1]);
        }
        text += "\n";
    }
    return text;
}

// An input of Count bytes (or an endless one) made of Pattern over and over,
// then Tail; it counts what the reader took.
class TGeneratedInput : public std::streambuf {
public:
    static constexpr uint64_t Endless = UINT64_MAX;

    TGeneratedInput(const std::string& Pattern, uint64_t Count, std::string ATail = "")
        : Left(Count), Tail(std::move(ATail))
    {
        // Whole copies of Pattern go in, so serving the block again continues the pattern without
        // a seam: "12 " is copied 21846 times and gives 65538 bytes. Pattern must not be empty, or
        // this loop would not end.
        while (Block.size() < (1u << 16))
            Block += Pattern;
    }

    uint64_t Delivered = 0; // bytes handed to the reader

protected:
    // The stream buffer calls this when its current bytes are used up. The order is the pattern
    // until Left is 0, then Tail once, then end of file on each later call.
    int_type underflow() override
    {
        if (Left > 0) {
            const uint64_t size = std::min<uint64_t>(Left, Block.size());
            if (Left != Endless)
                Left -= size;
            Serve(Block.data(), static_cast<std::size_t>(size));
        } else if (!TailServed) {
            TailServed = true;
            if (Tail.empty())
                return traits_type::eof();
            Serve(Tail.data(), Tail.size());
        } else {
            return traits_type::eof();
        }
        return traits_type::to_int_type(*gptr());
    }

private:
    void Serve(char* Data, std::size_t Size)
    {
        // The reader is given the storage of Block or Tail directly, not a copy, so neither string
        // may change while it is being read.
        setg(Data, Data, Data + Size);
        Delivered += Size;
    }

    std::string Block;
    uint64_t Left;
    std::string Tail;
    bool TailServed = false;
};

TEST(BoardTextTest, TheBuiltInBoardInEveryFormReadsAsTheBuiltInBoard)
{
    for (const char* end : {"\n", "\r\n", "\r"}) {
        const std::string text = WithLineEnds(BuiltInBoardTyped, end);
        EXPECT_EQ(ReadingError(text), "") << "line ends " << testing::PrintToString(end);
        if (ReadingError(text).empty()) {
            EXPECT_EQ(BoardFromText(text), DefaultBoard) << "line ends " << testing::PrintToString(end);
        }
    }
    // These two squares tell columns from rows: a reader that swapped them would put 18, from
    // column 3 of row 1, into board[0][2].
    const TBoardValues board = BoardFromText(BoardWith());
    EXPECT_EQ(board[0][2], 0) << "column 1, row 3";
    EXPECT_EQ(board[4][0], 24) << "column 5, row 1";
}

// Editors on Windows start a UTF-8 file with a byte-order mark.
TEST(BoardTextTest, AByteOrderMarkAtTheStartIsSkipped)
{
    for (const char* end : {"\n", "\r\n"}) {
        const std::string text = "\xef\xbb\xbf" + WithLineEnds(BuiltInBoardTyped, end);
        EXPECT_EQ(ReadingError(text), "") << "line ends " << testing::PrintToString(end);
        if (ReadingError(text).empty()) {
            EXPECT_EQ(BoardFromText(text), DefaultBoard);
        }
    }
}

TEST(BoardTextTest, WritingGivesRowsAsTheGridShowsThemAndReadsBack)
{
    const std::string text = BoardText(DefaultBoard);
    // Each number takes two places, with a space between numbers and a line end after the eighth:
    // 8 * 2 + 7 + 1 = 24 bytes a row. So 48 bytes are two rows and the whole board is 192.
    EXPECT_EQ(text.substr(0, 48), " 6  8 18 15 24 20  2 20\n 6  2 15  2 17 15  3  7\n");
    EXPECT_EQ(text.substr(text.size() - 24), "17 12 10  1 13 12  6 20\n");
    EXPECT_EQ(text.size(), 8u * 24u);
    EXPECT_EQ(BoardFromText(text), DefaultBoard);

    // The other squares stay 0. The 25 is in column 8, row 1 and the 9 in column 1, row 8, so a
    // writer that swapped columns and rows would exchange them.
    TBoardValues extremes{};
    extremes[7][0] = 25;
    extremes[0][7] = 9;
    const std::string written = BoardText(extremes);
    EXPECT_EQ(written.substr(0, 24), " 0  0  0  0  0  0  0 25\n");
    EXPECT_EQ(written.substr(7 * 24), " 9  0  0  0  0  0  0  0\n");
    EXPECT_EQ(BoardFromText(written), extremes);
}

// Name ends up in the test's name, so it must be unique in the table and made of letters, digits
// and underscores.
struct BadText {
    const char* Name;
    std::string Text;
    std::string Message;
};

void PrintTo(const BadText& Bad, std::ostream* Out) { *Out << Bad.Name; }

class BoardTextErrorTest : public testing::TestWithParam<BadText> {};

TEST_P(BoardTextErrorTest, OneSafeLineSaysWhatAndWhere)
{
    const BadText& bad = GetParam();
    const std::string message = ReadingError(bad.Text);
    // A quoted word is cut after 32 bytes and marked with an ellipsis: 33 letters lose one, 32
    // stay whole. The cut does not split a character, so 31 letters followed by a two-byte one
    // show just the 31 letters.
    EXPECT_EQ(message, bad.Message);
    EXPECT_TRUE(IsSafeLine(message)) << message;
}

std::string Numbers(int Count)
{
    std::string text;
    for (int k = 0; k < Count; ++k)
        text += std::to_string(k % 26) + (k % 8 == 7 ? "\n" : " ");
    return text;
}

const BadText BadTexts[] = {
    {"Letters", BoardWith(2, "abc"), "line 2: 'abc' is not a valid integer value"},
    {"TrailingLetter", BoardWith(3, "7x"), "line 3: '7x' is not a valid integer value"},
    {"Fraction", BoardWith(4, "1.5"), "line 4: '1.5' is not a valid integer value"},
    {"OnlyASign", BoardWith(4, "-"), "line 4: '-' is not a valid integer value"},
    {"TwoSigns", BoardWith(4, "+-1"), "line 4: '+-1' is not a valid integer value"},
    {"Beyond32Bits", BoardWith(1, "4294967296"), "line 1: '4294967296' is not a valid integer value"},
    {"TooLarge", "# two lines\n\n" + BoardWith(3, "26"),
     "line 5: The number 26 in column 4, row 3 is outside the board's values 0 to 25"},
    {"Negative", BoardWith(8, "-1"), "line 8: The number -1 in column 4, row 8 is outside the board's values 0 to 25"},
    {"Largest32Bits", BoardWith(8, "2147483647"),
     "line 8: The number 2147483647 in column 4, row 8 is outside the board's values 0 to 25"},
    {"TooFew", Numbers(63), "63 numbers, a board needs 64"},
    {"One", "7", "1 number, a board needs 64"},
    {"Empty", "", "no numbers, a board needs 64"},
    {"OnlyComments", "# 1 2 3\n#\n", "no numbers, a board needs 64"},
    {"TooMany", Numbers(65), "line 9: '12' after the 64th number"},
    {"WordAfterTheBoard", Numbers(64) + "\n\nend", "line 11: 'end' after the 64th number"},
    {"LongWordAfterTheBoard", Numbers(64) + std::string(100000, 'z'),
     "line 9: '" + std::string(32, 'z') + "\xe2\x80\xa6' after the 64th number"},
    {"ByteOrderMarkNotAtTheStart", BoardWith(2, "\xef\xbb\xbf" "5"), "line 2: '\\ufeff5' is not a valid integer value"},
    {"ByteOrderMarkTwice", "\xef\xbb\xbf\xef\xbb\xbf" + BoardWith(), "line 1: '\\ufeff6' is not a valid integer value"},
    {"HalfAByteOrderMark", "\xef\xbb" + BoardWith(), "line 1: '\\xef\\xbb6' is not a valid integer value"},
    {"ByteOrderMarkAlone", "\xef\xbb\xbf", "no numbers, a board needs 64"},
    {"FirstByteOfAMarkAlone", "\xef", "line 1: '\\xef' is not a valid integer value"},
    {"ZeroWidthSpace", BoardWith(3, "1\xe2\x80\x8b"), "line 3: '1\\u200b' is not a valid integer value"},
    {"CommentGlued", BoardWith(2, "5#") + "7", "61 numbers, a board needs 64"},
    {"NulByte", BoardWith(3, std::string("1\0" "2", 3)), "line 3: '1\\x002' is not a valid integer value"},
    {"Escape", BoardWith(2, "\x1b[2J"), "line 2: '\\x1b[2J' is not a valid integer value"},
    {"Delete", BoardWith(2, "\x7f"), "line 2: '\\x7f' is not a valid integer value"},
    {"C1Control", BoardWith(2, "1\xc2\x9b" "2"), "line 2: '1\\xc2\\x9b2' is not a valid integer value"},
    {"NotUtf8", BoardWith(2, "\xff\xc3"), "line 2: '\\xff\\xc3' is not a valid integer value"},
    {"Utf8", BoardWith(2, "\xe2\x82\xac" "5"), "line 2: '\xe2\x82\xac" "5' is not a valid integer value"},
    {"Backslash", BoardWith(2, "\\n"), "line 2: '\\\\n' is not a valid integer value"},
    {"LongWord", BoardWith(6, std::string(100000, 'z')),
     "line 6: '" + std::string(32, 'z') + "\xe2\x80\xa6' is not a valid integer value"},
    {"WordOf33Bytes", BoardWith(6, std::string(33, 'z')),
     "line 6: '" + std::string(32, 'z') + "\xe2\x80\xa6' is not a valid integer value"},
    {"WordOf32Bytes", BoardWith(6, std::string(32, 'z')),
     "line 6: '" + std::string(32, 'z') + "' is not a valid integer value"},
    {"LongZerosThenLetter", BoardWith(6, std::string(100000, '0') + "x"),
     "line 6: '" + std::string(32, '0') + "\xe2\x80\xa6' is not a valid integer value"},
    {"CutInsideACharacter", BoardWith(6, std::string(31, 'z') + "\xc3\xb6" + "z"),
     "line 6: '" + std::string(31, 'z') + "\xe2\x80\xa6' is not a valid integer value"},
    {"CrLineEnds", WithLineEnds(BoardWith(5, "abc"), "\r"), "line 5: 'abc' is not a valid integer value"},
    {"CrLfLineEnds", WithLineEnds(BoardWith(5, "abc"), "\r\n"), "line 5: 'abc' is not a valid integer value"},
    {"CrInAComment", "# a comment\rx", "line 2: 'x' is not a valid integer value"},
    {"LfCrIsTwoLineEnds", "\n\rx", "line 3: 'x' is not a valid integer value"},
};

INSTANTIATE_TEST_SUITE_P(Texts, BoardTextErrorTest, testing::ValuesIn(BadTexts),
                         [](const testing::TestParamInfo<BadText>& param) { return std::string(param.param.Name); });

TEST(BoardTextTest, LeadingZerosOfAnyLengthAreStillANumber)
{
    // substr(1) removes the 6 that starts the board, so the first number is ten million zeros and
    // a 7. The next number must still be 8, which shows that the long one counted once.
    TGeneratedInput in("0", 10000000, "7" + BoardWith().substr(1));
    const TBoardValues board = ReadBoardText(in);
    EXPECT_EQ(board[0][0], 7);
    EXPECT_EQ(board[1][0], 8);
    EXPECT_EQ(board[7][7], 20);
}

// Endless input stops at its first bad word, having taken no more than the
// one block that held it.
TEST(BoardTextTest, EndlessInputStopsAtTheFirstBadWord)
{
    struct Case {
        std::string Pattern, Message;
    };
    const Case cases[] = {
        {std::string(1, '\0'), "line 1: '" + [] {
             std::string nuls;
             for (int i = 0; i < 32; ++i)
                 nuls += "\\x00";
             return nuls;
         }() + "\xe2\x80\xa6' is not a valid integer value"},
        {"x", "line 1: '" + std::string(32, 'x') + "\xe2\x80\xa6' is not a valid integer value"},
        {"12 ", "line 1: '12' after the 64th number"},
        {"1\n", "line 65: '1' after the 64th number"},
        {"9999999999", "line 1: '" + std::string(32, '9') + "\xe2\x80\xa6' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        TGeneratedInput in(c.Pattern, TGeneratedInput::Endless);
        try {
            ReadBoardText(in);
            ADD_FAILURE() << "endless " << testing::PrintToString(c.Pattern) << " read as a board";
        } catch (const EBoardTextError& e) {
            EXPECT_EQ(std::string(e.what()), c.Message);
        }
        // Blocks here have 65536 to 65540 bytes, so fetching a third one would go past the limit
        // of 131072.
        EXPECT_LE(in.Delivered, 1u << 17) << testing::PrintToString(c.Pattern);
    }
}

TEST(BoardTextTest, HugeBlanksBeforeABoardAreReadThrough)
{
    for (const char* blank : {" ", "\t", "\n", "\r", "\r\n", "# a comment\n"}) {
        // 20971520 bytes is not a multiple of the 12 in the comment pattern, so that input breaks
        // off after "# a comm" and the first line of BuiltInBoardTyped becomes the end of that
        // comment. That line must therefore hold none of the board's numbers.
        TGeneratedInput in(blank, uint64_t{20} << 20, BuiltInBoardTyped);
        EXPECT_EQ(ReadBoardText(in), DefaultBoard) << testing::PrintToString(blank);
        EXPECT_GT(in.Delivered, uint64_t{20} << 20);
    }
}

// Lines are counted in 64 bits: a board that starts on a given line, far down
// a larger text, names the right line past 2^31 and 2^32.
TEST(BoardTextTest, LineNumbersBeyond32Bits)
{
    struct Case {
        uint64_t FirstLine;
        std::string Text;
        std::string Message;
    };
    // FirstLine is the number of the text's first line, and each line end adds one: "\r\n\r\r"
    // holds three, so 2147483647 becomes 2147483650. Numbers(64) adds eight, from 4294967295 to
    // 4294967303. The last case goes past the largest signed 64-bit number, so the count has to be
    // unsigned.
    const Case cases[] = {
        {2147483647, "\nabc", "line 2147483648: 'abc' is not a valid integer value"},
        {2147483647, "\r\n\r\rabc", "line 2147483650: 'abc' is not a valid integer value"},
        {4294967295, "\nabc", "line 4294967296: 'abc' is not a valid integer value"},
        {4294967295, Numbers(64) + "1", "line 4294967303: '1' after the 64th number"},
        {9223372036854775807u, "\n\nabc", "line 9223372036854775809: 'abc' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        std::stringbuf in(c.Text, std::ios::in);
        try {
            ReadBoardText(in, c.FirstLine);
            ADD_FAILURE() << c.Message;
        } catch (const EBoardTextError& e) {
            EXPECT_EQ(std::string(e.what()), c.Message);
        }
    }
    // And by lines read, not only by the starting count.
    TGeneratedInput in("\n", 3000000, "x");
    try {
        ReadBoardText(in);
        ADD_FAILURE() << "x read as a board";
    } catch (const EBoardTextError& e) {
        EXPECT_EQ(std::string(e.what()), "line 3000001: 'x' is not a valid integer value");
    }
}

// A read error of the input itself reaches the caller unchanged.
TEST(BoardTextTest, ReadErrorsOfTheInputPassThrough)
{
    // The type is local to this test, so nothing else can throw it, and the expectation fails if
    // the reader turns it into an EBoardTextError.
    struct EBroken : std::exception {};
    class TBrokenInput : public std::streambuf {
    protected:
        int_type underflow() override { throw EBroken(); }
    } in;
    EXPECT_THROW(ReadBoardText(in), EBroken);
}

} // namespace
