// The shown main window the window and print-grid tests start from.
#include "WindowFixture.h"

#include <QApplication>
#include <QMessageBox>

#include "Colours.h"
#include "GridGeometry.h"

#include <QCoreApplication>
#include <QImage>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <utility>

void WindowTest::SetUp()
{
    App().ErrorDisplay = [this](const QString& Message) { Errors.push_back(Message.toStdString()); };
    // The pause as the window lives it: the record on show (the repaints it
    // asked for done), then the search goes on.
    App().Pause = [this](unsigned Ms, std::function<void()> Then) {
        Pauses.push_back(Ms);
        QTimer::singleShot(0, &Form, [this, Then = std::move(Then)] {
            HandlePendingEvents();
            if (OnPause)
                OnPause();
            Then();
        });
    };
    // No game kept by a test before: the window starts with the built-in
    // board.
    QSettings().clear();
    Form.show();
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
}

void WindowTest::TearDown()
{
    App().ErrorDisplay = nullptr;
    App().Pause = nullptr;
}

void WindowTest::Click(const char* Name)
{
    const bool idle = Button("SearchBtn")->isEnabled();
    QTest::mouseClick(Button(Name), Qt::LeftButton);
    // What the window does next on its own: its pending repaints, and a
    // search that the click started, to its end.
    HandlePendingEvents();
    if (idle)
        WaitUntilIdle();
}

void AnswerQuestion(bool Yes)
{
    QMessageBox* box = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (widget->objectName() == QLatin1String("AskSolutionBox") && widget->isVisible())
                    box = qobject_cast<QMessageBox*>(widget);
            return box != nullptr;
        },
        5000))
        << "no question was asked";
    QWidget* window = box->parentWidget()->window();
    QTest::mouseClick(box->button(Yes ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
    // The window is active again once the box has gone, as a window
    // manager makes it.
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void WindowTest::AnswerSolutionQuestion(bool Yes)
{
    AnswerQuestion(Yes);
    WaitUntilIdle();
}

void WindowTest::WaitUntilIdle()
{
    EXPECT_TRUE(QTest::qWaitFor([this] { return Button("SearchBtn")->isEnabled(); }, 60000))
        << "the search did not end";
    HandlePendingEvents();
}

void WindowTest::HandlePendingEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QImage WindowTest::OnScreen(QWidget& Widget)
{
    // The window's own pixels as the platform holds them to show: a widget
    // shows here only what it painted when it was asked to repaint, unlike
    // QWidget::grab(), which paints it anew.
    const QRect area(Widget.mapTo(&Form, QPoint(0, 0)), Widget.size());
    return Form.screen()->grabWindow(Form.winId(), area.x(), area.y(), area.width(), area.height()).toImage();
}

std::vector<std::string> WindowTest::ListLines()
{
    std::vector<std::string> lines;
    for (int i = 0; i < List()->count(); ++i)
        lines.push_back(List()->item(i)->text().toStdString());
    return lines;
}

TSquares WindowTest::SilverCells()
{
    const QImage image = OnScreen(*Grid());
    TSquares silver;
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row) {
            // Below the number, left of the player's line.
            const QColor c = image.pixelColor(ScreenGrid.CellStart(col) + 4, ScreenGrid.CellStart(row) + 16);
            if (c == Silver)
                silver.insert({col, row});
            else
                EXPECT_EQ(c, White) << "cell " << col << "," << row;
        }
    return silver;
}
