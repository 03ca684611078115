#include "optionbutton.h"

OptionButton::OptionButton(QWidget *parent) : QRadioButton(parent)
{
    connect(this, &QAbstractButton::toggled, this, [this](bool selected) {
        if (selected)
            emit Click();
    });
}

void OptionButton::focusInEvent(QFocusEvent *event)
{
    QRadioButton::focusInEvent(event);
    if (!groupHasSelection())
        setChecked(true);
}

// Qt hands the focus over only when the window is activated, which a window manager may delay
// or withhold; the dialog managers this button follows give it as the window shows.
void OptionButton::showEvent(QShowEvent *event)
{
    QRadioButton::showEvent(event);
    if (window()->focusWidget() == this && !groupHasSelection())
        setChecked(true);
}

// Qt groups auto-exclusive buttons by their parent widget, the frame around them.
bool OptionButton::groupHasSelection() const
{
    const auto buttons =
        parentWidget()->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly);
    return std::any_of(buttons.begin(), buttons.end(), [](const QAbstractButton *button) {
        return button->autoExclusive() && button->isChecked();
    });
}
