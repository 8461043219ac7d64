// The puzzle core as the web page sees it: the game object itself (class
// Game), which takes the page's events and answers with what changed; boards
// in and out in the solver's text format, boards by number, the search with
// its records one by one, the messages' English texts and the command table,
// the window's limit and words for a board file too large to read, and the
// numbers of graded boards and of the board of the day.
// The page holds a board as 64 numbers, row 1 first and each row from left to
// right, as the board text writes them, and a square as a [col, row] pair
// from 0.
#include "Board.h"
#include "BoardCells.h"
#include "BoardFile.h"
#include "BoardText.h"
#include "Commands.h"
#include "Game.h"
#include "GameProgress.h"
#include "GameMessage.h"
#include "LengthSearch.h"
#include "PathSearch.h"
#include "RecordText.h"
#include "SafeText.h"
#include "SavedGame.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using emscripten::val;

namespace {

TBoardValues BoardOf(const val& Values)
{
    if (Values["length"].as<int>() != BoardSize * BoardSize)
        throw std::invalid_argument("A board has 64 values");
    TBoardValues board{};
    for (int row = 0; row < BoardSize; ++row)
        for (int col = 0; col < BoardSize; ++col) {
            const int32_t value = Values[row * BoardSize + col].as<int32_t>();
            CheckBoardValue(value, col, row);
            board[col][row] = value;
        }
    return board;
}

val ValuesOf(const TBoardValues& Board)
{
    val values = val::array();
    for (int row = 0; row < BoardSize; ++row)
        for (int col = 0; col < BoardSize; ++col)
            values.call<void>("push", Board[col][row]);
    return values;
}

val PointOf(TPoint Square)
{
    val pair = val::array();
    pair.call<void>("push", Square.X);
    pair.call<void>("push", Square.Y);
    return pair;
}

TPoint SquareOf(const val& Pair) { return {Pair[0].as<int32_t>(), Pair[1].as<int32_t>()}; }

// The squares from First up to Last, as pairs.
template <class TIterator>
val PointsOf(TIterator First, TIterator Last)
{
    val points = val::array();
    for (; First != Last; ++First)
        points.call<void>("push", PointOf(*First));
    return points;
}

val Lines(const std::vector<std::string>& Lines)
{
    val array = val::array();
    for (const std::string& line : Lines)
        array.call<void>("push", line);
    return array;
}

template <class T>
val PointOrNull(const std::optional<T>& Square)
{
    return Square ? PointOf(*Square) : val::null();
}

// A board's number from the page: a number, or null for none.
std::optional<uint32_t> NumberArg(const val& Number)
{
    if (Number.isNull() || Number.isUndefined())
        return std::nullopt;
    return static_cast<uint32_t>(Number.as<double>());
}

// A board's number for the page: a number, or null for none.
val NumberOrNull(const std::optional<uint32_t>& Number)
{
    return Number ? val(static_cast<double>(*Number)) : val::null();
}

// ---- Records ----

// A record as the page carries it: {maxDepth, path}, with the record's
// squares BestPath[0..MaxDepth] as pairs.
val RecordOf(const TPath& BestPath, int32_t MaxDepth)
{
    val record = val::object();
    record.set("maxDepth", MaxDepth);
    record.set("path", PointsOf(BestPath.begin(), BestPath.begin() + (MaxDepth > 0 ? MaxDepth + 1 : 0)));
    return record;
}

TSearchRecord SearchRecordOf(const val& Record)
{
    TSearchRecord record;
    record.MaxDepth = Record["maxDepth"].as<int32_t>();
    const val path = Record["path"];
    const int squares = path["length"].as<int>();
    if (record.MaxDepth < 0 || record.MaxDepth >= MaxPathSquares ||
        (record.MaxDepth > 0 && squares != PathSquares(record.MaxDepth)))
        throw std::invalid_argument("A record's path does not have its squares");
    for (int i = 0; i < squares && record.MaxDepth > 0; ++i)
        record.BestPath[static_cast<std::size_t>(i)] = SquareOf(path[i]);
    return record;
}

// ---- Messages ----

// A time in milliseconds as the game's clock shows it.
std::string ClockTextOf(double Milliseconds) { return ClockText(static_cast<int64_t>(Milliseconds)); }

// A message as the page holds it: its texts in order, each
// {id, args: [{value, squares, duration, text}]}, the id the one messageSource
// takes.
val MessageOf(const TMessage& Message)
{
    val texts = val::array();
    for (const TMessagePart& text : Message) {
        val args = val::array();
        for (const TMessageArg& arg : text.Args) {
            val a = val::object();
            a.set("value", static_cast<double>(arg.Value));
            a.set("squares", arg.Squares);
            a.set("duration", arg.Duration);
            a.set("text", arg.Text);
            args.call<void>("push", a);
        }
        val said = val::object();
        said.set("id", static_cast<int>(text.Id));
        said.set("args", args);
        texts.call<void>("push", said);
    }
    return texts;
}

std::string SourceOf(int Id)
{
    if (Id < 0 || Id >= MessageIdCount)
        throw std::out_of_range("No message has the id " + std::to_string(Id));
    return MessageSource(static_cast<TMessageId>(Id));
}

// ---- The command table ----

// The page's name of a command.
const char* CommandName(TCommand Command)
{
    switch (Command) {
    case TCommand::Search: return "search";
    case TCommand::FinishOrClear: return "finishOrClear";
    case TCommand::Reset: return "reset";
    case TCommand::NewBoard: return "newBoard";
    case TCommand::NewEasy: return "newEasy";
    case TCommand::NewNormal: return "newNormal";
    case TCommand::NewHard: return "newHard";
    case TCommand::DailyBoard: return "dailyBoard";
    case TCommand::BoardNumber: return "boardNumber";
    case TCommand::Restart: return "restart";
    case TCommand::Hint: return "hint";
    case TCommand::OpenBoard: return "openBoard";
    case TCommand::PrintGrid: return "printGrid";
    case TCommand::CopyBoard: return "copyBoard";
    case TCommand::PasteBoard: return "pasteBoard";
    case TCommand::SaveSheet: return "saveSheet";
    case TCommand::Undo: return "undo";
    case TCommand::Redo: return "redo";
    case TCommand::ZoomIn: return "zoomIn";
    case TCommand::ZoomOut: return "zoomOut";
    case TCommand::ZoomReset: return "zoomReset";
    case TCommand::Statistics: return "statistics";
    case TCommand::Help: return "help";
    case TCommand::About: return "about";
    case TCommand::Quit: return "quit";
    case TCommand::MoveCurrent: return "moveCurrent";
    case TCommand::ClickCurrent: return "clickCurrent";
    case TCommand::StepPath: return "stepPath";
    case TCommand::TakeBack: return "takeBack";
    }
    throw std::logic_error("A command without a name");
}

val CommandTable()
{
    val table = val::array();
    for (const TCommandInfo& info : Commands()) {
        val keys = val::array();
        for (const char* key : info.Keys)
            keys.call<void>("push", std::string(key));
        val entry = val::object();
        entry.set("command", std::string(CommandName(info.Command)));
        entry.set("keys", keys);
        entry.set("duringSearch", info.DuringSearch);
        entry.set("boardKey", info.BoardKey);
        entry.set("onPage", info.OnPage);
        entry.set("help", std::string(info.Help));
        table.call<void>("push", entry);
    }
    return table;
}

// ---- The game ----

const char* RequestName(TGame::TRequest Request)
{
    switch (Request) {
    case TGame::TRequest::None: return "none";
    case TGame::TRequest::StartSearch: return "startSearch";
    case TGame::TRequest::FinishSearch: return "finishSearch";
    case TGame::TRequest::StopSearch: return "stopSearch";
    case TGame::TRequest::AskSolution: return "askSolution";
    }
    throw std::logic_error("A request without a name");
}

const char* PhaseName(TGame::TPhase Phase)
{
    switch (Phase) {
    case TGame::TPhase::Idle: return "idle";
    case TGame::TPhase::Searching: return "searching";
    case TGame::TPhase::Finishing: return "finishing";
    }
    throw std::logic_error("A phase without a name");
}

// A grade as the page names it: "easy", "normal", "hard".
const char* GradeKey(TGrade Grade)
{
    switch (Grade) {
    case TGrade::Easy: return "easy";
    case TGrade::Normal: return "normal";
    case TGrade::Hard: return "hard";
    }
    throw std::logic_error("A grade without a name");
}

TGrade GradeOf(const std::string& Key)
{
    for (const TGrade grade : {TGrade::Easy, TGrade::Normal, TGrade::Hard})
        if (Key == GradeKey(grade))
            return grade;
    throw std::invalid_argument("No grade is named " + Quoted(Key));
}

// A grade from the page: its name, or null for none.
std::optional<TGrade> GradeArg(const val& Grade)
{
    if (Grade.isNull() || Grade.isUndefined())
        return std::nullopt;
    return GradeOf(Grade.as<std::string>());
}

val UpdateOf(const TGame::TUpdate& Update)
{
    val update = val::object();
    update.set("cells", PointsOf(Update.Cells.begin(), Update.Cells.end()));
    update.set("listChanged", Update.ListChanged);
    update.set("boardChanged", Update.BoardChanged);
    update.set("notice", MessageOf(Update.Notice));
    update.set("refused", PointOrNull(Update.Refused));
    update.set("current", PointOrNull(Update.Current));
    update.set("request", std::string(RequestName(Update.Request)));
    update.set("searchLength", Update.SearchLength);
    update.set("won", Update.Won);
    return update;
}

// The game as the page holds it: each event returns the update as a plain
// object, each getter what the page draws.
class TWebGame {
public:
    // The game itself, for the bindings of the player's progress (at the end).
    TGame& Core() { return Game; }
    const TGame& Core() const { return Game; }

    val Press(int Col, int Row) { return UpdateOf(Game.Press({Col, Row})); }
    val DragOver(int Col, int Row) { return UpdateOf(Game.DragOver({Col, Row})); }
    val Release() { return UpdateOf(Game.Release()); }
    val Activate(int Col, int Row) { return UpdateOf(Game.Activate({Col, Row})); }
    val Step(int DCol, int DRow, int CurCol, int CurRow) { return UpdateOf(Game.Step(DCol, DRow, {CurCol, CurRow})); }
    val Back() { return UpdateOf(Game.Back()); }
    val Escape() { return UpdateOf(Game.Escape()); }
    val Undo() { return UpdateOf(Game.Undo()); }
    val Redo() { return UpdateOf(Game.Redo()); }
    val PlayOn() { return UpdateOf(Game.PlayOn()); }

    val StartBoard(const val& Values, const val& Number)
    {
        return UpdateOf(Game.StartBoard(BoardOf(Values), NumberArg(Number)));
    }
    val NewBoard(const val& Values, const val& Number)
    {
        return UpdateOf(Game.NewBoard(BoardOf(Values), NumberArg(Number)));
    }
    // A board dealt for a grade ("easy", "normal", "hard"; null: none).
    val NewGradedBoard(const val& Values, const val& Number, const val& Grade)
    {
        return UpdateOf(Game.NewBoard(BoardOf(Values), NumberArg(Number), GradeArg(Grade)));
    }
    val Reset() { return UpdateOf(Game.Reset()); }
    // Search; while a game is under way the update asks ("askSolution")
    // unless Confirmed.
    val Search() { return UpdateOf(Game.Search()); }
    val SearchConfirmed(bool Confirmed) { return UpdateOf(Game.Search(Confirmed)); }
    val Restart() { return UpdateOf(Game.Restart()); }
    val Hint() { return UpdateOf(Game.Hint()); }

    val SearchRecord(unsigned SearchNumber, const val& Record)
    {
        return UpdateOf(Game.SearchRecord(SearchNumber, SearchRecordOf(Record)));
    }
    val SearchEnded(unsigned SearchNumber, const val& Final)
    {
        return UpdateOf(Game.SearchEnded(SearchNumber, SearchRecordOf(Final)));
    }
    val SearchFailed(unsigned SearchNumber) { return UpdateOf(Game.SearchFailed(SearchNumber)); }
    val LengthFound(unsigned BoardSerial, int32_t Squares) { return UpdateOf(Game.LengthFound(BoardSerial, Squares)); }

    val Board() const { return ValuesOf(Game.Board()); }
    val Number() const { return NumberOrNull(Game.Number()); }
    unsigned BoardSerial() const { return Game.BoardSerial(); }
    unsigned SearchNumber() const { return Game.SearchNumber(); }
    std::string Phase() const { return PhaseName(Game.Phase()); }
    bool Searching() const { return Game.Searching(); }
    val Panel() const { return MessageOf(Game.Panel()); }
    val NumberText() const { return MessageOf(Game.NumberText()); }
    val ListLines() const { return Lines(Game.ListLines()); }
    int RecordStep(int Col, int Row) const { return Game.Record().Step(Col, Row); }
    int RecordSquares() const { return Game.Record().SquareCount(); }
    val PlayerSquares() const { return PointsOf(Game.Player().Squares().begin(), Game.Player().Squares().end()); }
    int PlayerStepOf(int Col, int Row) const { return Game.Player().StepOf({Col, Row}); }
    int LongestSquares() const { return Game.LongestSquares(); }
    bool FoundLongest() const { return Game.FoundLongest(); }
    bool Used(int Col, int Row) const { return Game.Used({Col, Row}); }
    bool Over() const { return Game.Over(); }
    bool SolutionSeen() const { return Game.SolutionSeen(); }
    double ElapsedMs() const { return static_cast<double>(Game.ElapsedMs()); }
    bool ClockRunning() const { return Game.ClockRunning(); }
    // Whether the clock is on show: from the player's first step on the
    // board, running or stopped, and at a win however quick.
    bool ClockShown() const { return Game.ClockShown(); }
    // The square the last hint marked, or null.
    val HintSquare() const { return PointOrNull(Game.HintSquare()); }
    int HintsUsed() const { return Game.HintsUsed(); }
    // The grade the board was dealt for, or null.
    val Grade() const
    {
        const std::optional<TGrade> grade = Game.Grade();
        return grade ? val(std::string(GradeKey(*grade))) : val::null();
    }

private:
    TGame Game;
};

// ---- Boards and the search ----

// {values} for a board text, or {error} with the reader's one line.
val ReadText(const std::string& Text)
{
    val result = val::object();
    try {
        result.set("values", ValuesOf(BoardFromText(Text)));
    } catch (const std::exception& e) {
        result.set("error", std::string(e.what()));
    }
    return result;
}

std::string WriteText(const val& Values) { return BoardText(BoardOf(Values)); }

val Deal(double Number) { return ValuesOf(DealtBoard(static_cast<uint32_t>(Number))); }

val BuiltIn() { return ValuesOf(DefaultBoard); }

val NumberOf(const std::string& Text) { return NumberOrNull(ParseBoardNumber(Text)); }

// The first board number from From on (after 4294967295 comes 0) whose board
// has the grade named Grade (NumberOfGrade).
double NumberOfGradeNamed(const std::string& Grade, double From)
{
    return static_cast<double>(NumberOfGrade(GradeOf(Grade), static_cast<uint32_t>(From)));
}

// The number of the board of the day (DailyBoardNumber); Month and Day from 1.
double DailyNumber(int Year, int Month, int Day) { return static_cast<double>(DailyBoardNumber(Year, Month, Day)); }

// A word from outside (the address's) in quotes, fit for a one-line message.
std::string QuotedWord(const std::string& Text) { return Quoted(Text); }

// The largest board file the page reads: the window's (MaxBoardFileBytes).
double BoardFileBytes() { return static_cast<double>(MaxBoardFileBytes); }

// What the window says of a board file larger than that, Name being the
// file's name: "board.txt: larger than 16 MiB, too large for a board file".
std::string TooLargeFile(const std::string& Name)
{
    return BoardFileTooLarge(SafeFileName(Name, MaxShownFileNameBytes));
}

// Tells the page of each record: OnRecord({lines, squares, maxDepth, path}).
class TWebListener final : public TSearchListener {
public:
    explicit TWebListener(val AOnRecord) : OnRecord(std::move(AOnRecord)) {}

    void FoundRecord(const TPathSearch& Search) override
    {
        val record = RecordOf(Search.BestPath, Search.MaxDepth);
        record.set("lines", Lines(RecordLines(Search.Board, Search.BestPath, Search.MaxDepth)));
        record.set("squares", Search.RecordSquareCount());
        OnRecord(record);
    }

private:
    val OnRecord;
};

// The whole search on this thread; returns its end, {squares, extensions,
// maxDepth, path}, with the final record (maxDepth 0: none).
val Search(const val& Values, val OnRecord)
{
    TPathSearch search;
    search.Board = BoardOf(Values);
    TWebListener listener(std::move(OnRecord));
    search.RunSearch(listener, 1);
    val end = RecordOf(search.BestPath, search.MaxDepth);
    end.set("squares", search.RecordSquareCount());
    end.set("extensions", static_cast<double>(search.Extensions));
    return end;
}

} // namespace

EMSCRIPTEN_BINDINGS(dravosh)
{
    emscripten::function("readBoardText", &ReadText);
    emscripten::function("boardText", &WriteText);
    emscripten::function("dealBoard", &Deal);
    emscripten::function("builtInBoard", &BuiltIn);
    emscripten::function("boardNumber", &NumberOf);
    emscripten::function("quoted", &QuotedWord);
    emscripten::function("boardFileBytes", &BoardFileBytes);
    emscripten::function("tooLargeFile", &TooLargeFile);
    emscripten::function("search", &Search);
    emscripten::function("messageSource", &SourceOf);
    emscripten::function("clockText", &ClockTextOf);
    emscripten::function("commands", &CommandTable);
    emscripten::function("numberOfGrade", &NumberOfGradeNamed);
    emscripten::function("dailyNumber", &DailyNumber);
    emscripten::class_<TWebGame>("Game")
        .constructor<>()
        .function("press", &TWebGame::Press)
        .function("dragOver", &TWebGame::DragOver)
        .function("release", &TWebGame::Release)
        .function("activate", &TWebGame::Activate)
        .function("step", &TWebGame::Step)
        .function("back", &TWebGame::Back)
        .function("escape", &TWebGame::Escape)
        .function("undo", &TWebGame::Undo)
        .function("redo", &TWebGame::Redo)
        .function("playOn", &TWebGame::PlayOn)
        .function("startBoard", &TWebGame::StartBoard)
        .function("newBoard", &TWebGame::NewBoard)
        .function("newBoard", &TWebGame::NewGradedBoard)
        .function("reset", &TWebGame::Reset)
        .function("search", &TWebGame::Search)
        .function("search", &TWebGame::SearchConfirmed)
        .function("restart", &TWebGame::Restart)
        .function("hint", &TWebGame::Hint)
        .function("searchRecord", &TWebGame::SearchRecord)
        .function("searchEnded", &TWebGame::SearchEnded)
        .function("searchFailed", &TWebGame::SearchFailed)
        .function("lengthFound", &TWebGame::LengthFound)
        .function("board", &TWebGame::Board)
        .function("number", &TWebGame::Number)
        .function("boardSerial", &TWebGame::BoardSerial)
        .function("searchNumber", &TWebGame::SearchNumber)
        .function("phase", &TWebGame::Phase)
        .function("searching", &TWebGame::Searching)
        .function("panel", &TWebGame::Panel)
        .function("numberText", &TWebGame::NumberText)
        .function("listLines", &TWebGame::ListLines)
        .function("recordStep", &TWebGame::RecordStep)
        .function("recordSquares", &TWebGame::RecordSquares)
        .function("playerSquares", &TWebGame::PlayerSquares)
        .function("playerStepOf", &TWebGame::PlayerStepOf)
        .function("longestSquares", &TWebGame::LongestSquares)
        .function("foundLongest", &TWebGame::FoundLongest)
        .function("used", &TWebGame::Used)
        .function("over", &TWebGame::Over)
        .function("solutionSeen", &TWebGame::SolutionSeen)
        .function("elapsedMs", &TWebGame::ElapsedMs)
        .function("clockRunning", &TWebGame::ClockRunning)
        .function("clockShown", &TWebGame::ClockShown)
        .function("hintSquare", &TWebGame::HintSquare)
        .function("hintsUsed", &TWebGame::HintsUsed)
        .function("grade", &TWebGame::Grade);
}

// ---- The player's progress ----
// The game kept as text from one visit to the next, the statistics of the
// wins with their text, and the board of the day. The texts, their checks,
// the day's number and what a win adds to the statistics are the core's
// (SavedGame.h, GameProgress.h); the page only keeps the texts.

namespace {

// The game as it stands, as its kept text (SavedGameText).
std::string SavedGameTextOf(const TWebGame& Game) { return SavedGameText(Game.Core().Kept()); }

// What a kept text holds: {ok, why}, and for a kept game its board,
// {values, number} (number null for a board without one).
val ReadSavedGameText(const std::string& Text)
{
    std::string why;
    const std::optional<TSavedGame> saved = ReadSavedGame(Text, why);
    val result = val::object();
    result.set("ok", saved.has_value());
    result.set("why", why);
    if (saved) {
        result.set("values", ValuesOf(saved->Board));
        result.set("number", NumberOrNull(saved->Number));
    }
    return result;
}

// The game that Text keeps back in Game (ReadSavedGame, then Restore):
// {ok, why, update}; a text that keeps no game changes nothing, and why
// says what is wrong with it.
val RestoreGame(TWebGame& Game, const std::string& Text)
{
    std::string why;
    val result = val::object();
    bool ok = false;
    try {
        if (const std::optional<TSavedGame> saved = ReadSavedGame(Text, why)) {
            result.set("update", UpdateOf(Game.Core().Restore(*saved)));
            ok = true;
        }
    } catch (const std::invalid_argument& e) {
        // Restore's own check, before it changes anything.
        why = e.what();
    }
    result.set("ok", ok);
    result.set("why", why);
    return result;
}

// The statistics as the page holds them: the core's TStats, changed only by
// RecordWin and read only from StatsText.
class TWebStats {
public:
    TWebStats() = default;
    explicit TWebStats(TStats AStats) : Stats(std::move(AStats)) {}

    // A win on the day Year, Month, Day (RecordWinOn, which knows whether
    // it was the board of the day): the board's number or null, its time
    // and hints.
    void RecordWin(const val& Number, double Ms, int32_t Hints, int Year, int Month, int Day)
    {
        RecordWinOn(Stats, NumberArg(Number), static_cast<int64_t>(Ms), Hints, {Year, Month, Day});
    }
    std::string Text() const { return StatsText(Stats); }
    int32_t Solved() const { return Stats.Solved; }
    // The run of days still going on, on the day Year, Month, Day.
    int32_t DailyRun(int Year, int Month, int Day) const
    {
        return CurrentDailyRun(Stats, DayNumber({Year, Month, Day}));
    }
    int32_t LongestDailyRun() const { return Stats.LongestDailyRun; }
    // The last times in milliseconds, the oldest first.
    val LastTimes() const
    {
        val times = val::array();
        for (const int64_t ms : Stats.LastTimes)
            times.call<void>("push", static_cast<double>(ms));
        return times;
    }
    // The best game of each numbered board, in the order of their numbers:
    // [{number, ms, hints}].
    val Bests() const
    {
        val bests = val::array();
        for (const auto& [number, best] : Stats.Bests) {
            val entry = val::object();
            entry.set("number", static_cast<double>(number));
            entry.set("ms", static_cast<double>(best.Ms));
            entry.set("hints", best.Hints);
            bests.call<void>("push", entry);
        }
        return bests;
    }

    // The statistics a text keeps (ReadStats): {ok, why, stats}, stats a
    // new Stats, or null when the text keeps none.
    static val Read(const std::string& Text)
    {
        std::string why;
        std::optional<TStats> stats = ReadStats(Text, why);
        val result = val::object();
        result.set("ok", stats.has_value());
        result.set("why", why);
        result.set("stats", stats ? val(TWebStats(std::move(*stats))) : val::null());
        return result;
    }

private:
    TStats Stats;
};

} // namespace

EMSCRIPTEN_BINDINGS(dravosh_progress)
{
    emscripten::function("savedGameText", &SavedGameTextOf);
    emscripten::function("readSavedGame", &ReadSavedGameText);
    emscripten::function("restoreGame", &RestoreGame);
    emscripten::class_<TWebStats>("Stats")
        .constructor<>()
        .function("recordWin", &TWebStats::RecordWin)
        .function("text", &TWebStats::Text)
        .function("solved", &TWebStats::Solved)
        .function("dailyRun", &TWebStats::DailyRun)
        .function("longestDailyRun", &TWebStats::LongestDailyRun)
        .function("lastTimes", &TWebStats::LastTimes)
        .function("bests", &TWebStats::Bests)
        .class_function("read", &TWebStats::Read);
}
