// An option button of a group, as classic dialog managers have it: it announces Click when it
// becomes the selected button of its group, and when it receives the keyboard focus while no
// button of its group is selected, it becomes the selected one. Holding its window's focus when
// the window is shown counts as receiving it, whether or not the window is activated.
#pragma once

#include <QRadioButton>

class OptionButton : public QRadioButton {
    Q_OBJECT

public:
    explicit OptionButton(QWidget *parent = nullptr);

signals:
    void Click();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool groupHasSelection() const;
};
