// The chart pager: page arithmetic, following the newest page, navigation and the page size;
// and the chart reset and curve choice of the session.
#include "MeterFrames.h"
#include "chart/ChartPoints.h"
#include "chart/PointCountChart.h"
#include "chart/TChartControl.h"
#include "chart/ValueAxis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <utility>
#include <vector>

using namespace qx740;
using namespace qx740::test;

namespace {

class Pager : public ::testing::Test
{
protected:
    Pager()
    {
        // The chart reset: one placeholder point per series, so reading k gets X = k.
        for (int s = 0; s < chart.seriesCount(); ++s)
            chart.addValue(s, 0);
    }
    void add(int readings)
    {
        for (int i = 0; i < readings; ++i)
            pager.AddPoint(1.5);
    }
    std::pair<double, double> window() const
    {
        return {chart.bottomMinimum(), chart.bottomMaximum()};
    }
    using Window = std::pair<double, double>;

    PointCountChart chart;
    TChartControl pager{chart, 100};
};

TEST_F(Pager, StartsOnPageOneOfOne)
{
    EXPECT_EQ(pager.CurrentPage(), 1);
    EXPECT_EQ(pager.PageCount(), 1);
    EXPECT_EQ(pager.PageSize(), 100);
    EXPECT_FALSE(pager.Browsing());
    EXPECT_EQ(window(), Window(1, 100));
}

TEST_F(Pager, FollowsTheNewestPointOnePageAtATime)
{
    const struct
    {
        int readings; // in total
        int pages;
        Window window;
    } steps[] = {
        {99, 1, {1, 100}},
        {100, 1, {1, 100}}, // a full page is still one page: the display
                            // names it
        {101, 2, {101, 200}},
        {200, 2, {101, 200}},
        {201, 3, {201, 300}},
        {250, 3, {201, 300}},
    };
    int added = 0;
    for (const auto& st : steps) {
        SCOPED_TRACE(st.readings);
        add(st.readings - added);
        added = st.readings;
        EXPECT_EQ(pager.PageCount(), st.pages);
        EXPECT_EQ(pager.CurrentPage(), st.pages);
        EXPECT_EQ(window(), st.window);
        EXPECT_EQ(chart.pointCount(0), st.readings + 1);
        EXPECT_EQ(chart.pointCount(1), st.readings + 1);
    }
}

TEST_F(Pager, FirstPageStopsFollowingAndLastPageResumesIt)
{
    add(250);
    pager.ShowFirstPage();
    EXPECT_EQ(window(), Window(1, 100));
    EXPECT_EQ(pager.CurrentPage(), 1);
    EXPECT_TRUE(pager.Browsing());

    add(60); // counted, but the window stays
    EXPECT_EQ(window(), Window(1, 100));
    EXPECT_EQ(pager.PageCount(), 4);
    EXPECT_EQ(pager.CurrentPage(), 1);

    pager.ShowLastPage();
    EXPECT_EQ(window(), Window(301, 400));
    EXPECT_EQ(pager.CurrentPage(), 4);
    EXPECT_FALSE(pager.Browsing());
    add(100);
    EXPECT_EQ(window(), Window(401, 500));
}

TEST_F(Pager, NextAndPreviousMoveOnePageAndReachingTheLastResumesFollowing)
{
    add(250);
    pager.ShowFirstPage();
    pager.ShowNextPage();
    EXPECT_EQ(pager.CurrentPage(), 2);
    EXPECT_EQ(window(), Window(101, 200));
    EXPECT_TRUE(pager.Browsing());
    pager.ShowNextPage();
    EXPECT_EQ(pager.CurrentPage(), 3);
    EXPECT_EQ(window(), Window(201, 300));
    EXPECT_FALSE(pager.Browsing());

    pager.ShowPreviousPage();
    EXPECT_EQ(pager.CurrentPage(), 2);
    EXPECT_EQ(window(), Window(101, 200));
    EXPECT_TRUE(pager.Browsing());
}

TEST_F(Pager, NavigationAtTheEndsDoesNothing)
{
    const struct
    {
        const char* name;
        int readings;
        void (TChartControl::*move)();
    } rows[] = {
        {"previous on page 1", 50, &TChartControl::ShowPreviousPage},
        {"first on page 1", 50, &TChartControl::ShowFirstPage},
        {"next with one page", 50, &TChartControl::ShowNextPage},
        {"last with one page", 50, &TChartControl::ShowLastPage},
        {"next on the last page", 250, &TChartControl::ShowNextPage},
        {"last on the last page", 250, &TChartControl::ShowLastPage},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        PointCountChart c;
        c.addValue(0, 0);
        c.addValue(1, 0);
        TChartControl p(c, 100);
        for (int i = 0; i < r.readings; ++i)
            p.AddPoint(1);
        const Window before{c.bottomMinimum(), c.bottomMaximum()};
        const int page = p.CurrentPage();
        (p.*r.move)();
        EXPECT_EQ(p.CurrentPage(), page);
        EXPECT_EQ(Window(c.bottomMinimum(), c.bottomMaximum()), before);
        EXPECT_FALSE(p.Browsing());
    }
}

TEST_F(Pager, NewPageSizeRecountsAndShowsTheLastPage)
{
    add(250);
    pager.ShowFirstPage();
    pager.SetPageSize(50);
    EXPECT_EQ(pager.PageSize(), 50);
    EXPECT_EQ(pager.PageCount(), 5); // 250 readings
    EXPECT_EQ(pager.CurrentPage(), 5);
    EXPECT_EQ(window(), Window(201, 250));
    EXPECT_FALSE(pager.Browsing());

    // The same size again changes nothing, not even browsing.
    pager.ShowPreviousPage();
    ASSERT_TRUE(pager.Browsing());
    pager.SetPageSize(50);
    EXPECT_TRUE(pager.Browsing());
    EXPECT_EQ(pager.CurrentPage(), 4);
    EXPECT_EQ(window(), Window(151, 200));

    // A page must hold at least one point.
    for (int size : {0, -3}) {
        pager.SetPageSize(size);
        EXPECT_EQ(pager.PageSize(), 50);
        EXPECT_EQ(pager.PageCount(), 5);
        EXPECT_EQ(window(), Window(151, 200));
    }
}

TEST_F(Pager, ClearPointsReturnsToPageOneAndEmptiesEverySeries)
{
    add(250);
    pager.ShowPreviousPage();
    pager.ClearPoints();
    EXPECT_EQ(window(), Window(1, 100));
    EXPECT_EQ(pager.CurrentPage(), 1);
    EXPECT_FALSE(pager.Browsing());
    EXPECT_EQ(chart.pointCount(0), 0);
    EXPECT_EQ(chart.pointCount(1), 0);
    EXPECT_EQ(pager.PageCount(), 1);
}

// Whatever the moves, the page display names the page shown, and a window is never empty
// while there are readings, nor before the first reading.
TEST_F(Pager, ThePageShownAlwaysHoldsReadings)
{
    using Move = void (TChartControl::*)();
    const struct
    {
        const char* name;
        int readings;
        std::vector<Move> moves;
        int page;
        Window window;
    } cases[] = {
        {"a full page, then first", 100, {&TChartControl::ShowFirstPage}, 1, {1, 100}},
        {"a full page, then previous", 100, {&TChartControl::ShowPreviousPage}, 1, {1, 100}},
        {"two full pages, then next and last",
         200,
         {&TChartControl::ShowNextPage, &TChartControl::ShowLastPage},
         2,
         {101, 200}},
        {"two full pages, previous twice",
         200,
         {&TChartControl::ShowPreviousPage, &TChartControl::ShowPreviousPage},
         1,
         {1, 100}},
        {"ten pages, first then last",
         1000,
         {&TChartControl::ShowFirstPage, &TChartControl::ShowLastPage},
         10,
         {901, 1000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PointCountChart ch;
        ch.addValue(0, 0);
        ch.addValue(1, 0);
        TChartControl p(ch, 100);
        for (int i = 0; i < c.readings; ++i)
            p.AddPoint(1);
        for (Move m : c.moves)
            (p.*m)();
        EXPECT_EQ(p.CurrentPage(), c.page);
        EXPECT_EQ(Window(ch.bottomMinimum(), ch.bottomMaximum()), c.window);
        EXPECT_LE(ch.bottomMinimum(), c.readings);
    }
}

class ChartInSession : public ::testing::Test
{
protected:
    void log(int rows)
    {
        for (int i = 0; i < rows; ++i)
            s.INDataToTable();
    }
    ManualClock clock;
    PointCountChart chart;
    MeterSession s{ModelFlags::thisBuild(), QStringLiteral("."), clock, &chart};
};

TEST_F(ChartInSession, ResetFromAnyPageShowsPageOneAndFollowsNewReadings)
{
    ASSERT_EQ(chart.pointCount(0), 1);
    const struct
    {
        const char* name;
        bool back;     // Graphic > Previous before the reset
        bool clearLog; // Record > New (the log cleared) instead of Graphic > New
    } cases[] = {
        {"Graphic > New on the newest page", false, false},
        {"Graphic > New after Previous", true, false},
        {"Record > New", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log(250);
        ASSERT_EQ(s.panel().caption(El::Bt10), QStringLiteral("3"));
        if (c.back)
            s.chartControl().ShowPreviousPage();
        if (c.clearLog)
            s.clearLog();
        else
            s.chartReset();
        EXPECT_EQ(chart.pointCount(0), 1);
        EXPECT_EQ(chart.pointCount(1), 1);
        EXPECT_EQ(chart.bottomMinimum(), 1);
        EXPECT_EQ(chart.bottomMaximum(), 100);
        EXPECT_EQ(s.panel().caption(El::Bt10), QStringLiteral("1"));
        log(140); // followed onto page 2
        EXPECT_EQ(chart.bottomMinimum(), 101);
        EXPECT_EQ(s.chartControl().CurrentPage(), 2);
        s.clearLog();
    }
}

TEST_F(ChartInSession, ExactlyTheChosenCurveIsActive)
{
    EXPECT_TRUE(chart.isSeriesActive(0));
    EXPECT_FALSE(chart.isSeriesActive(1));
    s.setFill(false);
    s.chartReset();
    EXPECT_FALSE(chart.isSeriesActive(0));
    EXPECT_TRUE(chart.isSeriesActive(1));
    s.ShowSeries(0);
    EXPECT_TRUE(chart.isSeriesActive(0));
    EXPECT_FALSE(chart.isSeriesActive(1));
    EXPECT_EQ(s.activeSeries(), 0);
}

} // namespace

namespace {

TEST(SharedPoints, SeriesShareOneListAndTheWindowPicksThePage)
{
    ChartPoints chart;
    for (int s = 0; s < chart.seriesCount(); ++s)
        chart.addValue(s, 0); // the placeholder
    TChartControl pager(chart, 100);
    for (int k = 1; k <= 250; ++k)
        pager.AddPoint(k * 10.0);
    EXPECT_EQ(chart.pointCount(0), 251);
    EXPECT_EQ(chart.pointCount(1), 251);
    EXPECT_EQ(chart.value(250), 2500);
    // Kept once: about eight bytes a point, not sixteen.
    EXPECT_LT(chart.bytesUsed(), 251 * 8 * 1.2);

    const struct
    {
        const char* name;
        void (TChartControl::*move)();
        int first, count;
    } rows[] = {
        {"newest page, partly filled", nullptr, 201, 50},
        {"first page", &TChartControl::ShowFirstPage, 1, 100},
        {"second page", &TChartControl::ShowNextPage, 101, 100},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        if (r.move)
            (pager.*r.move)();
        const ChartPoints::Span span = chart.windowSpan(0);
        EXPECT_EQ(span.first, r.first);
        EXPECT_EQ(span.count, r.count);
        EXPECT_EQ(chart.value(span.first), r.first * 10.0);
    }
}

TEST(SharedPoints, ResetLeavesOnePlaceholderOutsideEveryPageWindow)
{
    ChartPoints chart;
    ManualClock clock;
    MeterSession s{ModelFlags::thisBuild(), QStringLiteral("."), clock, &chart};
    for (int i = 0; i < 250; ++i)
        s.INDataToTable();
    s.chartReset();
    for (int series = 0; series < chart.seriesCount(); ++series) {
        EXPECT_EQ(chart.pointCount(series), 1);
        EXPECT_EQ(chart.windowSpan(series).count, 0); // window 1-100 holds none of it
    }
    EXPECT_EQ(chart.bottomMinimum(), 1);
    EXPECT_FALSE(chart.windowValues());
    // The next reading is X = 1 again, in the window, and the page display agrees.
    s.INDataToTable();
    EXPECT_EQ(chart.pointCount(0), 2);
    EXPECT_EQ(chart.bottomMinimum(), 1);
    EXPECT_EQ(chart.bottomMaximum(), 100);
    EXPECT_EQ(s.panel().caption(El::Bt10), QStringLiteral("1"));
    EXPECT_EQ(chart.windowSpan(0).count, 1);

    // Emptying the log empties the list too.
    s.clearLog();
    EXPECT_EQ(chart.pointCount(0), 1);
    EXPECT_EQ(chart.bottomMinimum(), 1);
    EXPECT_LE(chart.bytesUsed(), 1024u);
}

TEST_F(ChartInSession, PageSizeTextIsAppliedOrRefusedWithTheReason)
{
    log(250);
    const struct
    {
        const char* text;
        const char* error; // a part of the message, or empty
        int pageSize, page;
    } rows[] = {
        {"50", "", 50, 5},
        {"50", "", 50, 5}, // the same again: nothing changes
        {"", "'' is not a valid integer value", 50, 5},
        {"0", "at least 1 point, not 0. The page size stays 50.", 50, 5},
        {"-5", "not -5", 50, 5},
        {"99999999999", "is not a valid integer value", 50, 5},
        {" 100 ", "", 100, 3},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        const QString error = s.applyPageSizeText(QString::fromLatin1(r.text));
        if (*r.error == '\0')
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        else
            EXPECT_TRUE(error.contains(QLatin1String(r.error))) << error.toStdString();
        EXPECT_EQ(s.chartControl().PageSize(), r.pageSize);
        EXPECT_EQ(s.panel().caption(El::Bt10), QString::number(r.page));
    }
}

} // namespace

namespace {

// True when the step is 1, 2, 2.5 or 5 times a power of ten.
bool isRoundStep(double step)
{
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
    for (double m : {1.0, 2.0, 2.5, 5.0})
        if (std::fabs(mantissa - m) < 1e-9)
            return true;
    return false;
}

TEST(ValueAxis, FitsTheReadingsAndTheLimitsNearThem)
{
    const std::optional<double> none;
    const struct
    {
        const char* name;
        std::optional<ValueSpan> readings;
        std::optional<double> high, low;
        double mustLow, mustHigh; // the axis shows at least this range
        double widest;            // and is at most this wide
    } cases[] = {
        {"one air velocity, far default limits", ValueSpan{3.98, 3.98}, 6000, -6000, 3.98, 3.98, 2},
        {"gusts with a high limit just above", ValueSpan{2.5, 4.5}, 5, -6000, 2.5, 5, 4},
        {"a low limit just below", ValueSpan{2.5, 4.5}, 6000, 2, 2, 4.5, 4},
        {"temperatures below zero", ValueSpan{-5, 3}, 10, -10, -10, 10, 25},
        {"an overload beside small readings", ValueSpan{1.2, 4000}, 6000, -6000, 1.2, 6000, 7000},
        {"no readings yet", std::nullopt, 6000, -6000, 0, 1, 2},
        {"a limit that is no number", ValueSpan{10, 20}, none, none, 10, 20, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ValueAxisRange a = fitValueAxis(c.readings, c.high, c.low);
        EXPECT_LE(a.minimum, c.mustLow);
        EXPECT_GE(a.maximum, c.mustHigh);
        EXPECT_LE(a.maximum - a.minimum, c.widest);
        EXPECT_TRUE(isRoundStep(a.step)) << a.step;
        // The ends lie on whole steps, so the ticks label them.
        EXPECT_NEAR(std::remainder(a.minimum, a.step), 0, 1e-9);
        EXPECT_NEAR(std::remainder(a.maximum, a.step), 0, 1e-9);
        // Readings of 0 or more need no negative axis.
        if (c.readings && c.readings->low >= 0 && (!c.low || *c.low >= 0 || *c.low < -100)) {
            EXPECT_GE(a.minimum, 0);
        }
    }
    EXPECT_EQ(fullScaleAxis(4000).minimum, -4000);
    EXPECT_EQ(fullScaleAxis(4000).maximum, 4000);
}

// The axis is asked for at every reading and the last answer is kept: an answer must follow
// a change of any one input, even one that only a sign bit or no-limit tells apart. Each is
// checked against the answer of a thread that has asked nothing before.
TEST(ValueAxis, EachChangedInputGivesItsOwnAxis)
{
    struct Input
    {
        std::optional<ValueSpan> readings;
        std::optional<double> high, low;
    };
    const Input inputs[] = {
        {ValueSpan{2.5, 4.5}, 5, 2},
        {ValueSpan{2.5, 4.5}, 5, 2},    // the same again
        {ValueSpan{2.5, 9.5}, 5, 2},    // a new highest reading
        {ValueSpan{-1.5, 9.5}, 5, 2},   // a new lowest reading
        {ValueSpan{-1.5, 9.5}, 12, 2},  // the high limit
        {ValueSpan{-1.5, 9.5}, 12, -4}, // the low limit
        {ValueSpan{-1.5, 9.5}, std::nullopt, -4},
        {std::nullopt, std::nullopt, -4},
        {ValueSpan{0.0, 0.0}, std::nullopt, std::nullopt},
        {ValueSpan{-0.0, -0.0}, std::nullopt, std::nullopt},
        {ValueSpan{2.5, 4.5}, 5, 2}, // back to the first
    };
    for (const Input& in : inputs) {
        ValueAxisRange fresh;
        std::thread([&] { fresh = fitValueAxis(in.readings, in.high, in.low); }).join();
        const ValueAxisRange a = fitValueAxis(in.readings, in.high, in.low);
        EXPECT_EQ(a, fresh);
        EXPECT_EQ(std::signbit(a.minimum), std::signbit(fresh.minimum));
    }
}

TEST(ValueAxis, TheSessionFitsThePageShownOrTheFullScale)
{
    ManualClock clock;
    PointCountChart chart;
    MeterSession s{ModelFlags::thisBuild(), QStringLiteral("."), clock, &chart};
    EXPECT_TRUE(s.limits()
                    .textChanged(LimitEdits::Which::High, QStringLiteral("4.5"))
                    .replacement.isEmpty());
    // An overload among them has no value: its stand-in number must not stretch the axis.
    for (const char* text : {"3.1", "3.9", "0.L", "4.2"}) {
        s.state().ReadingValue = QString::fromLatin1(text);
        s.limits().judge(s.state().ReadingValue, s.state().ReadingNumber, s.panel());
        s.INDataToTable();
    }
    ValueAxisRange a = s.valueAxis();
    EXPECT_LE(a.minimum, 3.1);
    EXPECT_GE(a.maximum, 4.5); // the high limit, near the readings
    EXPECT_LT(a.maximum, 10);
    s.setFullScale(true);
    a = s.valueAxis();
    EXPECT_EQ(a.minimum, s.valueAxisMinimum());
    EXPECT_EQ(a.maximum, s.valueAxisMaximum());
}

} // namespace
