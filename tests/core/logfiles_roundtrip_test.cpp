// Random logs written to a file and read back, in both formats, give the rows they held: long
// texts, blanks, tabs, quotes, line breaks, control codes, the word NULL and non-ASCII text
// included. The logs are seeded, so a failure names the seed that shows it again.
#include "log/LogExportJob.h"
#include "log/LogFiles.h"
#include "log/ReadingLogTable.h"
#include "log/TextExport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <random>

using namespace qx740;

namespace {

// Pieces a text is made of: the ordinary, and what the text import treats specially.
const QString kPieces[] = {
    QStringLiteral("0"),    QStringLiteral("7"),      QStringLiteral("1.23"),
    QStringLiteral("-"),    QStringLiteral("OL"),     QStringLiteral("m|s"),
    QStringLiteral("%RH"),  QStringLiteral("x100"),   QStringLiteral("12:00:00"),
    QStringLiteral(" "),    QStringLiteral("\t"),     QStringLiteral("\r"),
    QStringLiteral("\n"),   QStringLiteral("\r\n"),   QStringLiteral("\""),
    QStringLiteral("\"\""), QStringLiteral("NULL"),   QStringLiteral("\x01"),
    QStringLiteral("\x1f"), QStringLiteral("\x7f"),   QStringLiteral("'"),
    QStringLiteral("<&>"),  QStringLiteral("°"),      QStringLiteral("µ"),
    QStringLiteral("€"),    QStringLiteral("日本"),   QStringLiteral("\U0001F32C"),
    QStringLiteral("\xa0"), QStringLiteral("\ufeff"), QStringLiteral("\\"),
};

QString randomText(std::mt19937& random)
{
    switch (random() % 8) {
    case 0:
        return {};
    case 1:
        return QStringLiteral("NULL");
    case 2: {
        // Far beyond what a field keeps.
        QString longText;
        while (longText.size() < 1000)
            longText += kPieces[random() % std::size(kPieces)];
        return longText;
    }
    default: {
        QString text;
        for (int n = int(random() % 12); n > 0; --n)
            text += kPieces[random() % std::size(kPieces)];
        return text;
    }
    }
}

std::optional<int> randomNo(std::mt19937& random, int i)
{
    switch (random() % 10) {
    case 0:
        return std::nullopt; // an imported row without a number
    case 1:
        return std::numeric_limits<int>::min();
    case 2:
        return std::numeric_limits<int>::max();
    case 3:
        return -int(random() % 1000);
    default:
        return i;
    }
}

// What the text file carries of a field: codes 0 to 32 trimmed from both ends (the file's own
// rule), and a line break inside written as a blank.
QString textCarried(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b).unicode() <= 0x20)
        ++b;
    while (e > b && s.at(e - 1).unicode() <= 0x20)
        --e;
    QString t = s.mid(b, e - b);
    t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

// What XML carries of a field: every character except the control codes it cannot hold.
QString xmlCarried(const QString& s)
{
    QString t;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0xFFFE || u == 0xFFFF)
            continue;
        t += c;
    }
    return t;
}

std::string show(const LogRow& r)
{
    const QString no = r.no ? QString::number(*r.no) : QStringLiteral("-");
    return QStringList{no, r.time, r.value, r.unit, r.value2, r.unit2}
        .join(QStringLiteral("|"))
        .toStdString();
}

LogRow carried(LogRow r, QString (*carry)(const QString&))
{
    for (QString* t : {&r.time, &r.value, &r.unit, &r.value2, &r.unit2})
        *t = carry(*t);
    return r;
}

} // namespace

TEST(LogFileRoundTrip, RandomLogsComeBackFromTextAndXml)
{
    QTemporaryDir dir;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        ReadingLogTable table;
        for (int i = 1; i <= 100; ++i)
            table.append(LogRow{randomNo(random, i), randomText(random), randomText(random),
                                randomText(random), randomText(random), randomText(random)});
        const LogStore& store = table.store();

        for (const char* name : {"log.xls", "log.xml"}) {
            SCOPED_TRACE(name);
            const QString file = dir.filePath(QString::fromLatin1(name));
            LogExportJob out(store, file);
            ASSERT_EQ(out.run(), LogFileJob::Status::Done) << out.errorString().toStdString();
            ReadingLogTable back;
            const auto in = LogFiles::importJob(back, file);
            ASSERT_EQ(in->run(), LogFileJob::Status::Done) << in->errorString().toStdString();
            ASSERT_EQ(back.size(), store.size());
            const bool xml = out.isXml();
            for (qsizetype i = 0; i < store.size(); ++i) {
                const LogRow expected = carried(store.row(i), xml ? xmlCarried : textCarried);
                ASSERT_EQ(show(back.store().row(i)), show(expected)) << "row " << i;
            }
        }
        // The autosave's and the command-line tool's line is the export's line.
        for (qsizetype i = 0; i < store.size(); ++i) {
            QByteArray line;
            TextExport::appendRowLine(line, store, i);
            ASSERT_EQ(TextExport::rowLine(store.row(i)), line) << "row " << i;
        }
    }
}

TEST(LogFileRoundTrip, OrdinaryRowsAreWrittenAsBeforeAndOddOnesQuoted)
{
    const struct
    {
        LogRow row;
        QByteArray line;
    } cases[] = {
        {{12, QStringLiteral("12:00:01"), QStringLiteral("1.23"), QStringLiteral("m|s"), {}, {}},
         "12\t12:00:01\t1.23\tm|s\tNULL\tNULL\r\n"},
        {{1, QStringLiteral(" t "), QStringLiteral("1 2"), QStringLiteral("ft\tmin"),
          QStringLiteral("NULL"), QStringLiteral("\"q\" x")},
         "1\tt\t\"1 2\"\t\"ft\tmin\"\t\"NULL\"\t\"\"\"q\"\" x\"\r\n"},
        {{std::nullopt, QStringLiteral("a\r\nb"), QStringLiteral("x\"y"), {}, {}, {}},
         "NULL\t\"a  b\"\tx\"y\tNULL\tNULL\tNULL\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(TextExport::rowLine(c.row), c.line);
    }
}
