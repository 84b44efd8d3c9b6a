#pragma once

#include "chart/ChartPoints.h"

#include <QList>
#include <QPointF>
#include <QtCharts/QChart>

#include <array>

class QGraphicsRectItem;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QPainter;
class QValueAxis;

namespace qx740 {

class MeterSession;
class TrendCurve;

// The trend chart as it is drawn: the area curve (series 0) and the line curve (series 1) over
// one shared list of points, with the paged bottom axis and the value axis. The curves hold
// only the points of the window on screen, and only while their curve is the active one, so
// adding a point and drawing cost the same at any number of points; a new point redraws only
// the stretch it adds. It draws without a widget, so the window and the command-line tool make
// the same picture.
class TrendChart : public QChart, public ChartSurface
{
    Q_OBJECT
public:
    // The chart's size in the window's normal layout, in pixels.
    static constexpr int kWidth = 353;
    static constexpr int kHeight = 356;
    // The panel around the chart's gradient, as RGB.
    static constexpr unsigned kPanelRgb = 0xC0DDF8;

    explicit TrendChart(QGraphicsItem* parent = nullptr);
    ~TrendChart() override;

    int seriesCount() const override { return m_points.seriesCount(); }
    int pointCount(int series) const override { return m_points.pointCount(series); }
    void addValue(int series, double value) override;
    void clearSeries(int series) override;
    void setSeriesActive(int series, bool active) override;
    double bottomMinimum() const override { return m_points.bottomMinimum(); }
    double bottomMaximum() const override { return m_points.bottomMaximum(); }
    void setBottomRange(double minimum, double maximum) override;
    std::optional<ValueSpan> windowValues() const override { return m_points.windowValues(); }

    // The range of the value (left) axis, for a chart that follows no session.
    void setValueRange(double minimum, double maximum);
    // Takes the value axis, its title and the limit lines from the session at every sync, so
    // the window and the command-line tool draw the same chart. Null: the fixed range.
    void follow(const MeterSession* session);
    // The session's limits, unit or axis choice changed: sync again.
    void valueAxisChanged() { changed(); }

    // Brings the curves and the bottom axis up to date with the points and the window.
    // After a change it runs by itself once the event loop turns; drawing runs it first.
    void syncSeries();

    const ChartPoints& points() const { return m_points; }
    // The readings the curve of series draws (record number, value): the page on screen while
    // the series is the active one, none otherwise.
    const QList<QPointF>& page(int series) const { return m_pages[std::size_t(series)]; }
    // Whether the curve of series is drawn.
    bool isCurveShown(int series) const;
    // Where a value (record number, reading) lies in the chart's coordinates.
    QPointF position(const QPointF& value) const;
    QValueAxis* bottomAxis() const { return m_axisX; }
    QValueAxis* valueAxis() const { return m_axisY; }

    // Draws the whole chart as it is now (page, active curve, current size) into target.
    void drawTo(QPainter& painter, const QRectF& target);

private:
    void changed();
    void placeDecorations();
    void setBottomTicks();
    void applyValueAxis(const ValueAxisRange& axis);
    void fitTitleRoom();
    void syncLimitLines();
    void placeCurves();

    ChartPoints m_points;
    bool m_syncQueued = false;
    // Reused, so a sync allocates nothing once the page size is reached.
    std::array<QList<QPointF>, ChartPoints::kSeriesCount> m_pages;
    QList<QPointF> m_mapped;

    std::array<TrendCurve*, ChartPoints::kSeriesCount> m_curves{};
    QValueAxis* m_axisX = nullptr;
    QValueAxis* m_axisY = nullptr;
    QGraphicsRectItem* m_leftWall = nullptr;
    QGraphicsSimpleTextItem* m_valueTitle = nullptr;
    QLineSeries* m_highLine = nullptr; // the limits, as horizontal lines
    QLineSeries* m_lowLine = nullptr;
    const MeterSession* m_session = nullptr;
    ValueAxisRange m_axis;
};

} // namespace qx740
