#include "DecodeTrace.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace qx740 {

// The line is written by hand into one reused buffer, byte for byte as QJsonDocument's compact
// form would write the same object (keys in sorted order, numbers and escapes as Qt writes
// them); building a QJsonObject for every frame cost ten times the rest of the work.
namespace {
constexpr El kCaptioned[] = {El::LcdDa,    El::LcdDb,    El::LcdDc,   El::LcdDd,
                             El::LcdDa2,   El::LcdDb2,   El::LcdDc2,  El::LcdDd2,
                             El::Label4,   El::Label5,   El::MaxText, El::MinText,
                             El::MaxTextU, El::MinTextU, El::judge,   El::T1VALUE};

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

// Element lists sorted by name once, as the JSON object and the "shown" list order them.
std::vector<El> sortedByName(bool (*keep)(El))
{
    std::vector<El> out;
    for (int i = 0; i < kElementCount; ++i)
        if (keep(static_cast<El>(i)))
            out.push_back(static_cast<El>(i));
    std::sort(out.begin(), out.end(),
              [](El a, El b) { return std::strcmp(elementInfo(a).name, elementInfo(b).name) < 0; });
    return out;
}

const std::vector<El>& sortedCaptioned()
{
    static const std::vector<El> list = sortedByName([](El e) {
        return std::find(std::begin(kCaptioned), std::end(kCaptioned), e) != std::end(kCaptioned);
    });
    return list;
}

const std::vector<El>& sortedListed()
{
    static const std::vector<El> list = sortedByName([](El e) { return elementInfo(e).listed; });
    return list;
}

void appendString(QByteArray& out, QStringView s)
{
    bool plain = true;
    for (QChar ch : s)
        if (ch.unicode() < 0x20 || ch.unicode() >= 0x7F || ch == u'"' || ch == u'\\')
            plain = false;
    if (!plain) { // rare: let Qt escape it, so that every escape is exactly Qt's
        const QByteArray a = QJsonDocument(QJsonArray{s.toString()}).toJson(QJsonDocument::Compact);
        out.append(a.constData() + 1, a.size() - 2);
        return;
    }
    out += '"';
    for (QChar ch : s)
        out += char(ch.unicode());
    out += '"';
}

void appendKey(QByteArray& out, const char* key)
{
    out += '"';
    out += key;
    out += "\":";
}
} // namespace

void appendJsonNumber(QByteArray& out, double d)
{
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    // A whole number a double holds exactly is written as an integer.
    constexpr double kExact = 9007199254740992.0; // 2^53
    if (d == std::trunc(d) && std::fabs(d) <= kExact) {
        char digits[24];
        const int n = std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(d));
        out.append(digits, n);
        return;
    }
    out += QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
}

void appendDecodeTraceLine(QByteArray& out, const MeterSession& session, Decoder decoder,
                           double seconds)
{
    const PanelModel& panel = session.panel();
    const ReadingState& st = session.state();
    const TChartControl& pager = session.chartControl();
    const auto no = session.lastLoggedNo();
    auto number = [&out](const char* key, double v) {
        appendKey(out, key);
        appendJsonNumber(out, v);
        out += ',';
    };
    auto string = [&out](const char* key, QStringView v) {
        appendKey(out, key);
        appendString(out, v);
        out += ',';
    };
    auto boolean = [&out](const char* key, bool v) {
        appendKey(out, key);
        out += v ? "true," : "false,";
    };

    out += '{';
    number("bar", panel.barPosition());
    boolean("browsing", pager.Browsing());
    appendKey(out, "captions");
    out += '{';
    bool first = true;
    for (El e : sortedCaptioned()) {
        if (!first)
            out += ',';
        first = false;
        appendKey(out, elementInfo(e).name);
        appendString(out, panel.caption(e));
    }
    out += "},";
    number("count", st.ReadingCount);
    string("decoder", QString::fromLatin1(decoderName(decoder)));
    string("lcd", QString::fromStdString(session.lcdHex()));
    boolean("logged", no.has_value());
    appendKey(out, "no");
    if (no) {
        appendJsonNumber(out, *no);
        out += ',';
    } else {
        out += "null,";
    }
    number("number", st.ReadingNumber);
    number("page", pager.CurrentPage());
    number("page_count", pager.PageCount());
    appendKey(out, "shown");
    out += '[';
    first = true;
    for (El e : sortedListed()) {
        if (!panel.isShown(e))
            continue;
        if (!first)
            out += ',';
        first = false;
        out += '"';
        out += elementInfo(e).name;
        out += '"';
    }
    out += "],";
    number("t", seconds);
    string("unit", st.ReadingUnit);
    string("unit2", st.ReadingUnit2);
    string("value", st.ReadingValue);
    string("value2", st.ReadingValue2);
    appendKey(out, "window");
    out += '[';
    appendJsonNumber(out, session.chart().bottomMinimum());
    out += ',';
    appendJsonNumber(out, session.chart().bottomMaximum());
    out += "]}\n";
}

QByteArray decodeTraceLine(const MeterSession& session, Decoder decoder, double seconds)
{
    QByteArray line;
    appendDecodeTraceLine(line, session, decoder, seconds);
    return line;
}

} // namespace qx740
