// The main window: the board as an owner-drawn grid, the commands, the result
// list, and printing. It owns the whole puzzle state: the board and the search.
#pragma once

#include "Board.h"
#include "PathSearch.h"
#include "TAnnouncer.h"
#include "TApplication.h"
#include "TCanvas.h"
#include "TStringGrid.h"
#include "ui_U_Dravoshpaths.h"

#include <QMainWindow>

#include <random>

class QCloseEvent;

class TForm1 : public QMainWindow, private Ui::TForm1, public TPathSearch<TForm1> {
    Q_OBJECT
public:
    explicit TForm1(QWidget* Parent = nullptr);

    // Runs once, when the window first becomes active: shows the built-in
    // board and seeds the random generator.
    void FormActivate(QObject* Sender);

    void SearchBtnClick(QObject* Sender);
    void ResetBtnClick(QObject* Sender);
    void NewBtnClick(QObject* Sender);
    void PrintBtnClick(QObject* Sender);
    void StringGrid1DrawCell(QObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State);

    // The record display, called by the search at each new record.
    void ShowRecord();

protected:
    bool event(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    class TSearchRun;

    void OnClick(QAbstractButton* Button, void (TForm1::*Handler)(QObject*));

    // Tells screen readers the outcome of commands and records.
    TAnnouncer* FAnnouncer;

    std::mt19937 FRandom;
    bool FActivated = false;
    bool FSearching = false;
    bool FCloseRequested = false;
};
