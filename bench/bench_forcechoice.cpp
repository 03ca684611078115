// How long one choice of a force takes: the button's click with the handler, and the same
// with the window drawn afresh. Run by bench/figures.sh; a benchmark, not a test.
#include "form1.h"

#include <QTest>

#include <array>

class BenchForceChoice : public QObject {
    Q_OBJECT

private slots:
    void choose_data()
    {
        QTest::addColumn<bool>("repaint");
        QTest::newRow("click and handler") << false;
        QTest::newRow("click, handler and drawing the whole window") << true;
    }
    void choose()
    {
        QFETCH(bool, repaint);
        Form1 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const Ui::Form1 &ui = window.controls();
        const std::array<OptionButton *, 13> buttons{
            ui.Option0, ui.Option1, ui.Option2, ui.Option3,  ui.Option4,  ui.Option5, ui.Option6,
            ui.Option7, ui.Option8, ui.Option9, ui.Option10, ui.Option11, ui.Option12};
        std::size_t force = 0;
        QBENCHMARK
        {
            force = (force + 5) % buttons.size(); // a different force each time
            buttons[force]->click();
            if (repaint)
                window.repaint();
        }
    }
};

QTEST_MAIN(BenchForceChoice)
#include "bench_forcechoice.moc"
