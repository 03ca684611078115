// The window's own look: one style, its light colours, one default font and left-to-right
// layout, so that neither the desktop nor Qt's -style and -reverse options change it.
#pragma once

#include <QFont>
#include <QProxyStyle>

class QWidget;

// Fusion, with pictures drawn sharp at whole-number scale factors: each picture pixel becomes a
// square block of screen pixels instead of being smoothed into colours the picture lacks.
class WindowStyle : public QProxyStyle {
public:
    WindowStyle();

    void drawItemPixmap(QPainter *painter, const QRect &rect, int alignment,
                        const QPixmap &pixmap) const override;
};

// The font of every control that stores none: the classic 8-point dialog face.
QFont defaultControlFont();

// Gives window and all its children the window's own look; the style is owned by window.
void applyWindowLook(QWidget *window);
