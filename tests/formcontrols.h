// The window's controls by force number, listed here once for the tests, apart from the
// window's own lists, so that a force wired to the wrong button or holder shows; and the texts
// its value labels are to show, from the table typed in for the tests.
#pragma once

#include "displaytext.h"
#include "expected/forcetable.h"
#include "form1.h"

#include <QList>
#include <QStringList>

inline QList<OptionButton *> forceButtons(const Ui::Form1 &ui)
{
    return {ui.Option0, ui.Option1, ui.Option2, ui.Option3,  ui.Option4,  ui.Option5, ui.Option6,
            ui.Option7, ui.Option8, ui.Option9, ui.Option10, ui.Option11, ui.Option12};
}

inline QList<QLabel *> bannerHolders(const Ui::Form1 &ui)
{
    return {ui.imgSt0, ui.imgSt1, ui.imgSt2, ui.imgSt3,  ui.imgSt4,  ui.imgSt5, ui.imgSt6,
            ui.imgSt7, ui.imgSt8, ui.imgSt9, ui.imgSt10, ui.imgSt11, ui.imgSt12};
}

// The five texts that Label3 ... Label7 are to show for a force.
inline QStringList expectedValues(int force)
{
    QStringList texts;
    for (std::u8string_view text : expected::forceRows[force])
        texts << displayText(text);
    return texts;
}

// An image box's picture in the pixel format the banner files are compared in.
inline QImage picture(const QLabel *imageBox)
{
    return imageBox->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}
