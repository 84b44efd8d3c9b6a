/*
 * Turns logged rows into records in four formats (plain text, CSV, JSON lines and line protocol)
 * and writes a whole log to a file in one of them. exportLog works out each row's timestamp from a
 * start date and the row's time text. It also reads the row's number and, when both limits are
 * given, a Pass or Fail judgement, packs these into a LoggedRow and hands it to line(), which
 * builds the format's record. header() gives the first line, where a format has one. Value texts
 * are rewritten with "." as the decimal separator, and units go through readableUnit, so records
 * read the same whatever the locale.
 */
#include "RecordFormat.h"

#include "decode/ReadableUnit.h"
#include "limits/NumberText.h"
#include "log/TargetFile.h"
#include "log/TextExport.h"

#include <QLocale>

#include <cmath>

namespace qx740 {

namespace {

// A stored value text with "." for the locale's separator; empty stays empty.
QString pointed(const QString& text, const QString& decimalPoint)
{
    QString t = text.trimmed();
    // Every occurrence is replaced, so "1,25" with "," as the separator becomes "1.25".
    if (decimalPoint != QLatin1String("."))
        t.replace(decimalPoint, QStringLiteral("."));
    return t;
}

// Shortest text that reads back as the same double, with "." whatever the locale.
QByteArray number(double v)
{
    // For example 0.1 gives "0.1", not 0.1000000000000000055.
    return QByteArray::number(v, 'g', QLocale::FloatingPointShortest);
}

void appendJsonString(QByteArray& out, const QString& s)
{
    out += '"';
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        switch (u) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (u < 0x20) {
                out += "\\u00";
                out += QByteArray::number(u, 16).rightJustified(2, '0');
            } else {
                out += QString(c).toUtf8();
            }
        }
    }
    out += '"';
}

void appendJsonTextOrNull(QByteArray& out, const QString& s)
{
    // Empty text becomes JSON null, so a missing value and an empty one read the same.
    if (s.isEmpty())
        out += "null";
    else
        appendJsonString(out, s);
}

void appendJsonNumberOrNull(QByteArray& out, std::optional<double> v)
{
    // NaN and infinities become null because JSON has no number form for them.
    if (v && std::isfinite(*v))
        out += number(*v);
    else
        out += "null";
}

// RFC 4180: quoted only when it holds a comma, a quote or a line break.
QByteArray csvField(const QString& s)
{
    QByteArray b = s.toUtf8();
    // Embedded quotes are doubled inside the quoted field; a"b becomes "a""b".
    if (!b.contains(',') && !b.contains('"') && !b.contains('\n') && !b.contains('\r'))
        return b;
    b.replace("\"", "\"\"");
    return '"' + b + '"';
}

// Line protocol: tag values escape commas, blanks and equals signs; string fields quotes and
// backslashes.
QByteArray influxTag(const QString& s)
{
    QByteArray b = s.toUtf8();
    QByteArray out;
    for (const char c : b) {
        if (c == ',' || c == ' ' || c == '=' || c == '\\')
            out += '\\';
        out += (c == '\n' || c == '\r') ? ' ' : c;
    }
    return out;
}

QByteArray influxString(const QString& s)
{
    QByteArray b = s.toUtf8();
    // Backslashes are escaped before quotes so that the backslashes added for quotes are not
    // doubled.
    b.replace("\\", "\\\\");
    b.replace("\"", "\\\"");
    return '"' + b + '"';
}

std::optional<double> numberOf(const QString& pointedText)
{
    bool ok = false;
    const double v = pointedText.toDouble(&ok);
    return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

} // namespace

// The names are matched exactly and case-sensitively; any other name gives nullopt.
std::optional<RecordFormat> RecordFormats::fromName(QStringView name)
{
    if (name == u"text")
        return RecordFormat::Text;
    if (name == u"csv")
        return RecordFormat::Csv;
    if (name == u"jsonl")
        return RecordFormat::Jsonl;
    if (name == u"influx")
        return RecordFormat::Influx;
    return std::nullopt;
}

// Extensions are matched case-insensitively; no extension maps to Text, and anything else gives
// nullopt so the caller must name a format.
std::optional<RecordFormat> RecordFormats::fromFileName(QStringView fileName)
{
    if (fileName.endsWith(u".csv", Qt::CaseInsensitive))
        return RecordFormat::Csv;
    if (fileName.endsWith(u".jsonl", Qt::CaseInsensitive))
        return RecordFormat::Jsonl;
    if (fileName.endsWith(u".lp", Qt::CaseInsensitive))
        return RecordFormat::Influx;
    return std::nullopt;
}

QByteArray RecordFormats::header(RecordFormat format)
{
    switch (format) {
    case RecordFormat::Text:
        return TextExport::headerLine();
    case RecordFormat::Csv:
        // The columns are in the order line() writes a CSV record; lines end in CRLF as RFC 4180
        // has it.
        return "timestamp,no,value,unit,value2,unit2,judge\r\n";
    case RecordFormat::Jsonl:
    case RecordFormat::Influx:
        // JSON lines and line protocol have no header line, so an empty array is returned.
        break;
    }
    return {};
}

QString RecordFormats::isoTimestamp(const QDateTime& t)
{
    if (!t.isValid())
        return {};
    // The offset is in seconds: +19800 gives 330 minutes and "+05:30", -3600 gives "-01:00", and
    // UTC gives "+00:00".
    const int offset = t.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) +
           (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QByteArray RecordFormats::jsonObject(const LoggedRow& r, const QString& meter,
                                     const QString& decimalPoint)
{
    QByteArray out;
    out.reserve(256);
    out += "{\"timestamp\": ";
    appendJsonTextOrNull(out, isoTimestamp(r.timestamp));
    out += ", \"no\": ";
    // A row without a number gets null, not 0.
    out += r.row.no ? QByteArray::number(*r.row.no) : QByteArray("null");
    out += ", \"value\": ";
    appendJsonTextOrNull(out, pointed(r.row.value, decimalPoint));
    out += ", \"number\": ";
    // "number" is the parsed value from the LoggedRow, next to the value text as stored.
    appendJsonNumberOrNull(out, r.number);
    out += ", \"unit\": ";
    appendJsonTextOrNull(out, readableUnit(r.row.unit.trimmed()));
    out += ", \"value2\": ";
    appendJsonTextOrNull(out, pointed(r.row.value2, decimalPoint));
    out += ", \"unit2\": ";
    appendJsonTextOrNull(out, readableUnit(r.row.unit2.trimmed()));
    out += ", \"judge\": ";
    appendJsonTextOrNull(out, r.judge);
    out += ", \"high\": ";
    appendJsonNumberOrNull(out, r.high);
    out += ", \"low\": ";
    appendJsonNumberOrNull(out, r.low);
    out += ", \"meter\": ";
    // The meter is always a string, even when empty, unlike the nullable fields above.
    appendJsonString(out, meter);
    out += '}';
    return out;
}

QByteArray RecordFormats::line(RecordFormat format, const LoggedRow& r, const QString& meter,
                               const QString& decimalPoint)
{
    switch (format) {
    case RecordFormat::Text:
        // The plain-text record uses only the stored row; the timestamp, judgement and limits are
        // not written.
        return TextExport::rowLine(r.row);
    case RecordFormat::Jsonl:
        return jsonObject(r, meter, decimalPoint) + '\n';
    case RecordFormat::Csv: {
        QByteArray out = isoTimestamp(r.timestamp).toUtf8();
        out += ',';
        // A missing row number leaves an empty column, so every record keeps seven columns.
        if (r.row.no)
            out += QByteArray::number(*r.row.no);
        for (const QString& f :
             {pointed(r.row.value, decimalPoint), readableUnit(r.row.unit.trimmed()),
              pointed(r.row.value2, decimalPoint), readableUnit(r.row.unit2.trimmed()), r.judge}) {
            out += ',';
            out += csvField(f);
        }
        out += "\r\n";
        return out;
    }
    case RecordFormat::Influx: {
        // An empty meter is written as "-" so the tag always has a value; the unit tag appears
        // only when there is a unit.
        QByteArray out = "qx740,meter=" + influxTag(meter.isEmpty() ? QStringLiteral("-") : meter);
        if (const QString unit = readableUnit(r.row.unit.trimmed()); !unit.isEmpty())
            out += ",unit=" + influxTag(unit);
        out += ' ';
        // The row number is always there, so a row without any value is still a valid line.
        out += "no=" + QByteArray::number(r.row.no.value_or(0)) + 'i';
        if (r.number && std::isfinite(*r.number))
            out += ",value=" + number(*r.number);
        // value2 is written only when its text reads as a finite number; a non-numeric value2 is
        // left out.
        if (const auto v2 = numberOf(pointed(r.row.value2, decimalPoint)))
            out += ",value2=" + number(*v2);
        if (!r.judge.isEmpty())
            out += ",judge=" + influxString(r.judge);
        // Without a known moment the line has no timestamp: the database takes its own time.
        if (r.timestamp.isValid()) {
            out += ' ';
            // Milliseconds become nanoseconds by appending six zeros: 1234 ms gives 1234000000.
            out += QByteArray::number(r.timestamp.toMSecsSinceEpoch()) + "000000";
        }
        out += '\n';
        return out;
    }
    }
    return {};
}

bool RecordFormats::exportLog(RecordFormat format, const LogStore& store, const QString& fileName,
                              QDate date, std::optional<double> high, std::optional<double> low,
                              const QString& meter, const QString& decimalPoint, QString* error)
{
    TargetFile file(fileName);
    if (!file.open()) {
        *error = file.errorString();
        return false;
    }
    QIODevice& out = file.device();
    // For JSON lines and line protocol the header is empty and nothing is written.
    out.write(header(format));
    QTime previous;
    for (qsizetype i = 0; i < store.size(); ++i) {
        const LogRow row = store.row(i);
        const QTime time = QTime::fromString(row.time.trimmed(), QStringLiteral("hh:mm:ss"));
        // Rows are taken to be in time order: a time earlier than the last valid one means
        // midnight has passed. For example, 23:59:58 followed by 00:00:01 moves the date on one
        // day. Rows without a valid time neither roll the date nor update previous, and without a
        // valid date every timestamp stays invalid.
        if (date.isValid() && time.isValid()) {
            if (previous.isValid() && time < previous)
                date = date.addDays(1);
            previous = time;
        }
        const auto n = judgementNumber(row.value, decimalPoint);
        QString judge;
        // The limits are inclusive: with low 1 and high 2 a value of 2 passes. A value that gives
        // no number fails, and without both limits the judge stays empty.
        if (high && low)
            judge = n && double(*n) >= *low && double(*n) <= *high ? QStringLiteral("Pass")
                                                                   : QStringLiteral("Fail");
        const LoggedRow logged{row,
                               date.isValid() && time.isValid() ? QDateTime(date, time)
                                                                : QDateTime(),
                               n ? std::optional<double>(double(*n)) : std::nullopt,
                               judge,
                               high,
                               low};
        out.write(line(format, logged, meter, decimalPoint));
    }
    // Errors from both open() and commit() come back through the file's errorString().
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace qx740
