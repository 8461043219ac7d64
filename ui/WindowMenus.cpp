// The main window's menu bar: every command of the command table that the
// window has, with the table's keys, and the small commands behind them.
#include "U_Dravoshpaths.h"

#include "BoardCells.h"
#include "BoardFile.h"
#include "BoardNumberDialog.h"
#include "CommandKeys.h"
#include "GameProgress.h"
#include "GameText.h"
#include "LengthSearch.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include <cstdint>
#include <utility>

void TForm1::AddMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuBar1"));
    // In the window on every desktop: the layout below it is in fixed places.
    bar->setNativeMenuBar(false);

    QMenu* game = bar->addMenu(tr("&Game"));
    game->setObjectName(QStringLiteral("GameMenu"));
    QMenu* deal = game->addMenu(tr("&New Board"));
    deal->setObjectName(QStringLiteral("NewBoardMenu"));
    AddButtonCommand(*deal, TCommand::NewBoard, tr("&Random Board"), *NewBtn);
    AddMenuCommand(*deal, TCommand::NewEasy, tr("&Easy"), [this](QObject*) { DealGraded(TGrade::Easy); });
    AddMenuCommand(*deal, TCommand::NewNormal, tr("&Normal"), [this](QObject*) { DealGraded(TGrade::Normal); });
    AddMenuCommand(*deal, TCommand::NewHard, tr("&Hard"), [this](QObject*) { DealGraded(TGrade::Hard); });
    AddMenuCommand(*game, TCommand::DailyBoard, tr("Board of the &Day"), [this](QObject*) { DailyBoardClick(); });
    AddMenuCommand(*game, TCommand::BoardNumber, tr("&Board Number…"), [this](QObject*) { BoardNumberClick(); });
    AddMenuCommand(*game, TCommand::Restart, tr("Re&start"), [this](QObject*) { Apply(Game.Restart()); });
    game->addSeparator();
    // In the memo undo, redo, copy and paste are its own, for its text.
    FMemoOwnKeys << AddMenuCommand(*game, TCommand::Undo, tr("&Undo"), [this](QObject*) { Apply(Game.Undo()); })
                 << AddMenuCommand(*game, TCommand::Redo, tr("&Redo"), [this](QObject*) { Apply(Game.Redo()); });
    AddMenuCommand(*game, TCommand::Hint, tr("&Hint"), [this](QObject*) { Apply(Game.Hint()); });
    AddButtonCommand(*game, TCommand::Search, tr("Show So&lution"), *SearchBtn);
    AddButtonCommand(*game, TCommand::Reset, tr("Rese&t"), *ResetBtn);
    game->addSeparator();
    AddMenuCommand(*game, TCommand::OpenBoard, tr("&Open…"), [this](QObject*) { OpenBoardClick(); });
    FMemoOwnKeys << AddMenuCommand(*game, TCommand::CopyBoard, tr("&Copy"),
                                   [this](QObject* Sender) { CopyBoard(Sender); })
                 << AddMenuCommand(*game, TCommand::PasteBoard, tr("&Paste"),
                                   [this](QObject* Sender) { PasteBoard(Sender); });
    AddMenuCommand(*game, TCommand::SaveSheet, tr("Save Sh&eet…"),
                   [this](QObject* Sender) { SaveSheetClick(Sender); });
    // It prints at once, on the default printer: no ellipsis.
    AddButtonCommand(*game, TCommand::PrintGrid, tr("Print &Grid"), *PrintBtn);
    game->addSeparator();
    AddMenuCommand(*game, TCommand::Statistics, tr("Stat&istics…"), [this](QObject*) { ShowStatistics(); });
    game->addSeparator();
    AddMenuCommand(*game, TCommand::Quit, tr("&Quit"), [this](QObject*) { close(); });

    QMenu* view = bar->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("ViewMenu"));
    AddMenuCommand(*view, TCommand::ZoomIn, tr("Zoom &In"), [this](QObject*) { ZoomIn(); });
    AddMenuCommand(*view, TCommand::ZoomOut, tr("Zoom &Out"), [this](QObject*) { ZoomOut(); });
    AddMenuCommand(*view, TCommand::ZoomReset, tr("&Actual Size"), [this](QObject*) { SetZoom(100); });

    QMenu* help = bar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    AddMenuCommand(*help, TCommand::Help, tr("&Rules and Keys"), [this](QObject*) { HelpClick(); });
    AddMenuCommand(*help, TCommand::About, tr("&About Dravosh Paths"), [this](QObject*) { AboutClick(); });
}

QAction* TForm1::AddMenuCommand(QMenu& Menu, TCommand Command, const QString& Text,
                                std::function<void(QObject* Sender)> Run)
{
    QAction* action = Menu.addAction(Text);
    RunOnKeys(*action, Command, std::move(Run));
    FMenuCommands.emplace_back(Command, action);
    return action;
}

QAction* TForm1::AddButtonCommand(QMenu& Menu, TCommand Command, const QString& Text, QAbstractButton& Button)
{
    QAction* action = Menu.addAction(Text);
    // The key is the button's own shortcut; the item shows it, and its own
    // copy of it answers only where the item has the keyboard focus, which
    // no item ever has: one key, one click.
    action->setShortcuts(KeysOf(Command));
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, &Button, &QAbstractButton::click);
    FMenuCommands.emplace_back(Command, action);
    return action;
}

void TForm1::DealGraded(TGrade Grade)
{
    // The first board of that grade from a random number on: about one in
    // three is, and each takes a moment to grade.
    const std::uint32_t number = NumberOfGrade(Grade, static_cast<std::uint32_t>(FRandom()));
    ShowNewBoard(DealtBoard(number), number, Grade);
}

void TForm1::DailyBoardClick()
{
    // Today's board: the same one for everyone on the same day.
    const std::uint32_t number = DailyBoardNumber(Today());
    ShowNewBoard(DealtBoard(number), number);
}

void TForm1::BoardNumberClick()
{
    TBoardNumberDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted && !Searching())
        ShowNewBoard(DealtBoard(dialog.Number()), dialog.Number());
}

void TForm1::OpenBoardClick()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Open Board"), QString(),
                                                      tr("Board files (*.txt);;All files (*)"));
    if (!file.isEmpty())
        OpenBoardFile(QFile::encodeName(file));
}

void TForm1::AboutClick()
{
    QMessageBox box(QMessageBox::Information, tr("About Dravosh Paths"),
                    tr("Dravosh Paths %1").arg(QStringLiteral(DRAVOSH_VERSION)), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("AboutBox"));
    box.setInformativeText(tr("A puzzle: trace the longest path through a board of numbers that never "
                              "steps on the same number twice, and a search that finds it."));
    box.exec();
}
