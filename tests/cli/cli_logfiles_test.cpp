// The command-line tool's log-file options, run as a user runs them: --import, --export,
// --autosave (through a killed process) and --report (its PDF read back with pdftotext).
#include "CliRun.h"
#include "Frames.h"
#include "PtyPair.h"
#include "TestFiles.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

using namespace qx740::test;

namespace {

// Six tab-separated columns ending in CRLF. Every log and export in these tests begins with it.
const QByteArray kHeader = "No\tTime\tValue\tUnit\tValue2\tUnit2\r\n";

// A text log of n rows as the export writes it.
QByteArray textLog(int n, int first = 1)
{
    // Row 1 is "1\t12:00:01\t1.23\tm|s\t25.4\t#\r\n". Even rows carry NULL in both second-reading
    // columns, and the seconds wrap modulo 60.
    QByteArray t = kHeader;
    for (int i = first; i < first + n; ++i)
        t += QByteArray::number(i) +
             "\t12:00:" + QByteArray::number(i % 60).rightJustified(2, '0') + "\t1.23\tm|s\t" +
             (i % 2 ? "25.4\t#" : "NULL\tNULL") + "\r\n";
    return t;
}

// The text of one page of a PDF, laid out as on paper.
QString pdfPage(const QString& pdf, int page)
{
    QProcess p;
    // -f and -l name the same page, and "-" sends the text to standard output.
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
             QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(p.waitForFinished(30000));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                          .match(QString::fromUtf8(p.readAllStandardOutput()));
    // -1 when pdfinfo prints no Pages line, so any page-count check fails.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

class CliFiles : public ::testing::Test
{
protected:
    // Paths point into the fixture's temporary directory, which is removed with the fixture.
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QTemporaryDir dir;
};

TEST_F(CliFiles, ImportAndExportConvertWithoutASource)
{
    writeFile(path("a.txt"), textLog(5));
    CliRun r = runCli(
        {QStringLiteral("--import"), path("a.txt"), QStringLiteral("--export"), path("a.xml")});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    // No source was given, so nothing is logged and standard output stays empty.
    EXPECT_TRUE(r.out.isEmpty());
    // "<DATAPACKET" is the mark that the XML format was written.
    EXPECT_TRUE(readFile(path("a.xml")).contains("<DATAPACKET"));

    // Back to text, with the default extension added to a bare name: the same bytes.
    r = runCli({QStringLiteral("--import"), path("a.xml"), QStringLiteral("--export"), path("b")});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    // Converting text to XML and back must give the same bytes.
    EXPECT_EQ(readFile(path("b.xls")), textLog(5));

    // Imports in order: text appends, XML replaces; ".XML" is text.
    writeFile(path("c.XML"), textLog(2, 100));
    r = runCli({QStringLiteral("--import"), path("a.txt"), QStringLiteral("--import"),
                path("a.xml"), QStringLiteral("--import"), path("c.XML"),
                QStringLiteral("--export"), path("d.txt")});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    // The 5 XML rows replace the 5 text rows, then c.XML's rows 100 and 101 are appended without
    // its header.
    EXPECT_EQ(readFile(path("d.txt")), textLog(5) + textLog(2, 100).mid(kHeader.size()));
}

TEST_F(CliFiles, AFailedImportStopsTheRunAndWritesNothing)
{
    writeFile(path("a.txt"), textLog(3));
    writeFile(path("bad.txt"), kHeader + "7 a\r\n8 a b c d e f\r\n9 z\r\n");
    const QByteArray good = textLog(40);
    // One import fails on its content, the other because the file is missing.
    for (const char* failing : {"bad.txt", "missing.txt"}) {
        SCOPED_TRACE(failing);
        // out.txt is rewritten with 40 rows before each round, so any overwrite would show.
        writeFile(path("out.txt"), good);
        const CliRun r =
            runCli({QStringLiteral("--import"), path("a.txt"), QStringLiteral("--import"),
                    path(failing), QStringLiteral("--export"), path("out.txt"),
                    QStringLiteral("--report"), path("r.pdf")});
        EXPECT_EQ(r.exitCode, 1);
        // Trimming drops the final newline, so the split finds exactly one error line.
        const QList<QByteArray> errors = r.err.trimmed().split('\n');
        ASSERT_EQ(errors.size(), 1) << r.err.constData();
        EXPECT_TRUE(errors[0].contains("Failed to Load File!"));
        EXPECT_TRUE(errors[0].contains(path(failing).toUtf8()));
        // The target keeps its bytes, and nothing else is written.
        EXPECT_EQ(readFile(path("out.txt")), good);
        // The report option came after the failed import and must not have run either.
        EXPECT_FALSE(QFile::exists(path("r.pdf")));
    }
    // The line where reading stopped is named.
    const CliRun r = runCli(
        {QStringLiteral("--import"), path("bad.txt"), QStringLiteral("--export"), path("o2.txt")});
    EXPECT_TRUE(r.err.contains("line 3")) << r.err.constData();

    // A failed export: the error names the file, exit 1.
    const CliRun e = runCli({QStringLiteral("--import"), path("a.txt"), QStringLiteral("--export"),
                             path("no/such/dir.xml")});
    EXPECT_EQ(e.exitCode, 1);
    EXPECT_TRUE(e.err.contains("Could not save table to specified file: " +
                               path("no/such/dir.xml").toUtf8()))
        << e.err.constData();

    // Nothing to do.
    const CliRun n = runCli({QStringLiteral("--import"), path("a.txt")});
    // An import with no output option, or --export without a value, is a refused command line.
    EXPECT_EQ(n.exitCode, 2);
    EXPECT_EQ(runCli({QStringLiteral("--export")}).exitCode, 2);
}

TEST_F(CliFiles, ReplayRowsAreExportedAfterTheImportedOnes)
{
    writeFile(path("old.txt"), textLog(2, 50));
    writeFile(path("frames.bin"), readingFrame(" 123", 2, "25") + readingFrame(" 456", 2, "25"));
    const CliRun r =
        runCli({QStringLiteral("--replay"), path("frames.bin"), QStringLiteral("--import"),
                path("old.txt"), QStringLiteral("--export"), path("all.xls")});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    // Standard output shows the logged rows; the export has the imported ones first.
    const QByteArray all = readFile(path("all.xls"));
    // The export holds the imported rows first, then the replayed rows exactly as printed, minus
    // the printed header.
    EXPECT_EQ(all, textLog(2, 50) + r.out.mid(kHeader.size()));
    // Replayed rows number from 1 and start at 00:00:00, whatever the imported rows hold.
    EXPECT_TRUE(r.out.mid(kHeader.size()).startsWith("1\t00:00:00\t1.23\t")) << r.out.constData();
}

TEST_F(CliFiles, AutosaveKeepsEveryRowOfAKilledRun)
{
    PtyPair pty;
    pty.makeRaw();
    QProcess p;
    p.start(QStringLiteral(QX740_CLI),
            {QStringLiteral("--port"), pty.name, QStringLiteral("--autosave"), path("auto.xls")});
    ASSERT_TRUE(p.waitForStarted());
    QByteArray out;
    // The two readings alternate until the header and five rows have been shown.
    for (int i = 0; i < 200 && out.count("\r\n") < 6; ++i) {
        pty.send(readingFrame(i % 2 ? " 123" : " 456", 2, "25"));
        p.waitForReadyRead(50);
        out += p.readAllStandardOutput();
    }
    ASSERT_GE(out.count("\r\n"), 6) << out.constData();
    ::kill(pid_t(p.processId()), SIGKILL); // a crash: nothing runs after this
    ASSERT_TRUE(p.waitForFinished(5000));
    EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
    pty.closeMaster();

    // Every row the tool showed is in the file, in whole lines.
    const QByteArray saved = readFile(path("auto.xls"));
    // The file must start with the header and the first row as printed.
    EXPECT_TRUE(saved.startsWith(out.left(out.indexOf("\r\n", kHeader.size()) + 2)));
    EXPECT_TRUE(saved.endsWith("\r\n"));
    EXPECT_TRUE(saved.startsWith(kHeader));
    const QByteArray shownRows = out.mid(kHeader.size());
    // Every row shown is in the file. The file may hold more, written after the last read.
    EXPECT_TRUE(saved.mid(kHeader.size()).startsWith(shownRows)) << saved.constData();
}

TEST_F(CliFiles, ReportEndsWithASummaryOfTheLog)
{
    // Two units, an overload, and readings on both sides of the limits.
    QByteArray log = kHeader;
    // "0.L" has no number, so 5 of the 6 rows count as readings with a number. One row is in Km|h.
    const char* rows[][3] = {{"08:00:01", "3.50", "m|s"},  {"08:00:02", "4.25", "m|s"},
                             {"08:00:03", "0.L", "m|s"},   {"08:00:04", "6.75", "m|s"},
                             {"08:00:05", "18.0", "Km|h"}, {"08:00:06", "2.00", "m|s"}};
    int no = 1;
    for (const auto& r : rows)
        log += QByteArray::number(no++) + "\t" + r[0] + "\t" + r[1] + "\t" + r[2] + "\t16\t#\r\n";
    writeFile(path("log.txt"), log);
    const CliRun r = runCli({QStringLiteral("--import"), path("log.txt"), QStringLiteral("--high"),
                             QStringLiteral("6"), QStringLiteral("--low"), QStringLiteral("2.5"),
                             QStringLiteral("--report"), path("r.pdf")});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    // One page for the six rows, then the summary page.
    ASSERT_EQ(pdfPages(path("r.pdf")), 2);
    const QString summary = pdfPage(path("r.pdf"), 2);
    const char* expected[] = {
        "SUMMARY",
        "First reading at:\\s+08:00:01\\s+Last reading at:\\s+08:00:06",
        "Rows:\\s+6\\s+With a number:\\s+5",
        "High limit:\\s+6\\s+Rows above it:\\s+2", // 6.75, and 18.0 km/h
        "Low limit:\\s+2.5\\s+Rows below it:\\s+1",
        "m/s\\s+4\\s+2.00\\s+6.75\\s+4.125",
        "km/h\\s+1\\s+18.0\\s+18.0\\s+18.00",
        "The Page\\s+2\\s+Of\\s+2",
    };
    for (const char* e : expected)
        EXPECT_TRUE(summary.contains(QRegularExpression(QString::fromUtf8(e))))
            << e << "\n"
            << summary.toStdString();
}

TEST_F(CliFiles, ReportPdfHasEveryBandOnEveryPage)
{
    writeFile(path("log.txt"), textLog(80));
    const CliRun r = runCli({QStringLiteral("--import"), path("log.txt"),
                             QStringLiteral("--report"), path("report.pdf")});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    // The date is expected in the system locale's short format, the form the report prints.
    const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    int rows = 0;
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const QString text = pdfPage(path("report.pdf"), page);
        EXPECT_TRUE(text.contains(QStringLiteral("TEST DATA REPORT")));
        EXPECT_TRUE(text.contains(QStringLiteral("Print Date:")));
        EXPECT_TRUE(text.contains(date)) << date.toStdString();
        EXPECT_TRUE(text.contains(
            QRegularExpression(QStringLiteral("No\\s+Time\\s+Value\\s+Unit\\s+Value2\\s+Unit2"))));
        EXPECT_TRUE(text.contains(
            QRegularExpression(QStringLiteral("The Page\\s+%1\\s+Of\\s+4").arg(page))))
            << text.toStdString();
        // The NULL second readings of even rows must not be printed as the word.
        EXPECT_FALSE(text.contains(QStringLiteral("NULL")));
        const int onPage =
            int(text.count(QRegularExpression(QStringLiteral("\\b12:00:\\d\\d\\b"))));
        // 37 rows on each of the first two pages plus 6 on the third make 80; page 4 holds the
        // summary.
        EXPECT_EQ(onPage, page < 3 ? 37 : 6);
        rows += onPage;
        // A row: its number, time, value, unit and the second reading as the grid shows it.
        if (page == 1) {
            EXPECT_TRUE(text.contains(QRegularExpression(
                QStringLiteral("\\b1\\s+12:00:01\\s+1.23\\s+m/s\\s+25.4\\s+°C"))))
                << text.toStdString();
        }
    }
    EXPECT_EQ(rows, 80);
    EXPECT_EQ(pdfPages(path("report.pdf")), 4);

    // An empty log: one page with the bands, then the summary.
    writeFile(path("empty.txt"), kHeader);
    const CliRun e = runCli({QStringLiteral("--import"), path("empty.txt"),
                             QStringLiteral("--report"), path("empty.pdf")});
    ASSERT_EQ(e.exitCode, 0) << e.err.constData();
    const QString text = pdfPage(path("empty.pdf"), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("TEST DATA REPORT")));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("The Page\\s+1\\s+Of\\s+2"))));
    EXPECT_EQ(pdfPages(path("empty.pdf")), 2);

    // A report that cannot be written.
    const CliRun f = runCli({QStringLiteral("--import"), path("empty.txt"),
                             QStringLiteral("--report"), path("no/such/dir.pdf")});
    EXPECT_EQ(f.exitCode, 1);
    // The error names the path that could not be written.
    EXPECT_TRUE(f.err.contains(path("no/such/dir.pdf").toUtf8())) << f.err.constData();
}

} // namespace
