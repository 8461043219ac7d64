// Boards as the solver writes them and the window copies them: eight rows of
// eight numbers, each right-aligned in two columns and one space apart.
#pragma once

#include <string>

// The built-in board.
inline const std::string BuiltInBoardText = " 6  8 18 15 24 20  2 20\n"
                                            " 6  2 15  2 17 15  3  7\n"
                                            " 0 11 18 16 20 15  1 11\n"
                                            " 6  2  6 13  4 17 20 16\n"
                                            " 5 12  7  2  3  5 18 23\n"
                                            " 7 13  3  2  2 11  4 23\n"
                                            "16 23 10  2  4 12  5 10\n"
                                            "17 12 10  1 13 12  6 20\n";

// Another board: 1 to 25 and 0 over and over, row by row; the value in
// (Col, Row), from 0, is (8 * Row + Col + 1) mod 26.
inline const std::string CountingBoard = " 1  2  3  4  5  6  7  8\n"
                                         " 9 10 11 12 13 14 15 16\n"
                                         "17 18 19 20 21 22 23 24\n"
                                         "25  0  1  2  3  4  5  6\n"
                                         " 7  8  9 10 11 12 13 14\n"
                                         "15 16 17 18 19 20 21 22\n"
                                         "23 24 25  0  1  2  3  4\n"
                                         " 5  6  7  8  9 10 11 12\n";

// The built-in board as a kept game's text has it: the header line, then its
// eight rows, row 1 first, each "row" and its eight numbers one space apart.
inline const std::string BuiltInKeptGameStart = "dravoshpaths-game 1\n"
                                                "row 6 8 18 15 24 20 2 20\n"
                                                "row 6 2 15 2 17 15 3 7\n"
                                                "row 0 11 18 16 20 15 1 11\n"
                                                "row 6 2 6 13 4 17 20 16\n"
                                                "row 5 12 7 2 3 5 18 23\n"
                                                "row 7 13 3 2 2 11 4 23\n"
                                                "row 16 23 10 2 4 12 5 10\n"
                                                "row 17 12 10 1 13 12 6 20\n";
