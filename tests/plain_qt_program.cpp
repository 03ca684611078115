// A plain Qt program that prints what Qt gives its windows on the desktop it runs on: style,
// window colour, font and layout direction. tst_x11window runs it beside merivald to show that
// a desktop it tests on is foreign indeed.
#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool rightToLeft = app.layoutDirection() == Qt::RightToLeft;
    QTextStream(stdout) << app.style()->name() << ", "
                        << app.palette().color(QPalette::Window).name() << ", "
                        << app.font().family() << ' ' << app.font().pointSizeF() << " pt, "
                        << (rightToLeft ? "right to left" : "left to right") << '\n';
}
