// A board file, or standard input, read as a board text (BoardText.h); every
// message names the input. The window reads a board file whole, at once and
// from one snapshot (ReadBoardFileWhole); the command-line solver reads any
// file or stream a buffer at a time (ReadBoardFile, ReadBoardStream).
#pragma once

#include "BoardText.h"

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

// How much of a file name a message shows.
constexpr std::size_t MaxShownFileNameBytes = 1024;

// The largest board file the window reads: a board with its record as
// comments is about a kilobyte; this leaves room for any commented board and
// is read in a few hundredths of a second.
constexpr std::uint64_t MaxBoardFileBytes = std::uint64_t{16} << 20;

// What is said of a board file larger than that, Where naming it: "Where:
// larger than 16 MiB, too large for a board file".
std::string BoardFileTooLarge(const std::string& Where);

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

// The board in the file Name, read a buffer at a time, whatever kind of file
// it is (a pipe or a device too). Name is in the system's encoding of file
// names (UTF-8 on Windows); Where names it in messages, already made fit to
// show (SafeText).
TBoardValues ReadBoardFile(const std::string& Name, const std::string& Where);

// The board in the regular file Name (as for ReadBoardFile), never waiting
// for anything: the file is opened without waiting for a writer, refused
// unless it is a regular file of at most MaxBoardFileBytes, read whole, and
// refused when it changed while it was read, so that a board never mixes two
// versions of the file. A file the system makes as it is read, whose size it
// gives as 0 (/proc/cpuinfo), is read once, within the same limit.
TBoardValues ReadBoardFileWhole(const std::string& Name, const std::string& Where);
