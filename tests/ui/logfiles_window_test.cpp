// The window's log files on the offscreen platform: the buttons and dialogs, the messages,
// the replace question, a long export that leaves the window logging, the report preview and
// its PrintPreviewActive, and the Autosave menu item.
#include "FileSizeLimit.h"
#include "Frames.h"
#include "FullDevice.h"
#include "ReadOnlyFolder.h"
#include "ReportPageView.h"
#include "ReportPreview.h"
#include "TFCOMM.h"
#include "WindowTesting.h"
#include "log/AutosaveWriter.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/resource.h>
#include <unistd.h>

using namespace qx740;
using namespace qx740::test;

namespace {

// Every row of the log as one text, to see that a failure left it as it was.
QStringList rowsOf(TFCOMM& w)
{
    // Each row becomes one string of its six fields in the order No, time, value, unit, value2,
    // unit2, joined by '|', with an empty first field when the row has no number. Two lists then
    // compare equal only when every field of every row matches in order.
    QStringList rows;
    const LogStore& store = w.session().log().store();
    for (qsizetype i = 0; i < store.size(); ++i) {
        const LogRow r = store.row(i);
        rows << QStringList{r.no ? QString::number(*r.no) : QString(),
                            r.time,
                            r.value,
                            r.unit,
                            r.value2,
                            r.unit2}
                    .join(QLatin1Char('|'));
    }
    return rows;
}

// Runs fn while a watcher clicks button on every message box that opens; returns their
// titles and texts.
QStringList withTitledMessageBoxes(QMessageBox::StandardButton button,
                                   const std::function<void()>& fn)
{
    QStringList titled;
    answeringMessageBoxes(
        [&](QMessageBox* box) {
            // The title goes in front of the text so a test can tell an Error from an Information
            // or a Question, e.g. "Error: Failed to Load File!".
            titled << box->windowTitle() + QStringLiteral(": ") + box->text();
            // A box without the button (an error after a question) is answered with its own.
            QAbstractButton* b = box->button(button);
            (b ? b : box->buttons().constFirst())->click();
        },
        fn);
    return titled;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file reads as an empty array, so the startsWith, contains and count
    // checks fail plainly instead of stopping the test.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

LogRow sampleRow(int no)
{
    // Odd numbers carry a second value and unit while even numbers leave them empty, so every
    // filled log holds rows of both shapes: row 1 has "25.4" and "#", row 2 has neither.
    return {no,
            QStringLiteral("12:00:00"),
            QStringLiteral("1.23"),
            QStringLiteral("m|s"),
            no % 2 ? QStringLiteral("25.4") : QString(),
            no % 2 ? QStringLiteral("#") : QString()};
}

void fill(TFCOMM& w, int rows)
{
    // The whole batch goes to the log in one append; reserving first keeps the vector from
    // regrowing while the million-row test fills it.
    std::vector<LogRow> batch;
    batch.reserve(std::size_t(rows));
    for (int i = 1; i <= rows; ++i)
        batch.push_back(sampleRow(i));
    w.session().log().append(batch);
}

class WindowFiles : public ::testing::Test
{
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // dir is declared before w, so w is destroyed first and is gone before the temporary directory
    // and its files are removed.
    QTemporaryDir dir;
    TFCOMM w{ModelFlags::thisBuild(), QStringLiteral(".")};
};

TEST_F(WindowFiles, ButtonsAndSaveDialogExportWithTheDefaultExtension)
{
    // Each tool button must exist, be enabled and carry its tooltip.
    for (const auto& [name, hint] :
         {std::pair{"OpenDataFiles", "Open old data files"}, std::pair{"saveas", "Save data files"},
          std::pair{"BtPrint", "Print"}}) {
        auto* b = w.findChild<QToolButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        EXPECT_TRUE(b->isEnabled()) << name;
        EXPECT_EQ(b->toolTip(), QString::fromLatin1(hint));
    }
    EXPECT_TRUE(w.findChild<QAction*>(QStringLiteral("Save1"))->isEnabled());
    auto* autosave = w.findChild<QAction*>(QStringLiteral("Autosave"));
    ASSERT_NE(autosave, nullptr);
    EXPECT_TRUE(autosave->isCheckable());
    // The caption as written, with the mnemonic the menus give every item.
    EXPECT_EQ(autosave->text().remove(QLatin1Char('&')), QStringLiteral("Autosave..."));

    fill(w, 3);
    // The save dialog: filter, default extension; a name typed without extension gets ".xls".
    QStringList filters, messages;
    QString suffix;
    bool confirms = false;
    // click() does not return while the dialog's modal loop runs, so a timer polls every 10 ms
    // from inside that loop. It acts only on the dialog named SaveDialog2, reads its settings
    // once, then stops.
    QTimer dialogWatcher;
    QObject::connect(&dialogWatcher, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d || d->objectName() != QLatin1String("SaveDialog2"))
            return;
        filters = d->nameFilters();
        suffix = d->defaultSuffix();
        confirms = !d->testOption(QFileDialog::DontConfirmOverwrite);
        d->selectFile(path("typed"));
        // accept is queued so it runs after this timeout handler returns, from the dialog's own
        // loop.
        QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
        dialogWatcher.stop();
    });
    dialogWatcher.start(10);
    messages = withTitledMessageBoxes(
        QMessageBox::Ok, [&] { w.findChild<QToolButton*>(QStringLiteral("saveas"))->click(); });
    EXPECT_EQ(filters,
              (QStringList{QStringLiteral("Excel File(*.xls)"), QStringLiteral("Txt File(*.txt)"),
                           QStringLiteral("XML data packet (*.xml)")}));
    EXPECT_EQ(suffix, QStringLiteral("xls"));
    EXPECT_TRUE(confirms);
    // The name was typed as "typed", and the default suffix made it typed.xls, both in the message
    // and on disk.
    EXPECT_EQ(messages, QStringList{QStringLiteral("Information: Saved the table to ") +
                                    path("typed.xls") + QStringLiteral(".")});
    // The export starts with a tab-separated header ended by CRLF, followed by row 1.
    EXPECT_TRUE(
        readFile(path("typed.xls")).startsWith("No\tTime\tValue\tUnit\tValue2\tUnit2\r\n1\t"));
}

TEST_F(WindowFiles, ExportAndImportMessagesAndTheReplaceQuestion)
{
    fill(w, 3);
    QStringList messages =
        withTitledMessageBoxes(QMessageBox::Ok, [&] { EXPECT_TRUE(w.exportLog(path("log.xml"))); });
    EXPECT_EQ(messages, QStringList{QStringLiteral("Information: Saved the table to ") +
                                    path("log.xml") + QStringLiteral(".")});
    EXPECT_TRUE(readFile(path("log.xml")).contains("<DATAPACKET"));

    // A failed XML export is an error naming the file, never a success.
    messages = withTitledMessageBoxes(QMessageBox::Ok,
                                      [&] { EXPECT_FALSE(w.exportLog(path("no/dir/log.xml"))); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Error: Could not save table to specified "
                                                      "file: ") +
                                       path("no/dir/log.xml")))
        << messages[0].toStdString();

    // Loading XML over rows asks first; No imports nothing.
    fill(w, 2);
    QStringList asked = withTitledMessageBoxes(QMessageBox::No,
                                               [&] { EXPECT_FALSE(w.importLog(path("log.xml"))); });
    EXPECT_EQ(asked, QStringList{QStringLiteral(
                         "Question: Replace the 5 rows of the log with the rows of the file?")});
    EXPECT_EQ(w.session().log().size(), 5);
    asked = withTitledMessageBoxes(QMessageBox::Yes,
                                   [&] { EXPECT_TRUE(w.importLog(path("log.xml"))); });
    EXPECT_EQ(asked.size(), 1);
    // Yes replaces the five rows with the three rows that were saved to log.xml.
    EXPECT_EQ(w.session().log().size(), 3);

    // A text file over rows asks whether to append (No appends nothing); a bad one says
    // "Failed to Load File!".
    QFile bad(path("bad.txt"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // A header line, one good row "8 a" and one row whose number does not parse.
    bad.write("h\r\n8 a\r\nnot-a-number b\r\n");
    bad.close();
    const QString append =
        QStringLiteral("Question: Append the file's rows after the 3 rows in the log?");
    messages = withTitledMessageBoxes(QMessageBox::No,
                                      [&] { EXPECT_FALSE(w.importLog(path("bad.txt"))); });
    EXPECT_EQ(messages, QStringList{append});
    EXPECT_EQ(w.session().log().size(), 3);
    messages = withTitledMessageBoxes(QMessageBox::Yes,
                                      [&] { EXPECT_FALSE(w.importLog(path("bad.txt"))); });
    EXPECT_EQ(messages, (QStringList{append, QStringLiteral("Error: Failed to Load File!")}));
    // After Yes the log grows from 3 to 4: the "8 a" row read before the bad line stays, although
    // importLog reports failure.
    EXPECT_EQ(w.session().log().size(), 4);
}

TEST_F(WindowFiles, ALongExportLeavesTheWindowLogging)
{
    // The pty stands in for the meter's port, so frames written to it are decoded as live
    // readings.
    Pty pty;
    w.show();
    connectTo(w, pty.path());
    ASSERT_TRUE(w.isConnected());
    constexpr int kRows = 1'000'000;
    fill(w, kRows);
    // The record limit is raised to the int maximum so the policy does not hold the log at or
    // below the million rows the test counts past.
    w.session().policy().setMaxRecords(std::numeric_limits<int>::max());

    // Frames keep coming while the file is written.
    QTimer meter;
    // A reading frame arrives every 5 ms for as long as the export runs.
    QObject::connect(&meter, &QTimer::timeout, [&] { pty.write(readingFrame(" 123", 2, "25")); });
    meter.start(5);
    bool sawProgress = false;
    QTimer progressWatcher;
    QObject::connect(&progressWatcher, &QTimer::timeout, [&] {
        if (auto* p = w.findChild<QProgressDialog*>(QStringLiteral("LogFileProgress")))
            sawProgress = sawProgress || p->isVisible();
    });
    progressWatcher.start(20);
    QElapsedTimer took;
    took.start();
    QStringList messages;
    messages =
        withTitledMessageBoxes(QMessageBox::Ok, [&] { EXPECT_TRUE(w.exportLog(path("big.xls"))); });
    const qint64 ms = took.elapsed();
    meter.stop();
    EXPECT_EQ(messages.size(), 1);
    // Rows logged during the export: the window was decoding all along.
    EXPECT_GT(w.session().log().size(), kRows);
    // The progress dialog is demanded only when the export took over 1.5 s; a faster export may
    // finish before any dialog shows.
    if (ms > 1500) {
        EXPECT_TRUE(sawProgress) << ms << " ms without a progress dialog";
    }
    // The file holds exactly the rows of the log when the export began.
    EXPECT_EQ(readFile(path("big.xls")).count("\r\n"), kRows + 1);
}

TEST_F(WindowFiles, PreviewIsOpenExactlyWhilePrintPreviewActive)
{
    fill(w, 100'000);
    EXPECT_FALSE(w.session().PrintPreviewActive);
    bool activeInside = false;
    QString pageSuffix;
    QTimer watcher;
    // Clicking BtPrint blocks in the preview's modal loop, so this watcher inspects the preview
    // from inside it and closes it at the end.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* preview = qobject_cast<ReportPreview*>(QApplication::activeModalWidget());
        if (!preview)
            return;
        watcher.stop();
        activeInside = w.session().PrintPreviewActive;
        pageSuffix = preview->findChild<QSpinBox*>(QStringLiteral("PreviewPage"))->suffix();
        // The last page, then a picture of the first for the eye.
        preview->findChild<QPushButton*>(QStringLiteral("PreviewLast"))->click();
        // Page indices start at zero here: with the " of 2704" suffix, the last page has index
        // 2703.
        EXPECT_EQ(preview->pages()->currentPage(), 2703); // the summary after 2703 of rows
        preview->findChild<QPushButton*>(QStringLiteral("PreviewFirst"))->click();
        // A picture is saved only when QX740_SHOT_DIR is set in the environment.
        if (const QByteArray shots = qgetenv("QX740_SHOT_DIR"); !shots.isEmpty())
            preview->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/preview.png"));
        preview->findChild<QPushButton*>(QStringLiteral("PreviewClose"))->click();
    });
    watcher.start(10);
    w.findChild<QToolButton*>(QStringLiteral("BtPrint"))->click();
    // The flag must be true while the preview is open and false again once it has closed.
    EXPECT_TRUE(activeInside);
    EXPECT_FALSE(w.session().PrintPreviewActive);
    EXPECT_EQ(pageSuffix, QStringLiteral(" of 2704"));
}

// The text of one page of a PDF, as pdftotext reads it.
QString pdfPage(const QString& pdf, int page)
{
    QProcess p;
    // With -layout, pdftotext keeps each table row on one line, so the number and the time of a
    // row can be matched together; -f and -l select a single page, and "-" sends the text to
    // standard output.
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
             QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    // The wait is capped at 30 s; a timeout fails the expectation and returns whatever was read.
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(WindowFiles, PreviewPrintsThroughAPrinterAndSavesAsPdf)
{
    fill(w, 40);
    const LogStore& store = w.session().log().store();
    // The layout covers every row of the store and takes a fixed date text, so each page can be
    // checked for that text.
    const ReportLayout layout(store, store.size(), QStringLiteral("12/12/2026"));
    ReportPreview preview(layout, &w);
    // The printer path: what the print dialog hands over, here a PDF printer.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path("printed.pdf"));
    ASSERT_TRUE(preview.printTo(printer));
    ASSERT_TRUE(preview.savePdf(path("saved.pdf")));
    for (const char* file : {"printed.pdf", "saved.pdf"}) {
        SCOPED_TRACE(file);
        for (int page = 1; page <= 2; ++page) {
            const QString text = pdfPage(path(file), page);
            EXPECT_TRUE(text.contains(QStringLiteral("TEST DATA REPORT")));
            EXPECT_TRUE(text.contains(QStringLiteral("12/12/2026")));
            EXPECT_TRUE(text.contains(
                QRegularExpression(QStringLiteral("The Page\\s+%1\\s+Of\\s+3").arg(page))))
                << text.toStdString();
        }
        // Row 40, the last row, must appear on page 2 with its time.
        EXPECT_TRUE(pdfPage(path(file), 2)
                        .contains(QRegularExpression(QStringLiteral("\\b40\\s+12:00:00"))));
    }
    // A PDF that cannot be written says so.
    const QStringList messages = withTitledMessageBoxes(
        QMessageBox::Ok, [&] { EXPECT_FALSE(preview.savePdf(path("no/dir/r.pdf"))); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Error: Could not save the report to ")));
}

TEST_F(WindowFiles, AutosaveMenuItemAppendsRowsAndAFailureUnchecksIt)
{
    Pty pty;
    connectTo(w, pty.path());
    auto* item = w.findChild<QAction*>(QStringLiteral("Autosave"));
    ASSERT_TRUE(w.startAutosave(path("auto.xls")));
    EXPECT_TRUE(item->isChecked());
    pty.write(readingFrame(" 123", 2, "25") + readingFrame(" 456", 2, "25"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.session().log().size() == 2; }, 5000));
    // Three lines are the header and the two readings, appended as they were logged.
    EXPECT_EQ(readFile(path("auto.xls")).count("\r\n"), 3);

    // Triggering a checked item unchecks it; the third reading is still logged but no longer
    // reaches the file, which stays at three lines.
    item->trigger(); // unchecks: stops
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(w.autosave().isActive());
    pty.write(readingFrame(" 789", 2, "25"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.session().log().size() == 3; }, 5000));
    EXPECT_EQ(readFile(path("auto.xls")).count("\r\n"), 3);

    // A start that cannot write raises one error and leaves the item unchecked.
    const QStringList messages = withTitledMessageBoxes(
        QMessageBox::Ok, [&] { EXPECT_FALSE(w.startAutosave(path("no/dir/a"))); });
    EXPECT_FALSE(item->isChecked());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(
        messages[0].startsWith(QStringLiteral("Error: Autosave stopped: could not write to ")))
        << messages[0].toStdString();
}

TEST_F(WindowFiles, AFullDiskOrAReadOnlyFolderIsAnErrorAndTheLogStays)
{
    fill(w, 3);
    const QStringList before = rowsOf(w);
    const QString device = path("full");
    ASSERT_TRUE(makeFullDevice(device));
    // Both links point at the full device, so the .xls and .xml exports write into it.
    ASSERT_TRUE(QFile::link(device, path("full.xls")));
    ASSERT_TRUE(QFile::link(device, path("full.xml")));
    ReadOnlyFolder readOnly;
    ASSERT_TRUE(readOnly.holds());

    // The targets cover both export formats, once on the full device and once in a folder that
    // cannot be written.
    for (const QString& target :
         {path("full.xls"), path("full.xml"), readOnly.filePath(QStringLiteral("log.xls")),
          readOnly.filePath(QStringLiteral("log.xml"))}) {
        SCOPED_TRACE(target.toStdString());
        const QStringList messages =
            withTitledMessageBoxes(QMessageBox::Ok, [&] { EXPECT_FALSE(w.exportLog(target)); });
        // One error naming the file, never the success message.
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(
            QStringLiteral("Error: Could not save table to specified file: ") + target))
            << messages[0].toStdString();
        EXPECT_EQ(rowsOf(w), before);
    }
    for (const QString& target : {path("full.xls"), readOnly.filePath(QStringLiteral("a.xls"))}) {
        SCOPED_TRACE(target.toStdString());
        const QStringList messages =
            withTitledMessageBoxes(QMessageBox::Ok, [&] { EXPECT_FALSE(w.startAutosave(target)); });
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0],
                  QStringLiteral("Error: Autosave stopped: could not write to ") + target);
        EXPECT_FALSE(w.findChild<QAction*>(QStringLiteral("Autosave"))->isChecked());
    }
    EXPECT_TRUE(isDevice(device)); // written to, never replaced by a file
    // The "*.x*" pattern matches both .xls and .xml, so no file at all, whole or partial, may be
    // left in the read-only folder.
    EXPECT_EQ(QDir(readOnly.path()).entryList(QStringList{QStringLiteral("*.x*")}, QDir::Files),
              QStringList());
    EXPECT_EQ(rowsOf(w), before);

    // The disk fills while autosaving: the error comes once, the item is unchecked, every
    // reading is still logged, and the file keeps whole lines.
    Pty pty;
    connectTo(w, pty.path());
    ASSERT_TRUE(w.startAutosave(path("auto.xls")));
    // The size limit lives only inside this lambda and holds the file to its size after the header
    // plus 60 bytes while the three readings arrive.
    const QStringList messages = [&] {
        const FileSizeLimit limit(QFileInfo(path("auto.xls")).size() + 60);
        return withTitledMessageBoxes(QMessageBox::Ok, [&] {
            for (const char* value : {" 123", " 456", " 789"})
                pty.write(readingFrame(value, 2, "25"));
            // Six rows are the three from fill plus the three readings: logging goes on after
            // autosave fails.
            EXPECT_TRUE(QTest::qWaitFor([&] { return w.session().log().size() == 6; }, 5000));
            // The extra wait gives a late error box time to appear, so the count of one is
            // checked.
            QTest::qWait(100);
        });
    }();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Error: Autosave stopped: could not write "
                                                      "to ") +
                                       path("auto.xls")))
        << messages[0].toStdString();
    EXPECT_FALSE(w.findChild<QAction*>(QStringLiteral("Autosave"))->isChecked());
    const QByteArray saved = readFile(path("auto.xls"));
    // The header and the rows that fitted, not the third.
    EXPECT_GE(saved.count("\r\n"), 2) << saved.constData();
    EXPECT_LT(saved.count("\r\n"), 4) << saved.constData();
    EXPECT_TRUE(saved.endsWith("\r\n"));
}

TEST_F(WindowFiles, FilesThatAreNoLogAreAnErrorAndTheRowsStay)
{
    fill(w, 3);
    const QStringList before = rowsOf(w);
    // A fixed seed makes the random bytes the same on every run.
    std::mt19937 random(740);
    QByteArray binary(1 << 20, Qt::Uninitialized);
    for (char& c : binary)
        c = char(1 + random() % 255); // without NUL, which would end the text early
    const struct
    {
        const char* file;
        std::function<void(QFile&)> make;
    } cases[] = {
        {"line.txt", [](QFile& f) { f.write(QByteArray(100 << 20, 'a')); }},
        {"binary.txt", [&](QFile& f) { f.write(binary); }},
        {"sparse.txt", [](QFile& f) { f.resize(10LL << 30); }},
        {"sparse.xml", [](QFile& f) { f.resize(10LL << 30); }},
        {"bomb.xml",
         [](QFile& f) {
             f.write("<!DOCTYPE DATAPACKET [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
                     "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;"
                     "&b;\">]><DATAPACKET><ROWDATA><ROW time=\"&c;\"/></ROWDATA></DATAPACKET>");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = path(c.file);
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            c.make(f);
        }
        // An XML file asks first whether to replace the rows: yes.
        QStringList titles;
        const QStringList messages = answeringMessageBoxes(
            [&](QMessageBox* box) {
                titles << box->windowTitle();
                (box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)
                                               : box->button(QMessageBox::Ok))
                    ->click();
            },
            [&] { EXPECT_FALSE(w.importLog(file)); });
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_EQ(titles.last(), QStringLiteral("Error"));
        EXPECT_EQ(messages.last(), QStringLiteral("Failed to Load File!"));
        // The rows already in the log stay (a text import keeps what it read before).
        EXPECT_EQ(rowsOf(w).mid(0, before.size()), before);
        // Each file is removed before the next case, so the 10 GiB sparse files do not stay on
        // disk.
        QFile::remove(file);
    }
}

} // namespace
