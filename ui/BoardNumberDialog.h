// The question for a board's number (Game › Board Number…): a line to type
// it in, OK and Cancel. OK takes only a whole number from 0 to 4294967295,
// as the command line's --seed does; anything else is refused with a line
// that says what is wanted, and the dialog stays open.
#pragma once

#include <QDialog>

#include <cstdint>

class QLabel;
class QLineEdit;

class TBoardNumberDialog : public QDialog {
    Q_OBJECT
public:
    explicit TBoardNumberDialog(QWidget* Parent);

    // The number taken, once the dialog has been accepted.
    std::uint32_t Number() const { return FNumber; }

    void accept() override;

private:
    QLineEdit* FEdit;
    QLabel* FRefusal;
    std::uint32_t FNumber = 0;
};
