// The game: its state, the rules of play and what it says.
#include "Game.h"

#include "BoardCells.h"
#include "BoardText.h"
#include "RecordText.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <utility>

namespace {

// Keeps the state of one game and turns the player's moves, the commands and the reports of
// searches into updates that say what to draw, say and request. Moves pass through ChangePath,
// which compares the look of the squares before and after, runs the clock and checks for a win.
// The game starts no search itself: it returns a request, and the reports come back through
// SearchRecord, SearchEnded or SearchFailed with the search's number, and through the Length
// methods with the board's serial. Reports with an outdated number or serial are dropped. Boards
// put aside by NewBoard, Reset and Restart come back through Undo.
TMessageArg SquaresArg(int64_t Count) { return {Count, true}; }
TMessageArg NumberArg(int64_t Value) { return {Value, false}; }
TMessage Say(TMessageId Id, std::vector<TMessageArg> Args = {}) { return {TMessagePart{Id, std::move(Args)}}; }

bool OnBoard(TPoint Square) { return InRange(Square.X) && InRange(Square.Y); }

// Lists the squares row by row, for the updates in which the whole board is replaced and comparing
// looks would gain nothing.
std::vector<TPoint> EverySquare()
{
    std::vector<TPoint> squares;
    for (int row = 0; row < BoardSize; ++row)
        for (int col = 0; col < BoardSize; ++col)
            squares.push_back({col, row});
    return squares;
}

// Raises ERangeError for a value outside 0 to 25, changing nothing.
void CheckBoard(const TBoardValues& Values)
{
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            CheckBoardValue(Values[col][row], col, row);
}

} // namespace

// Changed relies on this comparison: a field of TLook left out here would let a square change on
// the board without being drawn again.
bool TGame::TLook::operator==(const TLook& Other) const
{
    return Value == Other.Value && RecordStep == Other.RecordStep && PlayerStep == Other.PlayerStep &&
           Before == Other.Before && After == Other.After && End == Other.End && Used == Other.Used &&
           Hinted == Other.Hinted;
}

// An empty function for either argument selects the default. The default clock is a steady one, so
// setting the system's time during a game cannot make the elapsed time jump or run backwards.
TGame::TGame(TNow Now, THinter Hinter)
    : FNow(Now ? std::move(Now) : [] {
          return static_cast<int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
      }),
      FHinter(Hinter ? std::move(Hinter) : [](const TBoardValues& Board, const std::vector<TPoint>& Path) {
          return PathHint(Board, Path);
      })
{
}

// Adds the stretch now running to the time already summed up. With FElapsed at 5000, a start at
// 12000 and the clock at 13500, the result is 6500.
int64_t TGame::ElapsedMs() const { return FElapsed + (FRunningSince ? FNow() - *FRunningSince : 0); }

void TGame::StartClock()
{
    // A clock already running keeps its start; setting it anew would lose the time since then.
    // ChangePath counts on this, as it calls here after each change that leaves a path.
    if (!FRunningSince)
        FRunningSince = FNow();
}

void TGame::StopClock()
{
    // The sum has to be taken before the start is reset, since ElapsedMs reads it. On a stopped
    // clock this changes nothing.
    FElapsed = ElapsedMs();
    FRunningSince.reset();
}

// Ends the game once the path is as long as the longest. It is called after a change of the path
// and also when the longest length becomes known, as either can come last.
void TGame::CheckWin(TUpdate& Update)
{
    if (FOver || !FoundLongest())
        return;
    FOver = true;
    // Panel shows FElapsed, not the running time, so the clock must be stopped before the text is
    // made; FOver must be set before it too, to select the winning text.
    StopClock();
    Update.Notice = Panel();
    // A path traced after the solution was on show ends the game but is not reported as won.
    Update.Won = !FSolutionSeen;
}

// Tells whether the square is barred because its value is already on the path. Squares of the path
// itself are not counted as used, though their value is of course on it.
bool TGame::Used(TPoint Square) const
{
    if (FPlayer.StepOf(Square) > 0)
        return false;
    const int32_t value = Value(Square);
    const std::vector<TPoint>& path = FPlayer.Squares();
    return std::any_of(path.begin(), path.end(), [&](TPoint p) { return Value(p) == value; });
}

// A longest length of 0 means not known yet. Without the first test an empty path, of size 0,
// would count as the longest.
bool TGame::FoundLongest() const { return FLongest > 0 && FPlayer.Size() == FLongest; }

// Picks the text by the first case that fits, so the order matters: a note such as a refusal, a
// hint or a search's result goes before the state of the game, and a finished game before a path
// still being drawn.
TMessage TGame::Panel() const
{
    if (!FNote.empty())
        return FNote;
    const int32_t squares = FPlayer.Size();
    if (FOver && FSolutionSeen)
        return Say(TMessageId::TracedAfterSolution, {SquaresArg(FLongest)});
    if (FOver) {
        TMessage won{TMessagePart{TMessageId::FoundLongest, {SquaresArg(FLongest)}},
                     TMessagePart{TMessageId::InTime, {TMessageArg{FElapsed, false, true}}}};
        if (FHintsUsed == 1)
            won.push_back(TMessagePart{TMessageId::WithOneHint, {}});
        else if (FHintsUsed > 1)
            won.push_back(TMessagePart{TMessageId::WithHints, {NumberArg(FHintsUsed)}});
        return won;
    }
    // Reached when the path has the full length but the game is not over, for instance after
    // PlayOn; the time and hints are then left out.
    if (FoundLongest())
        return Say(TMessageId::FoundLongest, {SquaresArg(FLongest)});
    if (squares > 0 && FLongest > 0)
        return Say(TMessageId::YourPathOf, {NumberArg(squares), SquaresArg(FLongest)});
    if (squares > 0)
        return Say(TMessageId::YourPath, {SquaresArg(squares)});
    // With no path and no search, the panel invites the first move.
    if (Searching())
        return {};
    if (FLongest > 0)
        return Say(TMessageId::LongestPathInvite, {SquaresArg(FLongest)});
    return Say(TMessageId::Invite);
}

TMessage TGame::NumberText() const
{
    if (!FNumber)
        return {};
    if (!FGrade)
        return Say(TMessageId::BoardNumber, {NumberArg(*FNumber)});
    // The grade goes into the text as the id of another message, marked by the last flag of
    // TMessageArg, so that it can be worded in the same language as the rest.
    const TMessageId grade = *FGrade == TGrade::Easy     ? TMessageId::GradeEasy
                             : *FGrade == TGrade::Normal ? TMessageId::GradeNormal
                                                         : TMessageId::GradeHard;
    return Say(TMessageId::BoardGrade,
               {NumberArg(*FNumber), TMessageArg{static_cast<int64_t>(grade), false, false, true}});
}

std::string TGame::CellText(int Col, int Row) const { return IntToStr(FBoard.at(Col).at(Row)); }

// Changes one value and notes the square in FEdited, but starts no new game: BoardEdited does that
// and has to be called afterwards.
void TGame::SetCellText(int Col, int Row, const std::string& Text)
{
    int32_t& cell = FBoard.at(Col).at(Row);
    TBoardCells checked;
    // The text is read into a scratch board first. If it is refused with an exception, the game's
    // own board and FEdited are still as they were.
    checked.SetCellText(Col, Row, Text);
    if (checked.Board[Col][Row] != cell)
        FEdited.push_back({Col, Row});
    cell = checked.Board[Col][Row];
}

// ---- What changed ----

TGame::TLook TGame::LookOf(TPoint Square) const
{
    TLook look;
    look.Value = Value(Square);
    look.RecordStep = FRecord.Step(Square.X, Square.Y);
    look.PlayerStep = FPlayer.StepOf(Square);
    look.Used = Used(Square);
    look.Hinted = FHintSquare == Square;
    if (look.PlayerStep > 0) {
        const std::vector<TPoint>& path = FPlayer.Squares();
        const auto at = static_cast<std::size_t>(look.PlayerStep - 1);
        if (at > 0)
            look.Before = path[at - 1];
        if (at + 1 < path.size())
            look.After = path[at + 1];
        look.End = at + 1 == path.size();
    }
    return look;
}

// The order, row by row, is the one in which Changed walks through the list; the two loops must
// stay alike.
TGame::TLooks TGame::Looks() const
{
    TLooks looks;
    looks.reserve(std::size_t{BoardSize} * BoardSize);
    for (int row = 0; row < BoardSize; ++row)
        for (int col = 0; col < BoardSize; ++col)
            looks.push_back(LookOf({col, row}));
    return looks;
}

// Before must be a full list from Looks(), taken before the state was changed. Only squares whose
// look differs are listed, so a change without visible effect gives no cells.
TGame::TUpdate TGame::Changed(const TLooks& Before) const
{
    TUpdate update;
    const TLooks after = Looks();
    std::size_t i = 0;
    for (int row = 0; row < BoardSize; ++row)
        for (int col = 0; col < BoardSize; ++col, ++i)
            if (!(Before[i] == after[i]))
                update.Cells.push_back({col, row});
    return update;
}

// ---- Play ----

TMessage TGame::PathNotice(const std::vector<TPoint>& Before) const
{
    const std::vector<TPoint>& after = FPlayer.Squares();
    if (FRefusal)
        return Panel();
    if (after == Before)
        return {};
    if (FoundLongest())
        return Say(TMessageId::FoundLongest, {SquaresArg(FLongest)});
    if (after.empty())
        return Say(TMessageId::YourPathCleared);
    // A longer path is told with its new length and the value of its end. One that became shorter,
    // or changed at the same length, gets the length alone.
    if (after.size() > Before.size())
        return Say(TMessageId::YourPathAdded, {SquaresArg(FPlayer.Size()), NumberArg(Value(after.back()))});
    return Say(TMessageId::YourPath, {SquaresArg(FPlayer.Size())});
}

// The common way for moves to change the path. Change is run at once and returns a refusal, or an
// empty one when it did its work; Square serves only to name the refused square, so callers that
// cannot be refused pass {-1, -1}.
TGame::TUpdate TGame::ChangePath(const std::function<TRefusal()>& Change, TPoint Square)
{
    if (!CanPlay())
        return {};
    // Both copies are taken before Change runs; the path is copied by value because FPlayer alters
    // its own list.
    const TLooks looks = Looks();
    const std::vector<TPoint> before = FPlayer.Squares();
    FRefusal = Change();
    FNote.clear();
    if (FPlayer.Squares() != before) {
        // Another path: the hints start again from the top.
        FHintStep = 0;
        // The hinted square is cleared before Changed compares the looks, so that its mark is
        // drawn away in the same update.
        FHintSquare.reset();
    }
    if (FRefusal.Reason == TRefusal::TReason::ValueOnPath)
        FNote = Say(TMessageId::ValueOnPath, {NumberArg(FRefusal.Value)});
    else if (FRefusal.Reason == TRefusal::TReason::NotNextToEnd)
        FNote = Say(TMessageId::NotNextToEnd);
    TUpdate update = Changed(looks);
    if (FRefusal)
        update.Refused = Square;
    // Words the change before the win is looked for: CheckWin then replaces this notice with the
    // winning text.
    update.Notice = PathNotice(before);
    // The clock runs from the first step.
    if (!FPlayer.Empty() && !FOver)
        StartClock();
    // A change that brings the path to the longest length wins.
    if (FPlayer.Squares() != before)
        CheckWin(update);
    return update;
}

// True for the square just before the path's end. A path of one square has none, which the size
// test covers before the index is formed.
bool TGame::IsStepBack(TPoint Square) const
{
    const std::vector<TPoint>& squares = FPlayer.Squares();
    return squares.size() >= 2 && squares[squares.size() - 2] == Square;
}

// The rule for drags and arrow steps: going back one square shortens the path, and another square
// is tried as an extension, which may be refused. A click follows FPlayer.Click instead.
TRefusal TGame::StepTo(TPoint Square)
{
    // Back onto the square before the end takes the end away.
    if (IsStepBack(Square)) {
        FPlayer.RemoveLast();
        return {};
    }
    return FPlayer.Extend(FBoard, Square);
}

TGame::TUpdate TGame::Activate(TPoint Square)
{
    if (FOver)
        return {}; // the path found stays until the player plays on or undoes
    if (!OnBoard(Square))
        return {};
    return ChangePath([&] { return FPlayer.Click(FBoard, Square); }, Square);
}

// Begins a drag. The old drag is forgotten first, even where the press itself is then ignored, so
// later pointer moves cannot continue it.
TGame::TUpdate TGame::Press(TPoint Square)
{
    FDrag = TDrag{};
    if (FOver)
        return {}; // the path found stays until the player plays on or undoes
    if (!CanPlay() || !OnBoard(Square))
        return {};
    FDrag.Active = true;
    FDrag.Last = Square;
    // Whether the press took back the end is left open until Release: if the pointer moves to
    // another square the drag goes on from the end, otherwise the end is removed.
    FDrag.PressedEnd = !FPlayer.Empty() && FPlayer.Squares().back() == Square;
    // A press on the end changes nothing yet: a refusal still said is an
    // earlier move's, and does not stop this drag.
    if (FDrag.PressedEnd)
        return {};
    TUpdate update = Activate(Square);
    // A refused press also stops the drag, so that moving on from that square does not change the
    // path.
    FDrag.Stopped = static_cast<bool>(FRefusal);
    return update;
}

TGame::TUpdate TGame::DragOver(TPoint Square)
{
    if (!FDrag.Active || FDrag.Stopped || !OnBoard(Square) || Square == FDrag.Last)
        return {};
    // A pointer that jumped squares in a straight line between two of its
    // moves passed over each of them: they are stepped onto one by one, and
    // the first refused one ends the drag there.
    const TPoint from = FDrag.Last;
    // The signs give the direction of the move. From (1, 2) to (4, 2) they are 1 and 0, and the
    // loop visits (2, 2), (3, 2) and (4, 2). A move in both directions has no single line of
    // squares between, so only the square reached is tried.
    const int dCol = Square.X > from.X ? 1 : Square.X < from.X ? -1 : 0;
    const int dRow = Square.Y > from.Y ? 1 : Square.Y < from.Y ? -1 : 0;
    if (dCol != 0 && dRow != 0)
        return DragOnto(Square);
    TUpdate all;
    for (TPoint at{from.X + dCol, from.Y + dRow};; at = TPoint{at.X + dCol, at.Y + dRow}) {
        TUpdate step = DragOnto(at);
        // The steps are joined into one update: a square touched by several of them is listed
        // once, and the last notice that says something stays.
        for (const TPoint cell : step.Cells)
            if (std::find(all.Cells.begin(), all.Cells.end(), cell) == all.Cells.end())
                all.Cells.push_back(cell);
        if (!step.Notice.empty())
            all.Notice = std::move(step.Notice);
        if (step.Refused)
            all.Refused = step.Refused;
        if (at == Square || FDrag.Stopped)
            return all;
    }
}

// Handles one square entered by the drag. Last is set even when the path stays as it is, so the
// next move is measured from where the pointer really was.
TGame::TUpdate TGame::DragOnto(TPoint Square)
{
    FDrag.Last = Square;
    // The pointer moved on: a release no longer takes the end back.
    FDrag.Moved = true;
    // Over another square of the path than the one before the end, nothing
    // changes.
    if (FPlayer.StepOf(Square) > 0 && !IsStepBack(Square))
        return {};
    TUpdate update = ChangePath([&] { return StepTo(Square); }, Square);
    FDrag.Stopped = static_cast<bool>(FRefusal);
    return update;
}

TGame::TUpdate TGame::Release()
{
    // The drag is ended before Back runs, whatever comes of it. A press on the end released
    // without a move takes that square away.
    const TDrag drag = std::exchange(FDrag, TDrag{});
    if (drag.Active && drag.PressedEnd && !drag.Moved)
        return Back();
    return {};
}

// Moves the path by one square from the keyboard. Current matters only while the path is empty;
// otherwise the step goes from the path's end.
TGame::TUpdate TGame::Step(int DCol, int DRow, TPoint Current)
{
    if (FOver)
        return {}; // the path found stays until the player plays on or undoes
    // From the path's end, or from the current square where there is none.
    const bool start = FPlayer.Empty();
    const TPoint from = start ? Current : FPlayer.Squares().back();
    if (!OnBoard(from))
        return {};
    const TPoint next{from.X + DCol, from.Y + DRow};
    // A path started by a step is one change: one undo takes it away.
    TUpdate update = ChangePath(
        [&] {
            // With a path, a step off the board is no refusal and leaves the path as it is.
            if (!start)
                return OnBoard(next) ? StepTo(next) : TRefusal{};
            // Without a path, a step off the board still starts one at the current square: from
            // (0, 0) to the left, next is (-1, 0) and the path becomes (0, 0) alone.
            if (!OnBoard(next)) {
                FPlayer.Start(from);
                return TRefusal{};
            }
            return FPlayer.StartWithStep(FBoard, from, next);
        },
        next);
    // The current square goes with the path's end.
    if (CanPlay() && !FPlayer.Empty())
        update.Current = FPlayer.Squares().back();
    return update;
}

TGame::TUpdate TGame::Back()
{
    if (FOver)
        return {};
    return ChangePath([this] { FPlayer.RemoveLast(); return TRefusal{}; }, {-1, -1});
}

// Has two meanings. During a search it asks once for the search to finish, and the phase Finishing
// makes further calls do nothing; otherwise it clears the path, which Undo can bring back, but not
// that of a finished game.
TGame::TUpdate TGame::Escape()
{
    if (FPhase == TPhase::Searching) {
        FPhase = TPhase::Finishing;
        TUpdate update;
        update.Request = TRequest::FinishSearch;
        return update;
    }
    if (FPhase == TPhase::Finishing || FOver)
        return {};
    return ChangePath([this] { FPlayer.Clear(); return TRefusal{}; }, {-1, -1});
}

// Takes back changes of the path first. Only when none are left does it bring back the board saved
// last, with its path, time and hints; that board is then off the stack, and Redo does not reverse
// this step.
TGame::TUpdate TGame::Undo()
{
    if (!CanPlay())
        return {};
    if (!FPlayer.CanUndo() && !FSaved.empty()) {
        // The board before, as it was.
        TSaved saved = std::move(FSaved.back());
        FSaved.pop_back();
        FBoard = saved.Board;
        FNumber = saved.Number;
        // The serial goes up rather than back to an earlier value, so a length still being worked
        // out for the board just left is not taken for this one.
        ++FBoardSerial;
        FRecord = saved.Record;
        FListLines = std::move(saved.ListLines);
        FLongest = saved.Longest;
        FLengthWanted = false;
        FGrade = saved.Grade;
        TakeUp(std::move(saved.Player), saved.Elapsed, saved.HintsUsed, saved.Over, saved.SolutionSeen);
        FDrag = TDrag{};
        TUpdate update;
        update.Cells = EverySquare();
        update.BoardChanged = true;
        update.ListChanged = true;
        // The length is asked for again only if it was not known when the board was saved.
        update.SearchLength = FLongest == 0;
        update.Notice = Say(TMessageId::BoardBack);
        return update;
    }
    // An undo after the win takes the game up again.
    FOver = false;
    return ChangePath([this] { FPlayer.Undo(); return TRefusal{}; }, {-1, -1});
}

// Lifts the end of the game and leaves the path. The clock stays stopped until the next change and
// then goes on from the time reached.
TGame::TUpdate TGame::PlayOn()
{
    if (!FOver)
        return {};
    FOver = false;
    return {};
}

TGame::TUpdate TGame::Redo()
{
    return ChangePath([this] { FPlayer.Redo(); return TRefusal{}; }, {-1, -1});
}

// ---- Commands ----

void TGame::StartGame()
{
    FPlayer.Reset();
    FRefusal = {};
    FNote.clear();
    FOver = false;
    FElapsed = 0;
    FRunningSince.reset();
    FHintsUsed = 0;
    FHintStep = 0;
    FHintSquare.reset();
}

void TGame::TakeUp(TPlayerPath Player, int64_t Elapsed, int32_t Hints, bool Over, bool SolutionSeen)
{
    // StartGame comes first because it sets to nothing the very fields filled in below. The clock
    // starts again only for a path still in play.
    StartGame();
    FPlayer = std::move(Player);
    FElapsed = Elapsed;
    FHintsUsed = Hints;
    FOver = Over;
    FSolutionSeen = SolutionSeen;
    if (!FPlayer.Empty() && !FOver)
        StartClock();
}

void TGame::ClearResult()
{
    FRecord.MaxDepth = 0;
    FListLines.clear();
    StartGame();
}

// Marks the board as a new one: the raised serial makes lengths found for the old one be ignored,
// and the longest length is unknown again. The caller sets the values and starts the game.
void TGame::AnotherBoard(std::optional<uint32_t> Number, std::optional<TGrade> Grade)
{
    FNumber = Number;
    FGrade = Grade;
    ++FBoardSerial;
    FLongest = 0;
    FLengthWanted = false;
    FSolutionSeen = false;
}

void TGame::SaveBoard()
{
    TSaved saved;
    saved.Board = FBoard;
    saved.Number = FNumber;
    saved.Record = FRecord;
    saved.ListLines = FListLines;
    saved.Player = FPlayer;
    saved.Longest = FLongest;
    saved.Over = FOver;
    saved.SolutionSeen = FSolutionSeen;
    // The running stretch is counted in, since the saved time has no clock of its own.
    saved.Elapsed = ElapsedMs();
    saved.HintsUsed = FHintsUsed;
    saved.Grade = FGrade;
    FSaved.push_back(std::move(saved));
    // Beyond MaxSavedBoards the oldest board is dropped; Undo takes them from the other end, the
    // newest first.
    if (FSaved.size() > MaxSavedBoards)
        FSaved.erase(FSaved.begin());
}

// Replaces board, result and game without checking the values or saving the old board; its callers
// check first. A search still running is given up: its number is outdated at once, so reports on
// their way are dropped, and the caller is asked to stop it.
TGame::TUpdate TGame::ShowBoard(const TBoardValues& Values, std::optional<uint32_t> Number)
{
    TUpdate update;
    if (Searching()) {
        FPhase = TPhase::Idle;
        ++FSearchNumber;
        update.Request = TRequest::StopSearch;
    }
    FBoard = Values;
    AnotherBoard(Number);
    ClearResult();
    update.BoardChanged = true;
    update.ListChanged = true;
    update.SearchLength = true;
    update.Cells = EverySquare();
    return update;
}

// Unlike NewBoard it does not save the board it replaces, so Undo does not lead back to that one.
TGame::TUpdate TGame::StartBoard(const TBoardValues& Values, std::optional<uint32_t> Number)
{
    CheckBoard(Values);
    return ShowBoard(Values, Number);
}

TGame::TUpdate TGame::NewBoard(const TBoardValues& Values, std::optional<uint32_t> Number,
                               std::optional<TGrade> Grade)
{
    // Checked before anything is saved or replaced: a value out of range leaves the game, and the
    // boards saved for Undo, as they were.
    CheckBoard(Values);
    SaveBoard();
    TUpdate update = ShowBoard(Values, Number);
    // Set after ShowBoard, which clears the grade through AnotherBoard.
    FGrade = Grade;
    update.Notice = Say(TMessageId::NewBoard);
    return update;
}

// To be called after SetCellText. The values are already the new ones when the looks are taken, so
// the comparison cannot find the edited squares; FEdited supplies them.
TGame::TUpdate TGame::BoardEdited()
{
    const TLooks looks = Looks();
    // Another board, with a game of its own; the record stays.
    AnotherBoard(std::nullopt);
    StartGame();
    TUpdate update = Changed(looks);
    // The squares whose values changed before the game was told.
    for (const TPoint square : FEdited)
        if (std::find(update.Cells.begin(), update.Cells.end(), square) == update.Cells.end())
            update.Cells.push_back(square);
    FEdited.clear();
    update.BoardChanged = true;
    update.SearchLength = true;
    return update;
}

// Clears the record, its lines and the path, but keeps the longest length and whether the solution
// was seen. The state is saved first, so Undo brings it back.
TGame::TUpdate TGame::Reset()
{
    if (Searching())
        return {};
    SaveBoard();
    const TLooks looks = Looks();
    ClearResult();
    TUpdate update = Changed(looks);
    update.ListChanged = true;
    update.Notice = Say(TMessageId::ResultCleared);
    return update;
}

TGame::TUpdate TGame::Search(bool Confirmed)
{
    if (Searching())
        return {};
    // Seeing the solution spoils a game in play, so the first call only returns the question and
    // changes nothing. No question is asked without a path, after the end, or when the solution
    // was seen before; Confirmed skips it.
    if (!Confirmed && !FPlayer.Empty() && !FOver && !FSolutionSeen) {
        TUpdate update;
        update.Request = TRequest::AskSolution;
        update.Notice = Say(TMessageId::AskSolution);
        return update;
    }
    FPhase = TPhase::Searching;
    ++FSearchNumber;
    FNote = Say(TMessageId::SearchRunning);
    FRefusal = {};
    // The old record is gone, but nothing is drawn again: its trail stays
    // on show, and its lines in the list, until the first new record
    // replaces them.
    FRecord.MaxDepth = 0;
    TUpdate update;
    update.Request = TRequest::StartSearch;
    return update;
}

// Takes the path as its list of changes and the place in it, not as squares, so that Undo and Redo
// still work after Restore. The grade, the record and the longest length are not kept.
TSavedGame TGame::Kept() const
{
    TSavedGame kept;
    kept.Board = FBoard;
    kept.Number = FNumber;
    kept.Changes = FPlayer.Changes();
    kept.At = FPlayer.At();
    kept.ElapsedMs = ElapsedMs();
    kept.HintsUsed = FHintsUsed;
    kept.SolutionSeen = FSolutionSeen;
    kept.Over = FOver;
    return kept;
}

TGame::TUpdate TGame::Restore(const TSavedGame& Saved)
{
    // The values are checked and the path rebuilt on its own before ShowBoard touches the game; if
    // either throws, the game goes on unchanged.
    CheckBoard(Saved.Board);
    TPlayerPath player;
    if (!player.Restore(Saved.Board, Saved.Changes, Saved.At))
        throw std::invalid_argument("The kept path does not fit its board");
    TUpdate update = ShowBoard(Saved.Board, Saved.Number);
    // Read before the path is moved away in the next line. A path shorter than two squares is not
    // accepted as finished, whatever was kept.
    const bool over = Saved.Over && player.Size() >= 2;
    TakeUp(std::move(player), Saved.ElapsedMs, Saved.HintsUsed, over, Saved.SolutionSeen);
    // A game kept over was won: its path was as long as the longest.
    if (FOver)
        FLongest = FPlayer.Size();
    return update;
}

TGame::TUpdate TGame::Restart()
{
    if (Searching())
        return {};
    SaveBoard();
    const TLooks looks = Looks();
    StartGame();
    TUpdate update = Changed(looks);
    update.Notice = Say(TMessageId::Restarted);
    return update;
}

// Gives its help in stages held in FHintStep. With a path, the first call tells how far it can go
// (1) and the second where to step (2); a third stays at 2. An empty path goes straight to 2 with
// a square to start at. Another path sets the stage back to 0 in ChangePath.
TGame::TUpdate TGame::Hint()
{
    if (!CanPlay() || FOver)
        return {};
    // Taken before the old hint is cleared, so both the square that loses the mark and the one
    // that gets it are drawn.
    const TLooks looks = Looks();
    const std::vector<TPoint>& path = FPlayer.Squares();
    const TPathHint hint = FHinter(FBoard, path);
    TMessage said;
    const int stepBefore = FHintStep;
    FHintSquare.reset();
    if (path.empty()) {
        // Where a longest path starts: the first such square.
        if (hint.Next.empty())
            return {};
        FHintSquare = hint.Next.front();
        said = Say(TMessageId::HintStartAt, {NumberArg(FHintSquare->X + 1), NumberArg(FHintSquare->Y + 1)});
        FHintStep = 2;
    } else if (FHintStep == 0) {
        // First how far the path can still go, against the longest length
        // (asked here when its own search has not told it yet).
        const int32_t longest = FLongest > 0 ? FLongest : FHinter(FBoard, {}).Squares;
        // With a longest length of 17, a path that can still reach 17 is told so; one that can
        // reach 15 is told 15 of 17. Squares in the hints are counted from 1.
        said = hint.Squares >= longest ? Say(TMessageId::HintCanReach, {SquaresArg(longest)})
                                       : Say(TMessageId::HintAtMost, {NumberArg(hint.Squares), SquaresArg(longest)});
        FHintStep = 1;
    } else if (hint.Next.empty()) {
        said = Say(TMessageId::HintNoStep);
        FHintStep = 2;
    } else {
        // Then the square to step to next.
        FHintSquare = hint.Next.front();
        said = Say(TMessageId::HintStepTo, {NumberArg(FHintSquare->X + 1), NumberArg(FHintSquare->Y + 1)});
        FHintStep = 2;
    }
    // Asked again, the same hint is said again but not counted again.
    if (FHintStep > stepBefore)
        ++FHintsUsed;
    FNote = said;
    TUpdate update = Changed(looks);
    update.Notice = said;
    return update;
}

// Takes a new record into the trail and the list. Records of a search that was ended, given up or
// replaced carry an old number and change nothing.
TGame::TUpdate TGame::SearchRecord(unsigned Search, const TSearchRecord& Record)
{
    if (!Searching() || Search != FSearchNumber)
        return {};
    const TLooks looks = Looks();
    FRecord = Record;
    FListLines = RecordLines(FBoard, FRecord.BestPath, FRecord.MaxDepth);
    TUpdate update = Changed(looks);
    update.ListChanged = true;
    update.Notice = Say(TMessageId::RecordSoFar, {NumberArg(FRecord.SquareCount())});
    return update;
}

TGame::TUpdate TGame::SearchEnded(unsigned Search, const TSearchRecord& Final)
{
    if (!Searching() || Search != FSearchNumber)
        return {};
    // After Escape the records it skipped end in the final one.
    TUpdate update;
    // Has to run while the phase and the number still belong to this search, or SearchRecord would
    // drop the final record.
    if (Final.MaxDepth > FRecord.MaxDepth)
        update = SearchRecord(Search, Final);
    FPhase = TPhase::Idle;
    ++FSearchNumber; // whatever of it is still on its way is dropped
    // The length the search found is the longest length, and the player
    // has seen a longest path.
    FLongest = Final.MaxDepth > 0 ? PathSquares(Final.MaxDepth) : 1;
    // From now on a path of the longest length on this board is told as traced after the solution,
    // not as won.
    FSolutionSeen = true;
    FLengthWanted = false;
    const bool found = Final.MaxDepth > 0;
    TMessage finished = found ? Say(TMessageId::SearchFinished, {NumberArg(FLongest)})
                              : Say(TMessageId::SearchFinishedNoPath);
    // The panel says it in fewer words, to fit.
    FNote = found ? Say(TMessageId::SearchFound, {SquaresArg(FLongest)}) : Say(TMessageId::SearchFoundNoPath);
    if (!FPlayer.Empty()) {
        const TMessagePart yours{TMessageId::YoursHas, {NumberArg(FPlayer.Size())}};
        finished.push_back(yours);
        FNote.push_back(yours);
    }
    // One notice: the end says the final record's length.
    update.Notice = finished;
    return update;
}

// Goes back to play without a result. Clearing the note takes the words about the running search
// from the panel; a longest length known before stays.
TGame::TUpdate TGame::SearchFailed(unsigned Search)
{
    if (!Searching() || Search != FSearchNumber)
        return {};
    FPhase = TPhase::Idle;
    ++FSearchNumber;
    FNote.clear();
    return {};
}

// Like SearchFailed, but the search may still be running, so the caller is also asked to stop it.
TGame::TUpdate TGame::AbandonSearch()
{
    if (!Searching())
        return {};
    FPhase = TPhase::Idle;
    ++FSearchNumber;
    FNote.clear();
    TUpdate update;
    update.Request = TRequest::StopSearch;
    return update;
}

void TGame::LengthStarted(unsigned BoardSerial)
{
    if (BoardSerial == FBoardSerial)
        FLengthWanted = false;
}

// Notes that the length is still to be worked out, unless the board has changed or a search has
// told the length in the meantime.
void TGame::LengthNotStarted(unsigned BoardSerial)
{
    if (BoardSerial == FBoardSerial && FLongest == 0)
        FLengthWanted = true;
}

// Takes the longest length for the board with this serial. The player may have reached it before
// it was known: with a path of 12 squares and 12 found, the game is won here and not by a move.
TGame::TUpdate TGame::LengthFound(unsigned BoardSerial, int32_t Squares)
{
    if (BoardSerial != FBoardSerial)
        return {};
    FLongest = Squares > 0 ? Squares : 1;
    FLengthWanted = false;
    TUpdate update;
    CheckWin(update);
    return update;
}

// Writes the board as text, with the number, the result list and the path on lines that begin with
// "# ". Columns and rows count from 1 there: a path over (0, 0) and (1, 0) becomes "# Your path: 2
// squares: (1, 1) (2, 1)".
std::string CopyText(const TGame& Game)
{
    std::string text = Game.Number() ? "# Board " + std::to_string(*Game.Number()) + "\n" : std::string();
    text += BoardText(Game.Board());
    for (const std::string& line : Game.ListLines())
        text += "# " + line + "\n";
    const std::vector<TPoint>& squares = Game.Player().Squares();
    if (!squares.empty()) {
        text += "# Your path: " + std::to_string(squares.size()) + (squares.size() == 1 ? " square:" : " squares:");
        for (const TPoint p : squares)
            text += " (" + std::to_string(p.X + 1) + ", " + std::to_string(p.Y + 1) + ")";
        text += "\n";
    }
    return text;
}
