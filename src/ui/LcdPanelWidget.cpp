#include "LcdPanelWidget.h"

#include "LcdElement.h"

#include "decode/PanelModel.h"
#include "decode/ReadableUnit.h"

#include <QAccessibleWidget>
#include <QFont>
#include <QPaintEvent>
#include <QPainter>

// The pictures live in a static library, so nothing would pull their resource object in.
static void initLcdResources()
{
    Q_INIT_RESOURCE(lcd);
}

namespace qx740 {

namespace {

const QColor kCream(255, 251, 240);
const QColor kInk(Qt::black);

// Condensed, like the meter's own symbol lettering: a wide face runs "ESC" into "NOdata".
const QStringList kWordFamilies = {QStringLiteral("Liberation Sans Narrow"),
                                   QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};

using Kind = LcdElement::Kind;

struct Place
{
    El el;
    Kind kind;
    int x, y, w, h; // panel pixels; w and h are 0 where the caption decides the size
    int px;         // text height in pixels for words and symbols
    const char* picture = nullptr;
};

// Every element of the glass, at the place the meter's layout puts it.
const Place kPlaces[] = {
    {El::LcdDa, Kind::MainDigit, 24, 132, 43, 126, 0},
    {El::LcdDb, Kind::MainDigit, 88, 132, 43, 126, 0},
    {El::LcdDc, Kind::MainDigit, 152, 132, 43, 126, 0},
    {El::LcdDd, Kind::MainDigit, 216, 132, 43, 126, 0},
    {El::LcdP1, Kind::Point, 73, 225, 7, 8, 0},
    {El::LcdP2, Kind::Point, 136, 225, 9, 7, 0},
    {El::LcdP3, Kind::Point, 200, 225, 7, 8, 0},
    {El::LcdDa2, Kind::SecondDigit, 136, 16, 35, 104, 0},
    {El::LcdDb2, Kind::SecondDigit, 184, 16, 35, 104, 0},
    {El::LcdDc2, Kind::SecondDigit, 232, 16, 35, 104, 0},
    {El::LcdDd2, Kind::SecondDigit, 280, 16, 35, 104, 0},
    {El::LcdP12, Kind::Point, 176, 89, 7, 8, 0},
    {El::LcdP22, Kind::Point, 224, 89, 7, 8, 0},
    {El::LcdP32, Kind::Point, 272, 89, 9, 8, 0},
    {El::LcdFH, Kind::Minus, 109, 16, 26, 68, 0},
    {El::AVE, Kind::Word, 6, 5, 0, 0, 16},
    {El::V23, Kind::Picture, 48, 5, 49, 21, 0, "v23"},
    {El::MAX, Kind::Word, 94, 5, 0, 0, 16},
    {El::PH, Kind::Word, 142, 5, 0, 0, 16},
    {El::MIN, Kind::Word, 174, 5, 0, 0, 16},
    {El::READ, Kind::Picture, 216, 5, 49, 21, 0, "read"},
    {El::rec, Kind::Picture, 272, 5, 33, 18, 0, "rec"},
    {El::NO, Kind::Word, 310, 5, 0, 0, 16},
    {El::usb, Kind::Word, 342, 3, 0, 0, 19},
    {El::ESC, Kind::Word, 6, 25, 0, 0, 20},
    {El::NODATA, Kind::Word, 46, 25, 0, 0, 20},
    {El::power, Kind::Picture, 8, 52, 32, 29, 0, "power"},
    {El::VEL, Kind::Word, 46, 57, 0, 0, 20},
    {El::frame, Kind::Picture, 80, 56, 25, 25, 0, "frame"},
    {El::t_p, Kind::Picture, 96, 80, 25, 33, 0, "t_p"},
    {El::FLOW, Kind::Word, 6, 81, 0, 0, 20},
    {El::KEY, Kind::Word, 14, 121, 0, 0, 16},
    {El::TEMP, Kind::Word, 86, 121, 0, 0, 16},
    {El::loadNO, Kind::Word, 134, 119, 0, 0, 16},
    {El::LOAD, Kind::Word, 222, 119, 0, 0, 16},
    {El::time_l, Kind::Picture, 272, 120, 49, 18, 0, "time_l"},
    {El::TIMER, Kind::Word, 318, 113, 0, 0, 20},
    {El::p_off, Kind::Picture, -8, 159, 33, 34, 0, "p_off"},
    {El::CFM, Kind::Word, 278, 153, 0, 0, 20},
    {El::CMM, Kind::Word, 334, 153, 0, 0, 20},
    {El::ms, Kind::Picture, 272, 175, 49, 18, 0, "ms"},
    {El::knots, Kind::Word, 318, 177, 0, 0, 20},
    {El::ftmin, Kind::Picture, 320, 199, 73, 18, 0, "ftmin"},
    {El::mph, Kind::Word, 270, 201, 0, 0, 20},
    {El::X1, Kind::Word, 270, 225, 0, 0, 20},
    {El::Z0, Kind::Word, 294, 225, 0, 0, 20},
    {El::Z1, Kind::Word, 310, 225, 0, 0, 20},
    {El::kmh, Kind::Picture, 344, 225, 49, 18, 0, "kmh"},
    // The hold sign sits low in its box, in the gap between VEL, FLOW and the clock.
    {El::LCDHold, Kind::Hold, 72, 70, 24, 40, 14},
    {El::c, Kind::Symbol, 328, 51, 28, 28, 20},
    {El::f, Kind::Symbol, 360, 49, 34, 30, 22},
    {El::RH, Kind::Picture, 328, 82, 57, 15, 0, "rh"},
    {El::Label4, Kind::Symbol, 325, 27, 32, 26, 16},
    {El::Label5, Kind::Symbol, 355, 22, 28, 29, 17},
};

QFont wordFont(int pixelSize)
{
    QFont font;
    font.setFamilies(kWordFamilies);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

// The panel reads as a whole, by its name: its elements are the shapes of a glass, lit or dark,
// with no words of their own, and a dark one is still a widget on the panel.
class PanelAccessible : public QAccessibleWidget
{
public:
    explicit PanelAccessible(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Border) {}
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

QAccessibleInterface* panelAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(LcdPanelWidget::staticMetaObject.className()) &&
        object->isWidgetType())
        return new PanelAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

LcdPanelWidget::LcdPanelWidget(PanelModel& model, QWidget* parent) : QFrame(parent), m_model(model)
{
    initLcdResources();
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setFixedSize(kSize);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kCream);
    pal.setColor(QPalette::WindowText, kInk);
    setPalette(pal);
    setAutoFillBackground(true);

    // Screen readers read the panel by its name, the reading in words; see panelAccessible().
    static const bool accessibleAsAWhole = (QAccessible::installFactory(panelAccessible), true);
    Q_UNUSED(accessibleAsAWhole);
    createElements();
    for (const Place& place : kPlaces)
        updateElement(place.el);
    connect(&m_model, &PanelModel::elementChanged, this, &LcdPanelWidget::updateElement);
}

void LcdPanelWidget::createElements()
{
    for (const Place& place : kPlaces) {
        auto* w = new LcdElement(place.kind, this);
        w->setObjectName(elementName(place.el));
        if (place.px > 0)
            w->setFont(wordFont(place.px));
        if (place.picture)
            w->setPicture(QStringLiteral(":/lcd/%1.svg").arg(QLatin1String(place.picture)));
        // The meter's USB sign is the one caption that covers what lies under it.
        w->setCovering(place.el == El::usb);
        if (place.w > 0)
            w->setGeometry(place.x, place.y, place.w, place.h);
        else
            w->move(place.x, place.y);
        m_elements[static_cast<int>(place.el)] = w;
        m_drawOrder.push_back(w);
    }
}

QWidget* LcdPanelWidget::element(El e) const
{
    const int i = static_cast<int>(e);
    return i >= 0 && i < kElementCount ? m_elements[i] : nullptr;
}

void LcdPanelWidget::paintEvent(QPaintEvent* event)
{
    // A reading's changes lie inside the glass: the bevel is drawn only where it shows.
    if (!contentsRect().contains(event->region().boundingRect()))
        QFrame::paintEvent(event);
    QPainter p(this);
    // One rectangle of the changed region at a time: under a clip of several rectangles every
    // drawing costs the painter a clip mask the height of the window, built afresh.
    for (const QRect& part : event->region()) {
        p.setClipRect(part);
        for (LcdElement* w : m_drawOrder)
            if (w->isLit() && part.intersects(w->geometry()))
                w->paintOn(p);
    }
}

void LcdPanelWidget::updateElement(El e)
{
    auto* w = static_cast<LcdElement*>(element(e));
    if (!w)
        return;
    w->setText(m_model.caption(e));
    w->setLit(m_model.isShown(e));
}

QString LcdPanelWidget::displayUnit(const QString& unitText)
{
    return readableUnit(unitText);
}

} // namespace qx740
