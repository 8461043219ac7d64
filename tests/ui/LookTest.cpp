// The window on desktops of today: readable colours in light and dark
// palettes, Enter on a focused button, an even grid at any scale factor, and
// the place of a centred frame.
#include "Contrast.h"
#include "WindowFixture.h"
#include "WindowLayout.h"

#include "Palette.h"
#include "TScreenCentre.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStatusBar>

#include <algorithm>
#include <QStyle>
#include <QTest>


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
