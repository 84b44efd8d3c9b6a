#include "ReportLayout.h"

#include "decode/ReadableUnit.h"
#include "shell/Texts.h"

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
constexpr double kFieldX[] = {12.7, 33.9, 65.6, 86.8, 109.0, 131.2};
} // namespace

ReportLayout::ReportLayout(const LogStore& store, qsizetype rowCount, QString date)
    : m_store(store), m_rowCount(rowCount), m_date(std::move(date))
{
}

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
    return {"Arial", 10, false, false, ReportColour::WindowText};
}

int ReportLayout::rowsPerPage()
{
    return int(std::floor((kFooterTop - kDetailTop) / kDetailMm + 1e-9));
}

int ReportLayout::pageCount() const
{
    // An empty log still prints one page with the bands and no rows.
    const qsizetype per = rowsPerPage();
    return int(std::max<qsizetype>(1, (m_rowCount + per - 1) / per));
}

std::vector<ReportText> ReportLayout::page(int index) const
{
    std::vector<ReportText> t;
    const double left = kMarginMm;
    t.push_back(
        {left, kHeaderTop + 2.1, QLatin1String(texts::kReportTitle), ReportFont::Title, true});
    t.push_back(
        {left + 158.8, kHeaderTop + 5.3, QLatin1String(texts::kPrintDate), ReportFont::Small});
    t.push_back({left + 171.5, kHeaderTop + 5.3, m_date, ReportFont::Small});

    static const char* const kCaptions[] = {"No", "Time", "Value", "Unit", "Value2", "Unit2"};
    for (int c = 0; c < LogStore::FieldCount; ++c)
        t.push_back({left + kCaptionX[c], kCaptionsTop + 4.2, QLatin1String(kCaptions[c]),
                     ReportFont::Caption});

    const qsizetype first = qsizetype(index) * rowsPerPage();
    const qsizetype end = std::min(m_rowCount, first + rowsPerPage());
    for (qsizetype r = first; r < end; ++r) {
        const double y = kDetailTop + double(r - first) * kDetailMm + 2.1;
        for (int c = 0; c < LogStore::FieldCount; ++c) {
            QString text = m_store.field(r, LogStore::Field(c));
            // The second unit in the symbols people read, as the grid shows it.
            if (c == LogStore::Unit2)
                text = readableUnit(text);
            if (!text.isEmpty())
                t.push_back({left + kFieldX[c], y, text, ReportFont::Caption});
        }
    }

    const double fy = kFooterTop + 4.2;
    t.push_back({left + 8.5, fy, QLatin1String(texts::kThePage), ReportFont::Caption});
    t.push_back({left + 24.3, fy, QString::number(index + 1), ReportFont::PageNumber, false, true});
    t.push_back({left + 31.8, fy, QLatin1String(texts::kOf), ReportFont::Caption, false, true});
    t.push_back(
        {left + 37.0, fy, QString::number(pageCount()), ReportFont::PageCount, false, true});
    return t;
}

} // namespace qx740
