#pragma once

#include <QCoreApplication>

#include "chart/ValueAxis.h"
#include "log/LogStore.h"

#include <QRectF>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace qx740 {

// The typefaces of the report, each with its family, size, style and colour.
enum class ReportFont { Title, Small, Caption, PageNumber, PageCount };
// Colours by role: the window text, blue, and the tooltip text.
enum class ReportColour { WindowText, Blue, ToolTipText };

// What a typeface of the report is.
struct ReportTypeface
{
    const char* family;
    double points;
    bool bold;
    bool underline;
    ReportColour colour;
};

// One text of a page, its box's top left corner in millimetres from the paper's top left.
struct ReportText
{
    double xMm, yMm;
    QString text;
    ReportFont font;
    // Centred across the printable width instead of starting at xMm.
    bool centred = false;
    // Starts no earlier than just right of the text before it (the footer's page numbers
    // grow to the right).
    bool flows = false;
};

// What the summary page knows beyond the rows: the limits and the measurement date.
struct ReportContext
{
    QString highText, lowText; // as the limit edits hold them
    std::optional<double> high, low;
    QString measurementDate; // empty: not known (rows loaded from a file)
};

// The trend of the whole log on the summary page: the values in order, gathered into columns
// (the lowest and highest value of the rows each column stands for), with its fitted axis.
struct ReportChart
{
    QRectF mm; // where it goes on the page, in millimetres
    ValueAxisRange axis;
    std::optional<double> high, low;
    qsizetype points = 0; // rows with a numeric value
    std::vector<ValueSpan> columns;
    QString unit; // of the values, when they share one
};

// The figures of the summary page.
struct ReportSummary
{
    struct PerUnit
    {
        QString unit; // readable
        qsizetype rows = 0;
        double minimum = 0, maximum = 0, mean = 0;
        int decimals = 0; // the most digits after the point among its values
    };
    std::vector<PerUnit> units; // in the order the units first appear
    qsizetype numericRows = 0;
    qsizetype aboveHigh = 0, belowLow = 0;
    QString firstTime, lastTime;
};

// The "TEST DATA REPORT" of the log laid out on A4 paper: on every page the title band, the
// column captions, as many detail rows as fit and the footer with the page number and the
// number of pages; after the table, one summary page in the same bands (the measurement date,
// the first and last time, the rows, per unit the minimum, maximum and mean, the limits and
// the rows outside them, and the trend of the whole log). A page is laid out only when it is
// asked for, so a long log costs nothing until its pages are shown or printed.
class ReportLayout
{
    Q_DECLARE_TR_FUNCTIONS(ReportLayout)

public:
    static constexpr double kPageWidthMm = 210.0;
    static constexpr double kPageHeightMm = 297.0;
    static constexpr double kMarginMm = 10.0;
    static constexpr double kBandMm = 10.6;  // title, column captions and footer bands
    static constexpr double kDetailMm = 6.6; // one row of the log

    // The first `rowCount` rows of `store` (the log as it is when the report is built);
    // `date` is the print date as the system writes a short date.
    ReportLayout(const LogStore& store, qsizetype rowCount, QString date,
                 ReportContext context = {});
    ~ReportLayout();

    static ReportTypeface typeface(ReportFont font);
    static int rowsPerPage();
    int pageCount() const;
    // Pages of the table; the summary page follows them.
    int tablePageCount() const;
    bool isSummaryPage(int index) const { return index == tablePageCount(); }
    // The summary's figures (worked out once, on first use).
    const ReportSummary& summary() const;
    // The trend chart of the summary page, drawn in `columns` columns.
    ReportChart chart(int columns) const;
    qsizetype rowCount() const { return m_rowCount; }
    // The texts of page `index` (from 0).
    std::vector<ReportText> page(int index) const;

private:
    std::vector<ReportText> summaryPage() const;
    void addHeader(std::vector<ReportText>& t) const;
    void addFooter(std::vector<ReportText>& t, int index) const;

    const LogStore& m_store;
    qsizetype m_rowCount;
    QString m_date;
    ReportContext m_context;
    mutable std::unique_ptr<ReportSummary> m_summary;
};

} // namespace qx740
