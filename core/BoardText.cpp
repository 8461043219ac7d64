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

} // namespace

TBoardValues ReadBoardText(std::streambuf& In, uint64_t FirstLine)
{
    TBoardValues board{};
    int count = 0;
    uint64_t line = FirstLine;
    int c = In.sgetc();
    while (c != Traits::eof()) {
        if (c == '\n') {
            ++line;
            c = In.snextc();
        } else if (c == '\r') {
            ++line;
            c = In.snextc();
            if (c == '\n')
                c = In.snextc();
        } else if (IsBlank(c)) {
            c = In.snextc();
        } else if (c == '#') {
            while (c != Traits::eof() && c != '\n' && c != '\r')
                c = In.snextc();
        } else {
            if (count == Squares)
                throw ErrorOnLine(line, "more than " + std::to_string(Squares) + " numbers");
            // A word. Only its start is kept, for the message: one byte more
            // than a message shows, so that the message marks the cut. A word
            // that can no longer be a number is read no further than that.
            TDecimalReader number;
            std::string start;
            while (IsWordCharacter(c)) {
                const char ch = Traits::to_char_type(c);
                const bool valid = number.Add(ch);
                if (start.size() <= MaxShownWordBytes)
                    start += ch;
                else if (!valid)
                    break;
                c = In.snextc();
            }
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
