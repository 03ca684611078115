#include "windowstyle.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <cmath>

WindowStyle::WindowStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

void WindowStyle::drawItemPixmap(QPainter *painter, const QRect &rect, int alignment,
                                 const QPixmap &pixmap) const
{
    // Qt smooths pictures on any scaled screen.
    const qreal scale = painter->device()->devicePixelRatio();
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, scale != std::round(scale));
    QProxyStyle::drawItemPixmap(painter, rect, alignment, pixmap);
    painter->restore();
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
    auto *style = new WindowStyle;
    style->setParent(window);
    window->setStyle(style);
    for (QWidget *control : window->findChildren<QWidget *>())
        control->setStyle(style);

    // The light colours the dark-blue texts were chosen for; all roles set, none inherited.
    QPalette palette = style->standardPalette();
    palette.setResolveMask(~QPalette::ResolveMask(0));
    window->setPalette(palette);
    window->setFont(defaultControlFont());
    window->setLayoutDirection(Qt::LeftToRight);
}
