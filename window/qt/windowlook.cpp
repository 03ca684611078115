#include "windowlook.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <cmath>

bool SharpPictures::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLabel *>(watched);
    if (event->type() != QEvent::Paint || !box || box->pixmap().isNull())
        return false;
    const qreal scale = box->devicePixelRatio();
    if (scale == 1 || scale != std::round(scale))
        return false;
    // An image box shows its picture unscaled from its top-left corner.
    QPainter(box).drawPixmap(0, 0, box->pixmap());
    return true;
}

QFont defaultControlFont()
{
    QFont font(QStringLiteral("MS Sans Serif"), 8, QFont::Normal, false);
    // Every property is the window's own; none is left to the desktop's application font.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

void applyWindowLook(QWidget *window)
{
    // Created after the controls, so that it is destroyed after them.
    QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"));
    style->setParent(window);
    window->setStyle(style);
    auto *sharpPictures = new SharpPictures(window);
    for (QWidget *control : window->findChildren<QWidget *>()) {
        control->setStyle(style);
        if (qobject_cast<QLabel *>(control))
            control->installEventFilter(sharpPictures);
    }

    // The light colours the dark-blue texts were chosen for; all roles set, none inherited.
    QPalette palette = style->standardPalette();
    palette.setResolveMask(~QPalette::ResolveMask(0));
    window->setPalette(palette);
    window->setFont(defaultControlFont());
    window->setLayoutDirection(Qt::LeftToRight);
}
