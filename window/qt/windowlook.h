// The window's own look: one style, its light colours, one default font and left-to-right
// layout, so that neither the desktop nor Qt's -style and -reverse options change it, and
// pictures drawn sharp on scaled screens.
#pragma once

#include <QFont>
#include <QObject>

class QWidget;

// Draws the pictures of the image boxes it watches so that at whole-number scale factors each
// picture pixel is a square block of screen pixels. Qt's labels smooth them into colours the
// pictures do not have; at other factors they are left to Qt.
class SharpPictures : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The font of every control that stores none: the classic 8-point dialog face.
QFont defaultControlFont();

// Gives window and all its children the window's own look.
void applyWindowLook(QWidget *window);
