// What the game says to the player, as message ids with their arguments: the
// window and the page turn each id into its text in the user's language
// (the English source texts are here, the translations in the .ts files),
// so that both faces say the same words.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class TMessageId {
    SearchRunning,          // "Search running"
    SearchFound,            // "Search found %1"                      %1: squares
    SearchFoundNoPath,      // "Search found no path"
    SearchFinished,         // "Search finished: the longest path has %1 squares"
    SearchFinishedNoPath,   // "Search finished: no path found"
    YoursHas,               // "; yours has %1"                       %1: a number
    RecordSoFar,            // "Longest path so far: %1 squares"
    ValueOnPath,            // "%1 is already on your path"
    NotNextToEnd,           // "Not next to the end of your path"
    FoundLongest,           // "You found a longest path: %1"         %1: squares
    YourPathOf,             // "Your path: %1 of %2"                  %2: squares
    YourPath,               // "Your path: %1"                        %1: squares
    YourPathAdded,          // "Your path: %1, %2 added"              %1: squares
    YourPathCleared,        // "Your path cleared"
    LongestPath,            // "Longest path: %1"                     %1: squares
    ResultCleared,          // "Result cleared"
    NewBoard,               // "New board"
    BoardNumber,            // "Board %1"
    SearchNotStarted,       // "The search could not start: the system has no room for another thread"
    InTime,                 // " in %1"                               %1: a time
    TracedAfterSolution,    // "You traced a longest path of %1, but after seeing the solution"   %1: squares
    BoardBack,              // "The board before is back"
    AskSolution,            // "Show a longest path? Your path stays."
    OneSquare,              // "1 square"
    SomeSquares,            // "%1 squares"
    LongestPathInvite,      // "Longest path: %1. Click a square to start your path"   %1: squares
    Invite,                 // "Click a square to start your path"
    HintCanReach,           // "Your path can still reach %1"          %1: squares
    HintAtMost,             // "From here your path can reach at most %1 of %2"   %2: squares
    HintStepTo,             // "Step to column %1, row %2"
    HintStartAt,            // "A longest path starts at column %1, row %2"
    HintNoStep,             // "Your path cannot go on from here"
    WithOneHint,            // " with 1 hint"
    WithHints,              // " with %1 hints"
    Restarted,              // "The board starts again"
    BoardGrade,             // "Board %1 · %2"                          %2: a grade
    GradeEasy,              // "Easy"
    GradeNormal,            // "Normal"
    GradeHard,              // "Hard"
};

// One argument: a plain number, a count of squares, which is said as
// "1 square" or "N squares" in the user's language, or a time in
// milliseconds, said as minutes and seconds ("1:05", "12:00"; hours too from
// an hour on: "1:02:03").
struct TMessageArg {
    int64_t Value = 0;
    bool Squares = false;
    bool Duration = false;
    // A text of its own: the message of id Value (a grade's name).
    bool Text = false;
};

inline bool operator==(const TMessageArg& A, const TMessageArg& B)
{
    return A.Value == B.Value && A.Squares == B.Squares && A.Duration == B.Duration && A.Text == B.Text;
}

// A time as the clock shows it: "M:SS", or "H:MM:SS" from an hour on.
std::string ClockText(int64_t Milliseconds);

// One text and what fills its %1, %2.
struct TMessagePart {
    TMessageId Id{};
    std::vector<TMessageArg> Args;
};

inline bool operator==(const TMessagePart& A, const TMessagePart& B) { return A.Id == B.Id && A.Args == B.Args; }

// A message is its parts said one after the other; empty: nothing to say.
using TMessage = std::vector<TMessagePart>;

// The English source text of an id, with %1 and %2 where its arguments go:
// the text that the translations translate.
const char* MessageSource(TMessageId Id);

// The message in English, as the faces show it with an English locale.
std::string EnglishText(const TMessage& Message);

// The ids from the first to the last, for tables of them.
inline constexpr int MessageIdCount = static_cast<int>(TMessageId::GradeHard) + 1;
