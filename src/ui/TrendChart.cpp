#include "TrendChart.h"

#include "session/MeterSession.h"

#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>

namespace qx740 {

// The yellow under the curve. The curve runs left to right, so the area under it is filled as
// one column of pixels after another, from the curve down to the axis' lower end: its top edge
// lies under the curve's own antialiased outline. A rasterized polygon of a jagged page of
// readings (antialiased or not) cost more than everything else one reading redraws.
class ColumnFill : public QGraphicsItem
{
public:
    using QGraphicsItem::QGraphicsItem;

    void setBrush(const QBrush& brush) { m_brush = brush; }
    // curve: in the chart's coordinates, left to right; base: the y of the lower edge.
    void set(QList<QPointF> curve, qreal base, const QRectF& clip)
    {
        if (curve == m_curve && base == m_base && clip == m_clip)
            return;
        prepareGeometryChange();
        m_curve = std::move(curve);
        m_base = base;
        m_clip = clip;
        m_bounds = QRectF();
        for (const QPointF& p : m_curve)
            m_bounds |= QRectF(p, QSizeF(1, m_base - p.y())).normalized();
        m_bounds = m_bounds.intersected(m_clip);
    }
    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) override
    {
        if (m_curve.size() < 2)
            return;
        const QRectF visible =
            option->exposedRect.isEmpty() ? m_bounds : option->exposedRect.intersected(m_bounds);
        const int left = int(std::ceil(std::max(m_curve.constFirst().x(), visible.left())));
        const int right = int(std::floor(std::min(m_curve.constLast().x(), visible.right())));
        const int bottom = int(std::lround(std::min(m_base, m_clip.bottom())));
        m_columns.clear();
        qsizetype segment = 0;
        for (int x = left; x <= right; ++x) {
            while (segment + 2 < m_curve.size() && m_curve[segment + 1].x() < x)
                ++segment;
            const QPointF a = m_curve[segment], b = m_curve[segment + 1];
            const qreal t = b.x() > a.x() ? std::clamp((x - a.x()) / (b.x() - a.x()), 0.0, 1.0) : 0;
            const int top = int(std::lround(std::max(a.y() + t * (b.y() - a.y()), m_clip.top())));
            if (bottom <= top)
                continue;
            // Neighbours of the same height are one rectangle.
            if (!m_columns.isEmpty() && m_columns.constLast().top() == top &&
                m_columns.constLast().right() == x - 1)
                m_columns.last().setRight(x);
            else
                m_columns.append(QRect(x, top, 1, bottom - top));
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_brush);
        painter->drawRects(m_columns);
        painter->restore();
    }

private:
    QList<QPointF> m_curve;
    qreal m_base = 0;
    QRectF m_clip, m_bounds;
    QBrush m_brush;
    QList<QRect> m_columns; // reused from paint to paint
};

namespace {
constexpr int kLeftWallSize = 11;
constexpr int kFontPixels = 11;

// Under the curve's series and above the grid and axes, as the area series itself lies.
constexpr qreal kFillZ = 3.5;

QFont arial(int px)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(px);
    return f;
}

// A tick step of 1, 2 or 5 times a power of ten that gives at most `labels` steps over width.
double niceStep(double width, int labels)
{
    const double raw = std::max(width / labels, 1.0);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw)
            return m * power;
    return 10 * power;
}
} // namespace

TrendChart::TrendChart(QGraphicsItem* parent) : QChart(parent)
{
    setObjectName(QStringLiteral("TrendChart"));
    legend()->hide();
    setDropShadowEnabled(false);
    setBackgroundRoundness(0);
    // Two blanks: the title takes its line but shows nothing.
    setTitle(QStringLiteral("  "));
    setTitleFont(arial(13));
    setTitleBrush(Qt::blue);
    QLinearGradient back(0, 0, 0, 1);
    back.setCoordinateMode(QGradient::ObjectMode);
    back.setColorAt(0, QColor(192, 192, 192));
    back.setColorAt(1, Qt::white);
    setBackgroundBrush(back);
    setBackgroundPen(QPen(QColor(128, 128, 128), 1));
    setPlotAreaBackgroundBrush(Qt::white);
    setPlotAreaBackgroundVisible(true);

    m_upper = new QLineSeries(this);
    m_lower = new QLineSeries(this);
    // Filled from the axis' lower end up to the curve, whatever the range of the readings.
    m_area = new QAreaSeries(m_upper, m_lower);
    m_area->setName(QStringLiteral("Series2"));
    m_area->setBrush(Qt::NoBrush);
    m_fill = new ColumnFill(this);
    m_fill->setBrush(QColor(255, 255, 128));
    m_fill->setZValue(kFillZ);
    // Only what the view asks for is filled.
    m_fill->setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);
    m_area->setPen(QPen(QColor(0, 128, 255), 1));
    m_area->setPointsVisible(false);
    m_line = new QLineSeries;
    m_line->setName(QStringLiteral("Series1"));
    m_line->setPen(QPen(QColor(128, 255, 0), 1));
    m_line->setPointsVisible(false);
    addSeries(m_area);
    addSeries(m_line);
    // Beyond either line a reading fails: drawn in the colour of a failed judgement.
    for (QLineSeries** limit : {&m_highLine, &m_lowLine}) {
        *limit = new QLineSeries;
        (*limit)->setPen(QPen(QColor(255, 0, 0), 1, Qt::DashLine));
        (*limit)->setPointsVisible(false);
        (*limit)->setVisible(false);
        addSeries(*limit);
    }
    m_highLine->setName(QStringLiteral("HighLimit"));
    m_lowLine->setName(QStringLiteral("LowLimit"));

    m_axisX = new QValueAxis;
    m_axisX->setTitleText(tr("Record Number"));
    m_axisX->setLabelFormat(QStringLiteral("%d"));
    m_axisX->setTickType(QValueAxis::TicksDynamic);
    m_axisX->setTickAnchor(0);
    m_axisY = new QValueAxis;
    m_axisY->setLabelFormat(QStringLiteral("%d"));
    m_axisY->setTickType(QValueAxis::TicksDynamic);
    m_axisY->setTickAnchor(0);
    m_axisY->setMinorTickCount(4);
    m_axisY->setMinorGridLineVisible(false);
    m_axisY->setLinePen(QPen(QBrush(QColor(0, 64, 128)), 1, Qt::DashLine));
    for (QValueAxis* axis : {m_axisX, m_axisY}) {
        axis->setLabelsFont(arial(kFontPixels));
        axis->setTitleFont(arial(kFontPixels));
        axis->setLabelsColor(Qt::black);
    }
    addAxis(m_axisX, Qt::AlignBottom);
    addAxis(m_axisY, Qt::AlignLeft);
    for (QAbstractSeries* s : series()) {
        s->attachAxis(m_axisX);
        s->attachAxis(m_axisY);
    }

    // The value axis title is written across, beside the axis, in room kept by the margin.
    m_valueTitle = new QGraphicsSimpleTextItem(tr("Value"), this);
    m_valueTitle->setFont(arial(kFontPixels));
    fitTitleRoom();
    // The yellow left wall stands between the value labels and the plot area.
    m_leftWall = new QGraphicsRectItem(this);
    m_leftWall->setBrush(Qt::yellow);
    m_leftWall->setPen(Qt::NoPen);
    m_leftWall->setZValue(-0.5); // above the background, below the axis labels
    connect(this, &QChart::plotAreaChanged, this, [this] { placeDecorations(); });

    setValueRange(-4000, 4000);
    m_points.setBottomRange(1, 100);
    syncSeries();
}

TrendChart::~TrendChart() = default;

void TrendChart::changed()
{
    if (m_syncQueued)
        return;
    m_syncQueued = true;
    QMetaObject::invokeMethod(this, &TrendChart::syncSeries, Qt::QueuedConnection);
}

void TrendChart::addValue(int series, double value)
{
    m_points.addValue(series, value);
    changed();
}

void TrendChart::clearSeries(int series)
{
    m_points.clearSeries(series);
    changed();
}

void TrendChart::setSeriesActive(int series, bool active)
{
    // The curves are shown and hidden at the next sync: the session makes every curve
    // inactive and then the right one active again for each reading.
    m_points.setSeriesActive(series, active);
    changed();
}

void TrendChart::setBottomRange(double minimum, double maximum)
{
    // Only remembered here: a jump over many pages moves the axis once, at the next sync.
    m_points.setBottomRange(minimum, maximum);
    changed();
}

void TrendChart::setValueRange(double minimum, double maximum)
{
    applyValueAxis({minimum, maximum, niceStep(maximum - minimum, 8)});
}

void TrendChart::follow(const MeterSession* session)
{
    m_session = session;
    changed();
}

void TrendChart::applyValueAxis(const ValueAxisRange& axis)
{
    if (axis == m_axis)
        return;
    m_axis = axis;
    m_axisY->setRange(axis.minimum, axis.maximum);
    m_axisY->setTickInterval(axis.step);
    // As many decimals as the step needs: 0.25 shows two, 5 none.
    int decimals = 0;
    for (double s = axis.step; decimals < 6 && std::fabs(s - std::round(s)) > 1e-9; s *= 10)
        ++decimals;
    m_axisY->setLabelFormat(decimals == 0 ? QStringLiteral("%d")
                                          : QStringLiteral("%.%1f").arg(decimals));
}

void TrendChart::syncLimitLines()
{
    const double lo = m_points.bottomMinimum(), hi = m_points.bottomMaximum();
    // The area's lower edge runs along the bottom of the axis under the plotted points only:
    // the area closes each end of the curve straight down to it.
    const ChartPoints::Span span = m_points.readingSpan(0);
    QList<QPointF> lower;
    if (span.count > 0)
        lower = {QPointF(span.first, m_axis.minimum),
                 QPointF(span.first + span.count - 1, m_axis.minimum)};
    if (m_lower->points() != lower)
        m_lower->replace(lower);
    const std::optional<double> limits[] = {m_session ? m_session->highLimit() : std::nullopt,
                                            m_session ? m_session->lowLimit() : std::nullopt};
    QLineSeries* lines[] = {m_highLine, m_lowLine};
    for (int i = 0; i < 2; ++i) {
        const bool inside =
            limits[i] && *limits[i] >= m_axis.minimum && *limits[i] <= m_axis.maximum;
        if (lines[i]->isVisible() != inside)
            lines[i]->setVisible(inside);
        if (!inside)
            continue;
        const QList<QPointF> line{QPointF(lo, *limits[i]), QPointF(hi, *limits[i])};
        if (lines[i]->points() != line)
            lines[i]->replace(line);
    }
}

QLineSeries* TrendChart::qtSeries(int series) const
{
    return series == 0 ? m_upper : m_line;
}

void TrendChart::setBottomTicks()
{
    m_axisX->setTickInterval(niceStep(m_axisX->max() - m_axisX->min(), 5));
}

void TrendChart::syncSeries()
{
    m_syncQueued = false;
    const double lo = m_points.bottomMinimum(), hi = m_points.bottomMaximum();
    if (m_axisX->min() != lo || m_axisX->max() != hi) {
        m_axisX->setRange(lo, hi);
        setBottomTicks();
    }
    if (m_session) {
        applyValueAxis(m_session->valueAxis());
        // The unit under "Value": the readings' unit names what the axis counts.
        const QString unit = m_session->valueAxisUnit();
        const QString title = unit.isEmpty() ? tr("Value") : tr("Value") + QLatin1Char('\n') + unit;
        if (m_valueTitle->text() != title) {
            m_valueTitle->setText(title);
            fitTitleRoom();
        }
    }
    for (int s = 0; s < m_points.seriesCount(); ++s) {
        QAbstractSeries* shown = s == 0 ? static_cast<QAbstractSeries*>(m_area) : m_line;
        if (shown->isVisible() != m_points.isSeriesActive(s))
            shown->setVisible(m_points.isSeriesActive(s));
        QLineSeries* q = qtSeries(s);
        // The placeholder at X = 0 is no reading: drawn, it would pull the curve down to 0,
        // off the fitted axis.
        const ChartPoints::Span span =
            m_points.isSeriesActive(s) ? m_points.readingSpan(s) : ChartPoints::Span{};
        m_page.resize(span.count);
        // An overload (no value) stands at the top of the axis, where it reads as off-scale.
        for (int i = 0; i < span.count; ++i) {
            const double y = m_points.value(span.first + i);
            m_page[i] = QPointF(span.first + i, std::isnan(y) ? m_axis.maximum : y);
        }
        if (q->count() != 0 || span.count != 0)
            q->replace(m_page);
    }
    syncLimitLines();
    syncFill();
}

void TrendChart::syncFill()
{
    // The area series' own shape: the curve, closed straight down to the axis' lower end.
    QList<QPointF> curve;
    qreal base = 0;
    const QList<QPointF> lower = m_lower->points();
    if (m_area->isVisible() && !lower.isEmpty()) {
        const QList<QPointF> upper = m_upper->points();
        curve.reserve(upper.size());
        for (const QPointF& p : upper)
            curve << mapToPosition(p, m_area);
        base = mapToPosition(lower.constFirst(), m_area).y();
    }
    m_fill->setVisible(curve.size() >= 2);
    m_fill->set(std::move(curve), base, plotArea());
}

void TrendChart::fitTitleRoom()
{
    const int titleRoom = int(std::ceil(m_valueTitle->boundingRect().width())) + 4;
    const QMargins margins(1 + titleRoom, 0, 8, 1);
    if (this->margins() != margins)
        setMargins(margins);
    if (m_leftWall) // made after the first fit
        placeDecorations();
}

void TrendChart::placeDecorations()
{
    const QRectF plot = plotArea();
    m_leftWall->setRect(plot.left() - kLeftWallSize, plot.top(), kLeftWallSize, plot.height());
    // Just inside the chart's background, which the layout insets from the chart's edge.
    qreal inset = 0, unused = 0;
    if (layout())
        layout()->getContentsMargins(&inset, &unused, &unused, &unused);
    const QRectF text = m_valueTitle->boundingRect();
    m_valueTitle->setPos(inset + 3, plot.center().y() - text.height() / 2);
    if (m_fill)
        syncFill();
}

void TrendChart::drawTo(QPainter& painter, const QRectF& target)
{
    syncSeries();
    // A chart drawn without a view has no scene; one is lent for the drawing.
    QGraphicsScene* lent = nullptr;
    if (!scene()) {
        lent = new QGraphicsScene;
        lent->addItem(this);
    }
    if (layout())
        layout()->activate();
    QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
    // The panel shows around the gradient, as the chart view shows it.
    painter.fillRect(target, QColor::fromRgb(kPanelRgb));
    scene()->render(&painter, target, sceneBoundingRect());
    if (lent) {
        lent->removeItem(this);
        delete lent;
    }
}

} // namespace qx740
