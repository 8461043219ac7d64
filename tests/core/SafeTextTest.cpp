// Outside text made fit for a one-line message: what is escaped, what comes
// through, and where a long text is cut.
#include "SafeLine.h"
#include "SafeText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One text with its byte limit and the line expected from it. The parameterised test puts each
// case through SafeText and Quoted, and a separate test sends every single byte value through
// SafeText. Text is a std::string and not a plain pointer, so that a case can hold a NUL byte in
// the middle.
struct SafeCase {
    const char* Name;
    std::string Text;
    std::size_t MaxBytes;
    std::string Shown;
};

// GoogleTest finds this by argument lookup when it prints a parameter, so a failure names the case
// and does not dump control bytes or a million letters.
void PrintTo(const SafeCase& Case, std::ostream* Out) { *Out << Case.Name; }

class SafeTextTest : public testing::TestWithParam<SafeCase> {};

TEST_P(SafeTextTest, EscapedAndCut)
{
    const SafeCase& c = GetParam();
    const std::string shown = SafeText(c.Text, c.MaxBytes);
    EXPECT_EQ(shown, c.Shown);
    // An empty text gives an empty result, for which IsSafeLine is not asked.
    EXPECT_TRUE(shown.empty() || IsSafeLine(shown)) << shown;
    // The quotes go around the text after it is cut, so they do not count toward MaxBytes.
    EXPECT_EQ(Quoted(c.Text, c.MaxBytes), "'" + c.Shown + "'");
}

// U+2026 in UTF-8. It is added on top of the limit: 33 letters at a limit of 32 give 32 letters
// and then this. It must stand before SafeCases, whose initialisers use it.
const std::string Ellipsis = "\xe2\x80\xa6";

// MaxBytes counts bytes of the input, not of the result: at a limit of 4, four \x01 bytes come out
// as 16 characters. A character is never split: 31 letters and a two-byte character make 33 bytes,
// so the cut falls after the letters. Literals such as "\xe2\x80\x8b" "b" are written in two parts
// because a hex escape would otherwise take the following b as another digit.
const SafeCase SafeCases[] = {
    {"Plain", "board.txt", 32, "board.txt"},
    {"Empty", "", 32, ""},
    {"Spaces", "my board 2.txt", 32, "my board 2.txt"},
    {"Nul", std::string("a\0b", 3), 32, "a\\x00b"},
    {"LineEnds", "a\nb\rc", 32, "a\\x0ab\\x0dc"},
    {"Tab", "a\tb", 32, "a\\x09b"},
    {"Escape", "\x1b[31mred", 32, "\\x1b[31mred"},
    {"Delete", "\x7f", 32, "\\x7f"},
    {"Backslash", "C:\\x41", 32, "C:\\\\x41"},
    {"TwoByteCharacter", "K\xc3\xb6ln", 32, "K\xc3\xb6ln"},
    {"ThreeByteCharacter", "5\xe2\x82\xac", 32, "5\xe2\x82\xac"},
    {"FourByteCharacter", "\xf0\x9f\x98\x80", 32, "\xf0\x9f\x98\x80"},
    {"C1Control", "\xc2\x85", 32, "\\xc2\\x85"},
    {"NoBreakSpace", "\xc2\xa0", 32, "\xc2\xa0"},
    {"ZeroWidthSpace", "a\xe2\x80\x8b" "b", 32, "a\\u200bb"},
    {"ByteOrderMark", "\xef\xbb\xbf" "6", 32, "\\ufeff6"},
    {"SoftHyphen", "\xc2\xad", 32, "\\u00ad"},
    {"RightToLeftOverride", "\xe2\x80\xae" "abc", 32, "\\u202eabc"},
    {"LineSeparator", "a\xe2\x80\xa8" "b", 32, "a\\u2028b"},
    // The direction isolates that can reorder a line's text, the first and
    // the last of them, and other format characters from the ends of their
    // blocks.
    {"LeftToRightIsolate", "\xe2\x81\xa6" "ab", 32, "\\u2066ab"},
    {"PopDirectionalIsolate", "ab\xe2\x81\xa9", 32, "ab\\u2069"},
    {"WordJoiner", "a\xe2\x81\xa0" "b", 32, "a\\u2060b"},
    {"ArabicLetterMark", "\xd8\x9c", 32, "\\u061c"},
    {"InterlinearAnnotationAnchor", "\xef\xbf\xb9", 32, "\\ufff9"},
    {"LanguageTag", "\xf3\xa0\x80\x81", 32, "\\U000e0001"},
    {"TagCharacter", "\xf3\xa0\x81\x81", 32, "\\U000e0041"},
    {"JoinerInsideAnEmoji", "\xf0\x9f\x91\xa9\xe2\x80\x8d", 32, "\xf0\x9f\x91\xa9\\u200d"},
    {"LoneContinuation", "\x80", 32, "\\x80"},
    {"InvalidLead", "\xff\xfe", 32, "\\xff\\xfe"},
    {"OverlongSlash", "\xc0\xaf", 32, "\\xc0\\xaf"},
    {"OverlongThreeBytes", "\xe0\x80\xaf", 32, "\\xe0\\x80\\xaf"},
    {"Surrogate", "\xed\xa0\x80", 32, "\\xed\\xa0\\x80"},
    {"BeyondUnicode", "\xf4\x90\x80\x80", 32, "\\xf4\\x90\\x80\\x80"},
    {"TruncatedSequence", "a\xe2\x82", 32, "a\\xe2\\x82"},
    {"ExactlyTheLimit", std::string(32, 'a'), 32, std::string(32, 'a')},
    {"OneOverTheLimit", std::string(33, 'a'), 32, std::string(32, 'a') + Ellipsis},
    {"Huge", std::string(1000000, 'a'), 32, std::string(32, 'a') + Ellipsis},
    {"CutBeforeACharacterThatWouldNotFit", std::string(31, 'a') + "\xc3\xb6", 32, std::string(31, 'a') + Ellipsis},
    {"CharacterThatJustFits", std::string(30, 'a') + "\xc3\xb6", 32, std::string(30, 'a') + "\xc3\xb6"},
    {"EscapesCountAsTheirByte", std::string(40, '\x01'), 4, "\\x01\\x01\\x01\\x01" + Ellipsis},
    {"OtherLimit", "abcdef", 3, "abc" + Ellipsis},
};

// Name becomes part of the test's name, so it must be unique in the table and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, SafeTextTest, testing::ValuesIn(SafeCases),
                         [](const testing::TestParamInfo<SafeCase>& param) { return std::string(param.param.Name); });

TEST(SafeTextTest, EveryByteValueStaysOnOneSafeLine)
{
    // The counter is an int, since an unsigned char could never reach 256. The y after the byte is
    // no continuation byte, so a UTF-8 lead byte is tested here as a broken sequence.
    for (int b = 0; b < 256; ++b) {
        const std::string text = "x" + std::string(1, static_cast<char>(b)) + "y";
        EXPECT_TRUE(IsSafeLine(SafeText(text))) << "byte " << b;
    }
}

} // namespace
