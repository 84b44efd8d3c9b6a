// Log files that go wrong: imports of files that are not logs at all (a line that never ends,
// binary bytes, a huge sparse file, an XML bomb) and exports to a full device or a read-only
// folder. Each fails with a reason, gives the caller its turn between blocks, and leaves the
// log's rows as they were.
#include "Frames.h"
#include "FullDevice.h"
#include "ReadOnlyFolder.h"
#include "log/AutosaveWriter.h"
#include "log/LogExportJob.h"
#include "log/LogFiles.h"
#include "log/ReadingLogTable.h"
#include "session/MeterSession.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace qx740;
using namespace qx740::test;

namespace {

const QByteArray kSixFields =
    "<FIELD attrname=\"No\" fieldtype=\"i4\"/><FIELD attrname=\"time\" fieldtype=\"string\"/>"
    "<FIELD attrname=\"Value\" fieldtype=\"string\"/><FIELD attrname=\"Unit\" "
    "fieldtype=\"string\"/><FIELD attrname=\"Value2\" fieldtype=\"string\"/>"
    "<FIELD attrname=\"Unit2\" fieldtype=\"string\"/>";

QByteArray packet(const QByteArray& rows)
{
    return "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>" + kSixFields +
           "</FIELDS></METADATA><ROWDATA>" + rows + "</ROWDATA></DATAPACKET>";
}

// The classic entity expansion: ten levels of ten references each, 10^9 copies of "lol".
QByteArray billionLaughs()
{
    QByteArray dtd = "<?xml version=\"1.0\"?><!DOCTYPE DATAPACKET [<!ENTITY lol0 \"lol\">";
    for (int i = 1; i <= 9; ++i) {
        dtd += "<!ENTITY lol" + QByteArray::number(i) + " \"";
        for (int j = 0; j < 10; ++j)
            dtd += "&lol" + QByteArray::number(i - 1) + ";";
        dtd += "\">";
    }
    return dtd + "]>" + packet("<ROW No=\"1\" time=\"&lol9;\"/>");
}

// Seeded, so every run reads the same bytes; NUL left out, since it would end the text.
QByteArray binaryBytes(qsizetype n)
{
    std::mt19937 random(740);
    QByteArray bytes(n, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(1 + random() % 255);
    return bytes;
}

} // namespace

TEST(LogFileFaults, FilesThatAreNoLogFailAndKeepTheRows)
{
    QTemporaryDir dir;
    constexpr qint64 kLineBytes = 100 << 20;
    const QByteArray good = "h\r\n1 12:00:00 1.23 m|s\r\n";
    const struct
    {
        const char* name;
        const char* file;
        std::function<void(QFile&)> make;
        const char* says; // in the reason
        bool yields;      // the job hands back control before it fails
    } cases[] = {
        {"a 100 MB line", "line.txt",
         [&](QFile& f) {
             f.write(good);
             f.write(QByteArray(kLineBytes, 'a'));
         },
         "longer than 16 MB", true},
        {"a 100 MB line of blanks", "blanks.txt",
         [&](QFile& f) {
             f.write(good);
             f.write(QByteArray(kLineBytes, ' '));
         },
         "longer than 16 MB", true},
        {"binary bytes", "binary.txt", [](QFile& f) { f.write(binaryBytes(4 << 20)); }, "line",
         false},
        {"binary bytes with a NUL in the first line", "program.txt",
         [](QFile& f) {
             f.write(QByteArray("\x7f"
                                "ELF\x02\x01\x01\x00",
                                8) +
                     binaryBytes(1 << 20));
         },
         "not a text file", false},
        {"a header, then NUL bytes", "padded.txt",
         [](QFile& f) { f.write("No\tTime\r\n" + QByteArray(4096, '\0')); }, "not a text file",
         false},
        {"a 10 GB sparse file", "sparse.txt", [](QFile& f) { f.resize(10LL << 30); },
         "not a text file", false},
        {"a 10 GB sparse XML file", "sparse.xml", [](QFile& f) { f.resize(10LL << 30); },
         "not well-formed", false},
        {"an XML bomb", "bomb.xml", [](QFile& f) { f.write(billionLaughs()); }, "document type",
         false},
        {"an XML file with a DTD", "dtd.xml",
         [](QFile& f) { f.write("<!DOCTYPE DATAPACKET SYSTEM \"x.dtd\">" + packet("")); },
         "document type", false},
        {"a 100 MB attribute", "attribute.xml",
         [&](QFile& f) {
             const QByteArray whole = packet("");
             f.write(whole.left(whole.indexOf("</ROWDATA>")) + "<ROW No=\"1\" time=\"");
             f.write(QByteArray(kLineBytes, 'a'));
         },
         "longer than 16 MB", true},
        {"binary bytes as XML", "binary.xml", [](QFile& f) { f.write(binaryBytes(1 << 20)); },
         "not well-formed", false},
        // The XML reader compares each attribute with every other: a million would take hours.
        {"a row of a million attributes", "attributes.xml",
         [](QFile& f) {
             const QByteArray whole = packet("");
             f.write(whole.left(whole.indexOf("</ROWDATA>")) + "<ROW");
             for (int i = 0; i < 1'000'000; ++i)
                 f.write(" a" + QByteArray::number(i) + "=\"\"");
             f.write("/></ROWDATA></DATAPACKET>");
         },
         "more than 64 attributes", false},
        // Each open element costs the reader memory: a million deep would take hundreds of MB.
        {"elements nested a million deep", "deep.xml",
         [](QFile& f) {
             f.write("<DATAPACKET>");
             f.write(QByteArray("<a>").repeated(1'000'000));
         },
         "nested more than 16 deep", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QLatin1String(c.file));
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            c.make(f);
        }
        ReadingLogTable table;
        table.append(LogRow{7, QStringLiteral("kept"), {}, {}, {}, {}});
        const auto job = LogFiles::importJob(table, file);
        int steps = 0;
        while (job->step(std::chrono::nanoseconds(1)))
            ++steps;
        EXPECT_EQ(job->status(), LogFileJob::Status::Failed);
        EXPECT_TRUE(job->errorString().contains(QLatin1String(c.says)))
            << job->errorString().toStdString();
        // The caller (the window) gets its turn block by block, not after the whole file.
        if (c.yields) {
            EXPECT_GE(steps, 8);
        }
        // The row before stays; a text import keeps the rows it read before the fault.
        ASSERT_GE(table.size(), 1);
        EXPECT_EQ(table.store().row(0).time, QStringLiteral("kept"));
        const bool text = !QString::fromLatin1(c.file).endsWith(QLatin1String(".xml"));
        const qsizetype kept = text && QByteArray(c.name).contains("100 MB") ? 2 : 1;
        EXPECT_EQ(table.size(), kept);
        QFile::remove(file);
    }
}

TEST(LogFileFaults, ExportAndAutosaveToAFullDeviceOrAReadOnlyFolderFail)
{
    QTemporaryDir dir;
    const QString device = dir.filePath(QStringLiteral("full"));
    ASSERT_TRUE(makeFullDevice(device));
    ReadOnlyFolder readOnly;
    ASSERT_TRUE(readOnly.holds());
    ReadingLogTable table;
    for (int i = 1; i <= 20000; ++i)
        table.append(LogRow{
            i, QStringLiteral("12:00:00"), QStringLiteral("1.23"), QStringLiteral("m|s"), {}, {}});
    for (const QString& target : {device, readOnly.filePath(QStringLiteral("log.xls")),
                                  readOnly.filePath(QStringLiteral("log.xml"))}) {
        SCOPED_TRACE(target.toStdString());
        LogExportJob job(table.store(), target);
        EXPECT_EQ(job.run(), LogFileJob::Status::Failed);
        EXPECT_FALSE(job.errorString().isEmpty());
        EXPECT_EQ(table.size(), 20000);
    }
    EXPECT_TRUE(isDevice(device)); // written to, never replaced
    EXPECT_EQ(QDir(readOnly.path()).entryList(QStringList{QStringLiteral("*.x*")}, QDir::Files),
              QStringList());

    ManualClock clock(QTime(8, 0, 0));
    MeterSession session(ModelFlags::thisBuild(), QStringLiteral("."), clock);
    AutosaveWriter autosave;
    session.addLogObserver(&autosave);
    for (const QString& target : {device, readOnly.filePath(QStringLiteral("auto.xls"))}) {
        SCOPED_TRACE(target.toStdString());
        QString reason;
        EXPECT_FALSE(autosave.start(target, &reason));
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_FALSE(autosave.isActive());
    }
    EXPECT_TRUE(isDevice(device));
    EXPECT_EQ(QDir(readOnly.path()).entryList(QStringList{QStringLiteral("*.x*")}, QDir::Files),
              QStringList());
}
