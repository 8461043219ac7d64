// Reading and writing a board as text.
#include "BoardText.h"
#include "SafeText.h"

#include <cstdio>
#include <sstream>

namespace {

constexpr int Squares = BoardSize * BoardSize;

using Traits = std::streambuf::traits_type;

bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

bool IsWordCharacter(int c) { return c != Traits::eof() && !IsBlank(c) && c != '\n' && c != '\r' && c != '#'; }

EBoardTextError ErrorOnLine(uint64_t Line, const std::string& What)
{
    EBoardTextError error("line " + std::to_string(Line) + ": " + What);
    return error;
}

// The UTF-8 byte-order mark, which editors on Windows put at the start of a
// text file.
constexpr unsigned char ByteOrderMark[] = {0xef, 0xbb, 0xbf};

// Takes a byte-order mark from the start of In. Gives the bytes taken that
// turned out not to be one (the start of the first word), and sets C to the
// character after them.
std::string SkipByteOrderMark(std::streambuf& In, int& C)
{
    std::string taken;
    C = In.sgetc();
    for (const unsigned char mark : ByteOrderMark) {
        if (C == Traits::eof() || Traits::to_char_type(C) != static_cast<char>(mark))
            return taken;
        taken += static_cast<char>(mark);
        C = In.snextc();
    }
    return {};
}

} // namespace

TBoardValues ReadBoardText(std::streambuf& In, uint64_t FirstLine)
{
    TBoardValues board{};
    int count = 0;
    uint64_t line = FirstLine;
    int c = Traits::eof();
    // Bytes of the first word already taken from In.
    std::string taken = SkipByteOrderMark(In, c);
    while (c != Traits::eof() || !taken.empty()) {
        if (taken.empty() && c == '\n') {
            ++line;
            c = In.snextc();
        } else if (taken.empty() && c == '\r') {
            ++line;
            c = In.snextc();
            if (c == '\n')
                c = In.snextc();
        } else if (taken.empty() && IsBlank(c)) {
            c = In.snextc();
        } else if (taken.empty() && c == '#') {
            while (c != Traits::eof() && c != '\n' && c != '\r')
                c = In.snextc();
        } else {
            // A word. Only its start is kept, for the message: one byte more
            // than a message shows, so that the message marks the cut. A word
            // that can no longer be a number is read no further than that.
            TDecimalReader number;
            std::string start;
            for (const char ch : taken) {
                number.Add(ch);
                start += ch;
            }
            taken.clear();
            while (IsWordCharacter(c)) {
                const char ch = Traits::to_char_type(c);
                const bool valid = number.Add(ch);
                if (start.size() <= MaxShownWordBytes)
                    start += ch;
                else if (!valid)
                    break;
                c = In.snextc();
            }
            if (count == Squares)
                throw ErrorOnLine(line, Quoted(start) + " after the " + std::to_string(Squares) + "th number");
            if (!number.Complete())
                throw ErrorOnLine(line, NotAnInteger(start).what());
            const int col = count % BoardSize;
            const int row = count / BoardSize;
            try {
                CheckBoardValue(number.Value(), col, row);
            } catch (const ERangeError& e) {
                throw ErrorOnLine(line, e.what());
            }
            board[col][row] = number.Value();
            ++count;
        }
    }
    if (count < Squares) {
        const std::string found = count == 0   ? "no numbers"
                                  : count == 1 ? "1 number"
                                               : std::to_string(count) + " numbers";
        throw EBoardTextError(found + ", a board needs " + std::to_string(Squares));
    }
    return board;
}

TBoardValues BoardFromText(const std::string& Text)
{
    std::stringbuf in(Text, std::ios::in);
    return ReadBoardText(in);
}

std::string BoardText(const TBoardValues& Board)
{
    std::string text;
    for (int row = 0; row < BoardSize; ++row) {
        for (int col = 0; col < BoardSize; ++col) {
            char number[16];
            std::snprintf(number, sizeof number, col == 0 ? "%2d" : " %2d", Board[col][row]);
            text += number;
        }
        text += '\n';
    }
    return text;
}
