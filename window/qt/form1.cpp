#include "form1.h"

#include "displaytext.h"
#include "forcetable.h"
#include "windowlook.h"

#include <QApplication>
#include <QFont>
#include <QScreen>
#include <QStyle>

#include <utility>

namespace {

// Force button, banner holder and row of the force table carry the same number.
constexpr std::array forceButtons{
    &Ui::Form1::Option0,  &Ui::Form1::Option1, &Ui::Form1::Option2,  &Ui::Form1::Option3,
    &Ui::Form1::Option4,  &Ui::Form1::Option5, &Ui::Form1::Option6,  &Ui::Form1::Option7,
    &Ui::Form1::Option8,  &Ui::Form1::Option9, &Ui::Form1::Option10, &Ui::Form1::Option11,
    &Ui::Form1::Option12,
};
constexpr std::array bannerHolders{
    &Ui::Form1::imgSt0,  &Ui::Form1::imgSt1, &Ui::Form1::imgSt2,  &Ui::Form1::imgSt3,
    &Ui::Form1::imgSt4,  &Ui::Form1::imgSt5, &Ui::Form1::imgSt6,  &Ui::Form1::imgSt7,
    &Ui::Form1::imgSt8,  &Ui::Form1::imgSt9, &Ui::Form1::imgSt10, &Ui::Form1::imgSt11,
    &Ui::Form1::imgSt12,
};
static_assert(forceButtons.size() == forceTable.size() &&
              bannerHolders.size() == forceTable.size());

// The window's fonts are the classic Windows faces; where they are missing, the Liberation
// faces with the same metrics (Times New Roman) or the closest (MS Sans Serif) stand in, so
// the texts fit their boxes. Left to fontconfig, MS Sans Serif would become a wider face.
void substituteMissingFonts()
{
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    static const bool fontsSubstituted = (substituteMissingFonts(), true);
    Q_UNUSED(fontsSubstituted);

    ui.setupUi(this);
    // Designer stores whole points only; a label of a fractional size carries it in its
    // pointSizeF property.
    for (QLabel *label : findChildren<QLabel *>()) {
        if (const QVariant points = label->property("pointSizeF"); points.isValid()) {
            QFont font = label->font();
            font.setPointSizeF(points.toDouble());
            label->setFont(font);
        }
    }
    applyWindowLook(this);
    setFixedSize(size());
    // The focus starts at the first control of the tab order that takes it. Qt would start at
    // the first one created, the quit button.
    ui.Option0->setFocus();

    connectForceButtons(std::make_index_sequence<forceTable.size()>());
    connect(ui.Command1, &QPushButton::clicked, this, &Form1::Command1_Click);

    Form1_Load();

    // Qt centres a new window by itself only on Windows. Where the window does not fit, its
    // frame goes to the top left, so that title bar and close box stay within reach.
    const QRect area = screen()->availableGeometry();
    const QRect centred = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), area);
    if (area.contains(centred))
        setGeometry(centred);
    else
        move(area.topLeft());
}

// Each force button gets its own handler, with its holder and row fixed when it is built.
template <std::size_t... Force>
void Form1::connectForceButtons(std::index_sequence<Force...>)
{
    (connect(ui.*forceButtons[Force], &OptionButton::Click, this, &Form1::Option_Click<Force>),
     ...);
}

void Form1::Form1_Load()
{
    for (QLabel *Ui::Form1::*holder : bannerHolders)
        (ui.*holder)->hide();
}

template <std::size_t Force>
void Form1::Option_Click()
{
    constexpr const ForceRow &row = forceTable[Force];
    const QPixmap banner = (ui.*bannerHolders[Force])->pixmap();
    ui.imgBeaufort->setPixmap(banner);
    ui.Label3->setText(displayText(row.description));
    ui.Label4->setText(displayText(row.waveHeight));
    ui.Label5->setText(displayText(row.seaState));
    ui.Label6->setText(displayText(row.metresPerSecond));
    ui.Label7->setText(displayText(row.knots));
}

void Form1::Command1_Click()
{
    QApplication::quit();
}
