// The menu bar as a user meets it: its menus, items and keys, the keys that
// run once whether a button or an item has them, what a search disables,
// and the commands that came with the menus: graded and daily boards, a
// board by its number, Restart, hints marked on the board, Search's
// question, the About box and the list's header in the window's language.
#include "ChildProcess.h"
#include "Colours.h"
#include "GridGeometry.h"
#include "WindowFixture.h"
#include "WindowTexts.h"

#include <QClipboard>
#include <QDate>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// An item as the menu shows it: its text and the keys beside it.
struct TItem {
    std::string Text;
    std::string Keys; // the shortcuts in Qt's portable form, joined by ", "
};

class MenuTest : public WindowTest {
protected:
    QMenuBar* Bar() { return Control<QMenuBar>("MenuBar1"); }

    // The items of a menu, separators left out.
    static std::vector<TItem> Items(const QMenu& Menu)
    {
        std::vector<TItem> items;
        for (const QAction* action : Menu.actions()) {
            if (action->isSeparator())
                continue;
            QStringList keys;
            for (const QKeySequence& key : action->shortcuts())
                keys << key.toString(QKeySequence::PortableText);
            items.push_back({action->text().toStdString(), keys.join(QStringLiteral(", ")).toStdString()});
        }
        return items;
    }

    // The item of that text in the menu bar's menus.
    QAction* Item(const QString& Text)
    {
        for (QMenu* menu : Bar()->findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                if (action->text() == Text)
                    return action;
        ADD_FAILURE() << "no menu item " << Text.toStdString();
        return nullptr;
    }

    std::string Text(const char* Label) { return Control<QLabel>(Label)->text().toStdString(); }

    // Ctrl and a key to the window, as the user presses it, and what it
    // leaves waiting handled.
    void CtrlKey(Qt::Key Key, Qt::KeyboardModifiers More = Qt::NoModifier)
    {
        QTest::keyClick(&Form, Key, Qt::ControlModifier | More);
        HandlePendingEvents();
    }

    // Runs Do on the dialog or box of that object name once it is open and
    // modal (the command that opens it waits for it to close).
    static void WhenOpen(const char* Name, std::function<void(QWidget&)> Do)
    {
        auto* poll = new QTimer(qApp); // goes once it has run Do
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, Name, Do = std::move(Do)] {
            QWidget* open = QApplication::activeModalWidget();
            if (!open || open->objectName() != QLatin1String(Name) || !open->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            Do(*open);
        });
        poll->start();
    }

    // The board the grid shows, row by row, eight numbers a line as the
    // solver prints it.
    std::string GridText()
    {
        std::ostringstream text;
        for (int row = 0; row < BoardSize; ++row)
            for (int col = 0; col < BoardSize; ++col) {
                const std::string cell = Grid()->CellText(col, row);
                text << (cell.size() < 2 ? " " : "") << cell << (col + 1 < BoardSize ? " " : "\n");
            }
        return text.str();
    }

    // The cell's middle, on the screen.
    void ClickCell(int Col, int Row)
    {
        QTest::mouseClick(Grid(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(ScreenGrid.CellStart(Col) + 12, ScreenGrid.CellStart(Row) + 12));
        HandlePendingEvents();
    }
};

// The board numbered Number as the solver deals it, eight numbers a line.
std::string SolverBoard(uint32_t Number)
{
    const TProcessResult dealt = RunProcess(DRAVOSH_SOLVER, {"--random", "--seed", std::to_string(Number), "--grade"});
    EXPECT_EQ(dealt.Status, 0) << dealt.Err;
    return dealt.Out.substr(0, dealt.Out.find("\n\n") + 1);
}

// The grade the solver gives the board numbered Number.
std::string SolverGrade(uint32_t Number)
{
    const TProcessResult dealt = RunProcess(DRAVOSH_SOLVER, {"--random", "--seed", std::to_string(Number), "--grade"});
    EXPECT_EQ(dealt.Status, 0) << dealt.Err;
    std::string grade = dealt.Out.substr(dealt.Out.find("\n\n") + 2);
    return grade.substr(0, grade.find('\n'));
}

} // namespace

TEST_F(MenuTest, TheMenusHoldEveryCommandWithItsKeys)
{
    const QList<QAction*> menus = Bar()->actions();
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[0]->text(), "&Game");
    EXPECT_EQ(menus[1]->text(), "&View");
    EXPECT_EQ(menus[2]->text(), "&Help");

    const std::vector<TItem> game = Items(*menus[0]->menu());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"&New Board", ""},         {"Board of the &Day", "Ctrl+D"}, {"&Board Number…", "Ctrl+G"},
        {"Re&start", "Ctrl+Shift+R"}, {"&Undo", "Ctrl+Z"},         {"&Redo", "Ctrl+Shift+Z, Ctrl+Y"},
        {"&Hint", "H"},             {"Show So&lution", "Ctrl+F"},  {"Rese&t", "Ctrl+R"},
        {"&Open…", "Ctrl+O"},       {"&Copy", "Ctrl+C, Ctrl+Ins"}, {"&Paste", "Ctrl+V, Shift+Ins"},
        {"Save Sh&eet…", "Ctrl+S"}, {"Print &Grid", "Ctrl+P"},     {"Stat&istics…", ""},
        {"&Quit", "Ctrl+Q"}};
    ASSERT_EQ(game.size(), expected.size());
    for (std::size_t i = 0; i < game.size(); ++i) {
        EXPECT_EQ(game[i].Text, expected[i].first) << i;
        EXPECT_EQ(game[i].Keys, expected[i].second) << game[i].Text;
    }
    const QMenu* deal = menus[0]->menu()->actions().front()->menu();
    ASSERT_NE(deal, nullptr) << "New Board is no submenu";
    const std::vector<TItem> boards = Items(*deal);
    ASSERT_EQ(boards.size(), 4u);
    EXPECT_EQ(boards[0].Text, "&Random Board");
    EXPECT_EQ(boards[0].Keys, "Ctrl+N");
    EXPECT_EQ(boards[1].Text, "&Easy");
    EXPECT_EQ(boards[1].Keys, "Ctrl+1");
    EXPECT_EQ(boards[2].Text, "&Normal");
    EXPECT_EQ(boards[2].Keys, "Ctrl+2");
    EXPECT_EQ(boards[3].Text, "&Hard");
    EXPECT_EQ(boards[3].Keys, "Ctrl+3");

    const std::vector<TItem> view = Items(*menus[1]->menu());
    ASSERT_EQ(view.size(), 3u);
    EXPECT_EQ(view[0].Text, "Zoom &In");
    EXPECT_EQ(view[0].Keys, "Ctrl++, Ctrl+=");
    EXPECT_EQ(view[1].Text, "Zoom &Out");
    EXPECT_EQ(view[1].Keys, "Ctrl+-");
    EXPECT_EQ(view[2].Text, "&Actual Size");
    EXPECT_EQ(view[2].Keys, "Ctrl+0");

    const std::vector<TItem> help = Items(*menus[2]->menu());
    ASSERT_EQ(help.size(), 2u);
    EXPECT_EQ(help[0].Text, "&Rules and Keys");
    EXPECT_EQ(help[0].Keys, "F1");
    EXPECT_EQ(help[1].Text, "&About Dravosh Paths");
    EXPECT_EQ(help[1].Keys, "");
}

// A button's key clicks it once, though its menu item shows the same key;
// the item clicks the button too.
TEST_F(MenuTest, AButtonsKeyAndItsMenuItemEachClickItOnce)
{
    struct TCase {
        const char* Button;
        Qt::Key Key;
        const char* Item;
    };
    for (const TCase& c : {TCase{"ResetBtn", Qt::Key_R, "Rese&t"}, TCase{"NewBtn", Qt::Key_N, "&Random Board"},
                           TCase{"PrintBtn", Qt::Key_P, "Print &Grid"}, TCase{"SearchBtn", Qt::Key_F, "Show So&lution"}}) {
        QSignalSpy clicks(Button(c.Button), &QAbstractButton::clicked);
        CtrlKey(c.Key);
        WaitUntilIdle();
        EXPECT_EQ(clicks.count(), 1) << c.Button << " by its key";
        Item(QString::fromUtf8(c.Item))->trigger();
        HandlePendingEvents();
        WaitUntilIdle();
        EXPECT_EQ(clicks.count(), 2) << c.Button << " by its menu item";
    }
    // Print Grid found no printer, twice; nothing else went wrong.
    EXPECT_EQ(Errors.size(), 2u);
    // The search ran, to its end.
    EXPECT_FALSE(ListLines().empty());
}

// During a search only the items that may run then are enabled, and the
// keys of the others do nothing.
TEST_F(MenuTest, DuringASearchOnlyWhatMayRunThenIsEnabled)
{
    App().Pause = [](unsigned, std::function<void()>) {}; // the first record holds the search
    QTest::mouseClick(Button("SearchBtn"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !ListLines().empty(); }, 10000));
    const std::vector<std::string> enabled = {"Print &Grid", "Stat&istics…", "&Quit", "Zoom &In",
                                              "Zoom &Out",  "&Actual Size", "&Rules and Keys",
                                              "&About Dravosh Paths"};
    for (QMenu* menu : Bar()->findChildren<QMenu*>())
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator() || action->menu())
                continue;
            const std::string text = action->text().toStdString();
            const bool may = std::find(enabled.begin(), enabled.end(), text) != enabled.end();
            EXPECT_EQ(action->isEnabled(), may) << text;
        }
    const std::string board = GridText();
    for (const Qt::Key key : {Qt::Key_N, Qt::Key_1, Qt::Key_3, Qt::Key_D, Qt::Key_R})
        CtrlKey(key);
    CtrlKey(Qt::Key_R, Qt::ShiftModifier);
    EXPECT_EQ(GridText(), board);
    EXPECT_FALSE(Button("SearchBtn")->isEnabled()) << "the search ended";
    Form.FinishSearch();
    WaitUntilIdle();
    for (QMenu* menu : Bar()->findChildren<QMenu*>())
        for (const QAction* action : menu->actions())
            EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
}

// H gives a hint on the board, and types an h in the memo.
TEST_F(MenuTest, HTypesInTheMemo)
{
    auto* memo = Control<QPlainTextEdit>("Memo1");
    memo->setFocus();
    memo->moveCursor(QTextCursor::Start);
    const std::string panel = Text("PlayPanel");
    QTest::keyClicks(memo, "hH");
    EXPECT_TRUE(memo->toPlainText().startsWith("hH"));
    EXPECT_EQ(Text("PlayPanel"), panel) << "a hint came instead";
}

// The ladder of hints on the built-in board, as its longest paths (20
// squares, starting at (5,5) or at (5,8)) and a hand search from (1,1) (17
// squares at most, on to (2,1)) give them; each named square is marked.
TEST_F(MenuTest, HintsClimbTheirLadderAndMarkTheSquareTheyName)
{
    const auto hintCorner = [this](int Col, int Row) {
        // Inside the bottom right corner of the cell, clear of its number.
        const QImage grid = Grid()->grab().toImage();
        return grid.pixelColor(ScreenGrid.CellStart(Col) + ScreenGrid.Cell - 2,
                               ScreenGrid.CellStart(Row) + ScreenGrid.Cell - 2);
    };
    const QColor hint(170, 70, 0);
    Grid()->setFocus();
    QTest::keyClick(Grid(), Qt::Key_H);
    HandlePendingEvents();
    EXPECT_EQ(Text("PlayPanel"), "A longest path starts at column 5, row 5");
    EXPECT_EQ(hintCorner(4, 4), hint);
    EXPECT_EQ(hintCorner(4, 7), White);
    // Round the number, the square's own white: the mark keeps clear of it.
    {
        const QImage grid = Grid()->grab().toImage();
        int marked = 0;
        for (int x = 0; x < 14; ++x)
            for (int y = 0; y < 14; ++y)
                marked += grid.pixelColor(ScreenGrid.CellStart(4) + x, ScreenGrid.CellStart(4) + y) == hint;
        EXPECT_EQ(marked, 0) << "the mark reaches the number";
        EXPECT_EQ(grid.pixelColor(ScreenGrid.CellStart(4) + 1, ScreenGrid.CellStart(4) + 12), White);
    }

    ClickCell(0, 0);
    EXPECT_EQ(hintCorner(4, 4), White) << "the mark stays after the path changed";
    QTest::keyClick(Grid(), Qt::Key_H);
    HandlePendingEvents();
    EXPECT_EQ(Text("PlayPanel"), "From here your path can reach at most 17 of 20 squares");
    QTest::keyClick(Grid(), Qt::Key_H);
    HandlePendingEvents();
    EXPECT_EQ(Text("PlayPanel"), "Step to column 2, row 1");
    EXPECT_EQ(hintCorner(1, 0), hint);
    // The menu item gives the same hint again.
    Item(QStringLiteral("&Hint"))->trigger();
    HandlePendingEvents();
    EXPECT_EQ(Text("PlayPanel"), "Step to column 2, row 1");
}

TEST_F(MenuTest, RestartTakesThePathAwayAndUndoBringsItBack)
{
    // Once the longest length is known.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Text("PlayPanel").rfind("Longest path: 20", 0) == 0; }, 20000));
    ClickCell(0, 0);
    ClickCell(1, 0);
    EXPECT_EQ(Text("PlayPanel"), "Your path: 2 of 20 squares");
    CtrlKey(Qt::Key_R, Qt::ShiftModifier);
    EXPECT_EQ(Text("PlayPanel"), "Longest path: 20 squares. Click a square to start your path");
    EXPECT_EQ(Text("ClockPanel"), "");
    EXPECT_EQ(Grid()->CellText(0, 0), "6") << "the same board";
    CtrlKey(Qt::Key_Z);
    EXPECT_EQ(Text("PlayPanel"), "Your path: 2 of 20 squares");
}

TEST_F(MenuTest, GradedBoardsAreOfTheirGrade)
{
    for (const auto& [key, grade] : {std::pair{Qt::Key_1, "Easy"}, std::pair{Qt::Key_2, "Normal"},
                                     std::pair{Qt::Key_3, "Hard"}}) {
        CtrlKey(key);
        const std::string panel = Text("BoardPanel");
        const std::string suffix = std::string(" · ") + grade;
        ASSERT_EQ(panel.rfind("Board ", 0), 0u) << panel;
        ASSERT_GT(panel.size(), suffix.size());
        ASSERT_EQ(panel.substr(panel.size() - suffix.size()), suffix) << panel;
        const uint32_t number = static_cast<uint32_t>(std::stoul(panel.substr(6)));
        EXPECT_EQ(SolverGrade(number), grade) << number;
        EXPECT_EQ(GridText(), SolverBoard(number));
    }
}

TEST_F(MenuTest, TheBoardOfTheDayIsNumberedByTodaysDate)
{
    CtrlKey(Qt::Key_D);
    const QDate today = QDate::currentDate();
    const std::string number = today.toString(QStringLiteral("yyyyMMdd")).toStdString();
    EXPECT_EQ(Text("BoardPanel"), "Board " + number);
    EXPECT_EQ(GridText(), SolverBoard(static_cast<uint32_t>(std::stoul(number))));
}

// The dialog refuses what is no board number and stays open; a number with
// leading zeros is that number.
TEST_F(MenuTest, BoardNumberTakesOnlyABoardsNumber)
{
    std::vector<std::string> refused;
    WhenOpen("BoardNumberDialog", [&](QWidget& Dialog) {
        auto* edit = Dialog.findChild<QLineEdit*>("BoardNumberEdit");
        auto* refusal = Dialog.findChild<QLabel*>("BoardNumberRefusal");
        QPushButton* ok = Dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        ASSERT_TRUE(edit && refusal && ok);
        EXPECT_FALSE(refusal->isVisible());
        for (const char* bad : {"", "-1", "4294967296", "12a", "1 2", "+5", "0x10", "99999999999999999999"}) {
            edit->clear();
            QTest::keyClicks(edit, bad);
            QTest::mouseClick(ok, Qt::LeftButton);
            EXPECT_TRUE(Dialog.isVisible()) << "took " << bad;
            EXPECT_TRUE(refusal->isVisible()) << bad;
            if (refusal->text() == "Give a whole number from 0 to 4294967295.")
                refused.push_back(bad);
        }
        edit->clear();
        QTest::keyClicks(edit, "0042");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    CtrlKey(Qt::Key_G);
    EXPECT_EQ(refused.size(), 8u);
    EXPECT_EQ(Text("BoardPanel"), "Board 42");
    EXPECT_EQ(GridText(), SolverBoard(42));

    // The largest number, from the menu; and Cancel changes nothing.
    WhenOpen("BoardNumberDialog", [](QWidget& Dialog) {
        QTest::keyClicks(Dialog.findChild<QLineEdit*>("BoardNumberEdit"), "4294967295");
        QTest::mouseClick(Dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    Item(QStringLiteral("&Board Number…"))->trigger();
    HandlePendingEvents();
    EXPECT_EQ(Text("BoardPanel"), "Board 4294967295");
    EXPECT_EQ(GridText(), SolverBoard(4294967295u));
    WhenOpen("BoardNumberDialog", [](QWidget& Dialog) {
        QTest::keyClicks(Dialog.findChild<QLineEdit*>("BoardNumberEdit"), "7");
        QTest::keyClick(&Dialog, Qt::Key_Escape);
    });
    CtrlKey(Qt::Key_G);
    EXPECT_EQ(Text("BoardPanel"), "Board 4294967295");
}

// Search's question while a path is traced: its answers say what they do.
TEST_F(MenuTest, SearchsQuestionSaysWhatEachAnswerDoes)
{
    ClickCell(0, 0);
    QTest::mouseClick(Button("SearchBtn"), Qt::LeftButton);
    QMessageBox* box = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            return box != nullptr;
        },
        5000));
    EXPECT_EQ(box->windowTitle(), "Show Solution");
    EXPECT_EQ(box->text(), "Show a longest path? Your path stays.");
    EXPECT_EQ(box->button(QMessageBox::Yes)->text(), "Show the solution");
    EXPECT_EQ(box->button(QMessageBox::No)->text(), "Keep playing");
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    AnswerSolutionQuestion(false);
    EXPECT_TRUE(ListLines().empty());
    EXPECT_EQ(Text("PlayPanel").rfind("Your path: 1", 0), 0u) << Text("PlayPanel");
}

TEST_F(MenuTest, TheAboutBoxNamesTheProgramAndItsVersion)
{
    std::string text, more, title;
    WhenOpen("AboutBox", [&](QWidget& Box) {
        auto& box = static_cast<QMessageBox&>(Box);
        title = box.windowTitle().toStdString();
        text = box.text().toStdString();
        more = box.informativeText().toStdString();
        box.accept();
    });
    Item(QStringLiteral("&About Dravosh Paths"))->trigger();
    EXPECT_EQ(title, "About Dravosh Paths");
    EXPECT_EQ(text, "Dravosh Paths " DRAVOSH_VERSION);
    EXPECT_FALSE(more.empty());
}

namespace {

// A translation of the list's header alone, into German.
class THeaderTranslator : public QTranslator {
public:
    QString translate(const char* Context, const char* Source, const char* Disambiguation, int N) const override
    {
        if (QByteArray(Context) == "TForm1" && QByteArray(Source) == "Longest path: (Column, Row), Value")
            return QStringLiteral("Längster Weg: (Spalte, Zeile), Wert");
        return QTranslator::translate(Context, Source, Disambiguation, N);
    }
    bool isEmpty() const override { return false; }
};

} // namespace

// The list's header is in the window's language; the copied list keeps the
// solver's English line.
TEST_F(MenuTest, TheListsHeaderIsTranslatedButNotItsCopy)
{
    THeaderTranslator german;
    QCoreApplication::installTranslator(&german);
    Click("SearchBtn");
    QCoreApplication::removeTranslator(&german);
    ASSERT_FALSE(ListLines().empty());
    EXPECT_EQ(ListLines().front(), "Längster Weg: (Spalte, Zeile), Wert");
    EXPECT_EQ(ListLines()[1], " 1  - ( 5, 5),  3");
    CtrlKey(Qt::Key_C);
    const std::string copied = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_NE(copied.find(std::string("# ") + RecordHeaderLine), std::string::npos) << copied;
    EXPECT_EQ(copied.find("Längster"), std::string::npos) << copied;
}

TEST_F(MenuTest, TheListsHeaderIsEnglishInEnglish)
{
    Click("SearchBtn");
    ASSERT_FALSE(ListLines().empty());
    EXPECT_EQ(ListLines().front(), RecordHeaderLine);
}
