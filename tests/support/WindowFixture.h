// A shown, activated main window under the offscreen platform, with its
// error display and pause watched, and helpers to read what the user sees:
// the controls, the grid's cell colours and the list's lines.
#pragma once

#include "Squares.h"
#include "TApplication.h"
#include "U_Dravoshpaths.h"

#include <QImage>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Answers the question Search asks while a game is under way (whether to
// show a longest path) with Yes or No; a test failure when none is open.
void AnswerQuestion(bool Yes);

class WindowTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static TApplication& App() { return TApplication::Instance(); }

    // The control of that name; a failure when there is none.
    template <class T>
    T* Control(const char* Name)
    {
        T* control = Form.findChild<T*>(QString::fromLatin1(Name));
        EXPECT_NE(control, nullptr) << Name;
        return control;
    }

    TStringGrid* Grid() { return Control<TStringGrid>("StringGrid1"); }
    QListWidget* List() { return Control<QListWidget>("ListBox1"); }
    QPushButton* Button(const char* Name) { return Control<QPushButton>(Name); }

    // A left click on the button, as the user makes it, and the events that
    // it leaves waiting (the repaints it asked for) handled; when the window
    // was idle, a search that it starts is waited for to its end.
    void Click(const char* Name);
    // Answers the question Search asks (AnswerQuestion), and waits for the
    // search a yes starts to end.
    void AnswerSolutionQuestion(bool Yes);
    // Waits until no search runs (Search is enabled again).
    void WaitUntilIdle();
    static void HandlePendingEvents();

    // The widget as the window shows it now, without painting it again.
    QImage OnScreen(QWidget& Widget);

    std::vector<std::string> ListLines();

    // The cells whose background is silver, as the window shows them now
    // (what the grid painted at its last repaint); every other cell must be
    // white.
    TSquares SilverCells();

    TForm1 Form;
    // The messages the error display was given, and the pauses asked for.
    std::vector<std::string> Errors;
    std::vector<unsigned> Pauses;
    // Called at each pause, while the window shows the record, before the
    // search goes on.
    std::function<void()> OnPause;
};
