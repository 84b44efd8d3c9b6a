#include "DecodeTrace.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace qx740 {

// The line is written by hand into one reused buffer, byte for byte as QJsonDocument's compact
// form would write the same object (keys in sorted order, numbers and escapes as Qt writes
// them); building a QJsonObject for every frame cost ten times the rest of the work. The bytes
// go straight into the buffer through a pointer: appending them one by one to the QByteArray
// cost more than the decode of the frame.
namespace {
constexpr El kCaptioned[] = {El::LcdDa,    El::LcdDb,    El::LcdDc,   El::LcdDd,
                             El::LcdDa2,   El::LcdDb2,   El::LcdDc2,  El::LcdDd2,
                             El::Label4,   El::Label5,   El::MaxText, El::MinText,
                             El::MaxTextU, El::MinTextU, El::judge,   El::T1VALUE};

// Writes into the free end of a QByteArray and gives it its true size when done.
class LineWriter
{
public:
    explicit LineWriter(QByteArray& out) : m_out(out), m_used(out.size()) { grow(2048); }
    ~LineWriter() { m_out.resize(m_p - m_out.data()); }
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    // Makes sure n more bytes fit.
    void room(qsizetype n)
    {
        if (m_end - m_p < n)
            grow(n);
    }
    void put(char c)
    {
        room(1);
        *m_p++ = c;
    }
    void put(const char* s, qsizetype n)
    {
        room(n);
        std::memcpy(m_p, s, size_t(n));
        m_p += n;
    }
    template <std::size_t N> void put(const char (&s)[N]) { put(s, qsizetype(N - 1)); }
    // Where the next byte goes; the caller has made room and moves on with setAt().
    char* at() { return m_p; }
    void setAt(char* p) { m_p = p; }

private:
    void grow(qsizetype n)
    {
        if (m_p)
            m_used = m_p - m_out.data();
        m_out.resize(std::max(m_used + n, m_used + std::max<qsizetype>(2048, m_used)));
        m_p = m_out.data() + m_used;
        m_end = m_out.data() + m_out.size();
    }

    QByteArray& m_out;
    qsizetype m_used;
    char* m_p = nullptr;
    char* m_end = nullptr;
};

const char* decoderName(Decoder d)
{
    switch (d) {
    case Decoder::D415:
        return "415";
    case Decoder::D452:
        return "452";
    case Decoder::D411:
        return "411";
    }
    return "";
}

// An element with its name as the line quotes it: "Name".
struct QuotedName
{
    El element;
    std::string quoted;
};

// Element lists sorted by name once, as the JSON object and the "shown" list order them.
std::vector<QuotedName> sortedByName(bool (*keep)(El))
{
    std::vector<El> els;
    for (int i = 0; i < kElementCount; ++i)
        if (keep(static_cast<El>(i)))
            els.push_back(static_cast<El>(i));
    std::sort(els.begin(), els.end(),
              [](El a, El b) { return std::strcmp(elementInfo(a).name, elementInfo(b).name) < 0; });
    std::vector<QuotedName> out;
    for (El e : els)
        out.push_back({e, '"' + std::string(elementInfo(e).name) + '"'});
    return out;
}

const std::vector<QuotedName>& sortedCaptioned()
{
    static const std::vector<QuotedName> list = sortedByName([](El e) {
        return std::find(std::begin(kCaptioned), std::end(kCaptioned), e) != std::end(kCaptioned);
    });
    return list;
}

const std::vector<QuotedName>& sortedListed()
{
    static const std::vector<QuotedName> list =
        sortedByName([](El e) { return elementInfo(e).listed; });
    return list;
}

void appendString(LineWriter& w, QStringView s)
{
    w.room(s.size() + 2);
    char* const start = w.at();
    char* p = start;
    *p++ = '"';
    for (QChar ch : s) {
        const char16_t u = ch.unicode();
        if (u < 0x20 || u >= 0x7F || u == u'"' || u == u'\\') {
            // rare: let Qt escape it, so that every escape is exactly Qt's
            w.setAt(start);
            const QByteArray a =
                QJsonDocument(QJsonArray{s.toString()}).toJson(QJsonDocument::Compact);
            w.put(a.constData() + 1, a.size() - 2);
            return;
        }
        *p++ = char(u);
    }
    *p++ = '"';
    w.setAt(p);
}

// The same for text held as UTF-8 bytes.
void appendString(LineWriter& w, std::string_view s)
{
    w.room(qsizetype(s.size()) + 2);
    char* p = w.at();
    *p++ = '"';
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7F || u == '"' || u == '\\') {
            appendString(w, QString::fromUtf8(s.data(), qsizetype(s.size())));
            return;
        }
        *p++ = c;
    }
    *p++ = '"';
    w.setAt(p);
}

void appendInteger(LineWriter& w, long long v)
{
    w.room(20); // "-9223372036854775808"
    w.setAt(std::to_chars(w.at(), w.at() + 20, v).ptr);
}

void appendNumber(LineWriter& w, double d)
{
    if (!std::isfinite(d)) {
        w.put("null");
        return;
    }
    // A whole number a double holds exactly is written as an integer.
    constexpr double kExact = 9007199254740992.0; // 2^53
    if (d == std::trunc(d) && std::fabs(d) <= kExact) {
        appendInteger(w, static_cast<long long>(d));
        return;
    }
    const QByteArray a = QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
    w.put(a.constData(), a.size());
}
} // namespace

void appendJsonNumber(QByteArray& out, double d)
{
    LineWriter w(out);
    appendNumber(w, d);
}

void appendDecodeTraceLine(QByteArray& out, const MeterSession& session, Decoder decoder,
                           double seconds)
{
    const PanelModel& panel = session.panel();
    const ReadingState& st = session.state();
    const TChartControl& pager = session.chartControl();
    const auto no = session.lastLoggedNo();
    LineWriter w(out);

    w.put("{\"bar\":");
    appendInteger(w, panel.barPosition());
    if (pager.Browsing())
        w.put(",\"browsing\":true,\"captions\":{");
    else
        w.put(",\"browsing\":false,\"captions\":{");
    bool first = true;
    for (const QuotedName& n : sortedCaptioned()) {
        if (!first)
            w.put(',');
        first = false;
        w.put(n.quoted.data(), qsizetype(n.quoted.size()));
        w.put(':');
        appendString(w, panel.caption(n.element));
    }
    w.put("},\"count\":");
    appendNumber(w, st.ReadingCount);
    w.put(",\"decoder\":\"");
    const char* name = decoderName(decoder);
    w.put(name, qsizetype(std::strlen(name)));
    w.put("\",\"lcd\":");
    appendString(w, std::string_view(session.lcdHex()));
    if (no) {
        w.put(",\"logged\":true,\"no\":");
        appendInteger(w, *no);
    } else {
        w.put(",\"logged\":false,\"no\":null");
    }
    w.put(",\"number\":");
    appendNumber(w, st.ReadingNumber);
    w.put(",\"page\":");
    appendInteger(w, pager.CurrentPage());
    w.put(",\"page_count\":");
    appendInteger(w, pager.PageCount());
    w.put(",\"shown\":[");
    first = true;
    for (const QuotedName& n : sortedListed()) {
        if (!panel.isShown(n.element))
            continue;
        if (!first)
            w.put(',');
        first = false;
        w.put(n.quoted.data(), qsizetype(n.quoted.size()));
    }
    w.put("],\"t\":");
    appendNumber(w, seconds);
    w.put(",\"unit\":");
    appendString(w, st.ReadingUnit);
    w.put(",\"unit2\":");
    appendString(w, st.ReadingUnit2);
    w.put(",\"value\":");
    appendString(w, st.ReadingValue);
    w.put(",\"value2\":");
    appendString(w, st.ReadingValue2);
    const ValueAxisRange axis = session.valueAxis();
    w.put(",\"value_axis\":[");
    appendNumber(w, axis.minimum);
    w.put(',');
    appendNumber(w, axis.maximum);
    w.put(']');
    w.put(",\"window\":[");
    appendNumber(w, session.chart().bottomMinimum());
    w.put(',');
    appendNumber(w, session.chart().bottomMaximum());
    w.put("]}\n");
}

QByteArray decodeTraceLine(const MeterSession& session, Decoder decoder, double seconds)
{
    QByteArray line;
    appendDecodeTraceLine(line, session, decoder, seconds);
    return line;
}

} // namespace qx740
