// The XML import reads plain rows straight from the bytes and leaves everything else to the
// XML reader. Every file must come out as the reader alone reads it: the same rows, or the
// same failure with the same message (line numbers included).
#include "TestFiles.h"
#include "log/LogExportJob.h"
#include "log/ReadingLogTable.h"
#include "log/XmlImportJob.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

using namespace qx740;
using qx740::test::writeFile;

namespace {

// The packet's opening up to the start of ROWDATA: an XML declaration naming UTF-8, the DATAPACKET
// root and a METADATA block that declares six fields, No as i4 and five strings. Cases that need a
// different opening edit or replace it. Its size marks where row bytes begin when a file is cut or
// a byte is changed.
const QByteArray kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<DATAPACKET Version=\"2.0\">"
    "<METADATA><FIELDS><FIELD attrname=\"No\" fieldtype=\"i4\"/>"
    "<FIELD attrname=\"time\" fieldtype=\"string\" WIDTH=\"20\"/>"
    "<FIELD attrname=\"Value\" fieldtype=\"string\" WIDTH=\"20\"/>"
    "<FIELD attrname=\"Unit\" fieldtype=\"string\" WIDTH=\"20\"/>"
    "<FIELD attrname=\"Value2\" fieldtype=\"string\" WIDTH=\"20\"/>"
    "<FIELD attrname=\"Unit2\" fieldtype=\"string\" WIDTH=\"20\"/></FIELDS><PARAMS/>"
    "</METADATA><ROWDATA>";
// Closes ROWDATA and then the root, so a packet built with it has nothing after the rows.
const QByteArray kEnd = "</ROWDATA></DATAPACKET>";

// Puts rows between the header and the end. Empty rows give an empty ROWDATA, and packet("<ROW/>")
// gives kHeader + "<ROW/>" + kEnd.
QByteArray packet(const QByteArray& rows)
{
    return kHeader + rows + kEnd;
}

// What the two import modes are compared on: the job's status and error text, the table's rows as
// strings, and how many rows came from the bytes.
struct Outcome
{
    LogFileJob::Status status;
    std::string error;
    std::vector<std::string> rows;
    qsizetype fromBytes;
};

// Runs one XmlImportJob on a table that already holds a row numbered 7. The result therefore also
// shows what the import does to rows already there, on success and on failure alike. Each row is
// rendered as "No|time|value|unit|value2|unit2" for comparison.
Outcome import(const QString& file, XmlImportJob::Rows how)
{
    ReadingLogTable table;
    table.append(LogRow{7, QStringLiteral("kept"), {}, {}, {}, {}});
    XmlImportJob job(table, file, how);
    // The braced list is evaluated left to right, so run() finishes before the error text and the
    // byte-read count are taken.
    Outcome o{job.run(), job.errorString().toStdString(), {}, job.rowsFromBytes()};
    for (qsizetype i = 0; i < table.size(); ++i) {
        const LogRow r = table.store().row(i);
        // No is optional, and a missing one is written as "-", which no number prints as.
        const QString no = r.no ? QString::number(*r.no) : QStringLiteral("-");
        o.rows.push_back(
            QStringList{no, r.time, r.value, r.unit, r.value2, r.unit2}.join('|').toStdString());
    }
    return o;
}

// Imports the bytes both ways, expects the same outcome and gives the rows read from the bytes.
qsizetype expectSameAsReader(const QTemporaryDir& dir, const QByteArray& bytes)
{
    // Each call writes the same path, so every case or document overwrites the one before.
    const QString file = dir.filePath(QStringLiteral("log.xml"));
    writeFile(file, bytes);
    const Outcome fast = import(file, XmlImportJob::Rows::FromBytes);
    const Outcome reader = import(file, XmlImportJob::Rows::ReaderOnly);
    EXPECT_EQ(fast.status, reader.status);
    EXPECT_EQ(fast.error, reader.error);
    EXPECT_EQ(fast.rows, reader.rows);
    // The reader-only mode must read no row from the bytes. Only the fast mode's count goes back
    // for the caller to check.
    EXPECT_EQ(reader.fromBytes, 0);
    return fast.fromBytes;
}

} // namespace

TEST(XmlImportFromBytes, TrickyRowsComeOutAsTheReaderReadsThem)
{
    QTemporaryDir dir;
    // A plain row: four of the declared fields, a '|' inside a value and a line break after it.
    // Most cases put odd content between or after copies of it. The fast path then reads the plain
    // rows before the odd part, and the reader has to go on from exactly there.
    const QByteArray plain = "<ROW No=\"1\" time=\"12:00:00\" Value=\"1.23\" Unit=\"m|s\"/>\n";
    const struct
    {
        const char* name;
        QByteArray bytes;
        qsizetype fromBytes; // rows the fast path reads, before it hands over or fails
    } cases[] = {
        {"the export's rows", packet(plain + plain), 2},
        {"predefined entities and character references",
         packet(
             "<ROW No=\"2\" time=\"&lt;&gt;&amp;&apos;&quot;\" Value=\"&#65;&#x42;&#x1D11E;\" "
             "Unit=\"&#9;&#10;&#13;&#0000038;\" Value2=\"\xc2\xb0\xe2\x82\xac\xf0\x9d\x84\x9e\"/>"),
         1},
        {"single quotes, attributes in another order, blanks around =",
         packet("<ROW\r\n Unit='a\"b' Value2 = \"x'y\"\ttime\n=\n'  t  ' No=\"-3\"   />"), 1},
        {"the data set's change log",
         packet("<ROW RowState=\"4\" No=\"1\" time=\"a\"/><ROW RowState=\"1\" No=\"2\" time=\"b\" "
                "Value=\"2\"/><ROW RowState=\"8\" Value=\"2.5\"/><ROW RowState=\"2\" No=\"3\"/>"
                "<ROW No=\"4\" Extra=\"ignored\" time=\"d\"/>"),
         5},
        {"no attributes at all, an empty value", packet("<ROW/><ROW time=\"\"/>"), 2},
        {"a literal tab, which the reader turns into a blank",
         packet(plain + "<ROW No=\"2\" time=\"a\tb\"/>" + plain), 1},
        {"a line break inside a value", packet(plain + "<ROW time=\"a\r\nb\rc\"/>" + plain), 1},
        {"CDATA between rows", packet(plain + "<![CDATA[<ROW No=\"9\"/>]]>" + plain), 1},
        {"a comment and a processing instruction between rows",
         packet(plain + "<!-- <ROW No=\"9\"/> --><?pi x?>" + plain), 1},
        {"text between rows", packet(plain + "text" + plain), 1},
        {"a row with content", packet(plain + "<ROW No=\"2\"><x/></ROW>" + plain), 1},
        {"a namespace declaration and a prefixed name",
         packet(plain + "<ROW xmlns=\"u\" No=\"2\"/><ROW a:b=\"1\" No=\"3\"/>" + plain), 1},
        {"a row cut short halfway", packet(plain + plain + "<ROW No=\"3\" time=\"x/>\n" + plain),
         2},
        {"No not a number halfway", packet(plain + "<ROW No=\"x\"/>\n" + plain), 1},
        {"an attribute twice", packet(plain + "<ROW No=\"1\" time=\"a\" No=\"2\"/>" + plain), 1},
        {"an undeclared entity", packet(plain + "\n<ROW time=\"&e;\"/>"), 1},
        {"character references to no character",
         packet(plain + "<ROW time=\"&#0;\"/><ROW time=\"&#xD800;\"/><ROW time=\"&#X41;\"/>"), 1},
        {"a '<' in a value", packet(plain + "<ROW time=\"a<b\"/>"), 1},
        {"a bare '&'", packet(plain + "<ROW time=\"a & b\"/>"), 1},
        {"bytes that are no UTF-8", packet(plain + "<ROW time=\"\xc0\xaf \xed\xa0\x80\"/>"), 1},
        {"a byte-order mark in a value and a C1 control",
         packet(plain + "<ROW time=\"\xef\xbb\xbf"
                        "a\" Value=\"\xc2\x85\"/>"),
         1},
        {"elements nested too deep after rows",
         packet(plain + "\n" + QByteArray("<a>\n").repeated(20)), 1},
        {"a tag with more than 64 attributes after rows",
         packet(plain + "\n<x" + QByteArray(" a=\"\"").repeated(65) + "/>"), 1},
        {"rows after ROWDATA and a second ROWDATA",
         kHeader + plain + "</ROWDATA><ROWDATA>" + plain + "</ROWDATA><ROW No=\"5\"/></DATAPACKET>",
         1},
        {"junk after the root", packet(plain) + "\n<junk/>", 1},
        {"the file cut short in a row", packet(plain + plain).left(kHeader.size() + 80), 1},
        {"the file cut short after a row", kHeader + plain, 1},
        {"a byte-order mark", "\xef\xbb\xbf" + packet(plain), 1},
        {"a declared encoding other than UTF-8",
         QByteArray(packet(plain + "<ROW time=\"\xe9\"/>")).replace("UTF-8", "ISO-8859-1"), 0},
        {"a DTD", "<!DOCTYPE DATAPACKET>" + packet(plain), 0},
        {"a row before the fields", "<DATAPACKET><ROWDATA>" + plain + kEnd, 0},
        {"fields in the data set's own names",
         QByteArray(packet("<ROW no=\"1\" value=\"2\"/>"))
             .replace("\"No\"", "\"no\"")
             .replace("\"Value\"", "\"value\""),
         1},
    };
    // Example: "a literal tab" expects 1 because only the first plain row is read from the bytes
    // before the row with the tab. The three cases expecting 0 hand over before any row.
    for (const auto& c : cases) {
        // Names the case in every failure the comparison reports.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(expectSameAsReader(dir, c.bytes), c.fromBytes);
    }
}

TEST(XmlImportFromBytes, ALargeExportIsReadFromTheBytesAcrossBlocks)
{
    QTemporaryDir dir;
    ReadingLogTable table;
    const QString texts[] = {QStringLiteral("<&>\"'"), QStringLiteral("a\tb\nc\rd"),
                             QStringLiteral("\u00b0\u20ac\U0001D11E"), QStringLiteral(" lead"),
                             QString()};
    // 60000 rows. No is left out whenever i is a multiple of 7, and the five texts rotate through
    // time, value, unit and value2. Markup characters, tab and line breaks, characters beyond
    // ASCII, a leading blank and an empty string thus reach every one of those columns. Example: i
    // = 1 gives No 1, time texts[1], value texts[2].
    for (int i = 0; i < 60000; ++i)
        table.append(LogRow{i % 7 ? std::optional<int>(i) : std::nullopt, texts[i % 5],
                            texts[(i + 1) % 5], texts[(i + 2) % 5], texts[(i + 3) % 5],
                            QStringLiteral("12:00:00")});
    const QString file = dir.filePath(QStringLiteral("big.xml"));
    // The file comes from the program's own export, so its bytes are what the fast path normally
    // meets.
    ASSERT_EQ(LogExportJob(table.store(), file).run(), LogFileJob::Status::Done);
    const QByteArray bytes = test::readFile(file);
    // 3 << 20 is 3145728 bytes, so both fault positions below, 1048576 and 2097169, lie inside the
    // file.
    ASSERT_GT(bytes.size(), 3 << 20);
    // Every exported row must come from the bytes, with nothing left to the reader.
    EXPECT_EQ(expectSameAsReader(dir, bytes), 60000);

    // A fault right at a block's end, and one far into the file: the reader's own message.
    for (const qsizetype at : {qsizetype(1) << 20, qsizetype(2 << 20) + 17}) {
        SCOPED_TRACE(at);
        QByteArray broken = bytes;
        // Searching from 30 bytes before the position finds the first row that starts near it, so
        // the insertion lands between two rows.
        const qsizetype row = broken.indexOf("<ROW", at - 30);
        // A row with No twice, on a line of its own. The reader rejects it, and both modes must
        // fail with the same message and line.
        broken.insert(row, "\n<ROW No=\"1\" No=\"2\"/>\n");
        expectSameAsReader(dir, broken);
        broken = bytes;
        // An open ROW tag with no end, put before a row, which makes the following rows its
        // content. Again only the sameness of both outcomes is checked.
        broken.insert(broken.indexOf("<ROW", at - 30), "<ROW No=\"1\">");
        expectSameAsReader(dir, broken);
    }
}

// Documents put together from pieces that are plain rows, nearly plain rows and anything the
// reader reads in its own way, then cut or with a byte changed now and then. Odd pieces are
// rare, so that most documents have plain rows before and after them.
TEST(XmlImportFromBytes, RandomDocumentsComeOutAsTheReaderReadsThem)
{
    QTemporaryDir dir;
    // The six declared fields plus RowState, each used once per row unless an odd pick repeats
    // one.
    const char* const names[] = {"No", "time", "Value", "Unit", "Value2", "Unit2", "RowState"};
    // Names outside that set, used now and then.
    const char* const oddNames[] = {"no", "Extra", "xmlns", "a:b", "TIME", "_x.y-1", "x\xc3\xa9"};
    // Value pieces drawn fifteen times in sixteen: numbers, times, blanks, predefined entities,
    // character references, quotes, '>' and "]]>".
    const char* const pieces[] = {
        "1",     "-2",          "12:00:00",  "m|s",          " ",
        "&lt;",  "&gt;",        "&amp;",     "&apos;",       "&quot;",
        "&#65;", "&#x20AC;",    "&#x1F600;", "&#9;",         "&#10;",
        "&#13;", "&#0000065;",  "\xc2\xb0",  "\xe2\x82\xac", "\xf0\x9f\x98\x80",
        "'",     "\"",          ">",         "]]>",          "4",
        "8",     "2",           "x",         "+5",           " 7 ",
        "0x1F",  "123456789012"};
    // Rarer value pieces: unusual or bad references, a bare '&' or '<', whitespace the reader
    // changes, and raw bytes.
    const char* const oddPieces[] = {"&#0;",
                                     "&#xFFFE;",
                                     "&#xFDD0;",
                                     "&#x85;",
                                     "&#X41;",
                                     "&#xD800;",
                                     "&#1114112;",
                                     "&#65",
                                     "&e;",
                                     "&",
                                     "<",
                                     "\t",
                                     "\n",
                                     "\r\n",
                                     "\r",
                                     "\xc2\x85",
                                     "\xef\xbb\xbf",
                                     "\xff",
                                     "\xc0",
                                     "\xed\xa0\x80",
                                     "\xf4\x90\x80\x80",
                                     "\xe0\x80\xaf",
                                     "\xe2\x82",
                                     "\x7f",
                                     "\x01"};
    // What may stand before a row, one row in sixteen: blanks, a comment, CDATA, a processing
    // instruction, text, stray tags, an entity and an early end of ROWDATA.
    const char* const between[] = {"\n",         "  ",        "\r\n",  "<!--c-->", "<![CDATA[x]]>",
                                   "t",          "<?p?>",     "<ROW>", "</ROW>",   "&amp;",
                                   "<x a='1'/>", "</ROWDATA>"};
    // A fixed seed makes the 400 documents the same on every run, so a failing document number can
    // be run again.
    std::mt19937 random(740);
    // Takes from usual fifteen times in sixteen and from odd otherwise. The condition's draw comes
    // before the index's draw.
    const auto pick = [&](const auto& usual, const auto& odd) {
        return random() % 16 ? usual[random() % std::size(usual)] : odd[random() % std::size(odd)];
    };
    // With pick(none, between), nothing goes before most rows.
    const char* const none[] = {""};
    for (int doc = 0; doc < 400; ++doc) {
        SCOPED_TRACE("document " + std::to_string(doc));
        QByteArray rows;
        // 0 to 11 rows, and 0 gives an empty ROWDATA.
        const int count = int(random() % 12);
        for (int r = 0; r < count; ++r) {
            rows += pick(none, between);
            rows += "<ROW";
            // Each name once, in any order, but now and then one twice or an odd one.
            std::vector<const char*> order(std::begin(names), std::end(names));
            std::shuffle(order.begin(), order.end(), random);
            // 0 to 7 attributes. Since a stays below 7, the modulo never wraps and the usual names
            // come out distinct.
            const int attributes = int(random() % 8);
            for (int a = 0; a < attributes; ++a) {
                // Nine times in ten a blank goes before the attribute, otherwise a newline or
                // nothing. With nothing, the name runs straight into "<ROW" or the previous
                // closing quote.
                rows += random() % 10 ? " " : random() % 2 ? "\n" : "";
                // One time in sixteen a draw from pick, which may repeat a name already written or
                // bring an odd one.
                const char* const name =
                    random() % 16 ? order[std::size_t(a) % order.size()] : pick(names, oddNames);
                rows += name;
                // One time in eight with blanks around '='.
                rows += random() % 8 ? "=" : " = ";
                // One time in four single quotes, so a '"' piece fits inside and a '\'' piece ends
                // the value early.
                const char quote = random() % 4 ? '"' : '\'';
                rows += quote;
                // No and RowState usually get an integer from -5 to 14. Otherwise they get pieces
                // like any other value, which gives non-numbers and empty values.
                const bool number = !std::strcmp(name, "No") || !std::strcmp(name, "RowState");
                if (number && random() % 16) {
                    rows += QByteArray::number(int(random() % 20) - 5);
                } else {
                    // 0 to 3 pieces, and 0 leaves the value empty.
                    const int parts = int(random() % 4);
                    for (int p = 0; p < parts; ++p)
                        rows += pick(pieces, oddPieces);
                }
                rows += quote;
            }
            // Ends with "/>" fifteen times in sixteen, otherwise with " />" or "/ >".
            rows += random() % 16 ? "/>" : random() % 2 ? " />" : "/ >";
        }
        QByteArray bytes = packet(rows);
        // One document in eight is cut at a random length below its size, possibly inside the
        // header.
        if (random() % 8 == 0)
            bytes.truncate(qsizetype(random() % std::size_t(bytes.size())));
        // One in eight gets one byte after the header replaced. The size check keeps the modulo
        // off zero when a cut left nothing past the header.
        if (random() % 8 == 0 && bytes.size() > kHeader.size())
            bytes[kHeader.size() +
                  qsizetype(random() % std::size_t(bytes.size() - kHeader.size()))] =
                char(random());
        // Only sameness is checked here, since the fast path's count varies with the pieces drawn.
        expectSameAsReader(dir, bytes);
    }
}
