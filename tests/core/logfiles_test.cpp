// Log files: the text export byte for byte, the text import's tokenizer, the XML data packet
// both ways, the file name rules, the temporary-file rename, cancelling, and autosave.
#include "FileSizeLimit.h"
#include "Frames.h"
#include "TestFiles.h"
#include "log/AutosaveWriter.h"
#include "log/LogExportJob.h"
#include "log/LogFileName.h"
#include "log/LogFiles.h"
#include "log/LogTokenizer.h"
#include "log/ReadingLogTable.h"
#include "log/TextExport.h"
#include "report/ReportLayout.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/resource.h>

using namespace qx740;
using qx740::test::readFile;
using qx740::test::writeFile;

namespace {

// A row as one readable text, for comparisons that print well: No|time|Value|Unit|Value2|Unit2
// with "-" for a row without No.
std::string show(const LogRow& r)
{
    // A row without a number shows "-" in place of No, so it cannot be taken for a row numbered 0.
    const QString no = r.no ? QString::number(*r.no) : QStringLiteral("-");
    // Empty fields leave nothing between the bars, so row(std::nullopt, "x", "", "", "", "") shows
    // as "-|x||||", the form the expected lists below use.
    return QStringList{no, r.time, r.value, r.unit, r.value2, r.unit2}.join('|').toStdString();
}

// Every row of the table, in order, through show, so a whole table compares as one vector and a
// mismatch prints each row readably.
std::vector<std::string> rowsOf(const ReadingLogTable& t)
{
    std::vector<std::string> rows;
    for (qsizetype i = 0; i < t.size(); ++i)
        rows.push_back(show(t.store().row(i)));
    return rows;
}

// Builds a LogRow from UTF-8 literals, so tests can write "°" or "\xe2\x82\xac" as they stand; an
// empty literal gives an empty text, which the text export writes as NULL.
LogRow row(std::optional<int> no, const char* time, const char* value, const char* unit,
           const char* value2, const char* unit2)
{
    return {no,
            QString::fromUtf8(time),
            QString::fromUtf8(value),
            QString::fromUtf8(unit),
            QString::fromUtf8(value2),
            QString::fromUtf8(unit2)};
}

// Each test gets its own temporary folder and an empty table; exportTo writes that table and
// importFrom reads into the same table, so an export followed by an import goes through one table.
class Files : public ::testing::Test
{
protected:
    // A name inside the temporary folder; the folder and what is in it are removed when the
    // fixture is destroyed.
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // Runs the whole export in one call; the error text is copied out while the local job still
    // exists.
    LogFileJob::Status exportTo(const QString& file, QString* error = nullptr)
    {
        LogExportJob job(table.store(), file);
        const auto status = job.run();
        if (error)
            *error = job.errorString();
        return status;
    }
    // importJob binds a job to the table for the file's format; run finishes it, and the error is
    // read before the job is released.
    LogFileJob::Status importFrom(const QString& file, QString* error = nullptr)
    {
        const auto job = LogFiles::importJob(table, file);
        const auto status = job->run();
        if (error)
            *error = job->errorString();
        return status;
    }
    // Names in the folder other than `keep`: a temporary file left behind shows up here.
    QStringList strayFiles(const QStringList& keep) const
    {
        // Hidden is included so that a temporary file whose name starts with a dot is still found;
        // QDir::Files leaves folders and the "." and ".." entries out.
        QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        for (const QString& k : keep)
            names.removeAll(k);
        return names;
    }

    // Fresh for each test, so files from one test never meet another's.
    QTemporaryDir dir;
    // What exportTo writes and importFrom fills.
    ReadingLogTable table;
};

TEST_F(Files, TextExportWritesTheExactBytes)
{
    // Tab-separated, ending in CR LF; it is written even when there are no rows.
    const QByteArray header = "No\tTime\tValue\tUnit\tValue2\tUnit2\r\n";
    // An empty table still gives a file holding the header alone.
    ASSERT_EQ(exportTo(path("empty.xls")), LogFileJob::Status::Done);
    EXPECT_EQ(readFile(path("empty.xls")), header);

    table.append(row(12, "12:00:01", "1.23", "m|s", "", ""));
    // Codes up to 32 are trimmed from both ends, so " 12:00:02\t" becomes 12:00:02 and "\x01 0L
    // \x1f" becomes 0L; a unit of blanks only trims to nothing and is written NULL.
    table.append(row(-3, " 12:00:02\t", "\x01 0L \x1f", "  ", "25.4", "%RH"));
    // A blank inside a field makes it quoted, since the import splits on blanks; ° goes out as its
    // UTF-8 bytes C2 B0.
    table.append(row(std::nullopt, "x", "1 2", "ft min", "°", "#"));
    ASSERT_EQ(exportTo(path("rows.xls")), LogFileJob::Status::Done);
    EXPECT_EQ(readFile(path("rows.xls")), header + "12\t12:00:01\t1.23\tm|s\tNULL\tNULL\r\n"
                                                   "-3\t12:00:02\t0L\tNULL\t25.4\t%RH\r\n"
                                                   "NULL\tx\t\"1 2\"\t\"ft min\"\t\xc2\xb0\t#\r\n");
    // The line the command-line tool and autosave write is the same.
    QByteArray lines = header;
    // The header followed by rowLine for each row must equal the exported file, so all writers
    // share one line format.
    for (qsizetype i = 0; i < table.size(); ++i)
        lines += TextExport::rowLine(table.store().row(i));
    EXPECT_EQ(readFile(path("rows.xls")), lines);
}

TEST(LogTokenizer, SplitsLinesAsTheImportReadsThem)
{
    const struct
    {
        QByteArray line;
        // The expected tokens: their text and whether they were quoted.
        std::vector<std::pair<const char*, bool>> tokens; // text, quoted
    } cases[] = {
        {"", {}},
        {" \t \x01 ", {}},
        {"1\t12:00:00\t1.23", {{"1", false}, {"12:00:00", false}, {"1.23", false}}},
        {"  a \t\t b\x1f\x0b"
         "c  ",
         {{"a", false}, {"b", false}, {"c", false}}},
        {"\"a b\" c", {{"a b", true}, {"c", false}}},
        {"\"say \"\"hi\"\"\"", {{"say \"hi\"", true}}},
        {"\"\" x", {{"", true}, {"x", false}}},
        {"\"ab\"cd", {{"ab", true}, {"cd", false}}},
        {"ab\"cd\"", {{"ab\"cd\"", false}}},
        {"\"open to the end", {{"open to the end", true}}},
        {"\xb0"
         "C \xff",
         {{"\xb0"
           "C",
           false},
          {"\xff", false}}},
    };
    // Reused across cases, so the size check below also proves tokenizeLogLine drops the tokens of
    // the line before.
    std::vector<LogToken> tokens;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        // Separators are the bytes up to 32, \x01, \x0b and \x1f included, and runs of them count
        // as one; bytes from 0x80 up are ordinary text.
        tokenizeLogLine(c.line, tokens);
        // ASSERT rather than EXPECT, so a wrong count stops the case before the loop indexes past
        // the expected tokens.
        ASSERT_EQ(tokens.size(), c.tokens.size());
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            EXPECT_EQ(tokens[i].text, QByteArray(c.tokens[i].first));
            // A quote only opens a token at its start; inside one ("ab\"cd\"") it is plain text,
            // and after a closing quote ("\"ab\"cd") a new token begins.
            EXPECT_EQ(tokens[i].quoted, c.tokens[i].second);
        }
    }
}

TEST_F(Files, TextImportCases)
{
    const auto Done = LogFileJob::Status::Done;
    const auto Failed = LogFileJob::Status::Failed;
    // The rules these cases pin down: the first line is always a header and dropped; CR LF, lone
    // CR and lone LF all end a line; missing trailing fields are empty; unquoted NULL reads as
    // empty, quoted NULL as text; No must be a whole number in int range, with an optional sign; a
    // seventh token, a bad No, a NUL or a last line cut short fails, keeping the rows read before
    // it; texts keep 20 characters.
    const struct
    {
        const char* name;
        QByteArray bytes;
        LogFileJob::Status status;
        std::vector<std::string> rows;
    } cases[] = {
        {"header dropped even with data", "1 a b\r\n2 c d\r\n", Done, {"2|c|d|||"}},
        {"CR LF, lone CR, lone LF, a whole last row without break",
         "h\r\n1 a\r2 b\n3 c\r\n\r\n4 t v u v2 u2",
         Done,
         {"1|a||||", "2|b||||", "3|c||||", "4|t|v|u|v2|u2"}},
        {"cut inside the last row: the whole rows stay, the part is refused",
         "h\r\n1 a\r\n2 t v u v2 u2\r\n3 t v",
         Failed,
         {"1|a||||", "2|t|v|u|v2|u2"}},
        {"runs of separators",
         "h\r\n \t 5 \t\t 12:00:00   1.2\x01m|s \r\n",
         Done,
         {"5|12:00:00|1.2|m|s||"}},
        {"quotes and doubled quotes",
         "h\r\n7 \"12:00 00\" \"a \"\"b\"\"\" \"\"\r\n",
         Done,
         {"7|12:00 00|a \"b\"|||"}},
        {"NULL reads as empty",
         "h\r\n1\tt\tv\tNULL\tNULL\tNULL\r\nNULL x\r\n",
         Done,
         {"1|t|v|||", "-|x||||"}},
        {"quoted NULL is text", "h\r\n1 \"NULL\"\r\n", Done, {"1|NULL||||"}},
        {"a blank in a value shifts fields", "h\r\n1 t 1 2 m|s 25\r\n", Done, {"1|t|1|2|m|s|25"}},
        {"seventh token stops, rows before stay",
         "h\r\n1 a\r\n2 t 1 2 m|s 25 #\r\n3 b\r\n",
         Failed,
         {"1|a||||"}},
        {"first token not an integer", "h\r\n1 a\r\nx1 b\r\n", Failed, {"1|a||||"}},
        {"first token a decimal", "h\r\n1.5 a\r\n", Failed, {}},
        {"first token out of range", "h\r\n2147483648 a\r\n", Failed, {}},
        {"signed numbers", "h\r\n-4 a\r\n+5 b\r\n", Done, {"-4|a||||", "5|b||||"}},
        {"header only", "No\tTime\tValue\tUnit\tValue2\tUnit2\r\n", Done, {}},
        {"header without line break", "No Time", Done, {}},
        {"empty file", "", Failed, {}},
        {"NUL stops the import", "", Failed, {"1|a||||"}},
        {"NUL first: no line at all", QByteArray("\0h\r\n1 a\r\n", 10), Failed, {}},
        {"blank lines add nothing", "h\r\n\r\n \t \r\n1 a\r\n", Done, {"1|a||||"}},
        {"texts cut to 20 characters",
         "h\r\n1 123456789012345678901234\r\n",
         Done,
         {"1|12345678901234567890||||"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The text import appends, so without clearing, the rows of the case before would show up
        // here.
        table.clear();
        // The NUL cases need their bytes whole.
        QByteArray bytes = c.bytes;
        // A literal with a NUL inside would end at the NUL when made into a QByteArray from const
        // char*, so these bytes get their length, 19, given explicitly.
        if (std::string_view(c.name) == "NUL stops the import")
            bytes = QByteArray("h\r\n1 a\r\n2 b\0\r\n3 c\r\n", 19);
        writeFile(path("in.txt"), bytes);
        QString error;
        // The error text goes with the status: a failed import always says why, and a finished one
        // leaves it empty.
        EXPECT_EQ(importFrom(path("in.txt"), &error), c.status) << error.toStdString();
        // Checks both ways: a nonempty error with Done fails here as well.
        EXPECT_EQ(c.status == Failed, !error.isEmpty());
        EXPECT_EQ(rowsOf(table), c.rows);
    }
}

TEST_F(Files, TextImportAppendsAndTheLogKeepsItsOwnNumbering)
{
    // A fixed clock makes the logged time the same on every run.
    ManualClock clock(QTime(9, 0, 0));
    MeterSession s(ModelFlags::thisBuild(), QStringLiteral("."), clock);
    const QByteArray frame = test::readingFrame(" 123", 2, "25");
    // One received reading frame logs one row, numbered 1.
    s.receive(frame.constData(), frame.size());
    ASSERT_EQ(s.log().size(), 1);
    // The header line is dropped, so two rows arrive, keeping their numbers 41 and 42 from the
    // file.
    writeFile(path("old.txt"), "h\r\n41 10:00:00 1.00 m|s NULL NULL\r\n42 10:00:01 2.00\r\n");
    const auto job = LogFiles::importJob(s.log(), path("old.txt"));
    ASSERT_EQ(job->run(), LogFileJob::Status::Done);
    // Counts rows imported, not the rows of the log.
    EXPECT_EQ(job->rows(), 2);
    s.receive(frame.constData(), frame.size());
    // 1 logged, 2 imported, then 1 more logged: 4 rows, the imported ones at 1 and 2.
    ASSERT_EQ(s.log().size(), 4);
    EXPECT_EQ(s.log().store().row(1).no, 41);
    EXPECT_EQ(s.log().store().row(3).no, 2); // the running log's next number
    // Only the rows logged from the meter count, not the two imported.
    EXPECT_EQ(s.policy().loggedCount(), 2);
}

TEST(LogFileName, ExtensionRules)
{
    // Only lowercase ".xml" makes XML; ".XML" and ".Xml" mean the text format. The extension is
    // read from the last part of the path, so a dot in a folder name gives none, and ".xml" alone
    // counts. ".xls" is added only where there is no extension.
    const struct
    {
        const char* name;
        const char* extension;
        bool xml;
        const char* withDefault;
    } cases[] = {
        {"/tmp/log.xml", ".xml", true, "/tmp/log.xml"},
        {"/tmp/log.XML", ".XML", false, "/tmp/log.XML"},
        {"/tmp/log.Xml", ".Xml", false, "/tmp/log.Xml"},
        {"/tmp/log", "", false, "/tmp/log.xls"},
        {"/tmp/a.dir/log", "", false, "/tmp/a.dir/log.xls"},
        {"/tmp/log.txt", ".txt", false, "/tmp/log.txt"},
        {"/tmp/log.xml.txt", ".txt", false, "/tmp/log.xml.txt"},
        {"/tmp/.xml", ".xml", true, "/tmp/.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        // The extension keeps its dot and its case.
        EXPECT_EQ(LogFileName::extension(name), QString::fromUtf8(c.extension));
        EXPECT_EQ(LogFileName::isXml(name), c.xml);
        EXPECT_EQ(LogFileName::withDefaultExtension(name), QString::fromUtf8(c.withDefault));
    }
    // A device keeps its name: /dev/stdout must not become a new file /dev/stdout.xls.
    EXPECT_EQ(LogFileName::withDefaultExtension(QStringLiteral("/dev/null")),
              QStringLiteral("/dev/null"));
    // The extension a dialog's chosen filter adds to a name typed without one.
    const struct
    {
        const char* filter;
        const char* suffix;
    } filters[] = {
        {"Bitmaps (*.bmp)", "bmp"},
        {"PNG pictures (*.png)", "png"},
        {"SVG drawings (*.svg)", "svg"},
        {"Excel File(*.xls)", "xls"},
        {"XML data packet (*.xml)", "xml"},
        {"Log files (*.xls *.txt *.xml)", "xls"},
        {"All files (*)", ""},
    };
    // The suffix comes from the first pattern in the brackets, so "*.xls *.txt *.xml" gives xls;
    // "*" gives an empty suffix and nothing is added.
    for (const auto& f : filters)
        EXPECT_EQ(LogFileName::suffixOfFilter(QString::fromUtf8(f.filter)),
                  QString::fromUtf8(f.suffix))
            << f.filter;
}

TEST_F(Files, XmlRoundTripGivesBackTheSameRows)
{
    table.append(row(1, "12:00:00", "1.23", "m|s", "25.4", "#"));
    table.append(row(2, "12:00:01", "", "", "", ""));
    // XML's special characters, a tab and blanks at either end must all come back unchanged.
    table.append(row(std::nullopt, "<&>\"'", "a\tb", " lead", "°F", "%RH"));
    // Written as -2147483647 - 1 because the literal 2147483648 is not an int; the smallest int
    // must survive as an attribute.
    table.append(row(-2147483647 - 1, "x", "\x01gone", "\xe2\x82\xac", "1 2", "trail "));
    const std::vector<std::string> before = rowsOf(table);
    ASSERT_EQ(exportTo(path("log.xml")), LogFileJob::Status::Done);
    const QByteArray xml = readFile(path("log.xml"));
    // The packet format's version on the root.
    EXPECT_TRUE(xml.contains("<DATAPACKET Version=\"2.0\">"));
    EXPECT_TRUE(xml.contains("<FIELD attrname=\"time\" fieldtype=\"string\" WIDTH=\"20\"/>"));
    // Empty fields get no attribute at all, so the row for "12:00:01" holds only No and time.
    EXPECT_TRUE(xml.contains("<ROW No=\"2\" time=\"12:00:01\"/>")); // nulls left out

    // Loading replaces the rows.
    table.append(row(99, "z", "z", "z", "z", "z"));
    ASSERT_EQ(importFrom(path("log.xml")), LogFileJob::Status::Done);
    // Only the row with \x01 differs, as xmlCarried has it in the round-trip test; the blanks of "
    // lead" and "trail " stay, which the text file would trim.
    std::vector<std::string> expected = before;
    expected[3] = "-2147483648|x|gone|\xe2\x82\xac|1 2|trail "; // XML cannot carry \x01
    EXPECT_EQ(rowsOf(table), expected);

    // ".XML" is written as text.
    ASSERT_EQ(exportTo(path("log.XML")), LogFileJob::Status::Done);
    // An uppercase extension is not XML, so the file starts with the text header.
    EXPECT_TRUE(readFile(path("log.XML")).startsWith("No\tTime\t"));
}

// The data packet as Qt's XML stream writer makes it of the same rows, texts without the
// characters XML cannot carry: the export writes bytes itself and must match it.
QByteArray packetByQtWriter(const LogStore& store)
{
    // Keeps tab, LF, CR and everything from 0x20 up except U+FFFE and U+FFFF; lone surrogates pass
    // through, so the export must treat them as Qt's writer does.
    const auto safe = [](const QString& text) {
        QString out;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if ((u >= 0x20 || u == 0x09 || u == 0x0A || u == 0x0D) && u != 0xFFFE && u != 0xFFFF)
                out += c;
        }
        return out;
    };
    // Attribute names in LogStore field order, No first; time is lowercase here, unlike the text
    // header's Time.
    const QString names[] = {"No", "time", "Value", "Unit", "Value2", "Unit2"};
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    // Writes the XML declaration with standalone set to yes.
    w.writeStartDocument("1.0", true);
    w.writeStartElement("DATAPACKET");
    w.writeAttribute("Version", "2.0");
    w.writeStartElement("METADATA");
    w.writeStartElement("FIELDS");
    // No is declared i4 without a width; each text field is a string of WIDTH 20, as the export
    // writes them.
    for (int f = LogStore::No; f < LogStore::FieldCount; ++f) {
        w.writeEmptyElement("FIELD");
        w.writeAttribute("attrname", names[f]);
        w.writeAttribute("fieldtype", f == LogStore::No ? "i4" : "string");
        if (f != LogStore::No)
            w.writeAttribute("WIDTH", "20");
    }
    w.writeEndElement();
    // PARAMS stays empty; the end element that follows closes METADATA.
    w.writeEmptyElement("PARAMS");
    w.writeEndElement();
    w.writeStartElement("ROWDATA");
    for (qsizetype i = 0; i < store.size(); ++i) {
        w.writeEmptyElement("ROW");
        // A row without No gets no No attribute, so a row with no number and empty texts is a bare
        // ROW.
        if (const auto no = store.no(i))
            w.writeAttribute(names[0], QString::number(*no));
        for (int f = LogStore::Time; f < LogStore::FieldCount; ++f) {
            const QString text = store.field(i, LogStore::Field(f));
            if (!text.isEmpty())
                w.writeAttribute(names[f], safe(text));
        }
    }
    // Closes ROWDATA and DATAPACKET, which are still open here.
    w.writeEndDocument();
    // Fails the test if Qt's writer itself could not write what it was given.
    EXPECT_FALSE(w.hasError());
    return bytes;
}

TEST_F(Files, XmlExportIsByteForByteWhatQtsXmlWriterMakes)
{
    // With no rows, the packet holds only the metadata and an empty ROWDATA.
    ASSERT_EQ(exportTo(path("empty.xml")), LogFileJob::Status::Done);
    EXPECT_EQ(readFile(path("empty.xml")), packetByQtWriter(table.store()));

    // Texts taken as UTF-8: XML markup, kept and dropped control codes, a BOM, U+FFFE, U+FFFF and
    // U+FFFD, a lone high surrogate and DEL.
    const QString tricky[] = {
        "<&>\"'",
        "a\tb\nc\rd",
        "\x01\x0b\x1f gone",
        "\xc2\xb0"
        "C \xe2\x82\xac \xf0\x9f\x8c\xac",
        QString(QChar(0xFEFF)) + "bom",
        QString("x") + QChar(0xFFFE) + QChar(0xFFFF) + QChar(0xFFFD) + "y",
        QString("lone ") + QChar(0xD800) + " high",
        "\x7f del",
    };
    table.append(row(1, "12:00:00", "1.23", "m/s", "", ""));
    // A row with no number and all texts empty.
    table.append(row(std::nullopt, "", "", "", "", ""));
    for (const QString& t : tricky)
        table.append(LogRow{-7, t, t, "u", t, t});
    ASSERT_EQ(exportTo(path("tricky.xml")), LogFileJob::Status::Done);
    EXPECT_EQ(readFile(path("tricky.xml")), packetByQtWriter(table.store()));

    // Random rows across the batches the export writes in.
    std::mt19937 rng(22);
    // Holds both halves of a surrogate pair, so random texts get whole pairs, lone halves and
    // halves in the wrong order.
    const char16_t pool[] = {u'a',      u'7',      u' ',      u'<',    u'&',      u'"',
                             u'\t',     u'\n',     u'\x02',   u'\xb0', u'\x20ac', u'\xfffe',
                             u'\xfeff', u'\xd83c', u'\xdf2c', u'.'};
    // Seeded with 22, so each run writes the same 30000 rows.
    for (int i = 0; i < 30000; ++i) {
        QString texts[5];
        for (QString& t : texts)
            for (int n = int(rng() % 8); n > 0; --n)
                t += QChar(pool[rng() % std::size(pool)]);
        table.append(LogRow{i, texts[0], texts[1], texts[2], texts[3], texts[4]});
    }
    ASSERT_EQ(exportTo(path("random.xml")), LogFileJob::Status::Done);
    EXPECT_EQ(readFile(path("random.xml")), packetByQtWriter(table.store()));
}

TEST_F(Files, XmlInTheDataSetsOwnStyleLoads)
{
    // A file written in the data set's own style, not by this export.
    ASSERT_EQ(importFrom(QStringLiteral(QX740_FIXTURES "/dataset_style.xml")),
              LogFileJob::Status::Done);
    // Units with a bar, such as m|s, come through whole.
    EXPECT_EQ(rowsOf(table),
              (std::vector<std::string>{"1|10:15:01|1.23|m|s|25.4|#", "2|10:15:02|0L|m|s||#",
                                        "3|10:15:03|12.5|ft|min|60.1|%RH"}));

    // A change log: an original followed by its change, a deleted row, a wide text field.
    const QByteArray fields =
        "<METADATA><FIELDS><FIELD attrname=\"No\" fieldtype=\"i2\"/>"
        "<FIELD attrname=\"TIME\" fieldtype=\"string.uni\" WIDTH=\"40\"/>"
        "<FIELD attrname=\"Value\" fieldtype=\"string\" WIDTH=\"20\"/>"
        "<FIELD attrname=\"Unit\" fieldtype=\"string\" WIDTH=\"20\"/>"
        "<FIELD attrname=\"Value2\" fieldtype=\"string\" WIDTH=\"20\"/>"
        "<FIELD attrname=\"Unit2\" fieldtype=\"string\" WIDTH=\"20\"/></FIELDS>"
        "<PARAMS CHANGE_LOG=\"1 0 4 2 1 8 3 0 2\" LCID=\"1033\"/></METADATA>";
    // The RowState 8 row fills in only the fields it has over the row before it, Value 2 becoming
    // 2.5 while Unit u stays; the RowState 2 row is left out; TIME maps to the time field and
    // Extra, not a declared field, is ignored.
    writeFile(path("changes.xml"),
              "<?xml version=\"1.0\"?>\n<DATAPACKET Version=\"2.0\">" + fields +
                  "<ROWDATA><ROW RowState=\"4\" No=\"1\" TIME=\"a\" Value=\"1\"/>"
                  "<ROW RowState=\"1\" No=\"2\" TIME=\"b\" Value=\"2\" Unit=\"u\"/>"
                  "<ROW RowState=\"8\" Value=\"2.5\"/>"
                  "<ROW RowState=\"2\" No=\"3\" TIME=\"c\"/>"
                  "<ROW No=\"4\" TIME=\"d\" Extra=\"ignored\"/></ROWDATA></DATAPACKET>");
    ASSERT_EQ(importFrom(path("changes.xml")), LogFileJob::Status::Done);
    // An i2 No and a string.uni time of width 40 load as well.
    EXPECT_EQ(rowsOf(table), (std::vector<std::string>{"1|a|1|||", "2|b|2.5|u||", "4|d||||"}));
}

TEST_F(Files, XmlThatDoesNotFitIsRefusedAndChangesNothing)
{
    // The six fields without widths, so a missing WIDTH alone does not refuse a packet.
    const QByteArray six =
        "<FIELD attrname=\"No\" fieldtype=\"i4\"/><FIELD attrname=\"time\" fieldtype=\"string\"/>"
        "<FIELD attrname=\"Value\" fieldtype=\"string\"/><FIELD attrname=\"Unit\" "
        "fieldtype=\"string\"/><FIELD attrname=\"Value2\" fieldtype=\"string\"/>"
        "<FIELD attrname=\"Unit2\" fieldtype=\"string\"/>";
    // Wraps fields and rows in the least a packet needs around them.
    auto packet = [](const QByteArray& fields, const QByteArray& rows) {
        return "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>" + fields +
               "</FIELDS></METADATA><ROWDATA>" + rows + "</ROWDATA></DATAPACKET>";
    };
    // No DTD is accepted, with or without entities; the root must be DATAPACKET; there must be
    // exactly six fields, each once, where "unit" counts the same as "Unit"; No must be an integer
    // of at most i4 and texts must be strings; each No must parse; fields come before rows.
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"DTD with an entity",
         "<?xml version=\"1.0\"?><!DOCTYPE DATAPACKET [<!ENTITY e \"boom\">]>" +
             packet(six, "<ROW No=\"1\" time=\"&e;\"/>")},
        {"external entity",
         "<!DOCTYPE d [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" + packet(six, "")},
        {"undeclared entity", packet(six, "<ROW No=\"1\" time=\"&e;\"/>")},
        {"other root", "<DATA>" + six + "</DATA>"},
        {"five fields", packet(six.left(six.lastIndexOf("<FIELD")), "")},
        {"a seventh field", packet(six + "<FIELD attrname=\"x\" fieldtype=\"string\"/>", "")},
        {"a field twice", packet(QByteArray(six).replace("\"Unit2\"", "\"unit\""), "")},
        {"No as text", packet(QByteArray(six).replace("\"i4\"", "\"string\""), "")},
        {"No too wide", packet(QByteArray(six).replace("\"i4\"", "\"i8\""), "")},
        {"a text as a number",
         packet(QByteArray(six).replace("time\" fieldtype=\"string", "time\" fieldtype=\"i4"), "")},
        {"No not a number", packet(six, "<ROW No=\"1\"/><ROW No=\"x\"/>")},
        {"rows before fields", "<DATAPACKET><ROWDATA><ROW No=\"1\"/></ROWDATA></DATAPACKET>"},
        {"not well-formed", packet(six, "<ROW No=\"1\">")},
        {"cut short", packet(six, "<ROW No=\"1\"/>").left(200)},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        table.clear();
        // A failed XML import must leave this row alone, unlike the text import, which keeps what
        // it read before the failure.
        table.append(row(7, "kept", "", "", "", ""));
        writeFile(path("bad.xml"), c.bytes);
        QString error;
        EXPECT_EQ(importFrom(path("bad.xml"), &error), LogFileJob::Status::Failed);
        EXPECT_FALSE(error.isEmpty());
        // The entity's text must never reach the message, so it is not expanded even there.
        EXPECT_FALSE(error.contains(QStringLiteral("boom")));
        EXPECT_EQ(rowsOf(table), std::vector<std::string>{"7|kept||||"});
    }
}

TEST_F(Files, ExportGoesThroughATemporaryFileSoAFailureKeepsTheOldOne)
{
    // Enough rows that a 1 ns step cannot finish, and that a finished file passes 1000000 bytes.
    for (int i = 0; i < 50000; ++i)
        table.append(row(i, "12:00:00", "1.23", "m|s", "25.4", "#"));
    for (const char* name : {"keep.xls", "keep.xml"}) {
        SCOPED_TRACE(name);
        const QString target = path(name);
        writeFile(target, "precious");

        // Cancelled part-way: the target is untouched and no partial file is left.
        {
            LogExportJob job(table.store(), target);
            // A 1 ns budget still writes some rows but not all, so the job is cancelled between
            // batches.
            EXPECT_TRUE(job.step(std::chrono::nanoseconds(1)));
            EXPECT_GT(job.rows(), 0);
            EXPECT_LT(job.rows(), table.size());
            job.cancel();
            EXPECT_EQ(job.status(), LogFileJob::Status::Cancelled);
        }
        // The old file is kept and no partial file is left next to it.
        EXPECT_EQ(readFile(target), "precious");
        EXPECT_EQ(strayFiles({QStringLiteral("keep.xls"), QStringLiteral("keep.xml")}),
                  QStringList());

        // A write that fails (the file size limit reached) is reported and keeps the target.
        QString error;
        // The limit lives only inside the lambda, so it is lifted before the checks and the export
        // below.
        const auto status = [&] {
            // 100000 bytes is far below what 50000 rows need, so the write fails part-way.
            const test::FileSizeLimit limit(100000);
            return exportTo(target, &error);
        }();
        EXPECT_EQ(status, LogFileJob::Status::Failed);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(readFile(target), "precious");
        EXPECT_EQ(strayFiles({QStringLiteral("keep.xls"), QStringLiteral("keep.xml")}),
                  QStringList());

        // Success replaces it.
        ASSERT_EQ(exportTo(target), LogFileJob::Status::Done);
        // The new file has replaced the eight bytes of "precious".
        EXPECT_GT(readFile(target).size(), 1000000);
    }
    // A folder that does not exist: failure, with the system's reason.
    QString error;
    // The file cannot be created at all, unlike the failures above, which happen part-way.
    EXPECT_EQ(exportTo(path("no/such/dir.xls"), &error), LogFileJob::Status::Failed);
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(Files, CancelledImportKeepsTheRowsReadSoFar)
{
    QByteArray text = "h\r\n";
    // 200000 lines, so a 1 ns step cannot read them all.
    for (int i = 0; i < 200000; ++i)
        text += QByteArray::number(i) + "\t12:00:00\t1.23\tm|s\t25.4\t#\r\n";
    writeFile(path("big.txt"), text);
    // A row already there, to show the import appends behind it.
    table.append(row(1, "old", "", "", "", ""));
    const auto job = LogFiles::importJob(table, path("big.txt"));
    EXPECT_TRUE(job->step(std::chrono::nanoseconds(1)));
    job->cancel();
    EXPECT_EQ(job->status(), LogFileJob::Status::Cancelled);
    EXPECT_GT(job->rows(), 0);
    EXPECT_LT(job->rows(), 200000);
    // The rows read before cancelling stay in the table, and rows() counts exactly those.
    EXPECT_EQ(table.size(), 1 + job->rows());
    EXPECT_EQ(show(table.store().row(1)), "0|12:00:00|1.23|m|s|25.4|#");
}

// Logs `n` readings through the session as a decoder does.
void logReadings(MeterSession& s, int n)
{
    // Each frame received logs one row, at the clock's time.
    const QByteArray frame = test::readingFrame(" 123", 2, "25");
    for (int i = 0; i < n; ++i)
        s.receive(frame.constData(), frame.size());
}

TEST_F(Files, AutosaveAppendsEveryLoggedRowAndStopsOnAWriteFailure)
{
    ManualClock clock(QTime(8, 0, 0));
    MeterSession s(ModelFlags::thisBuild(), QStringLiteral("."), clock);
    AutosaveWriter autosave;
    // The session hands each logged row to the autosave as it is logged.
    s.addLogObserver(&autosave);
    QString error;
    // Starting on a new file writes the header first.
    ASSERT_TRUE(autosave.start(path("auto.xls"), &error)) << error.toStdString();
    logReadings(s, 2);
    // Imported rows are not logged rows.
    writeFile(path("in.txt"), "h\r\n9 x\r\n");
    // The imported row goes into the log but not into the autosave file.
    ASSERT_EQ(LogFiles::importJob(s.log(), path("in.txt"))->run(), LogFileJob::Status::Done);
    logReadings(s, 1);
    autosave.stop();
    // Logged after stop, so it is not written.
    logReadings(s, 1);
    // The logged rows 1, 2 and 3 sit at 0, 1 and 3 in the log; the imported row at 2.
    const LogStore& st = s.log().store();
    // The log numbers its own rows 1, 2, 3, skipping the imported one.
    ASSERT_EQ(st.row(3).no, 3);
    const QByteArray expected = TextExport::headerLine() + TextExport::rowLine(st.row(0)) +
                                TextExport::rowLine(st.row(1)) + TextExport::rowLine(st.row(3));
    EXPECT_EQ(readFile(path("auto.xls")), expected);
    EXPECT_TRUE(expected.contains("\r\n3\t08:00:00\t1.23\t"));

    // Started again on a file that has rows: no second header.
    ASSERT_TRUE(autosave.start(path("auto.xls"), &error));
    logReadings(s, 1);
    autosave.stop();
    EXPECT_EQ(readFile(path("auto.xls")).count("No\tTime"), 1);
    EXPECT_TRUE(readFile(path("auto.xls")).endsWith(TextExport::rowLine(st.row(5))));
    // Row 4 was logged while stopped and is not in the file; row 5 is the one just written.
    EXPECT_EQ(st.row(5).no, 5);

    // A write that fails stops autosaving and says why.
    QStringList failures;
    // The signal carries the file name and the reason.
    QObject::connect(&autosave, &AutosaveWriter::failed, &autosave,
                     [&](const QString& f, const QString& r) { failures << f << r; });
    ASSERT_TRUE(autosave.start(path("auto.xls"), &error));
    {
        // Room for little more than the file already holds, so a write among the next three
        // readings fails.
        const test::FileSizeLimit limit(QFileInfo(path("auto.xls")).size() + 60);
        logReadings(s, 3);
    }
    EXPECT_FALSE(autosave.isActive());
    // Two entries are one emission: after the first failure autosave is stopped and the later
    // readings bring no more.
    ASSERT_EQ(failures.size(), 2);
    EXPECT_EQ(failures[0], path("auto.xls"));
    EXPECT_FALSE(failures[1].isEmpty());

    // A file that cannot be opened.
    EXPECT_FALSE(autosave.start(path("no/such/dir.xls"), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ReportLayout, PagesCarryEveryBandAndTheirRows)
{
    LogStore store;
    ReportLayout empty(store, 0, QStringLiteral("12/12/26"));
    // Even with no rows there is a band page before the summary.
    EXPECT_EQ(empty.pageCount(), 2); // the bands, then the summary
    EXPECT_EQ(ReportLayout::rowsPerPage(), 37);

    for (int i = 1; i <= 75; ++i)
        store.append(row(i, "12:00:00", "1.23", "m|s", i == 2 ? "" : "25.4", i == 2 ? "" : "#"));
    ReportLayout layout(store, 75, QStringLiteral("12/12/26"));
    // 75 rows at 37 a page need three pages, 37, 37 and 1, then the summary.
    ASSERT_EQ(layout.pageCount(), 4); // three of rows and the summary
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(p);
        QStringList texts;
        for (const ReportText& t : layout.page(p))
            texts << t.text;
        for (const char* s : {"TEST DATA REPORT", "Print Date:", "12/12/26", "The Page", "Of"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(s))) << s;
        // Column headings only appear on the pages of rows, not on the summary.
        for (const char* s : {"No", "Time", "Value", "Value2", "Unit2"})
            EXPECT_EQ(texts.contains(QString::fromUtf8(s)), p < 3) << s;
        // The footer is the last four texts of every page: "The Page", its number from 1, "Of" and
        // the page count.
        EXPECT_EQ(texts.mid(texts.size() - 4),
                  (QStringList{QStringLiteral("The Page"), QString::number(p + 1),
                               QStringLiteral("Of"), QStringLiteral("4")}));
        if (p == 3) {
            // The summary: the rows, the unit as people read it, its minimum, maximum and mean.
            for (const char* s : {"SUMMARY", "Rows:", "75", "m/s", "1.23"})
                EXPECT_TRUE(texts.contains(QString::fromUtf8(s))) << s;
            EXPECT_TRUE(layout.isSummaryPage(p));
            continue;
        }
        // Pages of rows carry 37, 37 and 1 rows, one time text each.
        EXPECT_EQ(texts.count(QStringLiteral("12:00:00")), p < 2 ? 37 : 1);
    }
    // Empty texts print blank, never "NULL"; the second unit as people read it.
    QStringList first;
    for (const ReportText& t : layout.page(0))
        first << t.text;
    EXPECT_FALSE(first.contains(QStringLiteral("NULL")));
    // "#" is shown as °C: 37 rows on page 0 less row 2, whose Unit2 is empty, gives 36.
    EXPECT_EQ(first.count(QStringLiteral("°C")), 36);
    // The last detail row ends above the footer band.
    double lowest = 0;
    for (const ReportText& t : layout.page(0))
        if (t.text == QLatin1String("12:00:00"))
            lowest = std::max(lowest, t.yMm);
    // lowest - 2.1 + kDetailMm is taken as the bottom of the last detail band; it must stay above
    // the footer band's top, with 1e-9 of room so an exact fit passes despite rounding.
    EXPECT_LT(lowest - 2.1 + ReportLayout::kDetailMm,
              ReportLayout::kPageHeightMm - ReportLayout::kMarginMm - ReportLayout::kBandMm + 1e-9);
}

} // namespace
