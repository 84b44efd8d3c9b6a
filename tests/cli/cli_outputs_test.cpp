// Every file the tool writes is whole or untouched: a disk that fills up at any point of a
// write, a failed import, a standard output that fails or goes away, an autosave onto a file
// that is no text log, and files that are cut short or hostile.
#include "CliRun.h"
#include "Frames.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace qx740::test;

namespace {

const QByteArray kHeader = "No\tTime\tValue\tUnit\tValue2\tUnit2\r\n";

QByteArray textLog(int n)
{
    QByteArray t = kHeader;
    for (int i = 1; i <= n; ++i)
        t += QByteArray::number(i) +
             "\t12:00:" + QByteArray::number(i % 60).rightJustified(2, '0') + "\t" +
             QByteArray::number(i % 997) + ".5\tm|s\t25.4\t#\r\n";
    return t;
}

// A capture of n readings, each different from the one before, so every one is logged.
QByteArray capture(int n)
{
    QByteArray bytes;
    for (int i = 0; i < n; ++i)
        bytes += readingFrame(QByteArray::number(1000 + i % 9000).constData(), 2, "25");
    return bytes;
}

// Runs the tool with the size of every file it writes limited to `limit` bytes, as a disk
// with that much room would. The limit's signal is left at its default, as a user's shell
// leaves it: the tool must turn it into a failed write itself.
CliRun runLimited(const QStringList& args, qint64 limit)
{
    QProcess p;
    p.setChildProcessModifier([limit] {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit r{rlim_t(limit), rlim_t(limit)};
        ::setrlimit(RLIMIT_FSIZE, &r);
    });
    p.start(QStringLiteral(QX740_CLI), args);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

// Runs a shell command line with the tool's path in $CLI; what it prints.
CliRun runShell(const QString& script)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CLI"), QStringLiteral(QX740_CLI));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("bash"), {QStringLiteral("-c"), script});
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

class CliOutputs : public ::testing::Test
{
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QStringList filesInDir() const
    {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    QTemporaryDir dir;
};

// True when the bytes are a whole file of the kind: the same bytes as an unlimited run, or
// for a PDF (whose bytes hold the time of writing) a file that ends as a PDF ends.
bool isWhole(const QByteArray& bytes, const QByteArray& full, bool pdf)
{
    if (!pdf)
        return bytes == full;
    return bytes.startsWith("%PDF") && bytes.trimmed().endsWith("%%EOF");
}

} // namespace

TEST_F(CliOutputs, AFullDiskAtAnyPointLeavesTheOldFileOrTheWholeNewOne)
{
    writeFile(path("in.txt"), textLog(3000));
    writeFile(path("cap.bin"), capture(150));
    const QByteArray old = "an earlier good file\n";
    const struct
    {
        const char* target;
        QStringList source; // what makes the rows
        const char* option;
        bool pdf;
    } writers[] = {
        {"e.xls", {"--import", path("in.txt")}, "--export", false},
        {"e.xml", {"--import", path("in.txt")}, "--export", false},
        {"r.pdf", {"--import", path("in.txt")}, "--report", true},
        {"c.svg", {"--replay", path("cap.bin")}, "--chart", false},
        {"c.png", {"--replay", path("cap.bin")}, "--chart", false},
    };
    for (const auto& w : writers) {
        SCOPED_TRACE(w.target);
        const QString target = path(w.target);
        const QStringList args = w.source + QStringList{QString::fromLatin1(w.option), target};
        QFile::remove(target);
        const CliRun first = runCli(args);
        ASSERT_EQ(first.exitCode, 0) << first.err.constData();
        const QByteArray full = readFile(target);
        const qint64 n = full.size();
        ASSERT_GT(n, 4096);
        const QStringList before = filesInDir();
        // No room, a little, a block, half, and the last bytes (which the final flush writes).
        for (qint64 limit : {qint64(0), qint64(1), qint64(4096), n / 2, n - 4096, n - 1, n}) {
            SCOPED_TRACE(limit);
            writeFile(target, old);
            const CliRun r = runLimited(args, limit);
            const QByteArray now = readFile(target);
            if (limit >= n) {
                EXPECT_EQ(r.exitCode, 0) << r.err.constData();
                EXPECT_TRUE(isWhole(now, full, w.pdf));
            } else {
                EXPECT_EQ(r.exitCode, 1);
                EXPECT_EQ(now, old) << "the target was spoilt";
                // The system's own reason, never "Unknown error".
                EXPECT_TRUE(r.err.contains("File too large")) << r.err.constData();
                EXPECT_FALSE(r.err.contains("Unknown error"));
            }
            EXPECT_EQ(filesInDir(), before) << "a temporary file was left behind";
        }
    }
}

TEST_F(CliOutputs, AFailedImportLeavesTheExportTargetUntouched)
{
    const QByteArray good = textLog(1000);
    QByteArray badLine = textLog(1000);
    badLine.replace("\r\n502\t", "\r\nx502\t");
    writeFile(path("bad.xls"), badLine);
    const struct
    {
        const char* name;
        const char* import;
        const char* target;
    } cases[] = {
        {"missing source", "missing.txt", "good.xls"},
        {"in place, a bad line in the middle", "bad.xls", "bad.xls"},
        {"a bad line, another target", "bad.xls", "good.xls"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (QByteArray(c.target) == "good.xls")
            writeFile(path("good.xls"), good);
        const QByteArray before = readFile(path(c.target));
        const CliRun r = runCli({QStringLiteral("--import"), path(c.import),
                                 QStringLiteral("--export"), path(c.target)});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(readFile(path(c.target)), before);
    }
}

TEST_F(CliOutputs, AFailingStandardOutputStillWritesTheWholeExport)
{
    writeFile(path("cap.bin"), capture(4000));
    // The rows of the capture, as an export with a working output writes them.
    const CliRun ref = runCli(
        {QStringLiteral("--replay"), path("cap.bin"), QStringLiteral("--export"), path("ref.xls")});
    ASSERT_EQ(ref.exitCode, 0);
    const QByteArray expected = readFile(path("ref.xls"));
    ASSERT_GT(expected.count('\n'), 3000);

    const QString cli = QStringLiteral("\"$CLI\" --replay '%1' --export '%2'");
    const struct
    {
        const char* name;
        QString script; // prints the tool's status last
        const char* says;
    } cases[] = {
        {"a full disk", cli + QStringLiteral(" >/dev/full; echo $?"), "No space left on device"},
        {"closed", cli + QStringLiteral(" >&-; echo $?"), "closed"},
        {"a reader that goes away",
         cli + QStringLiteral(" | head -c 1 >/dev/null; echo ${PIPESTATUS[0]}"), "Broken pipe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path("e.xls"));
        const CliRun r = runShell(c.script.arg(path("cap.bin"), path("e.xls")));
        EXPECT_EQ(r.out.trimmed(), "1") << r.err.constData();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.constData();
        EXPECT_EQ(readFile(path("e.xls")), expected);
    }
}

TEST_F(CliOutputs, AutosaveOntoAnExistingFileChecksItFirst)
{
    writeFile(path("cap.bin"), capture(3));
    const struct
    {
        const char* name;
        const char* file;
        QByteArray bytes;
        int status;
        QByteArray begins; // what the file starts with afterwards: its old bytes and more
    } cases[] = {
        {"an XML log is refused",
         "old.xml",
         "<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"></DATAPACKET>",
         1,
         {}},
        {"XML under a text name is refused",
         "x.xls",
         "<?xml version=\"1.0\"?><DATAPACKET/>",
         1,
         {}},
        {"another file is refused", "notes.txt", "shopping list\r\n", 1, {}},
        {"a last line without its line end gets one", "cut.xls", textLog(2).chopped(2), 0,
         textLog(2)},
        {"a whole log is appended to", "whole.xls", textLog(2), 0, textLog(2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path(c.file), c.bytes);
        const CliRun r = runCli({QStringLiteral("--replay"), path("cap.bin"),
                                 QStringLiteral("--autosave"), path(c.file)});
        EXPECT_EQ(r.exitCode, c.status) << r.err.constData();
        const QByteArray now = readFile(path(c.file));
        if (c.status != 0) {
            EXPECT_EQ(now, c.bytes) << "a refused file was changed";
            EXPECT_TRUE(r.out.isEmpty()) << "logging started";
            EXPECT_TRUE(r.err.contains("choose")) << r.err.constData();
            continue;
        }
        ASSERT_TRUE(now.startsWith(c.begins));
        // Every line is whole, and the file imports back with the old and the new rows.
        const CliRun back = runCli({QStringLiteral("--import"), path(c.file),
                                    QStringLiteral("--export"), path("back.xls")});
        EXPECT_EQ(back.exitCode, 0) << back.err.constData();
        EXPECT_EQ(readFile(path("back.xls")).count('\n'), 1 + 2 + 3);
    }
}

TEST_F(CliOutputs, ImportsSayWhereReadingStopped)
{
    QByteArray nul = textLog(5);
    nul.insert(nul.indexOf("\r\n4\t") + 5, '\0');
    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* says;
    } cases[] = {
        {"cut inside the last row", textLog(5).chopped(12), "line 6"},
        {"a NUL in mid-file", nul, "line 5"},
        // A lone 0x9B starts a control sequence on some terminals; ESC itself separates tokens.
        {"a control sequence quoted safely",
         kHeader + "\x9b"
                   "31mred\x7f 12:00\r\n",
         "\\x9b31mred\\x7f"},
        {"a huge token quoted short", kHeader + QByteArray(60000, 'z') + "\r\n", "zzz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path("in.txt"), c.bytes);
        const CliRun r = runCli({QStringLiteral("--import"), path("in.txt"),
                                 QStringLiteral("--export"), path("out.xls")});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.constData();
        EXPECT_FALSE(r.err.contains('\x9b') || r.err.contains('\x7f'));
        EXPECT_LT(r.err.size(), 600) << "the message quotes too much";
        EXPECT_FALSE(QFile::exists(path("out.xls")));
    }
}

TEST_F(CliOutputs, DevicesAndPipesAreWrittenAsTheyAre)
{
    writeFile(path("in.txt"), textLog(3));
    // A device that takes nothing: the system's reason, and no regular file beside it.
    CliRun r = runCli({QStringLiteral("--import"), path("in.txt"), QStringLiteral("--export"),
                       QStringLiteral("/dev/full")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("No space left on device")) << r.err.constData();
    EXPECT_FALSE(QFile::exists(QStringLiteral("/dev/full.xls")));

    // Standard output as the export: the log's bytes, no extension added.
    r = runShell(
        QStringLiteral("\"$CLI\" --import '%1' --export /dev/stdout | cat").arg(path("in.txt")));
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_EQ(r.out, textLog(3));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/dev/stdout.xls")));

    // A named pipe, read by another program.
    ASSERT_EQ(::mkfifo(path("fifo").toLocal8Bit().constData(), 0600), 0);
    r = runShell(QStringLiteral("cat '%1' > '%2' & \"$CLI\" --import '%3' --export '%1'; wait")
                     .arg(path("fifo"), path("got.xls"), path("in.txt")));
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_EQ(readFile(path("got.xls")), textLog(3));

    // An XML log read from a pipe loads like a file.
    const CliRun x = runCli(
        {QStringLiteral("--import"), path("in.txt"), QStringLiteral("--export"), path("a.xml")});
    ASSERT_EQ(x.exitCode, 0);
    r = runShell(QStringLiteral("cat '%1' > '%2' & \"$CLI\" --import '%2' --export '%3'; wait")
                     .arg(path("a.xml"), path("fifo2.xml"), path("b.xls"))
                     .prepend(QStringLiteral("mkfifo '%1' && ").arg(path("fifo2.xml"))));
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_EQ(readFile(path("b.xls")), textLog(3));
}

TEST_F(CliOutputs, UsageErrorsOfSourcesAndPictures)
{
    writeFile(path("in.txt"), textLog(3));
    const struct
    {
        QStringList args;
        const char* says;
    } cases[] = {
        {{"--import", path("in.txt"), "--export", path("o.xls"), "--chart", path("c.png")},
         "--chart"},
        {{"--port", ""}, "--port"},
        {{"--replay", "", "--export", path("o.xls")}, "--replay"},
        {{"--replay-usb", "", "--export", path("o.xls")}, "--replay-usb"},
        {{"--demo", "--page-size", "0"}, "at least 1"},
        {{"--demo", "--format", "xml"}, "text, csv, jsonl or influx"},
        {{"--demo", "--json", "--format", "csv"}, "not both"},
        {{"--demo", "--meter", "a/b"}, "--meter"},
        {{"--demo", "--start-time", "2026-13-01T00:00:00"}, "--start-time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const CliRun r = runCli(c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.constData();
        EXPECT_FALSE(r.err.contains("stays")) << "the message says the run goes on";
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_FALSE(QFile::exists(path("c.png")));
    }
}
