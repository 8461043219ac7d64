// The program's own texts, exactly as the user reads them: the window's
// caption and its buttons', the status bar's credit, the list's header and
// the printer's messages. Written here, not taken from the program, so that a
// changed text shows.
#pragma once

inline constexpr const char* WindowCaption = "Dravosh Paths";
inline constexpr const char* SearchCaption = "Search";
inline constexpr const char* ResetCaption = "Reset";
inline constexpr const char* RandomBoardCaption = "Random Board";
inline constexpr const char* PrintGridCaption = "Print Grid";
inline constexpr const char* StatusText = "Dravosh Paths: the longest walk through a city of numbers";
inline constexpr const char* RecordHeaderLine = "Longest path: (Column, Row), Value";
inline constexpr const char* NoDefaultPrinter = "There is no default printer currently selected";
inline constexpr const char* PrinterNotValid = "Printer selected is not valid";
// Where the print service does not answer (or does not run at all).
inline constexpr const char* NoPrintService = "The print service does not answer";
