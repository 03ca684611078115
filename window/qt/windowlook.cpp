#include "windowlook.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <array>
#include <cmath>

namespace {

struct RoleColour {
    QPalette::ColorRole role;
    QRgb colour;
};

// Fusion's light colours, as it shows them where the desktop asks for no colour scheme; the
// dark-blue texts were chosen for them. Qt's own copy follows the desktop's scheme. No control
// of the window is ever disabled.
constexpr std::array lightColours{
    RoleColour{QPalette::WindowText, 0xff000000},
    RoleColour{QPalette::Button, 0xffefefef},
    RoleColour{QPalette::Light, 0xffffffff},
    RoleColour{QPalette::Midlight, 0xffcacaca},
    RoleColour{QPalette::Dark, 0xff9f9f9f},
    RoleColour{QPalette::Mid, 0xffb8b8b8},
    RoleColour{QPalette::Text, 0xff000000},
    RoleColour{QPalette::BrightText, 0xffffffff},
    RoleColour{QPalette::ButtonText, 0xff000000},
    RoleColour{QPalette::Base, 0xffffffff},
    RoleColour{QPalette::Window, 0xffefefef},
    RoleColour{QPalette::Shadow, 0xff767676},
    RoleColour{QPalette::Highlight, 0xff308cc6},
    RoleColour{QPalette::HighlightedText, 0xffffffff},
    RoleColour{QPalette::Link, 0xff0000ff},
    RoleColour{QPalette::LinkVisited, 0xffff00ff},
    RoleColour{QPalette::AlternateBase, 0xfff7f7f7},
    RoleColour{QPalette::ToolTipBase, 0xffffffdc},
    RoleColour{QPalette::ToolTipText, 0xff000000},
    RoleColour{QPalette::PlaceholderText, 0x80000000},
};
static_assert(lightColours.size() == QPalette::NColorRoles - 1, "every role but NoRole");

} // namespace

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

    // Every role in every colour group set, none inherited from the desktop's colours.
    QPalette palette;
    for (const auto &[role, colour] : lightColours)
        palette.setColor(role, QColor::fromRgba(colour));
    window->setPalette(palette);
    window->setFont(defaultControlFont());
    window->setLayoutDirection(Qt::LeftToRight);
    // Styles draw captions with a painter, which takes the application's direction, not the
    // window's; the window is the program's only one.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}
