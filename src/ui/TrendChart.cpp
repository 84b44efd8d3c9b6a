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
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>

namespace qx740 {

// One curve of the chart as the view shows it: the page's points in the chart's pixels, drawn
// as an antialiased line, and for the area curve closed straight down to the axis' lower end
// and filled under the line. A reading adds a point at the end of the curve, and then only the
// stretch from the last point to the new one is drawn again: Qt Charts' own series redraw the
// whole curve for every point. A new page, axis range or plot area draws it all again.
//
// The fill is drawn one column of pixels after another, from the curve down to the lower end,
// so that its top edge lies under the line's antialiased pixels: a rasterized polygon of a
// jagged page of readings (antialiased or not) cost more than all else a reading redraws.
// The line is drawn segment by segment, as Qt Charts draws a solid line, so that whatever part
// of it is drawn again comes out exactly as drawn whole.
class TrendCurve : public QGraphicsItem
{
public:
    TrendCurve(const QPen& pen, const QBrush& fill, QGraphicsItem* parent)
        : QGraphicsItem(parent), m_pen(pen), m_fill(fill)
    {
        // Only what the view asks for is drawn.
        setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);
    }

    // The plot area and the y of the axis' lower end, in the chart's coordinates.
    void setFrame(const QRectF& clip, qreal base)
    {
        if (clip == m_clip && base == m_base)
            return;
        prepareGeometryChange();
        m_clip = clip;
        m_base = base;
        update();
    }

    // The curve's points in the chart's coordinates, left to right. Points that stay as they
    // were are not drawn again.
    void setPoints(const QList<QPointF>& points)
    {
        qsizetype kept = 0;
        const qsizetype common = std::min(points.size(), m_points.size());
        while (kept < common && points[kept] == m_points[kept])
            ++kept;
        if (kept == points.size() && kept == m_points.size())
            return;
        // From the last point kept: its segment onwards, and the closing lines at both ends.
        const QRectF before = stretch(kept);
        // Copied into the curve's own list: taking the caller's would share it, and the
        // caller's next change would then copy the whole page.
        m_points.resize(points.size());
        std::copy(points.begin() + kept, points.end(), m_points.begin() + kept);
        update((before | stretch(kept)).intersected(boundingRect()));
    }

    QRectF boundingRect() const override
    {
        return m_clip.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) override
    {
        if (m_points.isEmpty())
            return;
        const QRectF exposed = option->exposedRect.isEmpty() ? boundingRect() : option->exposedRect;
        painter->save();
        painter->setClipRect(m_clip.adjusted(-kClipOut, -kClipOut, kClipOut, kClipOut));
        if (closed() && m_points.size() >= 2)
            paintFill(painter, exposed);
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(m_pen);
        painter->setBrush(Qt::NoBrush);
        // Every segment that may ink a pixel of the exposed part, and no more.
        const qreal left = exposed.left() - kMargin, right = exposed.right() + kMargin;
        auto first = std::lower_bound(m_points.cbegin(), m_points.cend(), left,
                                      [](const QPointF& p, qreal x) { return p.x() < x; });
        if (first != m_points.cbegin())
            --first;
        for (auto p = first; p + 1 != m_points.cend() && p->x() <= right; ++p)
            painter->drawLine(p[0], p[1]);
        if (closed()) {
            const QPointF a = m_points.constFirst(), b = m_points.constLast();
            painter->drawLine(b, QPointF(b.x(), m_base));
            painter->drawLine(QPointF(b.x(), m_base), QPointF(a.x(), m_base));
            painter->drawLine(QPointF(a.x(), m_base), a);
        }
        painter->restore();
    }

private:
    // An antialiased line of width 1 inks at most this far from its geometry.
    static constexpr qreal kMargin = 2;
    // Lines along the plot area's edges keep both halves of their width.
    static constexpr qreal kClipOut = 0.5;

    bool closed() const { return m_fill.style() != Qt::NoBrush; }

    // The part of the picture that the points from index from - 1 on make.
    QRectF stretch(qsizetype from) const
    {
        if (m_points.isEmpty())
            return QRectF();
        const qsizetype i = std::max<qsizetype>(from - 1, 0);
        qreal top = m_points[i].y(), bottom = top;
        for (qsizetype k = i; k < m_points.size(); ++k) {
            top = std::min(top, m_points[k].y());
            bottom = std::max(bottom, m_points[k].y());
        }
        qreal left = m_points[i].x();
        if (closed()) {
            bottom = std::max(bottom, m_base);
            // The lower line runs from the first point; it changes only with a new first point.
            if (from == 0)
                left = std::min(left, m_points.constFirst().x());
        }
        return QRectF(QPointF(left, top), QPointF(m_points.constLast().x(), bottom))
            .adjusted(-kMargin, -kMargin, kMargin, kMargin);
    }

    void paintFill(QPainter* painter, const QRectF& exposed)
    {
        const int left = int(std::ceil(std::max(m_points.constFirst().x(), exposed.left())));
        const int right = int(std::floor(std::min(m_points.constLast().x(), exposed.right())));
        const int bottom = int(std::lround(std::min(m_base, m_clip.bottom())));
        m_columns.clear();
        auto segment = std::lower_bound(m_points.cbegin(), m_points.cend(), qreal(left),
                                        [](const QPointF& p, qreal x) { return p.x() < x; });
        if (segment != m_points.cbegin())
            --segment;
        for (int x = left; x <= right; ++x) {
            while (segment + 2 < m_points.cend() && segment[1].x() < x)
                ++segment;
            const QPointF a = segment[0], b = segment[1];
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
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_fill);
        painter->drawRects(m_columns);
    }

    QPen m_pen;
    QBrush m_fill;
    QList<QPointF> m_points;
    QRectF m_clip;
    qreal m_base = 0;
    QList<QRect> m_columns; // reused from paint to paint
};

namespace {
constexpr int kLeftWallSize = 11;
constexpr int kFontPixels = 11;

// Above the grid and the axes, under the limit lines, which Qt Charts puts at 4.
constexpr qreal kCurveZ = 3.9;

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

    // Series 0 is filled from the axis' lower end up to the curve, whatever the range of the
    // readings; series 1 is a line.
    m_curves[0] = new TrendCurve(QPen(QColor(0, 128, 255), 1), QColor(255, 255, 128), this);
    m_curves[1] = new TrendCurve(QPen(QColor(128, 255, 0), 1), Qt::NoBrush, this);
    for (TrendCurve* curve : m_curves) {
        curve->setZValue(kCurveZ);
        curve->hide();
    }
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

bool TrendChart::isCurveShown(int series) const
{
    return m_curves[series]->isVisible();
}

QPointF TrendChart::position(const QPointF& value) const
{
    // As Qt Charts maps a series' points, so that the curves meet the axes' ticks and lines.
    const QRectF plot = plotArea();
    const double minX = m_axisX->min(), maxX = m_axisX->max();
    const double minY = m_axisY->min(), maxY = m_axisY->max();
    const qreal x = (value.x() - minX) * (plot.width() / (maxX - minX));
    const qreal y = (value.y() - minY) * -(plot.height() / (maxY - minY)) + plot.height();
    return plot.topLeft() + QPointF(x, y);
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
        // The placeholder at X = 0 is no reading: drawn, it would pull the curve down to 0,
        // off the fitted axis.
        const ChartPoints::Span span =
            m_points.isSeriesActive(s) ? m_points.readingSpan(s) : ChartPoints::Span{};
        QList<QPointF>& page = m_pages[std::size_t(s)];
        page.resize(span.count);
        // An overload (no value) stands at the top of the axis, where it reads as off-scale.
        for (int i = 0; i < span.count; ++i) {
            const double y = m_points.value(span.first + i);
            page[i] = QPointF(span.first + i, std::isnan(y) ? m_axis.maximum : y);
        }
    }
    syncLimitLines();
    placeCurves();
}

void TrendChart::placeCurves()
{
    const QRectF plot = plotArea();
    // The area closes each end of its curve straight down to the axis' lower end.
    const qreal base = position(QPointF(0, m_axis.minimum)).y();
    for (int s = 0; s < m_points.seriesCount(); ++s) {
        TrendCurve* curve = m_curves[s];
        const QList<QPointF>& page = m_pages[std::size_t(s)];
        if (curve->isVisible() != m_points.isSeriesActive(s))
            curve->setVisible(m_points.isSeriesActive(s));
        m_mapped.resize(page.size());
        for (qsizetype i = 0; i < page.size(); ++i)
            m_mapped[i] = position(page[i]);
        curve->setFrame(plot, base);
        curve->setPoints(m_mapped);
    }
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
    if (m_curves[0])
        placeCurves();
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
