// A shown, activated main window under the offscreen platform, with helpers
// to read what the user sees: the grid's cell colours and the list's lines.
#pragma once

#include "BuiltInRecords.h"
#include "TApplication.h"
#include "U_Dravoshpaths.h"

#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

using TSquares = std::set<std::pair<int, int>>; // (column, row) from 0

// Replaces the application's error display and pause with recorders for the length of one test, so
// a search neither blocks on a message nor really waits. Form is built before SetUp runs, so
// whatever its constructor does comes before the recorders are in place.
class WindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        App().ErrorDisplay = [this](const QString& message) { Errors.push_back(message.toStdString()); };
        // The length is stored before OnPause runs, so a hook already finds the current pause last
        // in Pauses.
        App().Pause = [this](unsigned ms) {
            Pauses.push_back(ms);
            if (OnPause)
                OnPause();
        };
        Form.show();
        Form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    }

    void TearDown() override
    {
        // The application object outlives the fixture and both handlers capture this, so they must
        // go before the fixture is destroyed.
        App().ErrorDisplay = nullptr;
        App().Pause = nullptr;
    }

    static TApplication& App() { return TApplication::Instance(); }

    template <class T>
    T* Control(const char* name)
    {
        T* control = Form.findChild<T*>(QString::fromLatin1(name));
        // An ASSERT cannot be used in a function that returns a value; a missing or differently
        // typed control is recorded as a failure and null is returned.
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    TStringGrid* Grid() { return Control<TStringGrid>("StringGrid1"); }
    QListWidget* List() { return Control<QListWidget>("ListBox1"); }
    QPushButton* Button(const char* name) { return Control<QPushButton>(name); }

    void Click(const char* name) { QTest::mouseClick(Button(name), Qt::LeftButton); }

    std::vector<std::string> ListLines()
    {
        std::vector<std::string> lines;
        for (int i = 0; i < List()->count(); ++i)
            lines.push_back(List()->item(i)->text().toStdString());
        return lines;
    }

    // The cells whose background is silver, as the grid paints itself now.
    TSquares SilverCells()
    {
        const QImage image = Grid()->grab().toImage();
        TSquares silver;
        for (int col = 0; col < BoardSize; ++col)
            for (int row = 0; row < BoardSize; ++row) {
                // One pixel stands for the whole cell: column 3, row 1 is read at x = 2 + 75 + 20
                // = 97, y = 2 + 25 + 20 = 47.
                const QColor c = image.pixelColor(2 + col * 25 + 20, 2 + row * 25 + 20);
                if (c == QColor(192, 192, 192))
                    silver.insert({col, row});
                else
                    EXPECT_EQ(c, QColor(255, 255, 255)) << "cell " << col << "," << row;
            }
        return silver;
    }

    TForm1 Form;
    std::vector<std::string> Errors;
    std::vector<unsigned> Pauses;
    // Empty unless a test sets it; it runs inside the Pause call, before the paused code
    // continues.
    std::function<void()> OnPause;
};

// Squares as the user counts them, from 1.
inline TSquares FromOne(const TSquaresFromOne& squares)
{
    TSquares result;
    // (1, 8) becomes (0, 7), the numbering SilverCells uses, so the two sets compare directly;
    // repeated squares merge into one.
    for (auto [col, row] : squares)
        result.insert({col - 1, row - 1});
    return result;
}
