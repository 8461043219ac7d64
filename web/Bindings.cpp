// The puzzle core as the web page sees it: boards in and out in the solver's
// text format, boards by number, the search with its records one by one, and
// the player's path with its rule. The page holds a board as 64 numbers, row 1
// first and each row from left to right, as the board text writes them.
#include "Board.h"
#include "BoardModel.h"
#include "BoardText.h"
#include "PathSearch.h"
#include "PlayerPath.h"
#include "RecordText.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <exception>
#include <string>
#include <vector>

using emscripten::val;

namespace {

TBoardValues BoardOf(const val& Values)
{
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

// A square as the page's [col, row] pair, from 0.
val PointOf(TPoint Square)
{
    val pair = val::array();
    pair.call<void>("push", Square.X);
    pair.call<void>("push", Square.Y);
    return pair;
}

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

val Deal(double Number)
{
    // Dealt as the window deals it, into its board.
    TBoardModel model;
    DealBoard(model, static_cast<uint32_t>(Number));
    return ValuesOf(model.Board);
}

val BuiltIn() { return ValuesOf(DefaultBoard); }

val NumberOf(const std::string& Text)
{
    const std::optional<uint32_t> number = ParseBoardNumber(Text);
    return number ? val(static_cast<double>(*number)) : val::null();
}

// Tells the page of each record: OnRecord({lines, squares, path}) with the
// record's path as [col, row] pairs, from 0.
class TWebListener final : public TSearchListener {
public:
    explicit TWebListener(val AOnRecord) : OnRecord(std::move(AOnRecord)) {}

    void FoundRecord(const TPathSearch& Search) override
    {
        val record = val::object();
        record.set("lines", Lines(RecordLines(Search.Board, Search.BestPath, Search.MaxDepth)));
        record.set("squares", Search.RecordSquareCount());
        record.set("path", PointsOf(Search.BestPath.begin(), Search.BestPath.begin() + Search.MaxDepth + 1));
        OnRecord(record);
    }

private:
    val OnRecord;
};

// The whole search on this thread; returns {squares, extensions} of its end.
val Search(const val& Values, val OnRecord)
{
    TPathSearch search;
    search.Board = BoardOf(Values);
    TWebListener listener(std::move(OnRecord));
    search.RunSearch(listener, 1);
    val end = val::object();
    end.set("squares", search.RecordSquareCount());
    end.set("extensions", static_cast<double>(search.Extensions));
    return end;
}

// The player's path on one board.
class TWebPlay {
public:
    explicit TWebPlay(const val& Values) : Board(BoardOf(Values)) {}

    val Click(int Col, int Row) { return RefusalOf(Path.Click(Board, {Col, Row})); }
    val Extend(int Col, int Row) { return RefusalOf(Path.Extend(Board, {Col, Row})); }
    void RemoveLast() { Path.RemoveLast(); }
    void Clear() { Path.Clear(); }
    void Undo() { Path.Undo(); }
    void Redo() { Path.Redo(); }
    bool CanUndo() const { return Path.CanUndo(); }
    bool CanRedo() const { return Path.CanRedo(); }
    int Size() const { return Path.Size(); }
    int StepOf(int Col, int Row) const { return Path.StepOf({Col, Row}); }
    val Squares() const { return PointsOf(Path.Squares().begin(), Path.Squares().end()); }

private:
    static val RefusalOf(const TRefusal& Refusal)
    {
        if (Refusal.Reason == TRefusal::TReason::None)
            return val::null();
        val result = val::object();
        result.set("reason", Refusal.Reason == TRefusal::TReason::ValueOnPath ? "valueOnPath" : "notNextToEnd");
        result.set("value", Refusal.Value);
        return result;
    }

    TBoardValues Board;
    TPlayerPath Path;
};

} // namespace

EMSCRIPTEN_BINDINGS(dravosh)
{
    emscripten::function("readBoardText", &ReadText);
    emscripten::function("boardText", &WriteText);
    emscripten::function("dealBoard", &Deal);
    emscripten::function("builtInBoard", &BuiltIn);
    emscripten::function("boardNumber", &NumberOf);
    emscripten::function("search", &Search);
    emscripten::class_<TWebPlay>("Play")
        .constructor<const val&>()
        .function("click", &TWebPlay::Click)
        .function("extend", &TWebPlay::Extend)
        .function("removeLast", &TWebPlay::RemoveLast)
        .function("clear", &TWebPlay::Clear)
        .function("undo", &TWebPlay::Undo)
        .function("redo", &TWebPlay::Redo)
        .function("canUndo", &TWebPlay::CanUndo)
        .function("canRedo", &TWebPlay::CanRedo)
        .function("size", &TWebPlay::Size)
        .function("stepOf", &TWebPlay::StepOf)
        .function("squares", &TWebPlay::Squares);
}
