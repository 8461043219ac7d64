// Text from outside the program (a word of a board file, a file name, an
// option) made fit to stand in a one-line message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How much of a word from the input a message shows.
constexpr std::size_t MaxShownWordBytes = 32;

// Text with every control character (C0, DEL, C1), every byte that is not
// part of valid UTF-8 and every backslash written as \xHH or \\, every
// character that shows nothing or breaks the line (a format character such as
// the zero-width space or the byte-order mark, the line and paragraph
// separators) as \uXXXX, and cut at a character boundary after at most
// MaxBytes bytes of Text, "…" marking the cut. Valid UTF-8 text other than
// that comes through as it is, so the result is always valid UTF-8 on one
// line, and every character of Text can be seen in it.
std::string SafeText(std::string_view Text, std::size_t MaxBytes = MaxShownWordBytes);

// SafeText of a file name; on Windows, where the backslash separates the
// folders of a name, it is shown as it is.
std::string SafeFileName(std::string_view Name, std::size_t MaxBytes);

// SafeText in single quotes, as messages show a word.
std::string Quoted(std::string_view Text, std::size_t MaxBytes = MaxShownWordBytes);
