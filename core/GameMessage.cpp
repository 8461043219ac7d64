// What the game says, in English: the source texts the translations translate.
#include "GameMessage.h"

#include <array>

// The mark by which Qt's lupdate finds the texts to translate (the window
// looks each one up in the context TForm1); in the core it is the text alone.
#define QT_TRANSLATE_NOOP(Context, Text) Text

namespace {

// The table is indexed by the number of a TMessageId, so its entries must stand in the enum's
// order: a text added in one place only shifts each text after it. Too many entries fail to
// compile, but too few leave null pointers at the end.
constexpr std::array<const char*, MessageIdCount> Sources = {
    QT_TRANSLATE_NOOP("TForm1", "Search running"),
    QT_TRANSLATE_NOOP("TForm1", "Search found %1"),
    QT_TRANSLATE_NOOP("TForm1", "Search found no path"),
    QT_TRANSLATE_NOOP("TForm1", "Search finished: the longest path has %1 squares"),
    QT_TRANSLATE_NOOP("TForm1", "Search finished: no path found"),
    QT_TRANSLATE_NOOP("TForm1", "; yours has %1"),
    QT_TRANSLATE_NOOP("TForm1", "Longest path so far: %1 squares"),
    QT_TRANSLATE_NOOP("TForm1", "%1 is already on your path"),
    QT_TRANSLATE_NOOP("TForm1", "Not next to the end of your path"),
    QT_TRANSLATE_NOOP("TForm1", "You found a longest path: %1"),
    QT_TRANSLATE_NOOP("TForm1", "Your path: %1 of %2"),
    QT_TRANSLATE_NOOP("TForm1", "Your path: %1"),
    QT_TRANSLATE_NOOP("TForm1", "Your path: %1, %2 added"),
    QT_TRANSLATE_NOOP("TForm1", "Your path cleared"),
    QT_TRANSLATE_NOOP("TForm1", "Longest path: %1"),
    QT_TRANSLATE_NOOP("TForm1", "Result cleared"),
    QT_TRANSLATE_NOOP("TForm1", "New board"),
    QT_TRANSLATE_NOOP("TForm1", "Board %1"),
    QT_TRANSLATE_NOOP("TForm1", "The search could not start: the system has no room for another thread"),
    QT_TRANSLATE_NOOP("TForm1", " in %1"),
    QT_TRANSLATE_NOOP("TForm1", "You traced a longest path of %1, but after seeing the solution"),
    QT_TRANSLATE_NOOP("TForm1", "The board before is back"),
    QT_TRANSLATE_NOOP("TForm1", "Show a longest path? Your path stays."),
    QT_TRANSLATE_NOOP("TForm1", "1 square"),
    QT_TRANSLATE_NOOP("TForm1", "%1 squares"),
    QT_TRANSLATE_NOOP("TForm1", "Longest path: %1. Click a square to start your path"),
    QT_TRANSLATE_NOOP("TForm1", "Click a square to start your path"),
    QT_TRANSLATE_NOOP("TForm1", "Your path can still reach %1"),
    QT_TRANSLATE_NOOP("TForm1", "From here your path can reach at most %1 of %2"),
    QT_TRANSLATE_NOOP("TForm1", "Step to column %1, row %2"),
    QT_TRANSLATE_NOOP("TForm1", "A longest path starts at column %1, row %2"),
    QT_TRANSLATE_NOOP("TForm1", "Your path cannot go on from here"),
    QT_TRANSLATE_NOOP("TForm1", " with 1 hint"),
    QT_TRANSLATE_NOOP("TForm1", " with %1 hints"),
    QT_TRANSLATE_NOOP("TForm1", "The board starts again"),
    QT_TRANSLATE_NOOP("TForm1", "Board %1 · %2"),
    QT_TRANSLATE_NOOP("TForm1", "Easy"),
    QT_TRANSLATE_NOOP("TForm1", "Normal"),
    QT_TRANSLATE_NOOP("TForm1", "Hard"),
};

// Text with each %N replaced by Args[N - 1].
std::string Filled(std::string Text, const std::vector<std::string>& Args)
{
    // From the highest number down, so that "%1" cannot match the start of a "%10".
    for (std::size_t i = Args.size(); i > 0; --i) {
        const std::string mark = "%" + std::to_string(i);
        // The search goes on behind the text just put in, so an argument that holds its own mark
        // is not filled again without end. "Your path: %1 of %2" with {"5", "20 squares"} becomes
        // "Your path: 5 of 20 squares".
        for (std::size_t at = Text.find(mark); at != std::string::npos; at = Text.find(mark, at + Args[i - 1].size()))
            Text.replace(at, mark.size(), Args[i - 1]);
    }
    return Text;
}

} // namespace

std::string ClockText(int64_t Milliseconds)
{
    // Part seconds are dropped and a negative time counts as 0: 65999 ms is "1:05".
    const int64_t seconds = Milliseconds < 0 ? 0 : Milliseconds / 1000;
    const auto two = [](int64_t N) { return (N < 10 ? "0" : "") + std::to_string(N); };
    // Minutes wrap at 60 and get two digits only once hours stand before them: 3599 seconds is
    // "59:59", 3600 is "1:00:00".
    if (seconds >= 3600)
        return std::to_string(seconds / 3600) + ":" + two(seconds / 60 % 60) + ":" + two(seconds % 60);
    return std::to_string(seconds / 60) + ":" + two(seconds % 60);
}

// An id outside the table makes at() throw std::out_of_range.
const char* MessageSource(TMessageId Id) { return Sources.at(static_cast<std::size_t>(Id)); }

// The parts are joined with nothing between them, so a text that continues another brings its own
// lead, as " in %1" and "; yours has %1" do.
std::string EnglishText(const TMessage& Message)
{
    std::string text;
    for (const TMessagePart& part : Message) {
        std::vector<std::string> args;
        for (const TMessageArg& arg : part.Args) {
            const std::string number = std::to_string(arg.Value);
            // The first flag that fits wins: Text, then Duration, then Squares. With Squares set,
            // 1 gives "1 square" and 12 gives "12 squares"; with no flag it is the bare number.
            args.push_back(arg.Text       ? std::string(MessageSource(static_cast<TMessageId>(arg.Value)))
                           : arg.Duration ? ClockText(arg.Value)
                           : !arg.Squares ? number
                           : arg.Value == 1 ? MessageSource(TMessageId::OneSquare)
                                            : Filled(MessageSource(TMessageId::SomeSquares), {number}));
        }
        text += Filled(MessageSource(part.Id), args);
    }
    return text;
}
