// The question for a board's number.
#include "BoardNumberDialog.h"

#include "Board.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <QCoreApplication>

#include <optional>

TBoardNumberDialog::TBoardNumberDialog(QWidget* Parent)
    : QDialog(Parent), FEdit(new QLineEdit(this)), FRefusal(new QLabel(this)) // owned by the dialog
{
    setObjectName(QStringLiteral("BoardNumberDialog"));
    setWindowTitle(QCoreApplication::translate("TForm1", "Board Number"));
    auto* layout = new QVBoxLayout(this); // owned by the dialog
    auto* label = new QLabel(QCoreApplication::translate("TForm1", "&Number of the board (0 to 4294967295):"), this);
    label->setBuddy(FEdit);
    layout->addWidget(label);
    FEdit->setObjectName(QStringLiteral("BoardNumberEdit"));
    FEdit->setMaxLength(40);
    layout->addWidget(FEdit);
    FRefusal->setObjectName(QStringLiteral("BoardNumberRefusal"));
    FRefusal->hide();
    layout->addWidget(FRefusal);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TBoardNumberDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TBoardNumberDialog::reject);
    // A new try once the text changes: the refusal goes.
    connect(FEdit, &QLineEdit::textEdited, FRefusal, &QLabel::hide);
}

void TBoardNumberDialog::accept()
{
    // Blanks around the number are no part of it.
    const std::optional<std::uint32_t> number = ParseBoardNumber(FEdit->text().trimmed().toStdString());
    if (!number) {
        FRefusal->setText(QCoreApplication::translate("TForm1", "Give a whole number from 0 to 4294967295."));
        FRefusal->show();
        adjustSize(); // room for it, its line whole
        // Screen readers hear the refusal with the line it is about.
        FEdit->setAccessibleDescription(FRefusal->text());
        FEdit->selectAll();
        FEdit->setFocus();
        return;
    }
    FEdit->setAccessibleDescription(QString());
    FNumber = *number;
    QDialog::accept();
}
