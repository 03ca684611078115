// The baseline of bench/figures.sh: the barest Qt Widgets window, one label, built with the
// same compiler and flags as merivald. Usage: bare_window [width height], by default the
// label's own size.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Merivald"));
    if (argc == 3)
        label.setFixedSize(QString::fromLocal8Bit(argv[1]).toInt(),
                           QString::fromLocal8Bit(argv[2]).toInt());
    label.show();
    return app.exec();
}
