// A board as text: 64 integers from 0 to 25, row 1 first and each row from
// left to right, as the grid shows them; the form of the solver's board files.
#pragma once

#include "Board.h"

#include <cstdint>
#include <stdexcept>
#include <streambuf>
#include <string>

// A text that is not a board. The message is one line that says what is wrong
// and, for a bad word or a word after the 64th number, where: "line N: ...",
// naming the word. Any word from the input it shows is quoted safely (with
// invisible characters written out) and cut short.
class EBoardTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a board from In: numbers separated by any blanks, '#' comments to the
// end of a line ignored; CR, LF and CRLF each end a line, and the first line
// is FirstLine (a board that starts further down a larger text). A UTF-8
// byte-order mark at the very start is skipped. The text is
// taken a character at a time and the reading stops at the first bad word or
// the 65th number, so neither endless nor huge input takes more than a little
// memory. Exceptions from In itself (a read error) pass through unchanged.
TBoardValues ReadBoardText(std::streambuf& In, uint64_t FirstLine = 1);

// ReadBoardText of a text in memory.
TBoardValues BoardFromText(const std::string& Text);

// The board as rows of eight numbers, each right-aligned in two columns and
// one space apart, every row ending in a line end; ReadBoardText reads it back.
std::string BoardText(const TBoardValues& Board);
