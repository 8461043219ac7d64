// The game: the one owner of everything the player sees of the puzzle (the
// board and its number, the record on show and its list, the player's path
// with its history, the longest path's length once known, the search's
// phase and what the play panel says). The window and the page are two
// faces of it: they hand it the player's events, the commands and the
// search's reports as they come, do what its answer asks (start or finish a
// search, search the longest length), and draw what it holds. Every rule of
// play, every refusal and the win are decided here, once.
#pragma once

#include "Board.h"
#include "GameMessage.h"
#include "LengthSearch.h"
#include "PathSearch.h"
#include "PlayerPath.h"
#include "SavedGame.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class TGame final : public TCellTexts {
public:
    enum class TPhase {
        Idle,      // no search runs
        Searching, // a search runs, each record on show for a second
        Finishing, // told to run on to its end without holding (Escape)
    };

    // What a face is asked to do besides drawing.
    enum class TRequest {
        None,
        StartSearch,  // search Board() now, its reports numbered SearchNumber()
        FinishSearch, // the running search runs on to its end without holding
        StopSearch,   // the running search is abandoned
        AskSolution,  // ask whether to show a longest path while a game is
                      // under way; Search(true) shows it
    };

    // What one event changed.
    struct TUpdate {
        // The squares that look different now (all 64 for a new board).
        std::vector<TPoint> Cells;
        // The result list's lines changed.
        bool ListChanged = false;
        // Another board is on show: its numbers, its number.
        bool BoardChanged = false;
        // What screen readers are told; empty: nothing.
        TMessage Notice;
        // A square the player was refused, to be marked for a moment.
        std::optional<TPoint> Refused;
        // Where the current square goes (a key moved the path's end).
        std::optional<TPoint> Current;
        TRequest Request = TRequest::None;
        // The board's longest length is wanted: search it and hand the
        // length to LengthFound with this board's BoardSerial().
        bool SearchLength = false;
        // The player has just found a longest path: the faces flash it once
        // and offer the next board.
        bool Won = false;
    };

    // The time now, in milliseconds from any fixed point: the clock's seam.
    using TNow = std::function<int64_t()>;
    // The hint's question (PathHint unless a test gives its own).
    using THinter = std::function<TPathHint(const TBoardValues&, const std::vector<TPoint>&)>;

    // Now: the steady clock unless a test gives its own.
    explicit TGame(TNow Now = nullptr, THinter Hinter = nullptr);

    // ---- What the faces draw ----
    const TBoardValues& Board() const { return FBoard; }
    int32_t Value(TPoint Square) const { return FBoard[Square.X][Square.Y]; }
    // The random board's number (DealBoard), which deals it again; none for
    // the built-in board and boards from a file, a paste or a drop.
    std::optional<uint32_t> Number() const { return FNumber; }
    // Each board shown has its own serial; a length found for another is dropped.
    unsigned BoardSerial() const { return FBoardSerial; }
    // The record on show on the board (its trail), and the result list.
    const TSearchRecord& Record() const { return FRecord; }
    const std::vector<std::string>& ListLines() const { return FListLines; }
    // The player's path.
    const TPlayerPath& Player() const { return FPlayer; }
    // Whether the square can no longer be entered: its number is on the
    // player's path, on another square (the faces dim it).
    bool Used(TPoint Square) const;
    // The longest path's squares on this board; 0 while it is not known.
    int32_t LongestSquares() const { return FLongest; }
    TPhase Phase() const { return FPhase; }
    bool Searching() const { return FPhase != TPhase::Idle; }
    // Each search has its own number; the reports of an earlier one are dropped.
    unsigned SearchNumber() const { return FSearchNumber; }
    // Whether the player's path is as long as the longest path.
    bool FoundLongest() const;
    // Whether the game of this board is over: the player found a longest
    // path. The path then stays as it is (a click starts no new one) until
    // the player plays on (PlayOn) or undoes.
    bool Over() const { return FOver; }
    // Whether a search has shown a longest path of this board: a path the
    // player traces after it is no win.
    bool SolutionSeen() const { return FSolutionSeen; }
    // The game's clock: it runs from the player's first step on a board and
    // stops at the win.
    int64_t ElapsedMs() const;
    bool ClockRunning() const { return FRunningSince.has_value(); }
    // Whether the faces show the clock: once the game has begun.
    bool ClockShown() const { return ClockRunning() || ElapsedMs() > 0 || Over(); }
    // The hints asked for in this game, and the square the last one marked.
    int32_t HintsUsed() const { return FHintsUsed; }
    std::optional<TPoint> HintSquare() const { return FHintSquare; }
    // The board's grade, when it was dealt for one.
    std::optional<TGrade> Grade() const { return FGrade; }
    // What the play panel says.
    TMessage Panel() const;
    // The board's number as the board panel shows it; empty without one.
    TMessage NumberText() const;

    // The cell texts (TCellTexts): the plain decimal text of each value.
    // Setting one changes the value only (EConvertError, ERangeError as the
    // board model's); BoardEdited tells the game of it.
    std::string CellText(int Col, int Row) const override;
    void SetCellText(int Col, int Row, const std::string& Text) override;

    // ---- The player's events on the board ----
    // A press on Square, the squares the pointer then moves over, and the
    // release. A press clicks the square (Activate), except on the path's
    // end, which a release with no move in between takes back: a drag from
    // the end goes on from there. A drag steps onto each square it enters,
    // or back onto the one before the end, until a refused one; over other
    // squares of the path nothing changes. The squares a fast pointer jumped
    // over in a straight line are entered one by one.
    TUpdate Press(TPoint Square);
    TUpdate DragOver(TPoint Square);
    TUpdate Release();
    // A click, Space or Enter on Square (TPlayerPath::Click).
    TUpdate Activate(TPoint Square);
    // Shift+arrow: a step by (DCol, DRow) from the path's end, or back onto
    // the square before it; with no path, the path starts at Current first.
    TUpdate Step(int DCol, int DRow, TPoint Current);
    // Backspace: the path's last square goes.
    TUpdate Back();
    // Escape: a running search runs on to its end at once; otherwise the
    // player's path is cleared.
    TUpdate Escape();
    // Undo takes back the last change of the path; with none left, the last
    // change of the board (a new board, Reset, a board opened or pasted),
    // which brings back the board before with its path, its history and
    // its clock.
    TUpdate Undo();
    TUpdate Redo();
    // After a win: the path may be changed again.
    TUpdate PlayOn();

    // ---- Commands ----
    // The board shown at start-up: nothing is said of it.
    TUpdate StartBoard(const TBoardValues& Values, std::optional<uint32_t> Number = std::nullopt);
    // A dealt, opened, dropped or pasted board: the result and the path go.
    // Grade: the grade it was dealt for, shown beside its number.
    TUpdate NewBoard(const TBoardValues& Values, std::optional<uint32_t> Number = std::nullopt,
                     std::optional<TGrade> Grade = std::nullopt);
    // A value of the board was changed (SetCellText): it is no longer the
    // numbered board; the path and the length go, the record stays.
    TUpdate BoardEdited();
    // Forgets the result and the player's path.
    TUpdate Reset();
    // The game as it stands, to be kept until the next start (SavedGameText).
    TSavedGame Kept() const;
    // A kept game back (ReadSavedGame has checked it): its board and number,
    // the path with its history, the clock, which runs again from now while
    // the game is under way, and the hints; the longest length is searched
    // again. Nothing is said of it, as of the board at start-up.
    TUpdate Restore(const TSavedGame& Saved);
    // Starts the search of the board on show, unless one runs. While a
    // game is under way (a path traced, not yet won) it asks first
    // (TRequest::AskSolution) unless Confirmed.
    TUpdate Search(bool Confirmed = false);
    // The same board again: no path, the clock at nothing, no hints (Undo
    // brings the game before back).
    TUpdate Restart();
    // The next step of the ladder of hints, each one asked for: with a path,
    // first how far it can still go, then a square to step to next (marked);
    // with no path, a square where a longest path starts (marked). A change
    // of the path starts the ladder again.
    TUpdate Hint();

    // ---- The searches' reports ----
    // A new record of search Search.
    TUpdate SearchRecord(unsigned Search, const TSearchRecord& Record);
    // Search Search has run to its end with Final its last record; or it
    // failed (the face says why).
    TUpdate SearchEnded(unsigned Search, const TSearchRecord& Final);
    TUpdate SearchFailed(unsigned Search);
    // The search is abandoned (the window closes).
    TUpdate AbandonSearch();
    // The longest path of board BoardSerial has Squares squares (0: the
    // board has no path of two squares, so one square is the longest).
    TUpdate LengthFound(unsigned BoardSerial, int32_t Squares);
    // The length's search of board BoardSerial has started, or could not
    // start: then it is wanted again, at the next chance (LengthWanted).
    void LengthStarted(unsigned BoardSerial);
    void LengthNotStarted(unsigned BoardSerial);
    // Whether the length of the board on show is still to be searched,
    // after a search of it that could not start.
    bool LengthWanted() const { return FLengthWanted; }

private:
    // What each square looks like, to tell which ones an event changed.
    struct TLook {
        int32_t Value = 0;
        int32_t RecordStep = 0;
        int32_t PlayerStep = 0;
        TPoint Before{-1, -1}; // the path's squares either side
        TPoint After{-1, -1};
        bool End = false;
        bool Used = false;
        bool Hinted = false;
        bool operator==(const TLook& Other) const;
    };
    using TLooks = std::vector<TLook>;
    TLooks Looks() const;
    TLook LookOf(TPoint Square) const;
    // The update of an event, with the squares that changed since Before.
    TUpdate Changed(const TLooks& Before) const;

    bool CanPlay() const { return FPhase == TPhase::Idle; }
    // One change of the player's path (unless a search runs): the note goes,
    // a refusal is said, and the notice tells what the path came to.
    // Square is the one a refusal marks.
    TUpdate ChangePath(const std::function<TRefusal()>& Change, TPoint Square);
    // A step from the end to Square, or back when Square is the one before it.
    TRefusal StepTo(TPoint Square);
    // The drag goes on onto Square, a neighbour of the square it was over.
    TUpdate DragOnto(TPoint Square);
    bool IsStepBack(TPoint Square) const;
    TUpdate ShowBoard(const TBoardValues& Values, std::optional<uint32_t> Number);
    // The board is another one: its own serial, no length known yet, its
    // solution not seen.
    void AnotherBoard(std::optional<uint32_t> Number, std::optional<TGrade> Grade = std::nullopt);
    // No path, no note, the clock at nothing: a game begins.
    void StartGame();
    // A game taken up again as it was left (Undo of a board, a kept game):
    // its path with its history, its clock, running again while the game is
    // under way, its hints, whether it is over and its solution seen.
    void TakeUp(TPlayerPath Player, int64_t Elapsed, int32_t Hints, bool Over, bool SolutionSeen);
    // The record and the list go, and a game begins.
    void ClearResult();
    // What the game of one board is, kept so that Undo can bring it back.
    struct TSaved {
        TBoardValues Board{};
        std::optional<uint32_t> Number;
        TSearchRecord Record;
        std::vector<std::string> ListLines;
        TPlayerPath Player;
        int32_t Longest = 0;
        bool Over = false;
        bool SolutionSeen = false;
        int64_t Elapsed = 0;
        int32_t HintsUsed = 0;
        std::optional<TGrade> Grade;
    };
    void SaveBoard();
    // The win, if the path has just come to the longest length: the clock
    // stops and the path is kept.
    void CheckWin(TUpdate& Update);
    void StartClock();
    void StopClock();
    TMessage PathNotice(const std::vector<TPoint>& Before) const;

    TBoardValues FBoard{};
    std::optional<uint32_t> FNumber;
    unsigned FBoardSerial = 0;
    TSearchRecord FRecord;
    std::vector<std::string> FListLines;
    TPlayerPath FPlayer;
    int32_t FLongest = 0;
    bool FLengthWanted = false;
    TPhase FPhase = TPhase::Idle;
    unsigned FSearchNumber = 0;
    // What the panel says of the last event (a search's start or end, a
    // refusal) until the next change of the path; empty: the path's state.
    TMessage FNote;
    // The drag that a press started, until the release.
    struct TDrag {
        bool Active = false;
        bool Moved = false;
        bool Stopped = false;    // a refused square ended the trace
        bool PressedEnd = false; // the press was on the path's end
        TPoint Last{-1, -1};     // the square the pointer is over
    } FDrag;
    // The refusal of the last change, if any.
    TRefusal FRefusal;
    // The squares SetCellText changed, until BoardEdited.
    std::vector<TPoint> FEdited;
    bool FOver = false;
    bool FSolutionSeen = false;
    TNow FNow;
    THinter FHinter;
    // The hints: how many this game, the ladder's step for the path as it
    // is (0: none asked yet), the square marked.
    int32_t FHintsUsed = 0;
    int FHintStep = 0;
    std::optional<TPoint> FHintSquare;
    std::optional<TGrade> FGrade;
    int64_t FElapsed = 0; // before FRunningSince
    std::optional<int64_t> FRunningSince;
    // The boards before, the last one last (at most MaxSavedBoards).
    std::vector<TSaved> FSaved;
    static constexpr std::size_t MaxSavedBoards = 20;
};

// The board on show as text, as Ctrl+C copies it: "# Board N" first for a
// numbered board, the board text (BoardText), the result list as "# "
// comment lines, and the player's path as one more, "# Your path: N
// squares: (column, row) ..." counted from 1; the solver reads it back.
std::string CopyText(const TGame& Game);
