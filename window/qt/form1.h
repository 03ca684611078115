// Merivald's one window: the thirteen Beaufort force buttons, the banner of the chosen force
// and its five values. The controls come from form1.ui; this class holds the handlers.
#pragma once

#include "ui_form1.h"

#include <QWidget>

#include <utility>

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    // The controls, by the names the handlers use.
    const Ui::Form1 &controls() const { return ui; }

private:
    template <std::size_t... Force>
    void connectForceButtons(std::index_sequence<Force...>);
    void Form1_Load();
    template <std::size_t Force>
    void Option_Click();
    void Command1_Click();

    Ui::Form1 ui;
};
