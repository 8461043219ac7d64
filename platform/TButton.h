// A push button whose key presses it at once. Qt's own button answers its
// shortcut with an animated click that comes a tenth of a second later, so
// that a key pressed in between (Escape right after Ctrl+F, say) would act
// before the button's command; here every key acts in the order pressed.
// The shortcut still names the button's key to screen readers.
#pragma once

#include <QPushButton>

class TButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    bool event(QEvent* Event) override;
};
