/*
 * Lays out a log as an A4 report of positioned texts: table pages of detail rows, then one summary
 * page with per-unit figures and room for a trend chart. Page geometry comes from fixed millimetre
 * constants, so rowsPerPage(), tablePageCount() and pageCount() follow from the row count alone.
 * page() builds any page on demand from the shared LogStore, using addHeader() and addFooter() for
 * the bands common to every page. summary() walks all rows once and caches its result in the
 * mutable m_summary; chart() and summaryPage() both read that cache, and summaryPage() calls
 * chart(0) only for the chart's position and unit.
 */
#include "ReportLayout.h"

#include "decode/ReadableUnit.h"
#include "shell/Texts.h"

#include <algorithm>
#include <cmath>

namespace qx740 {

namespace {
constexpr double kHeaderTop = ReportLayout::kMarginMm;
constexpr double kCaptionsTop = kHeaderTop + ReportLayout::kBandMm;
constexpr double kDetailTop = kCaptionsTop + ReportLayout::kBandMm;
// The footer sits at the foot of the printable area.
constexpr double kFooterTop =
    ReportLayout::kPageHeightMm - ReportLayout::kMarginMm - ReportLayout::kBandMm;

// Column positions from the band's left edge: captions, then the detail fields (Value's field
// sits a little left of its caption).
constexpr double kCaptionX[] = {12.7, 33.9, 66.4, 86.8, 109.0, 131.2};
// Indexed by field number, as kCaptionX is; both are read with the same column index c.
constexpr double kFieldX[] = {12.7, 33.9, 65.6, 86.8, 109.0, 131.2};
} // namespace

ReportLayout::ReportLayout(const LogStore& store, qsizetype rowCount, QString date,
                           ReportContext context)
    : m_store(store), m_rowCount(rowCount), m_date(std::move(date)), m_context(std::move(context))
{
}

ReportLayout::~ReportLayout() = default;

ReportTypeface ReportLayout::typeface(ReportFont font)
{
    switch (font) {
    case ReportFont::Title:
        return {"Arial", 14, true, true, ReportColour::Blue};
    case ReportFont::Small:
        return {"Arial", 7, false, false, ReportColour::WindowText};
    case ReportFont::Caption:
        return {"Arial", 10, false, false, ReportColour::WindowText};
    case ReportFont::PageNumber:
        return {"Arial", 8, false, false, ReportColour::Blue};
    case ReportFont::PageCount:
        return {"Arial", 9, false, false, ReportColour::Blue};
    }
    // Reached only for a value outside the enum, since every listed font returns inside the
    // switch.
    return {"Arial", 10, false, false, ReportColour::WindowText};
}

int ReportLayout::rowsPerPage()
{
    // Worked: (276.4 - 31.2) / 6.6 is about 37.15, so 37 rows a page. The 1e-9 keeps an exact
    // quotient from rounding down one row.
    return int(std::floor((kFooterTop - kDetailTop) / kDetailMm + 1e-9));
}

int ReportLayout::tablePageCount() const
{
    // An empty log still prints one page with the bands and no rows.
    const qsizetype per = rowsPerPage();
    // Ceiling division: 74 rows give (74 + 36) / 37 = 2 pages, 75 give 3, and 0 give 1.
    return int(std::max<qsizetype>(1, (m_rowCount + per - 1) / per));
}

int ReportLayout::pageCount() const
{
    // The extra page is the summary, at index tablePageCount().
    return tablePageCount() + 1;
}

void ReportLayout::addHeader(std::vector<ReportText>& t) const
{
    const double left = kMarginMm;
    t.push_back({left, kHeaderTop + 2.1, texts::tr(texts::kReportTitle), ReportFont::Title, true});
    t.push_back({left + 158.8, kHeaderTop + 5.3, texts::tr(texts::kPrintDate), ReportFont::Small});
    t.push_back({left + 171.5, kHeaderTop + 5.3, m_date, ReportFont::Small});
}

void ReportLayout::addFooter(std::vector<ReportText>& t, int index) const
{
    const double left = kMarginMm;
    const double fy = kFooterTop + 4.2;
    t.push_back({left + 8.5, fy, texts::tr(texts::kThePage), ReportFont::Caption});
    // Page numbers start at 1 while indexes start at 0; the flowing texts keep "page N of M"
    // together however wide N grows.
    t.push_back({left + 24.3, fy, QString::number(index + 1), ReportFont::PageNumber, false, true});
    t.push_back({left + 31.8, fy, texts::tr(texts::kOf), ReportFont::Caption, false, true});
    t.push_back(
        {left + 37.0, fy, QString::number(pageCount()), ReportFont::PageCount, false, true});
}

std::vector<ReportText> ReportLayout::page(int index) const
{
    // The summary page has its own layout but reuses the same header and footer.
    if (isSummaryPage(index))
        return summaryPage();
    std::vector<ReportText> t;
    const double left = kMarginMm;
    addHeader(t);

    static const char* const kCaptions[] = {QT_TR_NOOP("No"),     QT_TR_NOOP("Time"),
                                            QT_TR_NOOP("Value"),  QT_TR_NOOP("Unit"),
                                            QT_TR_NOOP("Value2"), QT_TR_NOOP("Unit2")};
    for (int c = 0; c < LogStore::FieldCount; ++c)
        t.push_back(
            {left + kCaptionX[c], kCaptionsTop + 4.2, tr(kCaptions[c]), ReportFont::Caption});

    // Page 1 with 37 rows a page shows rows 37 to 73; the last page is cut short at m_rowCount.
    const qsizetype first = qsizetype(index) * rowsPerPage();
    const qsizetype end = std::min(m_rowCount, first + rowsPerPage());
    for (qsizetype r = first; r < end; ++r) {
        const double y = kDetailTop + double(r - first) * kDetailMm + 2.1;
        for (int c = 0; c < LogStore::FieldCount; ++c) {
            QString text = m_store.field(r, LogStore::Field(c));
            // Units in the symbols people read, as the grid shows them.
            if (c == LogStore::Unit || c == LogStore::Unit2)
                text = readableUnit(text);
            // Empty fields add no text at all rather than an empty entry.
            if (!text.isEmpty())
                t.push_back({left + kFieldX[c], y, text, ReportFont::Caption});
        }
    }
    addFooter(t, index);
    return t;
}

namespace {
// The value of a row as a number: "3.98" or "3,98" (a log written where the comma is the
// decimal separator); none for an overload ("0.L") or an empty value.
std::optional<double> numberOf(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    // Rejects text that does not parse as a number as well as infinities and NaN, so such rows
    // count neither as numeric nor toward any unit.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Digits after the decimal point of a value text.
int decimalsOf(const QString& text)
{
    // indexOf gives -1 for an absent separator, so the maximum picks whichever one is present.
    // Worked: "3.98" gives dot 1 and 4 - 1 - 1 = 2 decimals.
    const qsizetype dot = std::max(text.indexOf(QLatin1Char('.')), text.indexOf(QLatin1Char(',')));
    return dot < 0 ? 0 : int(text.size() - dot - 1);
}

constexpr double kSummaryTop = kCaptionsTop + 2.1;
constexpr double kLineMm = ReportLayout::kDetailMm;
} // namespace

const ReportSummary& ReportLayout::summary() const
{
    // Computed once per layout; later calls return the cached object, which stays valid until the
    // layout is destroyed.
    if (m_summary)
        return *m_summary;
    auto s = std::make_unique<ReportSummary>();
    struct Sum
    {
        double total = 0;
        int decimals = 0;
    };
    // Parallel to s->units by index, holding the running totals that PerUnit has no field for.
    std::vector<Sum> sums;
    for (qsizetype r = 0; r < m_rowCount; ++r) {
        const std::optional<double> v = numberOf(m_store.field(r, LogStore::Value));
        if (!v)
            continue;
        ++s->numericRows;
        if (m_context.high && *v > *m_context.high)
            ++s->aboveHigh;
        if (m_context.low && *v < *m_context.low)
            ++s->belowLow;
        const QString unit = readableUnit(m_store.field(r, LogStore::Unit));
        auto it = std::find_if(s->units.begin(), s->units.end(),
                               [&](const ReportSummary::PerUnit& u) { return u.unit == unit; });
        if (it == s->units.end()) {
            // The first value seeds minimum and maximum, so the later min and max never compare
            // against the zero defaults.
            s->units.push_back({unit, 0, *v, *v, 0, 0});
            sums.push_back({});
            it = s->units.end() - 1;
        }
        Sum& sum = sums[std::size_t(it - s->units.begin())];
        ++it->rows;
        it->minimum = std::min(it->minimum, *v);
        it->maximum = std::max(it->maximum, *v);
        sum.total += *v;
        sum.decimals = std::max(sum.decimals, decimalsOf(m_store.field(r, LogStore::Value)));
    }
    for (std::size_t i = 0; i < s->units.size(); ++i) {
        // rows is at least 1 here, because a unit entry is created only together with a counted
        // row.
        s->units[i].mean = sums[i].total / double(s->units[i].rows);
        s->units[i].decimals = sums[i].decimals;
    }
    // Times come from the first and last stored rows, whether or not those rows hold a number.
    if (m_rowCount > 0) {
        s->firstTime = m_store.field(0, LogStore::Time);
        s->lastTime = m_store.field(m_rowCount - 1, LogStore::Time);
    }
    m_summary = std::move(s);
    return *m_summary;
}

ReportChart ReportLayout::chart(int columns) const
{
    const ReportSummary& s = summary();
    ReportChart c;
    // Leaves room for the eight summary lines plus one line per unit (at least one). Worked with
    // one unit: 22.7 + 6.6 * 9 = 82.1, so the chart box starts at 90.1 mm and is 276.4 - 14 - 90.1
    // = 172.3 mm tall.
    const double top =
        kSummaryTop + kLineMm * (8 + double(std::max<std::size_t>(1, s.units.size())));
    c.mm = QRectF(kMarginMm + 22, top + 8, 160, kFooterTop - 14 - (top + 8));
    c.high = m_context.high;
    c.low = m_context.low;
    c.points = s.numericRows;
    if (s.units.size() == 1)
        c.unit = s.units.front().unit;
    std::optional<ValueSpan> all;
    for (const ReportSummary::PerUnit& u : s.units) {
        // The first unit seeds the span; with no units, all stays empty and fitValueAxis gets
        // nullopt.
        if (!all)
            all = ValueSpan{u.minimum, u.maximum};
        all->low = std::min(all->low, u.minimum);
        all->high = std::max(all->high, u.maximum);
    }
    c.axis = fitValueAxis(all, c.high, c.low);
    // With no numeric rows or no columns asked for, only the box, limits and axis are filled in,
    // which is all that summaryPage() needs.
    if (s.numericRows == 0 || columns < 1)
        return c;
    // Each column stands for an equal share of the numeric rows, so ten million rows draw as
    // quickly as a hundred.
    const qsizetype n = s.numericRows;
    // Never more columns than points, so every column gets at least one value.
    const qsizetype used = std::min<qsizetype>(columns, n);
    c.columns.assign(std::size_t(used), ValueSpan{0, 0});
    std::vector<bool> filled(std::size_t(used), false);
    qsizetype k = 0;
    for (qsizetype r = 0; r < m_rowCount; ++r) {
        const std::optional<double> v = numberOf(m_store.field(r, LogStore::Value));
        if (!v)
            continue;
        // The k-th numeric row goes to column k * used / n. Worked: with n = 10 and used = 4, rows
        // fall into columns 0,0,0,1,1,2,2,2,3,3.
        const std::size_t col = std::size_t(k * used / n);
        ++k;
        // The first value seeds a column's span, so its {0, 0} placeholder never widens the range.
        if (!filled[col]) {
            c.columns[col] = {*v, *v};
            filled[col] = true;
        }
        c.columns[col].low = std::min(c.columns[col].low, *v);
        c.columns[col].high = std::max(c.columns[col].high, *v);
    }
    return c;
}

std::vector<ReportText> ReportLayout::summaryPage() const
{
    std::vector<ReportText> t;
    addHeader(t);
    const ReportSummary& s = summary();
    const double left = kMarginMm;
    const double label = left + 12.7, value = left + 66.4, label2 = left + 100, value2 = left + 150;
    double y = kSummaryTop;
    auto line = [&](double x, const QString& text) {
        t.push_back({x, y, text, ReportFont::Caption});
    };
    line(label, tr("SUMMARY"));
    y += kLineMm;
    line(label, tr("Measurement date:"));
    line(value,
         m_context.measurementDate.isEmpty() ? tr("not recorded") : m_context.measurementDate);
    y += kLineMm;
    line(label, tr("First reading at:"));
    line(value, s.firstTime.isEmpty() ? QStringLiteral("-") : s.firstTime);
    line(label2, tr("Last reading at:"));
    line(value2, s.lastTime.isEmpty() ? QStringLiteral("-") : s.lastTime);
    y += kLineMm;
    line(label, tr("Rows:"));
    line(value, QString::number(m_rowCount));
    line(label2, tr("With a number:"));
    line(value2, QString::number(s.numericRows));
    y += kLineMm;
    line(label, tr("High limit:"));
    line(value, m_context.highText);
    line(label2, tr("Rows above it:"));
    line(value2, QString::number(s.aboveHigh));
    y += kLineMm;
    line(label, tr("Low limit:"));
    line(value, m_context.lowText);
    line(label2, tr("Rows below it:"));
    line(value2, QString::number(s.belowLow));
    // An extra half line separates the limit lines from the per-unit table.
    y += kLineMm * 1.5;
    const double cols[] = {left + 12.7, left + 50, left + 80, left + 110, left + 140};
    const char* heads[] = {QT_TR_NOOP("Unit"), QT_TR_NOOP("Rows"), QT_TR_NOOP("Minimum"),
                           QT_TR_NOOP("Maximum"), QT_TR_NOOP("Mean")};
    for (int i = 0; i < 5; ++i)
        line(cols[i], tr(heads[i]));
    y += kLineMm;
    for (const ReportSummary::PerUnit& u : s.units) {
        line(cols[0], u.unit.isEmpty() ? tr("(none)") : u.unit);
        line(cols[1], QString::number(u.rows));
        // As the meter shows them; the mean one digit finer.
        line(cols[2], QString::number(u.minimum, 'f', u.decimals));
        line(cols[3], QString::number(u.maximum, 'f', u.decimals));
        line(cols[4], QString::number(u.mean, 'f', u.decimals + 1));
        y += kLineMm;
    }
    // Fills the table's place with one line when no row is numeric.
    if (s.units.empty()) {
        line(cols[0], tr("No row holds a number."));
        y += kLineMm;
    }
    const ReportChart c = chart(0);
    // The chart heading sits one detail row above the chart box that chart() places.
    y = c.mm.top() - 6.6;
    line(label, c.unit.isEmpty() ? tr("Trend of all readings")
                                 : tr("Trend of all readings, in %1").arg(c.unit));
    // The summary page's index is tablePageCount(), so its footer shows the last page number.
    addFooter(t, tablePageCount());
    return t;
}

} // namespace qx740
