// The shown main window the window and print-grid tests start from.
#include "WindowFixture.h"

#include "Colours.h"
#include "GridGeometry.h"

#include <QImage>
#include <QTest>

void WindowTest::SetUp()
{
    App().ErrorDisplay = [this](const QString& Message) { Errors.push_back(Message.toStdString()); };
    App().Pause = [this](unsigned Ms) {
        Pauses.push_back(Ms);
        if (OnPause)
            OnPause();
    };
    Form.show();
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
}

void WindowTest::TearDown()
{
    App().ErrorDisplay = nullptr;
    App().Pause = nullptr;
}

void WindowTest::Click(const char* Name) { QTest::mouseClick(Button(Name), Qt::LeftButton); }

std::vector<std::string> WindowTest::ListLines()
{
    std::vector<std::string> lines;
    for (int i = 0; i < List()->count(); ++i)
        lines.push_back(List()->item(i)->text().toStdString());
    return lines;
}

TSquares WindowTest::SilverCells()
{
    const QImage image = Grid()->grab().toImage();
    TSquares silver;
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row) {
            // Low in the cell, right of where its number could reach.
            const QColor c = image.pixelColor(ScreenGrid.CellStart(col) + 20, ScreenGrid.CellStart(row) + 20);
            if (c == Silver)
                silver.insert({col, row});
            else
                EXPECT_EQ(c, White) << "cell " << col << "," << row;
        }
    return silver;
}
