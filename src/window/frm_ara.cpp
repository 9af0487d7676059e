// The window's design: its frame, background, controls with their places, fonts and
// design-time values, the focus order and the display-mode switch.
#include "window/frm_ara.h"

#include "lists/list_columns.h"
#include "lists/steady_scroll_bar.h"
#include "platform/steps.h"
#include "window/window_colours.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QScreen>
#include <QTextOption>
#include <QTimer>

#include <limits>

namespace kelamor {

namespace {

constexpr QSize kClientSize(756, 483);

// The meaning box: its top and height never change; its left and width follow the
// display mode, its right edge stays at 745.
constexpr int kMeaningTop = 72;
constexpr int kMeaningHeight = 297;
constexpr int kMeaningLeftWithEntries = 328;
constexpr int kMeaningWidthWithEntries = 417;
constexpr int kMeaningLeftAlone = 160;
constexpr int kMeaningWidthAlone = 585;

QFont designFont(const QString& family, qreal pointSize) {
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(true);
    // Latin text needs no shaping, and laying out the meaning box without it is much
    // quicker; kerning goes with it, as the design's fonts never had any.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// The text boxes have no length limit of their own: Qt's default of 32767 characters
// would cut a long pasted search text, or a long headword copied into a box.
void liftLengthLimit(QLineEdit& box) {
    box.setMaxLength(std::numeric_limits<int>::max());
}

// The program's icon: every image of kelamor.ico (16, 32 and 48 pixels, each in 16
// colours, 256 colours and full colour; Qt reads them all), and for the larger sizes a
// task switcher or dock shows, which the ICO does not hold, the PNG icons.
QIcon programIcon() {
    QIcon icon(QStringLiteral(":/images/kelamor.ico"));
    for (const int size : {64, 128, 256}) {
        icon.addFile(QStringLiteral(":/images/kelamor-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace

frmAra::frmAra(QString dictionaryPath)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      dictionaryPath_(std::move(dictionaryPath)),
      background_(QStringLiteral(":/images/background.png")),
      darkCheckBoxStyle_(std::make_unique<DesignCheckBoxStyle>()),
      txtSay(this),
      chkAra(this),
      txtAranacak(this),
      chkArama(this),
      lblAra2(QStringLiteral("ARA"), this),
      Text1(this),
      ListView1(headwordListColumns(), redrawLock_, this),
      ListView2(entryListColumns(), redrawLock_, this),
      txtAnlam(this),
      cboSozluk(this),
      views_(handles_, state_,
             LookupControls{txtAranacak, txtSay, chkAra, Text1, txtAnlam, ListView1, ListView2}),
      lstKokler(this) {
    setObjectName(QStringLiteral("frmAra"));
    setWindowTitle(QStringLiteral("Türkçe Kelamor"));
    setFixedSize(kClientSize);
    // The window paints all of itself (its background picture covers it), so Qt need not
    // fill it with the palette's colour first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    placeControls();
    placeChooser();
    followDesktopPalette();
    describeControls();
    setUpFocusOrder();
    connectEvents();
    connectDictionaryKeys();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

frmAra::~frmAra() = default;

void frmAra::placeControls() {
    txtSay.setObjectName(QStringLiteral("txtSay"));
    txtSay.setGeometry(80, 16, 33, 21);
    txtSay.setText(QStringLiteral("20"));
    liftLengthLimit(txtSay);

    chkAra.setObjectName(QStringLiteral("chkAra"));
    chkAra.setGeometry(120, 24, 13, 13);
    chkAra.setChecked(false);

    txtAranacak.setObjectName(QStringLiteral("txtAranacak"));
    txtAranacak.setGeometry(144, 16, 169, 21);
    txtAranacak.setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
    liftLengthLimit(txtAranacak);

    chkArama.setObjectName(QStringLiteral("chkArama"));
    chkArama.setGeometry(320, 24, 13, 13);
    chkArama.setChecked(true);

    lblAra2.setObjectName(QStringLiteral("lblAra2"));
    lblAra2.setGeometry(360, 16, 42, 23);
    lblAra2.setFont(designFont(QStringLiteral("Arial"), 12));
    // A focused push button takes Enter as well as Space, as on every desktop; outside a
    // dialog Qt gives it Enter only when it is an auto-default button.
    lblAra2.setAutoDefault(true);

    Text1.setObjectName(QStringLiteral("Text1"));
    Text1.setGeometry(448, 16, 113, 19);
    Text1.setVisible(false);
    liftLengthLimit(Text1);

    ListView1.setObjectName(QStringLiteral("ListView1"));
    ListView1.setGeometry(8, 72, 145, 297);

    ListView2.setObjectName(QStringLiteral("ListView2"));
    ListView2.setGeometry(152, 72, 169, 297);

    txtAnlam.setObjectName(QStringLiteral("txtAnlam"));
    txtAnlam.setGeometry(kMeaningLeftWithEntries, kMeaningTop, kMeaningWidthWithEntries,
                         kMeaningHeight);
    txtAnlam.setFont(designFont(QStringLiteral("MS Sans Serif"), 12));
    // Refilled at every lookup, the box changes its scroll bar's page step with the
    // number of lines, which shows nothing new while there is nothing to scroll.
    useSteadyScrollBars(txtAnlam);
    txtAnlam.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtAnlam.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtAnlam.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtAnlam.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Tab moves on to the next control, as everywhere else on the window.
    txtAnlam.setTabChangesFocus(true);
}

void frmAra::followDesktopPalette() {
    const ControlColours colours = controlColoursFor(palette());
    for (ListView* const list : {&ListView1, &ListView2}) {
        QPalette listColours;  // the roles set here; the others follow the window
        listColours.setColor(QPalette::Base, colours.listBase);
        listColours.setColor(QPalette::Text, colours.listText);
        list->setPalette(listColours);
    }
    for (QCheckBox* const box : {&chkAra, &chkArama}) {
        box->setPalette(colours.checkBoxes.value_or(QPalette()));
        box->setStyle(colours.checkBoxes ? darkCheckBoxStyle_.get() : nullptr);
    }
    lblAra2.setStyleSheet(colours.buttonStyleSheet);
}

void frmAra::changeEvent(QEvent* event) {
    // The desktop's palette changed (a switch between a light and a dark theme).
    if (event->type() == QEvent::PaletteChange) {
        followDesktopPalette();
    }
    QWidget::changeEvent(event);
}

void frmAra::describeControls() {
    // The window shows no labels: names and tooltips tell a screen reader and a new user
    // what each control is for.
    const auto describe = [](QWidget& control, const QString& name, const QString& tip) {
        control.setAccessibleName(name);
        control.setToolTip(tip);
    };
    describe(txtSay, QStringLiteral("Başsöz sayısı"),
             QStringLiteral("Listede en çok kaç başsöz gösterileceği"));
    describe(
        chkAra, QStringLiteral("Bütün maddeler"),
        QStringLiteral("İşaretliyken soldaki liste birleşik sözleri ve deyimleri de gösterir"));
    describe(txtAranacak, QStringLiteral("Aranacak söz"), searchBoxTip());
    describe(chkArama, QStringLiteral("Enter ile ara"),
             QStringLiteral("İşaretliyken arama Enter ya da ARA ile yapılır; işaret kalkınca "
                            "her harfte arama yapılır"));
    describe(lblAra2, QStringLiteral("Ara"), QStringLiteral("Yazılan sözü ara"));
    describe(ListView1, QStringLiteral("Başsözler"),
             QStringLiteral("Aranan sözden başlayarak alfabe sırasıyla başsözler"));
    describe(ListView2, QStringLiteral("Maddeler"),
             QStringLiteral("Seçili sözün kendisi ve birleşik sözleri"));
    describe(txtAnlam, QStringLiteral("Anlam"), QStringLiteral("Seçili maddenin anlamları"));
}

void frmAra::setUpFocusOrder() {
    // The tab indexes of the design, 0 to 8. The lists take the focus from the mouse
    // and from code but not from Tab, and the hidden Text1 never takes it.
    QWidget* const order[] = {&ListView1, &txtAranacak, &lblAra2, &ListView2, &txtAnlam,
                              &chkAra,    &txtSay,      &Text1,   &chkArama};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        setTabOrder(order[i], order[i + 1]);
    }
    // The list of other roots, when it shows, comes after the search box it belongs to.
    setTabOrder(&txtAranacak, &lstKokler);
    setTabOrder(&lstKokler, &lblAra2);
    txtAranacak.setFocus();
}

void frmAra::SwitchDisplayMode() {
    // 1. The value of chkAra: checked is 1, the all-entries mode.
    const bool allEntries = chkAra.isChecked();
    if (allEntries) {
        // 2. The meaning box takes the place of the hidden entry list.
        ListView2.setVisible(false);
        txtAnlam.setGeometry(kMeaningLeftAlone, kMeaningTop, kMeaningWidthAlone, kMeaningHeight);
    } else {
        // 3. The design-time layout.
        ListView2.setVisible(true);
        txtAnlam.setGeometry(kMeaningLeftWithEntries, kMeaningTop, kMeaningWidthWithEntries,
                             kMeaningHeight);
    }
}

void frmAra::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (background_.size() != size()) {
        painter.fillRect(rect(), palette().color(QPalette::Inactive, QPalette::Window));
    }
    painter.drawPixmap(0, 0, background_);  // unscaled, from the top-left corner
    if (!iconSet_) {
        // The icon is for the window manager, not the window's first frame: reading its
        // twelve images and handing them to the X server took a tenth of the start-up.
        // It follows as soon as the first frame is out, and so do the checks of the
        // dictionary's rows that a long list needs, which run on threads of their own
        // while the user types.
        iconSet_ = true;
        QTimer::singleShot(0, this, [this] {
            handles_.database.countListedRowsAhead();
            setWindowIcon(programIcon());
        });
    }
}

}  // namespace kelamor
