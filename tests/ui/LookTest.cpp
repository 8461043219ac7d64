// The window on desktops of today: readable colours in light and dark
// palettes, Enter on a focused button, an even grid at any scale factor, the
// place of a centred frame, and the board read at a glance with the player's
// path over the search's record (its line, its marks, its squares' colours
// and the dimmed squares it can no longer enter) at every scale factor.
#include "BoardLook.h"
#include "BuiltInRecords.h"
#include "Colours.h"
#include "Contrast.h"
#include "WindowFixture.h"
#include "WindowLayout.h"

#include "Palette.h"
#include "TScreenCentre.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStatusBar>

#include <algorithm>
#include <QStyle>
#include <QTest>

#include <set>
#include <string>
#include <utility>
#include <vector>


namespace {

// The top-left cell of the grid, in the window.
constexpr QRect GridCell(Layout::CellsLeft, Layout::CellsTop, Layout::CellSize, Layout::CellSize);

// The colour most pixels of the area have: the background behind a text.
QColor Background(const QImage& image, QRect area) { return QColor(MostCommon(image, area)); }

// A dark colour scheme as a desktop gives it: light text on dark grey, a
// dark blue selection.
QPalette DarkPalette()
{
    QPalette dark(QColor(0x42, 0x42, 0x45), QColor(0x22, 0x20, 0x20));
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::WindowText, Qt::white);
        dark.setColor(group, QPalette::ButtonText, Qt::white);
        dark.setColor(group, QPalette::Text, Qt::white);
        dark.setColor(group, QPalette::Base, QColor(0x3d, 0x3d, 0x3d));
        dark.setColor(group, QPalette::Highlight, QColor(0x12, 0x60, 0x8a));
        dark.setColor(group, QPalette::HighlightedText, QColor(0xf9, 0xf9, 0xf9));
    }
    return dark;
}

enum class TScheme { Standard, Dark };

class LookTest : public WindowTest, public testing::WithParamInterface<TScheme> {
protected:
    void SetUp() override
    {
        if (GetParam() == TScheme::Dark)
            QApplication::setPalette(DarkPalette());
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        QApplication::setPalette(QApplication::style()->standardPalette());
        WindowTest::TearDown();
    }

    // The window as it shows now, with the search's records in the list and
    // its second line selected.
    QImage WithSelectedLine()
    {
        Click("SearchBtn");
        List()->setCurrentRow(1);
        return Form.grab().toImage();
    }

    // The second list line inside the window, without the list's frame.
    static QRect SecondLine() { return Layout::ListLine(1); }

    // ---- The board ----
    // A click on a square, (column, row) from 1, and the repaint it asks for.
    void ClickSquare(int Col, int Row)
    {
        QTest::mouseClick(Grid(), Qt::LeftButton, Qt::NoModifier, Pixel(GridImage().Centre(Col, Row)));
        HandlePendingEvents();
    }
    void Play(const std::vector<std::pair<int, int>>& Squares)
    {
        for (const auto& [col, row] : Squares)
            ClickSquare(col, row);
    }
    // The grid as the window shows it now, the keyboard's frame elsewhere,
    // kept as look-artefacts/Name-SCHEME.png and four times as large.
    QImage Board(const char* Name)
    {
        Button("SearchBtn")->setFocus(Qt::TabFocusReason);
        HandlePendingEvents();
        const QImage image = OnScreen(*Grid());
        Keep(image, Name);
        return image;
    }
    void Keep(const QImage& Image, const char* Name) const
    {
        QDir().mkpath(QStringLiteral("look-artefacts"));
        const char* scheme = GetParam() == TScheme::Standard ? "standard" : "dark";
        const QString name = QStringLiteral("look-artefacts/%1-%2").arg(QLatin1String(Name), QLatin1String(scheme));
        Image.save(name + QStringLiteral(".png"));
        Image.scaled(Image.size() * 4).save(name + QStringLiteral("-x4.png"));
    }
    // Where the cells stand in the grid's own image: inside its two-pixel
    // frame, 24 pixels and a line each.
    static TBoardInImage GridImage()
    {
        return {QPointF(ScreenGrid.Frame, ScreenGrid.Frame), double(ScreenGrid.Pitch()), double(ScreenGrid.Cell)};
    }
    // A number's place: the cell's top-left part, where it is written.
    static QRect NumberArea(const TBoardInImage& Board, int Col, int Row)
    {
        return Board.NumberArea(Col, Row, 0.7, 0.65);
    }
    std::string Number(int Col, int Row) { return Grid()->CellText(Col - 1, Row - 1); }
};

} // namespace

TEST_P(LookTest, EveryTextReadsOnItsBackground)
{
    QImage window = WithSelectedLine();
    struct Text {
        const char* What;
        QRect Area;
    };
    const Text texts[] = {
        {"memo", Layout::MemoText},
        {"status bar", Layout::StatusBarText},
        {"button caption", Layout::ButtonInside(Layout::SearchTop)},
        {"list line", Layout::ListLine(3)},
        {"grid number", GridCell},
    };
    for (const Text& t : texts)
        EXPECT_GE(TextContrast(window, t.Area), ReadableContrast) << t.What;
    EXPECT_GE(TextContrast(window, SecondLine()), ReadableContrast) << "selected line, list focused";

    Control<QWidget>("Memo1")->setFocus();
    window = Form.grab().toImage();
    EXPECT_GE(TextContrast(window, SecondLine()), ReadableContrast) << "selected line, list not focused";
    // Not just ink on the list's own background: the line is marked.
    EXPECT_NE(Background(window, SecondLine()), Background(window, Layout::ListLine(3)));
}

TEST_P(LookTest, FixedBackgroundsKeepTheirTextsTheRestFollowsThePalette)
{
    const QPalette palette = QApplication::palette();
    const QImage window = Form.grab().toImage();
    // The memo's yellow and the grid's white carry black text in any palette.
    EXPECT_EQ(Background(window, Layout::MemoText), QColor(255, 255, 0));
    EXPECT_EQ(Control<QPlainTextEdit>("Memo1")->palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_EQ(Background(window, GridCell), QColor(255, 255, 255));
    // The darkest ink of a number, in the top-left cell (6).
    int darkest = 255;
    const QRect digits = GridCell;
    for (int x = digits.left(); x <= digits.right(); ++x)
        for (int y = digits.top(); y <= digits.bottom(); ++y)
            darkest = std::min(darkest, qGray(window.pixel(x, y)));
    // Smoothed small digits never quite reach black; light ink (a dark
    // palette's text colour) would stay far above this.
    EXPECT_LT(darkest, 64) << "the numbers are not black";
    // Window, status bar and list follow the palette, text and background.
    const QColor window240 = GetParam() == TScheme::Standard ? QColor(240, 240, 240) : palette.color(QPalette::Window);
    EXPECT_EQ(Background(window, {300, 400, 100, 30}), window240) << "window";
    EXPECT_EQ(Background(window, Layout::StatusBarText), window240) << "status bar";
    EXPECT_EQ(Control<QLabel>("StatusPanel")->palette().color(QPalette::WindowText),
              palette.color(QPalette::WindowText));
    EXPECT_EQ(Background(window, {459, 100, 179, 200}), palette.color(QPalette::Base)) << "list";
}

INSTANTIATE_TEST_SUITE_P(Palettes, LookTest, testing::Values(TScheme::Standard, TScheme::Dark),
                         [](const testing::TestParamInfo<TScheme>& scheme) {
                             return scheme.param == TScheme::Standard ? "Standard" : "Dark";
                         });

TEST(Contrast, RatiosOfKnownPairs)
{
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(QColor(100, 50, 20), QColor(100, 50, 20)), 1.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(QColor(255, 255, 0), Qt::black), 19.56, 0.01);
    EXPECT_LT(ContrastRatio(QColor(255, 255, 0), Qt::white), 1.1);
}

TEST(Contrast, AReadablePaletteIsLeftAsItIsAnUnreadableOneIsMadeReadable)
{
    const QPalette dark = DarkPalette();
    EXPECT_EQ(ReadablePalette(dark), dark);

    QPalette pale = dark;
    pale.setColor(QPalette::Highlight, QColor(230, 239, 245));
    pale.setColor(QPalette::HighlightedText, Qt::white);
    pale.setColor(QPalette::Window, QColor(200, 200, 200));
    const QPalette readable = ReadablePalette(pale);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        EXPECT_GE(Contrast(readable.color(group, QPalette::Highlight).rgb(), qRgb(255, 255, 255)), ReadableContrast);
        EXPECT_GE(Contrast(readable.color(group, QPalette::Window).rgb(), qRgb(255, 255, 255)), ReadableContrast);
        EXPECT_EQ(readable.color(group, QPalette::Base), dark.color(group, QPalette::Base));
    }
    EXPECT_EQ(ReadablePalette(readable), readable);
}

namespace {

struct Key {
    const char* Name;
    Qt::Key Code;
    Qt::KeyboardModifiers Modifiers;
};

const Key PressingKeys[] = {
    {"Space", Qt::Key_Space, Qt::NoModifier},
    {"Enter", Qt::Key_Return, Qt::NoModifier},
    {"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier},
};

const char* const Buttons[] = {"SearchBtn", "ResetBtn", "NewBtn", "PrintBtn"};

} // namespace

TEST_F(WindowTest, EnterKeypadEnterAndSpacePressTheFocusedButton)
{
    for (const char* name : Buttons)
        for (const Key& key : PressingKeys) {
            QPushButton* button = Button(name);
            // Watch the button itself: its command is not the point here.
            QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
            QSignalSpy clicks(button, &QAbstractButton::clicked);
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, key.Code, key.Modifiers);
            EXPECT_EQ(clicks.count(), 1) << key.Name << " on " << name;
        }
}

namespace {

// Runs of one colour along a line of the image: (colour, length).
std::vector<std::pair<QRgb, int>> Runs(const QImage& image, int fixed, bool vertical)
{
    std::vector<std::pair<QRgb, int>> runs;
    const int length = vertical ? image.height() : image.width();
    for (int i = 0; i < length; ++i) {
        const QRgb c = vertical ? image.pixel(fixed, i) : image.pixel(i, fixed);
        if (!runs.empty() && runs.back().first == c)
            ++runs.back().second;
        else
            runs.push_back({c, 1});
    }
    return runs;
}

} // namespace

TEST_F(WindowTest, GridLinesAndCellsAreEvenAtEveryScaleFactor)
{
    const QRgb white = qRgb(255, 255, 255), silver = qRgb(192, 192, 192);
    for (const double scale : {1.0, 1.25, 1.5, 2.0}) {
        const QSize size(static_cast<int>(std::lround(ScreenGridSide * scale)),
                         static_cast<int>(std::lround(ScreenGridSide * scale)));
        QImage image(size, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        {
            QPainter painter(&image);
            Grid()->PaintTo(painter, 0, 0, Grid()->ScreenLayout());
        }
        // Along a line through the cells below their numbers: white cells
        // between silver lines, all of one width each.
        for (const bool vertical : {false, true}) {
            const auto runs = Runs(image, static_cast<int>(22 * scale), vertical);
            std::vector<int> cells, lines;
            for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
                if (runs[i].first == silver) {
                    lines.push_back(runs[i].second);
                    if (runs[i - 1].first == white)
                        cells.push_back(runs[i - 1].second);
                }
            }
            ASSERT_EQ(lines.size(), 8u) << "scale " << scale;
            ASSERT_EQ(cells.size(), 8u) << "scale " << scale;
            for (std::size_t i = 0; i < 8; ++i) {
                EXPECT_EQ(lines[i], std::max(1, static_cast<int>(scale))) << "scale " << scale << " line " << i;
                EXPECT_EQ(cells[i], static_cast<int>(ScreenGrid.Cell * scale)) << "scale " << scale << " cell " << i;
            }
        }
    }
}

TEST(Centring, TheFrameIsCentredAndALargerOneKeepsItsTopLeftOnTheArea)
{
    struct Case {
        QSize Frame;
        QRect Area;
        QPoint TopLeft;
    };
    const Case cases[] = {
        {{651, 478}, {0, 0, 1280, 1024}, {314, 273}},
        {{649, 453}, {0, 0, 1280, 1024}, {315, 285}},
        {{651, 478}, {100, 30, 1180, 994}, {364, 288}},
        {{1300, 931}, {0, 0, 1280, 1024}, {0, 46}},
        {{1300, 1100}, {0, 24, 1280, 1000}, {0, 24}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CentredTopLeft(c.Frame, c.Area), c.TopLeft) << c.Frame.width() << "x" << c.Frame.height();
}


// ---- The board at a glance: the player's path over the search's record,
// its squares, and the squares it can no longer enter ----

namespace {

using TSquaresOne = std::vector<std::pair<int, int>>; // (column, row) from 1

// A path on the built-in board that starts on the end of the search's final
// record ((5,5) and (5,4) are on both), turns four times and meets one- and
// two-digit numbers: 3 4 17 20 1 11 7.
const TSquaresOne PlayedPath = {{5, 5}, {5, 4}, {6, 4}, {7, 4}, {7, 3}, {8, 3}, {8, 2}};

bool Contains(const TSquaresOne& Squares, std::pair<int, int> Square)
{
    return std::find(Squares.begin(), Squares.end(), Square) != Squares.end();
}

std::string Name(std::pair<int, int> Square)
{
    return "(" + std::to_string(Square.first) + "," + std::to_string(Square.second) + ")";
}

// The squares whose number is on the path, on another square.
TSquaresOne UsedBy(const TSquaresOne& Path, const std::function<std::string(int, int)>& Number)
{
    std::set<std::string> numbers;
    for (const auto& [col, row] : Path)
        numbers.insert(Number(col, row));
    TSquaresOne used;
    for (int col = 1; col <= 8; ++col)
        for (int row = 1; row <= 8; ++row)
            if (!Contains(Path, {col, row}) && numbers.count(Number(col, row)))
                used.push_back({col, row});
    return used;
}

// The way from the centre of the path's square Step - 1 to the next one's;
// on the last step to the end's ring, whose inside (a third of a cell from
// its middle) stays open.
TLineAlong WayTo(const QImage& Image, const TBoardInImage& Board, const TSquaresOne& Path, std::size_t Step, int Rim)
{
    const auto [col, row] = Path[Step - 1];
    const auto [nextCol, nextRow] = Path[Step];
    const QPointF from = Board.Centre(col, row);
    QPointF to = Board.Centre(nextCol, nextRow);
    if (Step + 1 == Path.size())
        to -= (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y()) * (Board.Cell / 3);
    return LineAlong(Image, from, to, Rim);
}

} // namespace

TEST_P(LookTest, ThePlayersPathIsOneLineFromCentreToCentreOverTheGridLines)
{
    Click("SearchBtn");
    Play(PlayedPath);
    const QImage board = Board("path");
    const TBoardInImage g = GridImage();
    for (std::size_t i = 1; i < PlayedPath.size(); ++i) {
        const auto [col, row] = PlayedPath[i - 1];
        const auto [nextCol, nextRow] = PlayedPath[i];
        SCOPED_TRACE("from " + Name(PlayedPath[i - 1]) + " to " + Name(PlayedPath[i]));
        // Every pixel of the way shows the line, but where a number stands
        // above it, and inside the ring that marks the end.
        const TLineAlong along = WayTo(board, g, PlayedPath, i, 2);
        EXPECT_TRUE(along.Gaps.empty()) << along.Gaps.size() << " pixels of the way without the line, the first at "
                                        << along.Gaps.front().x() << "," << along.Gaps.front().y() << ": "
                                        << DescribePixel(board.pixel(along.Gaps.front()));
        EXPECT_GE(along.Line, along.Samples / 3) << "the line shows on " << along.Line << " of " << along.Samples;
        // Over the grid line between the two squares and a pixel either
        // side of it, three pixels across: one unbroken line.
        const bool across = row == nextRow; // the way runs across the columns
        const QPointF crossing = g.Crossing(col, row, nextCol, nextRow);
        for (int d = -1; d <= 1; ++d)
            for (int w = -1; w <= 1; ++w) {
                const QPoint p = Pixel(crossing + (across ? QPointF(d, w) : QPointF(w, d)));
                EXPECT_TRUE(IsPathBlue(board.pixel(p))) << "at the grid line, pixel " << p.x() << "," << p.y() << ": "
                                                        << DescribePixel(board.pixel(p));
            }
    }
    // No line where the path does not go.
    const std::set<std::pair<int, int>> lineCells(PlayedPath.begin(), PlayedPath.end());
    EXPECT_EQ(PathLineCells(board, QPoint(0, 0)), lineCells);
}

// At the desktop's scale factors the line still runs from centre to centre,
// unbroken at the grid lines, which are whole device pixels wide.
TEST_P(LookTest, ThePathsLineKeepsToTheCentresAtEveryScaleFactor)
{
    Play(PlayedPath);
    for (const double scale : {1.25, 1.5, 2.0}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        const int side = static_cast<int>(std::lround(ScreenGridSide * scale));
        QImage image(side, side, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        {
            QPainter painter(&image);
            Grid()->PaintTo(painter, 0, 0, Grid()->ScreenLayout());
        }
        image.setDevicePixelRatio(1);
        Keep(image, ("path-at-" + std::to_string(static_cast<int>(scale * 100))).c_str());
        // Lines of whole device pixels, cells of whole device pixels.
        const int line = std::max(1, static_cast<int>(scale));
        const int cell = static_cast<int>(ScreenGrid.Cell * scale);
        const TBoardInImage g{QPointF(2 * line, 2 * line), double(cell + line), double(cell)};
        for (std::size_t i = 1; i < PlayedPath.size(); ++i) {
            const auto [col, row] = PlayedPath[i - 1];
            const auto [nextCol, nextRow] = PlayedPath[i];
            const TLineAlong along = WayTo(image, g, PlayedPath, i, static_cast<int>(std::ceil(2 * scale)));
            EXPECT_TRUE(along.Gaps.empty()) << "from " << Name(PlayedPath[i - 1]) << ": " << along.Gaps.size()
                                            << " pixels of the way without the line";
            const QPoint crossing = Pixel(g.Crossing(col, row, nextCol, nextRow));
            EXPECT_TRUE(IsPathBlue(image.pixel(crossing)))
                << "at the grid line after " << Name(PlayedPath[i - 1]) << ": " << DescribePixel(image.pixel(crossing));
        }
    }
}

TEST_P(LookTest, ThePathsStartAndEndAreMarkedEachItsOwnWay)
{
    Click("SearchBtn");
    Play(PlayedPath);
    const QImage board = Board("marks");
    const TBoardInImage g = GridImage();
    const auto [startCol, startRow] = PlayedPath.front();
    const auto [endCol, endRow] = PlayedPath.back();
    const QPointF start = g.Centre(startCol, startRow), end = g.Centre(endCol, endRow);
    int hidden = 0;
    // The start: a disc, filled to its middle.
    EXPECT_TRUE(IsPathBlue(board.pixel(Pixel(start)))) << DescribePixel(board.pixel(Pixel(start)));
    for (const double radius : {2.0, 4.0, 6.0}) {
        const int blue = BlueRound(board, start, radius, 2, hidden);
        EXPECT_GE(blue + hidden, 15) << "the disc at radius " << radius << ": " << blue << " blue, " << hidden
                                     << " beside the number";
        EXPECT_GE(blue, 8) << "the disc at radius " << radius << ": " << blue << " blue";
    }
    // The end: a ring, open in the middle.
    EXPECT_FALSE(IsLineOrItsEdge(board.pixel(Pixel(end)))) << DescribePixel(board.pixel(Pixel(end)));
    for (const double radius : {0.0, 2.0, 4.0, 6.0})
        EXPECT_EQ(BlueRound(board, end, radius, 2, hidden), 0) << "inside the ring, at radius " << radius;
    const int ring = BlueRound(board, end, 8.5, 2, hidden);
    EXPECT_GE(ring + hidden, 15) << "the ring: " << ring << " blue, " << hidden << " beside the number";
    EXPECT_GE(ring, 8) << "the ring: " << ring << " blue";
    // A square between them carries the line alone: nothing round it.
    const QPointF middle = g.Centre(6, 4); // the way runs across it
    EXPECT_TRUE(IsPathBlue(board.pixel(Pixel(middle))));
    for (const double d : {5.0, 7.0, 9.0})
        EXPECT_FALSE(IsLineOrItsEdge(board.pixel(Pixel(middle + QPointF(0, d))))) << "below the line by " << d;
}

TEST_P(LookTest, ThePathsSquaresAreTintedTheRecordsSilverBothShowWhereTheyMeetUsedOnesAreDimmed)
{
    Click("SearchBtn");
    const QImage before = Board("record");
    Play(PlayedPath);
    const QImage board = Board("fills");
    const TBoardInImage g = GridImage();
    const TSquaresOne used = UsedBy(PlayedPath, [this](int Col, int Row) { return Number(Col, Row); });
    ASSERT_GE(used.size(), 10u);
    int tinted = 0, both = 0, dimmed = 0;
    QRgb tint = 0;
    for (int col = 1; col <= 8; ++col)
        for (int row = 1; row <= 8; ++row) {
            const bool onRecord = Contains(FinalRecordSquares, {col, row});
            const bool onPath = Contains(PlayedPath, {col, row});
            const bool isUsed = Contains(used, {col, row});
            const TFill expected = onPath ? (onRecord ? TFill::SilverAndTint : TFill::Tint)
                                          : onRecord ? TFill::Silver
                                          : isUsed   ? TFill::LightGrey
                                                     : TFill::White;
            const TFill fill = FillOf(board, g.Inside(col, row));
            EXPECT_EQ(fill, expected) << Name({col, row}) << " is " << FillName(fill) << ", not "
                                      << FillName(expected);
            tinted += fill == TFill::Tint;
            both += fill == TFill::SilverAndTint;
            dimmed += fill == TFill::LightGrey;
            if (fill == TFill::Tint)
                tint = Commonest(board, g.Inside(col, row)).first;
            // Squares off the path and not dimmed look as they did before it.
            if (!onPath && !isUsed) {
                EXPECT_EQ(board.copy(g.Inside(col, row)), before.copy(g.Inside(col, row))) << Name({col, row});
            }
        }
    EXPECT_EQ(tinted, 5);
    EXPECT_EQ(both, 2);
    // The tint is a colour of its own: well apart from white, silver and the
    // dimmed squares' grey, and the line stands out on it (3:1).
    EXPECT_GE(ColourDistance(tint, qRgb(255, 255, 255)), 30) << DescribePixel(tint);
    EXPECT_GE(ColourDistance(tint, qRgb(192, 192, 192)), 30) << DescribePixel(tint);
    // The line where nothing stands beside it: on the grid line it crosses.
    const QRgb line = board.pixel(Pixel(g.Crossing(6, 4, 7, 4)));
    ASSERT_TRUE(IsPathBlue(line)) << DescribePixel(line);
    EXPECT_GE(Contrast(line, tint), 3.0) << "the line on the tint";
    EXPECT_GE(Contrast(line, qRgb(192, 192, 192)), 3.0) << "the line on silver";
    EXPECT_GE(Contrast(line, qRgb(255, 255, 255)), 3.0) << "the line on white";
    RecordProperty("TintColour", DescribePixel(tint));
    RecordProperty("LineColour", DescribePixel(line));
    RecordProperty("LineOnTint", std::to_string(Contrast(line, tint)));
    RecordProperty("LineOnSilver", std::to_string(Contrast(line, qRgb(192, 192, 192))));
    // A square on both: its number on silver, as the record's are, and the
    // tint below it.
    for (const auto& square : {PlayedPath[0], PlayedPath[1]}) {
        const QRect inside = g.Inside(square.first, square.second);
        EXPECT_EQ(NumberLook(board, NumberArea(g, square.first, square.second)).Under, qRgb(192, 192, 192))
            << Name(square) << ": the number is not on silver";
        const QRect below(inside.left(), inside.bottom() - 3, inside.width(), 4);
        EXPECT_GE(CountNear(board, below, tint, 0), below.width() * 2) << Name(square) << ": no tint below the number";
    }
}

TEST_P(LookTest, EveryNumberReadsOnWhatIsUnderItTheDimmedOnesLessButStill)
{
    Click("SearchBtn");
    Play(PlayedPath);
    const QImage board = Board("numbers");
    const TBoardInImage g = GridImage();
    const TSquaresOne used = UsedBy(PlayedPath, [this](int Col, int Row) { return Number(Col, Row); });
    // The weakest of each kind, and the strongest of the plain ones.
    double plainLeast = 21, usedLeast = 21, usedMost = 1, plainOnWhite = 21, plainOnSilver = 21;
    double usedOnWhite = 1, usedOnSilver = 1, onPath = 21;
    for (int col = 1; col <= 8; ++col)
        for (int row = 1; row <= 8; ++row) {
            SCOPED_TRACE(Name({col, row}) + ", " + Number(col, row));
            const TNumberLook look = NumberLook(board, NumberArea(g, col, row));
            ASSERT_TRUE(look.InkFound) << "no number";
            EXPECT_FALSE(look.LineTouchesInk) << "the line touches the number at " << look.Touch.x() << ","
                                              << look.Touch.y() << ": " << DescribePixel(board.pixel(look.Touch));
            const bool isUsed = Contains(used, {col, row});
            const bool silver = look.Under == qRgb(192, 192, 192);
            EXPECT_GE(look.Contrast, ReadableContrast)
                << DescribePixel(look.Ink) << " on " << DescribePixel(look.Under);
            if (isUsed) {
                usedLeast = std::min(usedLeast, look.Contrast);
                usedMost = std::max(usedMost, look.Contrast);
                (silver ? usedOnSilver : usedOnWhite) = std::max(silver ? usedOnSilver : usedOnWhite, look.Contrast);
            } else {
                plainLeast = std::min(plainLeast, look.Contrast);
                if (Contains(PlayedPath, {col, row}))
                    onPath = std::min(onPath, look.Contrast);
                else
                    (silver ? plainOnSilver : plainOnWhite) =
                        std::min(silver ? plainOnSilver : plainOnWhite, look.Contrast);
            }
        }
    // Dimmed: each reads well below every plain number on the same silver,
    // or on white where the dimmed ones have their grey.
    EXPECT_LE(usedOnWhite, 0.6 * plainOnWhite) << "a dimmed number on its grey against a plain one on white";
    EXPECT_LE(usedOnSilver, 0.6 * plainOnSilver) << "a dimmed number on silver against a plain one on silver";
    RecordProperty("PlainNumbersLeast", std::to_string(plainLeast));
    RecordProperty("PlainOnWhiteLeast", std::to_string(plainOnWhite));
    RecordProperty("PlainOnSilverLeast", std::to_string(plainOnSilver));
    RecordProperty("OnThePathLeast", std::to_string(onPath));
    RecordProperty("DimmedLeast", std::to_string(usedLeast));
    RecordProperty("DimmedOnGreyMost", std::to_string(usedOnWhite));
    RecordProperty("DimmedOnSilverMost", std::to_string(usedOnSilver));
}

// With no path of the player's the board is the one it always was: a path
// played and cleared leaves no trace, with the record on show or without.
TEST_P(LookTest, WithoutAPathTheBoardLooksAsItAlwaysDid)
{
    const QImage fresh = Board("fresh");
    Play(PlayedPath);
    QTest::keyClick(Grid(), Qt::Key_Escape);
    HandlePendingEvents();
    EXPECT_EQ(Board("cleared"), fresh);
    Click("SearchBtn");
    const QImage record = Board("record-alone");
    for (int col = 1; col <= 8; ++col)
        for (int row = 1; row <= 8; ++row) {
            const TFill fill = FillOf(record, GridImage().Inside(col, row));
            const TFill expected = Contains(FinalRecordSquares, {col, row}) ? TFill::Silver : TFill::White;
            EXPECT_EQ(fill, expected) << Name({col, row});
        }
    Play(PlayedPath);
    QTest::keyClick(Grid(), Qt::Key_Escape);
    HandlePendingEvents();
    EXPECT_EQ(Board("record-cleared"), record);
}

// A refused square is marked for a moment; after a win the path's squares
// light up in yellow for a moment, then show their tint again.
TEST_P(LookTest, ARefusedSquareIsMarkedAndTheWinFlashesThePath)
{
    // The longest path's length, searched beside the window, is known.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return Control<QLabel>("PlayPanel")->text() == QStringLiteral("Longest path: 20 squares. Click a square to start your path"); }, 20000));
    Play(PlayedPath);
    ClickSquare(7, 2); // a 3 again, beside the end
    QImage board = OnScreen(*Grid());
    Keep(board, "refused");
    int red = 0;
    const QRect refused = GridImage().Inside(7, 2);
    for (int y = refused.top(); y <= refused.bottom(); ++y)
        for (int x = refused.left(); x <= refused.right(); ++x) {
            const QRgb p = board.pixel(x, y);
            red += qRed(p) > 150 && qGreen(p) < 80 && qBlue(p) < 80;
        }
    EXPECT_GE(red, 20) << "the refused square is not marked";

    if (Form.style()->styleHint(QStyle::SH_Widget_Animation_Duration, nullptr, &Form) <= 0)
        GTEST_SKIP() << "the style asks for no animation: no flash";
    QTest::keyClick(Grid(), Qt::Key_Escape);
    HandlePendingEvents();
    TSquaresOne longest(FinalRecordSquares.begin(), FinalRecordSquares.end());
    Play(longest);
    board = Board("flash");
    for (const auto& square : longest)
        EXPECT_EQ(FillOf(board, GridImage().Inside(square.first, square.second)), TFill::Yellow) << Name(square);
    // Every other square holds a number of the path: all dimmed.
    EXPECT_EQ(FillOf(board, GridImage().Inside(8, 8)), TFill::LightGrey);
    const std::set<std::pair<int, int>> lineCells(longest.begin(), longest.end());
    EXPECT_EQ(PathLineCells(board, QPoint(0, 0)), lineCells) << "the line stays through the flash";
    QTest::qWait(700);
    HandlePendingEvents();
    board = Board("after-flash");
    for (const auto& square : longest)
        EXPECT_EQ(FillOf(board, GridImage().Inside(square.first, square.second)), TFill::Tint) << Name(square);
}
