// The translations are whole, keep what the user types and the program fills in, and every
// text fits the window's fixed layout, the dialogs and the report in every language.
#include "LcdPanelWidget.h"
#include "MqttDialog.h"
#include "ReportPreview.h"
#include "TFCOMM.h"
#include "Translations.h"
#include "UsbDevicesDialog.h"
#include "link/UsbLink.h"
#include "report/ReportLayout.h"
#include "shell/ModelFlags.h"
#include "shell/Texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <memory>

namespace qx740 {
namespace {

// English (the texts' own) and every translation.
QStringList allLanguages()
{
    // The empty code stands for English and comes first. Language installs nothing for it, and
    // FitWalk reports it as "en".
    return QStringList{QString()} + translatedLanguages();
}

// The program's translation installed for the life of the object; none for English.
class Language
{
public:
    // Loads the compiled translation from the resources. A failed load is recorded by EXPECT, and
    // the translator is installed anyway, so that language's texts stay untranslated.
    explicit Language(const QString& code)
    {
        if (code.isEmpty())
            return;
        m_translator = std::make_unique<QTranslator>();
        EXPECT_TRUE(m_translator->load(QStringLiteral(":/i18n/qx740_") + code))
            << code.toStdString();
        QCoreApplication::installTranslator(m_translator.get());
    }
    // Removes the translator before unique_ptr deletes it, so the next language starts with none
    // installed.
    ~Language()
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
    }

private:
    std::unique_ptr<QTranslator> m_translator;
};

// Strips mnemonics down to what is shown. First it removes the "(&X)" form, then each '&' not
// followed by '&', then it turns "&&" into "&". The parenthesised form must go first, since the
// second step would leave "(X)". Example: "A && B" keeps its first '&', loses the second, and
// comes out as "A & B"; "Open(&O)" comes out as "Open".
QString withoutMnemonic(QString text)
{
    static const QRegularExpression mnemonic(QStringLiteral("&(?!&)"));
    text.remove(QRegularExpression(QStringLiteral("\\(&\\w\\)"))); // the CJK form "(&B)"
    return text.remove(mnemonic).replace(QLatin1String("&&"), QLatin1String("&"));
}

// One translated message from a .ts file; type holds the translation's type attribute, which is
// empty when the message is finished.
struct Message
{
    QString context, source, comment, translation, type;
};

// Reads the source .ts file, not the compiled one. Each "name" element sets the context, each
// "message" starts a fresh Message in it, and source and comment fill it. The translation element
// completes the message and appends it, so the code relies on the translation coming after source
// and comment.
std::vector<Message> readTs(const QString& code)
{
    QFile file(QStringLiteral(QX740_TRANSLATIONS "/qx740_%1.ts").arg(code));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            m = Message{context, {}, {}, {}, {}};
        else if (xml.name() == u"source")
            m.source = xml.readElementText();
        else if (xml.name() == u"comment") // tells two uses of one text apart
            m.comment = xml.readElementText();
        else if (xml.name() == u"translation") {
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            m.translation = xml.readElementText();
            messages.push_back(m);
        }
    }
    // Any parse error, including a file that ends early, is reported once after the loop.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// What must come through a translation unchanged: the placeholders the program fills in, the
// file patterns of the dialogs' filters, paths and addresses the user types, and the names
// of the meter's protocol.
QStringList keptParts(const QString& source)
{
    // Example: "Saved %1 rows to %2" gives "%1" and "%2", and "Log files (*.xml)" gives "*.xml".
    // MQTT and USB count only as whole words.
    static const QRegularExpression kept(QStringLiteral(
        "%\\d|\\*\\.\\w+|/dev/[\\w/.-]+|mqtts?://[\\w/.:-]+|[\\w-]+\\.rules|\\bMQTT\\b|"
        "\\bUSB\\b"));
    QStringList parts;
    for (auto it = kept.globalMatch(source); it.hasNext();)
        parts << it.next().captured();
    return parts;
}

// For each translation, compares its .ts file with the compiled file in the resources, so a
// compiled file out of step with the .ts fails here too.
TEST(Translations, AreCompleteKeepWhatTheProgramFillsInAndAreTheOnesCompiledIn)
{
    for (const QString& code : translatedLanguages()) {
        SCOPED_TRACE(code.toStdString());
        const std::vector<Message> messages = readTs(code);
        // Requires more than 100 messages, so a file that parsed to almost nothing fails.
        ASSERT_GT(messages.size(), 100u);
        QTranslator compiled;
        ASSERT_TRUE(compiled.load(QStringLiteral(":/i18n/qx740_") + code));
        for (const Message& m : messages) {
            SCOPED_TRACE((m.context + QLatin1String(": ") + m.source).toStdString());
            EXPECT_TRUE(m.type.isEmpty()) << m.type.toStdString(); // not unfinished nor vanished
            EXPECT_FALSE(m.translation.trimmed().isEmpty());
            // Checks presence only. "%1 of %2" may become "%2 / %1", and a part given twice in the
            // source needs to appear only once.
            for (const QString& part : keptParts(m.source))
                EXPECT_TRUE(m.translation.contains(part))
                    << part.toStdString() << " missing in " << m.translation.toStdString();
            // "&\\w" counts a mnemonic only before a letter, digit or underscore, so "&&" and "& "
            // count as none. The translation must have one exactly when the source has one.
            EXPECT_EQ(m.source.contains(QRegularExpression(QStringLiteral("&\\w"))),
                      m.translation.contains(QRegularExpression(QStringLiteral("&\\w"))))
                << "a mnemonic in one and not the other: " << m.translation.toStdString();
            // The comment's bytes are kept in a local so its constData stays valid through the
            // call. An empty comment is passed as nullptr.
            const QByteArray comment = m.comment.toUtf8();
            // The compiled lookup must give back the .ts translation exactly.
            EXPECT_EQ(compiled.translate(m.context.toUtf8().constData(),
                                         m.source.toUtf8().constData(),
                                         comment.isEmpty() ? nullptr : comment.constData()),
                      m.translation);
        }
    }
}

// Each case pairs a locale with the code expected back, empty when none is installed. Other
// regions of a language get that language, and zh_SG gets zh_CN, while zh_TW, en_US, pt_BR and C
// get none.
TEST(Translations, TheUsersFirstLanguageWithATranslationWins)
{
    const struct
    {
        const char* locale;
        const char* installed;
    } cases[] = {
        {"de_DE", "de"}, {"de_AT", "de"},    {"fr_CA", "fr"},    {"es_MX", "es"},
        {"ja_JP", "ja"}, {"zh_CN", "zh_CN"}, {"zh_SG", "zh_CN"}, {"zh_TW", ""},
        {"en_US", ""},   {"pt_BR", ""},      {"C", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const QString installed =
            installTranslations(*QCoreApplication::instance(), QLocale(QLatin1String(c.locale)));
        EXPECT_EQ(installed, QLatin1String(c.installed));
        // Leaves the application as it was for the next case.
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
}

// A widget's text against the room it has: its own box and, for a label that sizes itself,
// the first widget to its right on the same line.
class FitWalk
{
public:
    // The code only labels messages, and an empty one shows as "en".
    explicit FitWalk(QString language) : m_language(std::move(language)) {}

    // Checks each widget under root that is visible with it, skipping the LCD panel. Only labels,
    // check boxes, push buttons and table headers are measured; other widgets are passed over.
    void walk(QWidget& root)
    {
        for (QWidget* w : root.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&root) || insideLcd(w))
                continue;
            if (auto* l = qobject_cast<QLabel*>(w))
                label(*l);
            else if (auto* c = qobject_cast<QCheckBox*>(w))
                checkBox(*c);
            else if (auto* b = qobject_cast<QPushButton*>(w))
                pushButton(*b);
            else if (auto* t = qobject_cast<QTableView*>(w))
                header(*t);
        }
    }

    // A text that must fit a width at a font, as shown in some state the walk does not see.
    void fits(const QString& what, const QString& text, const QFont& font, int room)
    {
        check(what, text, QFontMetrics(font).horizontalAdvance(text), room);
    }

    // Every failed check so far, in the order found.
    const QStringList& misfits() const { return m_misfits; }

private:
    // Looks at w itself and then at each ancestor.
    static bool insideLcd(const QWidget* w)
    {
        // The panel mirrors the meter's own display, which no translation changes.
        for (; w; w = w->parentWidget())
            if (qobject_cast<const LcdPanelWidget*>(w))
                return true;
        return false;
    }

    // A need equal to the room passes. The message reads like "de: QLabel judge "..." needs 120
    // px, has 100 px", with English shown as "en".
    void check(const QString& what, const QString& text, int need, int room)
    {
        if (need > room)
            m_misfits << QStringLiteral("%1: %2 \"%3\" needs %4 px, has %5 px")
                             .arg(m_language.isEmpty() ? QStringLiteral("en") : m_language, what,
                                  text)
                             .arg(need)
                             .arg(room);
    }

    // Class name and object name, such as "QLabel judge".
    static QString name(const QWidget& w)
    {
        return QLatin1String(w.metaObject()->className()) + QLatin1Char(' ') + w.objectName();
    }

    // The room from x to the nearest visible sibling that starts to its right on the same line.
    static int roomToTheRight(const QWidget& w, int x)
    {
        // INT_MAX stands for no limit. It is kept when there is no parent or nothing on the line
        // to the right.
        int room = INT_MAX;
        if (!w.parentWidget())
            return room;
        // Only direct children of the parent count, so widgets inside another container beside it
        // are not seen.
        for (QObject* o : w.parentWidget()->children()) {
            auto* s = qobject_cast<QWidget*>(o);
            if (!s || s == &w || !s->isVisibleTo(w.parentWidget()))
                continue;
            const QRect g = s->geometry();
            // Tests vertical overlap. QRect's bottom is its last row, so a widget starting on the
            // row right after it is not on the same line.
            const bool sameLine =
                g.top() < w.geometry().bottom() && g.bottom() > w.geometry().top();
            // A sibling counts once it starts right of the label's left edge, even inside the
            // label's own box. Room is measured from where the text starts, so it can come out
            // small or negative.
            if (sameLine && g.left() > w.x())
                room = std::min(room, g.left() - x);
        }
        return room;
    }

    void label(const QLabel& l)
    {
        // Rich text, pixmap and empty labels are not measured.
        if (l.text().isEmpty() || l.textFormat() == Qt::RichText || !l.pixmap().isNull())
            return;
        // Only a label with a buddy turns '&' into a mnemonic. Without one, the ampersands are
        // shown and measured as they are.
        const QString text = l.buddy() ? withoutMnemonic(l.text()) : l.text();
        // A wrapping label is judged by height: the height it needs at its current width against
        // the height it has.
        if (l.wordWrap()) {
            check(name(l) + QStringLiteral(" (height)"), text, l.heightForWidth(l.width()),
                  l.height());
            return;
        }
        // Measured against the contents rectangle, inside any frame.
        const int need = QFontMetrics(l.font()).horizontalAdvance(text);
        const QRect contents = l.contentsRect();
        check(name(l), text, need, contents.width());
        // Only left-aligned labels are checked against the next widget, measured from where their
        // text starts in the parent's coordinates.
        if (l.alignment() & Qt::AlignLeft)
            check(name(l) + QStringLiteral(" (next widget)"), text, need,
                  roomToTheRight(l, l.x() + contents.left()));
    }

    void checkBox(const QCheckBox& c)
    {
        if (c.text().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(&c);
        // Where the style puts the text inside the box, after the indicator. The need adds this
        // offset, so with 20 px there and a 100 px text the box needs 120 px.
        const int textLeft =
            c.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &c).left();
        const QString text = withoutMnemonic(c.text());
        const QFontMetrics metrics(c.font());
        check(name(c), text, textLeft + metrics.horizontalAdvance(text), c.width());
        // The interval's caption runs under its edit: the words before it end before it.
        if (c.objectName() == QLatin1String("RecordSI")) {
            const auto* edit =
                c.parentWidget()->findChild<QLineEdit*>(QStringLiteral("RecordSITime"));
            const QString before = text.section(QLatin1String("  "), 0, 0);
            check(name(c) + QStringLiteral(" (before the edit)"), before,
                  c.x() + textLeft + metrics.horizontalAdvance(before), edit->x());
        }
    }

    void pushButton(const QPushButton& b)
    {
        // Buttons without a parent are skipped.
        if (b.text().isEmpty() || b.parentWidget() == nullptr)
            return;
        const QString text = withoutMnemonic(b.text());
        // margins is twice PM_ButtonMargin, and the room takes off half of it, so one margin. With
        // a metric of 6, a 100 px button gives 94 px to text and icon; an icon needs its width
        // plus 4 px.
        const int margins = 2 * b.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &b);
        const int icon = b.icon().isNull() ? 0 : b.iconSize().width() + 4;
        check(name(b), text, QFontMetrics(b.font()).horizontalAdvance(text) + icon,
              b.width() - margins / 2);
    }

    void header(const QTableView& t)
    {
        const QHeaderView* h = t.horizontalHeader();
        // No check is made when the header is hidden or no model is set.
        if (!h->isVisible() || !t.model())
            return;
        const int margin = 2 * t.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int c = 0; c < t.model()->columnCount(); ++c) {
            // Hidden sections are skipped, and so are stretched ones, which take whatever width is
            // left.
            if (h->isSectionHidden(c) || h->sectionResizeMode(c) == QHeaderView::Stretch)
                continue;
            const QString text = t.model()->headerData(c, Qt::Horizontal).toString();
            // Each header text plus twice PM_HeaderMargin must fit its section's size.
            check(name(t) + QStringLiteral(" column %1").arg(c), text,
                  QFontMetrics(h->font()).horizontalAdvance(text) + margin, h->sectionSize(c));
        }
    }

    // Empty for English.
    QString m_language;
    QStringList m_misfits;
};

// For each language, builds, shows and walks the window and its dialogs with that language
// installed. The inner block destroys them before the misfits are taken, and the Language is
// removed at the end of the loop body.
TEST(Translations, EveryTextOfTheWindowAndItsDialogsFitsItsBoxInEveryLanguage)
{
    QStringList misfits;
    for (const QString& code : allLanguages()) {
        SCOPED_TRACE(code.toStdString());
        const Language language(code);
        FitWalk walk(code);
        {
            TFCOMM window(ModelFlags::thisBuild(), QStringLiteral("."));
            window.show();
            // Processing events lets the shown widgets take their geometry before they are
            // measured.
            QApplication::processEvents();
            walk.walk(window);
            // The verdicts, in the box they are shown in.
            const auto* judge = window.findChild<QLabel*>(QStringLiteral("judge"));
            ASSERT_NE(judge, nullptr);
            for (const char* verdict : {texts::kPass, texts::kFail})
                walk.fits(QStringLiteral("judge"), texts::tr(verdict), judge->font(),
                          judge->contentsRect().width());
            // The publishing status at its longest ordinary length, in its two lines.
            auto* status = window.findChild<QLabel*>(QStringLiteral("MqttStatus"));
            ASSERT_NE(status, nullptr);
            // Fills the status label with its two translated parts, five digits for the count and
            // a fixed error text. The window is then walked again with it shown.
            status->setText(
                QCoreApplication::translate("qx740::RowPublisher", "MQTT: reconnecting") +
                QCoreApplication::translate("qx740::RowPublisher", ", %1 rows waiting").arg(99999) +
                QStringLiteral(" (Connection refused)"));
            status->show();
            walk.walk(window);

            // Each dialog is parented to the window, shown and given its events before its walk.
            MqttDialog mqtt(MqttDialog::Choice{}, true, &window);
            mqtt.show();
            QApplication::processEvents();
            walk.walk(mqtt);
            UsbDevicesDialog usb(window.usbLink(), &window);
            usb.show();
            QApplication::processEvents();
            walk.walk(usb);
            // A one-row store gives the report preview something to lay out.
            LogStore store;
            store.append(LogRow{1, QStringLiteral("12:00:00"), QStringLiteral("3.98"),
                                QStringLiteral("m/s"), QStringLiteral("21.5"),
                                QStringLiteral("#")});
            const ReportLayout layout(store, store.size(), QStringLiteral("12/13/26"));
            ReportPreview preview(layout, &window);
            preview.show();
            QApplication::processEvents();
            walk.walk(preview);
        }
        misfits += walk.misfits();
    }
    // One failure lists every misfit of every language.
    EXPECT_TRUE(misfits.isEmpty()) << misfits.join(QLatin1Char('\n')).toStdString();
}

// The report's texts at their typefaces on paper: each ends before the next on its line
// starts, and inside the printable width.
TEST(Translations, TheReportsTextsStayInTheirColumnsInEveryLanguage)
{
    // The 1x1 image serves only as the device for font metrics at 300 dpi, so widths come out in
    // printer dots.
    QImage paper(1, 1, QImage::Format_RGB32);
    paper.setDotsPerMeterX(11811); // 300 dpi
    paper.setDotsPerMeterY(11811);
    // 11811 dots per metre are 11.811 per millimetre, so a text 118 dots wide is about 10 mm.
    const double dotsPerMm = 11.811;
    QStringList misfits;
    for (const QString& code : allLanguages()) {
        const Language language(code);
        LogStore store;
        // Three rows, numbered 1 to 3.
        for (int i = 1; i <= 3; ++i)
            store.append(LogRow{i, QStringLiteral("12:00:0%1").arg(i), QStringLiteral("3.98"),
                                QStringLiteral("m/s"), QStringLiteral("21.5"),
                                QStringLiteral("#")});
        ReportContext context{QStringLiteral("4.5"), QStringLiteral("2.5"), 4.5, 2.5,
                              QStringLiteral("2026-12-13")};
        const ReportLayout layout(store, store.size(), QStringLiteral("12/13/26"), context);
        for (int page = 0; page < layout.pageCount(); ++page) {
            std::vector<ReportText> texts = layout.page(page);
            // Sorted by line and then by x, so the text after each one on its line is its right
            // neighbour. stable_sort keeps texts at the same spot in layout order.
            std::stable_sort(texts.begin(), texts.end(),
                             [](const ReportText& a, const ReportText& b) {
                                 return a.yMm != b.yMm ? a.yMm < b.yMm : a.xMm < b.xMm;
                             });
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const ReportText& t = texts[i];
                // Centred and empty texts are not measured.
                if (t.centred || t.text.isEmpty())
                    continue;
                const ReportTypeface face = ReportLayout::typeface(t.font);
                QFont font(QString::fromLatin1(face.family));
                font.setPointSizeF(face.points);
                font.setBold(face.bold);
                // The advance at the report's typeface, in dots, converted to millimetres.
                const double width =
                    QFontMetricsF(font, &paper).horizontalAdvance(t.text) / dotsPerMm;
                // By default the text may run to the right margin.
                double room = ReportLayout::kPageWidthMm - ReportLayout::kMarginMm - t.xMm;
                const bool nextOnLine = i + 1 < texts.size() && texts[i + 1].yMm == t.yMm;
                // A next text on the same line that neither flows nor is centred bounds the room,
                // less 1 mm. A text at 20 mm with the next at 60 mm gets 39 mm. Lines match only
                // on equal yMm.
                if (nextOnLine && !texts[i + 1].flows && !texts[i + 1].centred)
                    room = texts[i + 1].xMm - t.xMm - 1.0;
                // Widths and rooms are reported with one decimal.
                if (width > room)
                    misfits << QStringLiteral("%1 page %2: \"%3\" needs %4 mm, has %5 mm")
                                   .arg(code.isEmpty() ? QStringLiteral("en") : code)
                                   .arg(page + 1)
                                   .arg(t.text)
                                   .arg(width, 0, 'f', 1)
                                   .arg(room, 0, 'f', 1);
            }
        }
    }
    EXPECT_TRUE(misfits.isEmpty()) << misfits.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace qx740
