// A board file, or standard input, read as a board text (BoardText.h) a
// buffer at a time; every message names the input. The window and the
// command-line solver both read their board files through it.
#pragma once

#include "BoardText.h"

#include <cstdio>
#include <stdexcept>
#include <string>

// How much of a file name a message shows.
constexpr std::size_t MaxShownFileNameBytes = 1024;

// An input that cannot be opened or read, or that is not a board. The
// message is one line: where, a colon, then what is wrong, as in
// "board.txt: cannot open: No such file or directory" or
// "board.txt: line 3: 'x' is not a valid integer value".
class EBoardFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The board in the open stream; Where names it in messages.
TBoardValues ReadBoardStream(std::FILE* Stream, const std::string& Where);

// The board in the file Name (in the system's encoding of file names);
// Where names it in messages, already made fit to show (SafeText).
TBoardValues ReadBoardFile(const std::string& Name, const std::string& Where);
