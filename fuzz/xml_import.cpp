// Any bytes as a log XML data packet: read as a stream, the log replaced only by a whole file.
// Plain rows are read straight from the bytes: the same bytes read by the XML reader alone
// must give the same rows, or the same failure with the same message.
#include "LogFileInput.h"

#include "log/XmlImportJob.h"

#include <QStringList>

namespace {

using namespace qx740;

QByteArray outcome(const QString& path, XmlImportJob::Rows rows)
{
    ReadingLogTable table;
    table.append(LogRow{7, QStringLiteral("kept"), {}, {}, {}, {}});
    XmlImportJob job(table, path, rows);
    const LogFileJob::Status status = job.run();
    QStringList lines{QString::number(int(status)), job.errorString()};
    for (qsizetype i = 0; i < table.size(); ++i) {
        const LogRow r = table.store().row(i);
        lines << (r.no ? QString::number(*r.no) : QStringLiteral("-")) << r.time << r.value
              << r.unit << r.value2 << r.unit2;
    }
    return lines.join(QLatin1Char('\n')).toUtf8();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QString path;
    qx740::fuzz::runImport(data, size, ".xml", [&](ReadingLogTable& t, const QString& f) {
        path = f;
        return std::make_unique<XmlImportJob>(t, f);
    });
    const QByteArray fromBytes = outcome(path, XmlImportJob::Rows::FromBytes);
    const QByteArray reader = outcome(path, XmlImportJob::Rows::ReaderOnly);
    qx740::fuzz::check(fromBytes == reader, "rows read from the bytes as the reader reads them",
                       fromBytes + "\n--- the reader alone:\n" + reader);
    return 0;
}
