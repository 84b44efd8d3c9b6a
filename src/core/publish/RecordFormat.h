#pragma once

#include "log/LogObserver.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace qx740 {

// How each logged row is written for other programs: the log's own text lines, or one of the
// record stream's formats, whose fields are documented in the README and the manual page.
// Whatever the locale, numbers use "." and units are the readable texts ("m/s", "°C").
enum class RecordFormat {
    Text,   // the text export's lines: tab-separated, CR LF
    Csv,    // RFC 4180: timestamp,no,value,unit,value2,unit2,judge; CR LF
    Jsonl,  // one JSON object a line, every field present (null where it does not apply)
    Influx, // InfluxDB line protocol: measurement qx740, tags meter and unit, ns timestamps
};

namespace RecordFormats {
// "text", "csv", "jsonl", "influx"; nullopt for any other name.
std::optional<RecordFormat> fromName(QStringView name);
// The format a file name asks for by its extension (.csv, .jsonl, .lp), if any.
std::optional<RecordFormat> fromFileName(QStringView fileName);

// What goes before the first row: the text header line, the CSV header, or nothing.
QByteArray header(RecordFormat format);
// One row's line, its end included. decimalPoint: the separator the stored value texts use.
QByteArray line(RecordFormat format, const LoggedRow& row, const QString& meter,
                const QString& decimalPoint);
// The JSON object of a row, without a line end (also the MQTT message).
QByteArray jsonObject(const LoggedRow& row, const QString& meter, const QString& decimalPoint);
// ISO 8601 with milliseconds and the zone's offset: 2026-12-12T14:03:07.512+01:00; empty
// for a moment that is not known.
QString isoTimestamp(const QDateTime& t);

// Writes the whole log in a record format, as an export does, when only the stored rows are
// left: each row's moment is its time of day on `date` (a day later after each midnight the
// times pass; unknown without a date), its number is read from its value, and its verdict is
// judged again against the limits given (none while a limit is missing). Returns false with
// the system's reason when the file cannot be written; the old file then stays as it was.
bool exportLog(RecordFormat format, const LogStore& store, const QString& fileName, QDate date,
               std::optional<double> high, std::optional<double> low, const QString& meter,
               const QString& decimalPoint, QString* error);
} // namespace RecordFormats

} // namespace qx740
