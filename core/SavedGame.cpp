// A kept game and its text.
#include "SavedGame.h"

#include "BoardCells.h"
#include "GameProgress.h"
#include "SafeText.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Turns a kept game into lines of text and back. The writer goes through the fields in a fixed
// order; the reader asks for the same keys in that order, bounds each number as it comes, and then
// restores the history on a path of its own to see that it fits the board. A check that fails
// there ends as EKeptText, which the reader turns into an empty result with the message in Why, so
// a caller gets a whole game or none.
const std::string GameHeader = "dravoshpaths-game 1";

// The most squares a path can have: each value once.
constexpr std::size_t MaxPathSquares = ValueCount;


std::string SquareText(TPoint Square) { return std::to_string(Square.X + 1) + "," + std::to_string(Square.Y + 1); }

// Each square brings its own leading space, so an empty list adds nothing and the shortest change
// reads "change 0 removed added".
std::string SquaresText(const std::vector<TPoint>& Squares)
{
    std::string text;
    for (const TPoint square : Squares)
        text += " " + SquareText(square);
    return text;
}

// "C,R", column and row from 1 to 8.
TPoint ReadSquare(const TKeptText& Text, const std::string& Word)
{
    const auto coordinate = [](char C) { return C >= '1' && C < '1' + BoardSize; };
    // The length is tested first, so the indexes after it stay inside the word. "3,5" passes and
    // becomes TPoint{2, 4}.
    if (Word.size() != 3 || !coordinate(Word[0]) || Word[1] != ',' || !coordinate(Word[2]))
        Text.Fail(Quoted(Word) + " is not a square (column,row from 1 to 8)");
    return TPoint{Word[0] - '1', Word[2] - '1'};
}

// The squares of Words from First on, up to the word Stop (or the end);
// First becomes the index after them.
std::vector<TPoint> ReadSquares(const TKeptText& Text, const std::vector<std::string>& Words, std::size_t& First,
                                const char* Stop)
{
    std::vector<TPoint> squares;
    for (; First < Words.size() && Words[First] != Stop; ++First) {
        // Tested before the square is read, so an overlong line is refused at the first square too
        // many.
        if (squares.size() == MaxPathSquares)
            Text.Fail("more squares than a path can have");
        squares.push_back(ReadSquare(Text, Words[First]));
    }
    return squares;
}

// "KEPT removed SQUARE... added SQUARE...".
TPlayerPath::TChange ReadChange(const TKeptText& Text, const std::vector<std::string>& Words)
{
    if (Words.size() < 3 || Words[1] != "removed")
        Text.Fail("a change is 'change KEPT removed SQUARE... added SQUARE...'");
    TPlayerPath::TChange change;
    change.Kept = static_cast<std::size_t>(Text.Number(Words[0], MaxPathSquares));
    std::size_t at = 2;
    // For "2 removed 3,4 added 3,5 3,6", at goes from 2 to 3, where "added" stands, steps over it
    // to 4, and ends at 6, the number of words.
    change.Removed = ReadSquares(Text, Words, at, "added");
    if (at == Words.size())
        Text.Fail("a change without 'added'");
    ++at;
    // Stopping at "added" again leaves at short of the end when the word comes twice, which the
    // test below catches.
    change.Added = ReadSquares(Text, Words, at, "added");
    if (at != Words.size())
        Text.Fail("a change with a second 'added'");
    return change;
}

} // namespace

std::string SavedGameText(const TSavedGame& Game)
{
    std::string text = GameHeader + "\n";
    for (int row = 0; row < BoardSize; ++row) {
        text += "row";
        // The board is indexed column first, while a line of text holds one row.
        for (int col = 0; col < BoardSize; ++col)
            text += " " + std::to_string(Game.Board[col][row]);
        text += "\n";
    }
    text += "number " + (Game.Number ? std::to_string(*Game.Number) : std::string("none")) + "\n";
    text += "clock " + std::to_string(Game.ElapsedMs) + "\n";
    text += "hints " + std::to_string(Game.HintsUsed) + "\n";
    text += "seen " + std::string(Game.SolutionSeen ? "1" : "0") + "\n";
    text += "over " + std::string(Game.Over ? "1" : "0") + "\n";
    // The count goes ahead of the changes because the reader takes exactly that many "change"
    // lines.
    text += "changes " + std::to_string(Game.Changes.size()) + "\n";
    for (const TPlayerPath::TChange& change : Game.Changes)
        text += "change " + std::to_string(change.Kept) + " removed" + SquaresText(change.Removed) + " added" +
                SquaresText(change.Added) + "\n";
    text += "at " + std::to_string(Game.At) + "\n";
    return text;
}

std::optional<TSavedGame> ReadSavedGame(const std::string& Text, std::string& Why)
{
    try {
        TKeptText text(Text, GameHeader,
                       {"row", "number", "clock", "hints", "seen", "over", "changes", "change", "at"});
        TSavedGame game;
        for (int row = 0; row < BoardSize; ++row) {
            const std::vector<std::string> values = text.Line("row", BoardSize);
            for (int col = 0; col < BoardSize; ++col)
                game.Board[col][row] = static_cast<int32_t>(text.Number(values[col], MaxBoardValue));
        }
        const std::string number = text.Line("number", 1)[0];
        if (number != "none") {
            game.Number = static_cast<uint32_t>(text.Number(number, std::numeric_limits<uint32_t>::max()));
            // The board's rows are already read here, so the number can only confirm them; it
            // never replaces them.
            if (DealtBoard(*game.Number) != game.Board)
                text.Fail("the board is not board " + number);
        }
        game.ElapsedMs = static_cast<int64_t>(text.Number(text.Line("clock", 1)[0], MaxClockMs));
        game.HintsUsed = static_cast<int32_t>(text.Number(text.Line("hints", 1)[0], MaxKeptCount));
        game.SolutionSeen = text.Flag(text.Line("seen", 1)[0]);
        game.Over = text.Flag(text.Line("over", 1)[0]);
        const uint64_t changes = text.Number(text.Line("changes", 1)[0], MaxKeptCount);
        for (uint64_t i = 0; i < changes; ++i)
            game.Changes.push_back(ReadChange(text, text.Line("change")));
        // At may equal the number of changes: with 3 changes, 0 to 3 are accepted.
        game.At = static_cast<std::size_t>(text.Number(text.Line("at", 1)[0], changes));
        text.End();

        // This path serves only as a test and is dropped; the caller gets the history, not the
        // path. Its size means something only once Restore has succeeded, hence the order of the
        // two tests.
        TPlayerPath path;
        if (!path.Restore(game.Board, game.Changes, game.At))
            throw EKeptText("the path's changes do not fit together on the board");
        if (game.Over && path.Size() < 2)
            throw EKeptText("the game is over, but the path has fewer than two squares");
        // Clears what an earlier failed read may have left in the caller's string.
        Why.clear();
        return game;
    } catch (const EKeptText& Error) {
        Why = Error.what();
        return std::nullopt;
    }
}
