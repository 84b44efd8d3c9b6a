#pragma once

#include "log/LogStore.h"

#include <QString>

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

// The "TEST DATA REPORT" of the log laid out on A4 paper: on every page the title band, the
// column captions, as many detail rows as fit and the footer with the page number and the
// number of pages. A page is laid out only when it is asked for, so a long log costs nothing
// until its pages are shown or printed.
class ReportLayout
{
public:
    static constexpr double kPageWidthMm = 210.0;
    static constexpr double kPageHeightMm = 297.0;
    static constexpr double kMarginMm = 10.0;
    static constexpr double kBandMm = 10.6;  // title, column captions and footer bands
    static constexpr double kDetailMm = 6.6; // one row of the log

    // The first `rowCount` rows of `store` (the log as it is when the report is built);
    // `date` is the print date as the system writes a short date.
    ReportLayout(const LogStore& store, qsizetype rowCount, QString date);

    static ReportTypeface typeface(ReportFont font);
    static int rowsPerPage();
    int pageCount() const;
    qsizetype rowCount() const { return m_rowCount; }
    // The texts of page `index` (from 0).
    std::vector<ReportText> page(int index) const;

private:
    const LogStore& m_store;
    qsizetype m_rowCount;
    QString m_date;
};

} // namespace qx740
