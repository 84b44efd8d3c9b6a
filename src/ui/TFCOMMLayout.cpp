// The window's controls: menu, client area and the elements the user never sees.
#include "TFCOMM.h"

#include "GridNoticeLine.h"
#include "LcdPanelWidget.h"
#include "LevelBar.h"
#include "LimitPanel.h"
#include "LinkPicture.h"
#include "LogGrid.h"
#include "SerialPortComm2.h"
#include "ToolPicture.h"
#include "TrendChart.h"
#include "shell/Texts.h"
#include "shell/TitleMarker.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

namespace qx740 {

namespace {
// The client area is fixed at this size, so every geometry in this file is in absolute pixels;
// kOutside at 800 puts the hidden container 46 pixels past the right edge of the 754-pixel-wide
// area.
constexpr int kClientWidth = 754;
constexpr int kClientHeight = 557;
// Elements that the user never sees lie beyond the client area's right edge.
constexpr int kOutside = 800;
// The sampling interval's edit ends here.
constexpr int kIntervalEditRight = 218;

// Sizes are set in pixels rather than points, to match the fixed pixel geometry of the controls;
// bold and italic stay off unless asked.
QFont makeFont(const char* family, int px, bool bold = false, bool italic = false)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(px);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Returns the same pointer with its own type, so a new-expression can be named inline. Other code
// looks widgets up by these names with findChild, for example "Connect1" below and "T1HI" in the
// settings, so renaming an object breaks those lookups.
template <typename W> W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QToolButton* toolButton(QWidget* parent, const char* name, const QString& hint, QRect r,
                        ToolPicture icon)
{
    auto* b = named(new QToolButton(parent), name);
    b->setGeometry(r);
    b->setToolTip(hint);
    // A picture alone says nothing to a screen reader: it reads the hint.
    b->setAccessibleName(hint);
    b->setIcon(toolIcon(icon));
    // Auto-raise keeps the button flat until the pointer is over it, so only the picture shows.
    b->setAutoRaise(true);
    return b;
}

// The interval's check box runs under its edit: the caption's first part ends before the edit
// and its unit starts after it, with blanks between. Blanks fill the gap at the box's font, so a
// translation of any length lines up as the English does.
QString intervalCaption(const QCheckBox* box, int editRight)
{
    // The NOOP macros only mark the texts for extraction under the window's context; tr then looks
    // them up at run time.
    const char* before = QT_TRANSLATE_NOOP("qx740::TFCOMM", "Sampling Interval");
    const char* unit = QT_TRANSLATE_NOOP("qx740::TFCOMM", "sec");
    const QString translatedBefore = TFCOMM::tr(before);
    const QString translatedUnit = TFCOMM::tr(unit);
    // If neither text has a translation, the fixed English caption with its counted blanks is
    // used, and nothing is measured.
    if (translatedBefore == QLatin1String(before) && translatedUnit == QLatin1String(unit))
        return QStringLiteral("Sampling Interval                 sec");
    // Gives the x offset of the caption text inside the box as the current style lays it out, past
    // the indicator.
    QStyleOptionButton option;
    option.initFrom(box);
    const int textLeft =
        box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).left();
    const QFontMetrics metrics(box->font());
    QString text = translatedBefore + QLatin1Char(' ');
    // Blanks are added until the caption's end, in area coordinates, is at least 2 pixels past the
    // edit's right edge. For example, with the box at x 81, a text offset of 20 and a first part
    // 100 pixels wide, 201 is less than 220, so blanks are added until the sum reaches 220.
    while (box->x() + textLeft + metrics.horizontalAdvance(text) < editRight + 2)
        text += QLatin1Char(' ');
    return text + translatedUnit;
}

// A panel used as a button, as the hidden connection controls are drawn.
QPushButton* panelButton(QWidget* parent, const char* name, const char* caption, QRect r,
                         const QFont& f, const QColor& bg, const QColor& fg)
{
    auto* b = named(new QPushButton(QString::fromLatin1(caption), parent), name);
    b->setGeometry(r);
    b->setFont(f);
    // The style sheet overrides the palette. QColor::name gives "#rrggbb", so any opaque colour
    // can be passed.
    b->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; }").arg(bg.name(), fg.name()));
    return b;
}
} // namespace

void TFCOMM::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* connectMenu = named(bar->addMenu(tr("Connect")), "Connect1");
    m_start = named(connectMenu->addAction(tr("START")), "START1");
    m_stop = named(connectMenu->addAction(tr("STOP")), "STOP1");
    m_start->setCheckable(true);
    // Both actions are checkable so the menu can show which state holds. STOP starts disabled
    // because nothing is connected yet.
    m_stop->setCheckable(true);
    m_stop->setEnabled(false);
    connect(m_start, &QAction::triggered, this, [this] {
        m_start->setChecked(m_connected); // the sequence decides the check mark
        BTCon1Click();
    });
    connect(m_stop, &QAction::triggered, this, [this] { BtDiscon1Click(); });
    connectMenu->addSeparator();
    // The port menu edits the same m_portChoice that the settings save and restore. A chosen
    // device becomes the explicit device, which the settings keep under port/device.
    auto* ports = new PortMenu(m_portChoice, this);
    connectMenu->addMenu(ports);
    connect(ports, &PortMenu::deviceChosen, this,
            [this](const QString& device) { m_portChoice.setExplicitDevice(device); });
    QAction* demo = named(connectMenu->addAction(tr("Demo meter")), "DemoMeter");
    connect(demo, &QAction::triggered, this, &TFCOMM::DemoMeterClick);
    // These states are recomputed each time the menu opens, so a connect or disconnect elsewhere
    // needs no update here.
    connect(connectMenu, &QMenu::aboutToShow, this, [this, ports, demo] {
        ports->menuAction()->setEnabled(!m_connected);
        // One meter at a time: not while the USB cable is connected either.
        demo->setEnabled(!m_connected && !usbConnected());
    });

    QMenu* graphic = named(bar->addMenu(tr("Graphic")), "Graphic");
    // The untranslated English text is also the action's object name, while tr(item) gives the
    // caption. The object names therefore stay the same in every language.
    for (auto [item, handler] : {std::pair{QT_TR_NOOP("First"), &TFCOMM::BtFirstClick},
                                 std::pair{QT_TR_NOOP("Previous"), &TFCOMM::BTPreviousClick},
                                 std::pair{QT_TR_NOOP("Next"), &TFCOMM::BtNextClick},
                                 std::pair{QT_TR_NOOP("Last"), &TFCOMM::BTlastClick}})
        connect(named(graphic->addAction(tr(item)), item), &QAction::triggered, this, handler);
    named(graphic->addSeparator(), "N1");
    connect(named(graphic->addAction(tr("New")), "New"), &QAction::triggered, this,
            &TFCOMM::BtNewClick);
    connect(named(graphic->addAction(tr("Save")), "Save"), &QAction::triggered, this,
            &TFCOMM::BtSaveClick);
    named(graphic->addSeparator(), "N2");
    // The second argument tells translators that this is the Graphic menu's Fill, apart from other
    // uses of the word.
    m_fillAction = named(graphic->addAction(tr("Fill", "Graphic menu")), "Fill");
    m_fillAction->setCheckable(true);
    m_fillAction->setChecked(true);
    connect(m_fillAction, &QAction::triggered, this, [this] { FillClick(); });
    // Off: the value axis fits the readings of the page and the limits near them.
    QAction* fullScale = named(graphic->addAction(tr("Full scale")), "FullScale");
    fullScale->setCheckable(true);
    // Unlike triggered, toggled also fires when the check is set from code, so the session and the
    // chart's axis always follow the mark.
    connect(fullScale, &QAction::toggled, this, [this](bool on) {
        m_session->setFullScale(on);
        m_trendChart->valueAxisChanged();
    });

    QMenu* record = named(bar->addMenu(tr("Record")), "Record1");
    connect(named(record->addAction(tr("New")), "New1"), &QAction::triggered, this,
            &TFCOMM::RecordNewClick);
    connect(named(record->addAction(tr("Open...")), "Open1"), &QAction::triggered, this,
            &TFCOMM::SpeedButton2Click);
    connect(named(record->addAction(tr("Save")), "Save1"), &QAction::triggered, this,
            &TFCOMM::saveasClick);
    connect(named(record->addAction(tr("Print...")), "Print1"), &QAction::triggered, this,
            &TFCOMM::BtPrintClick);
    m_autosaveAction = named(record->addAction(texts::tr(texts::kAutosave)), "Autosave");
    m_autosaveAction->setCheckable(true);
    connect(m_autosaveAction, &QAction::triggered, this, &TFCOMM::AutosaveClick);
    named(record->addSeparator(), "N3");
    // An action group is exclusive by default, so exactly one record limit stays checked.
    m_limitGroup = new QActionGroup(this);
    for (int i = 0; i < int(std::size(kRecordLimits)); ++i) {
        QString caption = QString::fromLatin1(kRecordLimits[i].caption);
        // The last entry's maxRecords is taken as the ceiling, and any entry that reaches it is
        // captioned "limitless". The other captions come untranslated from the table.
        if (kRecordLimits[i].maxRecords >= kRecordLimits[std::size(kRecordLimits) - 1].maxRecords)
            caption = tr("limitless");
        QAction* a = named(record->addAction(caption), kRecordLimits[i].objectName);
        a->setCheckable(true);
        // The order of insertion defines each action's index. restoreSettings triggers the action
        // at the stored index in m_limitGroup's list, and chooseRecordLimit receives the same i.
        a->setChecked(i == kDefaultRecordLimitIndex);
        m_limitGroup->addAction(a);
        connect(a, &QAction::triggered, this, [this, i] { m_session->chooseRecordLimit(i); });
    }
}

void TFCOMM::buildClientArea()
{
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("ClientArea"));
    area->setFixedSize(kClientWidth, kClientHeight);
    area->setAutoFillBackground(true);
    // A raised or lowered frame draws its lit edges in the palette's light colour, which on a
    // white window is white: the panels' right and bottom edges vanished.
    QPalette framed = area->palette();
    framed.setColor(QPalette::Light, QColor(200, 200, 200));
    area->setPalette(framed);
    // The main window takes ownership of the area, and every widget below is a child of it.
    setCentralWidget(area);
    MeterSession& s = *m_session;

    // Only the button's look is set here; it goes to buildUsb at the end of this method.
    auto* usb = named(new QPushButton(texts::tr(texts::kUsbConnect), area), "USBCon");
    usb->setGeometry(20, 6, 125, 25);
    usb->setCheckable(true);

    auto* quit = named(new QPushButton(tr("Quit"), area), "BitBtn1");
    quit->setGeometry(654, 6, 75, 25);
    quit->setFont(makeFont("Arial", 14, true, true));
    connect(quit, &QPushButton::clicked, this, &TFCOMM::BitBtn1Click);

    m_lcd = new LcdPanelWidget(s.panel(), area);
    m_lcd->move(3, 40);

    m_bar = named(new LevelBar(area), "PBar2");
    m_bar->setGeometry(3, 297, 398, 12);
    // The range and the start position come from the panel model. Later positions arrive through
    // barChanged and setLevel, and the connection ends when the bar, its context object, is
    // destroyed.
    m_bar->setRange(PanelModel::kBarMinimum, PanelModel::kBarMaximum);
    m_bar->setValue(s.panel().barPosition());
    m_bar->setTextVisible(false);
    connect(&s.panel(), &PanelModel::barChanged, m_bar,
            [bar = static_cast<LevelBar*>(m_bar)](int position) { bar->setLevel(position); });

    m_repeat = named(new QCheckBox(tr("Repeat"), area), "RepeatSet");
    m_repeat->setGeometry(3, 312, 70, 20);
    m_repeat->setFont(makeFont("Arial", 11));
    m_repeat->setToolTip(tr("Log a reading equal to the last logged one"));
    // The box starts from the recording policy, and each toggle writes the state back, so the two
    // never disagree.
    m_repeat->setChecked(s.policy().repeat());
    connect(m_repeat, &QCheckBox::toggled, this,
            [this](bool on) { m_session->policy().setRepeat(on); });

    // The blanks make room for the interval edit; the unit of its number follows it.
    m_recordSI = named(new QCheckBox(area), "RecordSI");
    m_recordSI->setGeometry(81, 312, 176, 20);
    m_recordSI->setFont(makeFont("Arial", 11));
    // The caption must be computed after the geometry and the font are set, because
    // intervalCaption measures with the box's x position and font.
    m_recordSI->setText(intervalCaption(m_recordSI, kIntervalEditRight));
    connect(m_recordSI, &QCheckBox::toggled, this,
            [this](bool on) { m_session->policy().setIntervalEnabled(on); });

    m_recordSITime = named(new QLineEdit(s.policy().intervalText(), area), "RecordSITime");
    m_recordSITime->setAccessibleName(tr("Sampling interval in seconds"));
    // The edit's right edge falls exactly on kIntervalEditRight: x 191 plus a width of 27 gives
    // 218, the same value the caption's blanks are measured against.
    m_recordSITime->setGeometry(kIntervalEditRight - 27, 312, 27, 21);
    m_recordSITime->setStyleSheet(QStringLiteral("QLineEdit { background: #C0C0C0; }"));
    // Digits only, typed or pasted (a pasted text with anything else is refused whole), and
    // no more than a whole number holds: the conversion can then never fail on every reading.
    m_recordSITime->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), this));
    // textChanged also fires on setText from code, so a value restored from the settings goes
    // through the policy's check as a typed one does. An empty error string means the text was
    // accepted.
    connect(m_recordSITime, &QLineEdit::textChanged, this, [this](const QString& t) {
        const QString error = m_session->policy().intervalTextChanged(t);
        if (!error.isEmpty())
            showError(error);
    });

    // The tool buttons call the same handlers as the Record menu's New, Open, Save and Print.
    auto* recordNew =
        toolButton(area, "RecordNew", tr("Close Data"), {296, 312, 25, 21}, ToolPicture::Discard);
    connect(recordNew, &QToolButton::clicked, this, &TFCOMM::RecordNewClick);
    connect(toolButton(area, "OpenDataFiles", texts::tr(texts::kOpenHint), {318, 312, 27, 21},
                       ToolPicture::Open),
            &QToolButton::clicked, this, &TFCOMM::SpeedButton2Click);
    connect(toolButton(area, "saveas", texts::tr(texts::kSaveHint), {340, 312, 23, 21},
                       ToolPicture::Save),
            &QToolButton::clicked, this, &TFCOMM::saveasClick);
    connect(toolButton(area, "BtPrint", texts::tr(texts::kPrintHint), {363, 312, 31, 21},
                       ToolPicture::DetailList),
            &QToolButton::clicked, this, &TFCOMM::BtPrintClick);

    m_grid = new LogGrid(area);
    m_grid->setGeometry(3, 336, 398, 220);
    m_grid->setModel(&s.log());
    // The notice line is owned by its parent, so no pointer to it is kept.
    new GridNoticeLine(s, m_grid, area);

    m_limitPanel = new LimitPanel(s.limits(), s.panel(), area);
    // A change of limits recomputes the chart's value axis, as the Full scale toggle does, because
    // the axis may fit the limits near the readings.
    connect(m_limitPanel, &LimitPanel::limitsChanged, this,
            [this] { m_trendChart->valueAxisChanged(); });
    m_limitPanel->setGeometry(402, 41, 351, 116);

    buildChartArea(area);

    buildHiddenElements(area, ModelFlags::none());
    // The lookup needs the menu named "Connect1" by buildMenu, so buildMenu must run first.
    // Otherwise findChild returns null, and buildMqtt calls addAction on it.
    buildUsb(usb, menuBar()->findChild<QMenu*>(QStringLiteral("Connect1")));
    buildMqtt(area, menuBar()->findChild<QMenu*>(QStringLiteral("Connect1")));
    // From here on, each change of a panel element is drawn by renderElement.
    connect(&s.panel(), &PanelModel::elementChanged, this, &TFCOMM::renderElement);
}

void TFCOMM::buildHiddenElements(QWidget* area, const ModelFlags&)
{
    MeterSession& s = *m_session;
    // They keep their state for the rules that read it, inside a container that is hidden and
    // disabled: none of them can take the focus, be reached by Tab or accessibility tools,
    // or act on a key or a click.
    auto* outside = named(new QWidget(area), "OutsideClientArea");
    outside->setGeometry(kOutside, 0, 300, kClientHeight);
    const QFont comFont = makeFont("Arial", 16, true);
    const char* const comNames[4] = {"BtCOM1", "BtCOM2", "BtCOM3", "BtCOM4"};
    // The four COM panels sit on top of one another and only the first starts visible. A click on
    // panel i calls the handler for port i+2, so that port 4 wraps to 1.
    for (int i = 0; i < 4; ++i) {
        m_comPanels[i] = panelButton(outside, comNames[i], "", {0, 0, 61, 24}, comFont,
                                     QColor(192, 192, 192), Qt::black);
        static_cast<QPushButton*>(m_comPanels[i])->setText(QStringLiteral("COM %1").arg(i + 1));
        m_comPanels[i]->setVisible(i == 0);
        connect(static_cast<QPushButton*>(m_comPanels[i]), &QPushButton::clicked, this, [this, i] {
            // A click on the shown panel chooses the next port, 4 wrapping to 1.
            switch (i) {
            case 0:
                COM21Click();
                break;
            case 1:
                COM31Click();
                break;
            case 2:
                COM41Click();
                break;
            default:
                COM11Click();
                break;
            }
        });
    }
    const QColor blue(0, 128, 255);
    // Connect and Disconnect share one rectangle. Disconnect starts hidden, so only one of them is
    // shown at a time.
    m_btCon = panelButton(outside, "BTCon", "Connect", {0, 30, 105, 26},
                          makeFont("Arial", 19, true, true), blue, Qt::yellow);
    m_btDiscon = panelButton(outside, "BtDiscon", "Disconnect", {0, 30, 105, 26},
                             makeFont("Arial", 16, true, true), blue, Qt::yellow);
    m_btDiscon->hide();
    connect(static_cast<QPushButton*>(m_btCon), &QPushButton::clicked, this, &TFCOMM::BTCon1Click);
    connect(static_cast<QPushButton*>(m_btDiscon), &QPushButton::clicked, this,
            &TFCOMM::BtDiscon1Click);
    m_comCon = named(new QPushButton(QStringLiteral("COM Connect"), outside), "COMCon");
    m_comCon->setGeometry(0, 60, 94, 25);
    m_comCon->setFont(makeFont("Arial", 13, true));
    // The COM button is checkable so that it can hold an on or off state like the USB button.
    m_comCon->setCheckable(true);
    connect(m_comCon, &QPushButton::clicked, this, &TFCOMM::COMConClick);

    auto* exitPanel = panelButton(outside, "BtExit", "Exit", {0, 90, 105, 26},
                                  makeFont("Arial", 19, true, true), blue, Qt::yellow);
    connect(exitPanel, &QPushButton::clicked, this, &TFCOMM::BtExit1Click);

    // The lit and the unlit picture share one position. Both follow their element's visibility, so
    // the panel model decides which one appears.
    for (auto [e, lit] : {std::pair{El::CONok, true}, std::pair{El::CONokN, false}}) {
        auto* picture = new LinkPicture(lit, outside);
        picture->setObjectName(elementName(e));
        picture->move(0, 120);
        follow(e, picture, Shows::Visibility);
    }

    // The model flags are kept only as disabled, hidden boxes that show the startup choices; the
    // user can't change them here.
    for (int i = 0; i < kModelFlagCount; ++i) {
        const auto flag = static_cast<ModelFlag>(i);
        auto* box = new QCheckBox(ModelFlags::caption(flag), outside);
        box->setObjectName(ModelFlags::objectName(flag));
        box->setChecked(s.startup().flags.isChecked(flag));
        box->setEnabled(false);
        box->setGeometry(0, 150 + 20 * i, 80, 20);
        box->hide();
    }

    auto* setMaxB = named(new QCheckBox(QStringLiteral("SetMax:"), outside), "SetMaxB");
    auto* setMinB = named(new QCheckBox(QStringLiteral("SetMin: "), outside), "SetMinB");
    setMaxB->move(0, 420);
    setMinB->move(0, 445);
    // Both boxes are read on every toggle, so the session always receives the pair together and
    // never a single flag.
    auto alarmChecks = [this, setMaxB, setMinB] {
        m_session->setAlarmChecks(setMaxB->isChecked(), setMinB->isChecked());
    };
    connect(setMaxB, &QCheckBox::toggled, this, alarmChecks);
    connect(setMinB, &QCheckBox::toggled, this, alarmChecks);
    // The validator belongs to the window and is shared by both limit edits; it admits only signs
    // and digits.
    auto* signedDigits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-+0-9]*")), this);
    for (auto [e, y] : {std::pair{El::Setmax, 420}, std::pair{El::SetMin, 445}}) {
        auto* edit = new QLineEdit(outside);
        edit->setObjectName(elementName(e));
        edit->move(80, y);
        edit->setValidator(signedDigits);
        follow(e, edit, Shows::Caption);
    }

    // Panel3 lies in the client area itself, not in the outside container, and starts hidden. Its
    // labels still follow their elements.
    auto* panel3 = named(new QFrame(area), "Panel3");
    panel3->setGeometry(99, 543, 398, 32);
    panel3->hide();
    // Each row gives the element, the label's x position inside Panel3, its font, and whether the
    // label shows the element's caption or its unit caption.
    const struct
    {
        El element;
        int x;
        QFont font;
        Shows shows;
    } strip[] = {
        {El::Label11, 16, makeFont("Liberation Sans", 12, true), Shows::Caption},
        {El::MinText, 64, makeFont("Arial", 14, false, true), Shows::Caption},
        {El::MinTextU, 112, makeFont("Arial", 14), Shows::UnitCaption},
        {El::Label12, 217, makeFont("Liberation Sans", 12, true), Shows::Caption},
        {El::MaxText, 265, makeFont("Arial", 14, false, true), Shows::Caption},
        {El::MaxTextU, 313, makeFont("Arial", 14), Shows::UnitCaption},
    };
    for (const auto& item : strip) {
        auto* label = new QLabel(panel3);
        label->setObjectName(elementName(item.element));
        label->move(item.x, 10);
        label->setFont(item.font);
        follow(item.element, label, item.shows);
    }

    // KD holds the large overload label, whose visibility follows the oltext element.
    auto* kd = named(new QFrame(outside), "KD");
    kd->setGeometry(0, 480, 160, 60);
    auto* oltext = named(new QLabel(s.panel().caption(El::oltext), kd), "oltext");
    oltext->setFont(makeFont("Arial", 35, true));
    oltext->setStyleSheet(QStringLiteral("QLabel { color: white; background: gray; }"));
    follow(El::oltext, oltext, Shows::Visibility);

    // findChildren searches recursively, so every descendant loses the focus, including the labels
    // nested in KD.
    for (QWidget* w : outside->findChildren<QWidget*>())
        w->setFocusPolicy(Qt::NoFocus);
    outside->setEnabled(false);
    outside->hide();
}

} // namespace qx740
