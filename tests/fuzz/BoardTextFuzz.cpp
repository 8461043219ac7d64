// libFuzzer target: any bytes given to the board reader, and to the decimal
// conversion, give either a board or exactly one safe message line, the
// same whether the input comes in one piece or a byte at a time.
#include "Board.h"
#include "BoardText.h"
#include "SafeLine.h"
#include "SafeText.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <streambuf>
#include <string>

namespace {

// The longest message the reader may give: the line number, a quoted word
// cut to 32 bytes of which each may take four characters escaped, the rest.
constexpr std::size_t MaxMessageBytes = 256;

[[noreturn]] void Violated(const char* What, const std::string& Detail)
{
    std::fprintf(stderr, "contract violated: %s: %s\n", What, SafeText(Detail, 1024).c_str());
    std::abort();
}

// The input handed over one byte per refill, so that every character falls
// on a buffer boundary.
class TByteAtATime : public std::streambuf {
public:
    explicit TByteAtATime(const std::string& AText) : Text(AText) {}

protected:
    int_type underflow() override
    {
        if (Next == Text.size())
            return traits_type::eof();
        Current = Text[Next++];
        setg(&Current, &Current, &Current + 1);
        return traits_type::to_int_type(Current);
    }

private:
    const std::string& Text;
    std::size_t Next = 0;
    char Current = 0;
};

// The outcome of reading: the board, or the message.
struct TOutcome {
    bool IsBoard = false;
    TBoardValues Board{};
    std::string Message;
};

TOutcome Read(std::streambuf& In)
{
    TOutcome outcome;
    try {
        outcome.Board = ReadBoardText(In);
        outcome.IsBoard = true;
    } catch (const EBoardTextError& e) {
        outcome.Message = e.what();
    }
    return outcome;
}

uint64_t LineEnds(const std::string& Text)
{
    uint64_t ends = 0;
    for (std::size_t i = 0; i < Text.size(); ++i)
        if (Text[i] == '\n' || (Text[i] == '\r' && (i + 1 == Text.size() || Text[i + 1] != '\n')))
            ++ends;
    return ends;
}

void CheckBoardReader(const std::string& Text)
{
    std::stringbuf whole(Text, std::ios::in);
    const TOutcome outcome = Read(whole);
    TByteAtATime bytes(Text);
    const TOutcome byBytes = Read(bytes);
    if (byBytes.IsBoard != outcome.IsBoard || byBytes.Board != outcome.Board || byBytes.Message != outcome.Message)
        Violated("read a byte at a time, the text gives another outcome", outcome.Message + " / " + byBytes.Message);

    if (outcome.IsBoard) {
        for (const auto& column : outcome.Board)
            for (const int32_t value : column)
                if (value < 0 || value > MaxBoardValue)
                    Violated("a board value outside 0 to 25", std::to_string(value));
        if (BoardFromText(BoardText(outcome.Board)) != outcome.Board)
            Violated("the written board reads back differently", BoardText(outcome.Board));
        return;
    }

    const std::string& message = outcome.Message;
    if (!IsSafeLine(message, MaxMessageBytes))
        Violated("the message is not one safe line", message);
    if (message.compare(0, 5, "line ") == 0) {
        std::size_t end = 5;
        uint64_t line = 0;
        while (end < message.size() && message[end] >= '0' && message[end] <= '9')
            line = line * 10 + static_cast<uint64_t>(message[end++] - '0');
        if (end == 5 || message.compare(end, 2, ": ") != 0)
            Violated("the message names no line", message);
        if (line < 1 || line > LineEnds(Text) + 1)
            Violated("the message names a line the text does not have", message);
    } else if (message.find(", a board needs 64") == std::string::npos) {
        Violated("the message says neither where nor how many", message);
    }
}

// Whether Text is a sign and digits whose value lies within 32 bits, and
// that value, found independently of the program's own conversion.
bool IsDecimal(const std::string& Text, long long& Value)
{
    std::size_t i = Text.empty() || (Text[0] != '+' && Text[0] != '-') ? 0 : 1;
    if (i == Text.size())
        return false;
    for (std::size_t k = i; k < Text.size(); ++k)
        if (Text[k] < '0' || Text[k] > '9')
            return false;
    errno = 0;
    Value = std::strtoll(Text.c_str(), nullptr, 10);
    return errno == 0 && Value >= INT32_MIN && Value <= INT32_MAX;
}

void CheckConversion(const std::string& Text)
{
    long long expected = 0;
    const bool decimal = IsDecimal(Text, expected);
    try {
        const int32_t value = StrToInt(Text);
        if (!decimal || value != expected)
            Violated("a text converted that is no such number", Text);
    } catch (const EConvertError& e) {
        if (decimal)
            Violated("a number refused", Text);
        if (!IsSafeLine(e.what(), MaxMessageBytes))
            Violated("the conversion message is not one safe line", e.what());
    }
    const std::string quoted = Quoted(Text);
    if (!IsSafeLine(quoted, MaxMessageBytes))
        Violated("a quoted text is not one safe line", quoted);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    const std::string text(reinterpret_cast<const char*>(Data), Size);
    CheckBoardReader(text);
    CheckConversion(text);
    return 0;
}
