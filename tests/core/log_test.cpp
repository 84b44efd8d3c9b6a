// The reading log: its recording policy (record limit, sampling interval, repeat suppression),
// the clearing, the bar and chart updates of a logged row, and the row store.
#include "MeterFrames.h"
#include "log/LogStore.h"
#include "log/ReadingLogTable.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qx740;
using namespace qx740::test;

namespace {

// Fixture holding one MeterSession that reads its time of day from a ManualClock. The clock is
// declared before the session so it already exists when the session is built from it. offer()
// tells whether the session's policy logged the reading.
class Log : public ::testing::Test
{
protected:
    // Offers a reading to the log as a decoder does after filling the reading state.
    bool offer(const char* value, const char* unit = "m|s", const char* value2 = "25",
               double number = 1)
    {
        // A reading counts as logged only if the log grew by exactly one row. A rejected offer
        // leaves the size as it was.
        const qsizetype before = s.log().size();
        s.state().ReadingValue = QString::fromUtf8(value);
        s.state().ReadingUnit = QString::fromUtf8(unit);
        s.state().ReadingValue2 = QString::fromUtf8(value2);
        s.state().ReadingUnit2 = QStringLiteral("%RH");
        s.state().ReadingNumber = number;
        // The session, not the test, decides here under its recording policy whether the state
        // just set becomes a row.
        s.INDataToTable();
        return s.log().size() == before + 1;
    }
    // Needs at least one logged row; on an empty log the index would be -1.
    LogRow last() const { return s.log().store().row(s.log().size() - 1); }

    // A fixed time makes the row's time field exactly predictable: 23:04:05 here, 07:00:09 after
    // clock.set.
    ManualClock clock{QTime(23, 4, 5)};
    MeterSession s{ModelFlags::thisBuild(), QStringLiteral("."), clock};
};

TEST_F(Log, LoggedRowCarriesTheReadingAndTheTimeOfDay)
{
    ASSERT_TRUE(offer("1.23", "m|s", "25.4"));
    const LogRow row = last();
    EXPECT_EQ(row.no, 1);
    EXPECT_EQ(row.time, QStringLiteral("23:04:05"));
    EXPECT_EQ(row.value, QStringLiteral("1.23"));
    EXPECT_EQ(row.unit, QStringLiteral("m|s"));
    EXPECT_EQ(row.value2, QStringLiteral("25.4"));
    EXPECT_EQ(row.unit2, QStringLiteral("%RH"));
    // Rows are numbered from 1, and the session remembers the number of the row it logged last.
    EXPECT_EQ(s.lastLoggedNo(), 1);

    clock.set(QTime(7, 0, 9));
    ASSERT_TRUE(offer("1.24"));
    EXPECT_EQ(last().no, 2);
    EXPECT_EQ(last().time, QStringLiteral("07:00:09"));
}

TEST_F(Log, RecordLimitStopsLoggingAndSaysSoUntilALargerOneOrAClearing)
{
    std::vector<bool> changes;
    QObject::connect(&s, &MeterSession::recordLimitReachedChanged,
                     [&](bool reached) { changes.push_back(reached); });
    // Index 0 of the record-limit menu is the 1000-row limit, as the assertion checks.
    s.chooseRecordLimit(0);
    ASSERT_EQ(s.policy().maxRecords(), 1000);
    for (int i = 0; i < 999; ++i)
        ASSERT_TRUE(offer("1.23")) << i;
    EXPECT_FALSE(s.recordLimitReached());
    EXPECT_EQ(s.recordLimitNotice(), QString());
    // The 999 rows above plus this one reach the limit. The notice appears only now, not when the
    // limit is merely near.
    ASSERT_TRUE(offer("1.23")); // the 1000th row fills the log
    EXPECT_TRUE(s.recordLimitReached());
    EXPECT_EQ(s.recordLimitNotice(),
              QStringLiteral("Record limit reached (1000 rows): choose a larger limit in Record"));
    EXPECT_FALSE(offer("1.23"));
    EXPECT_FALSE(offer("9.99"));
    EXPECT_EQ(s.policy().loggedCount(), 1000);

    // Index 1 raises the limit to 5000, so logging resumes, and numbering continues at 1001 rather
    // than restarting.
    s.chooseRecordLimit(1);
    EXPECT_FALSE(s.recordLimitReached());
    ASSERT_TRUE(offer("1.23"));
    EXPECT_EQ(last().no, 1001);

    // Lowering the limit below the rows logged stops at once and keeps the rows.
    s.chooseRecordLimit(0);
    EXPECT_TRUE(s.recordLimitReached());
    EXPECT_FALSE(offer("1.23"));
    EXPECT_EQ(s.log().size(), 1001);

    s.clearLog();
    EXPECT_FALSE(s.recordLimitReached());
    // Four changes in order: reached at row 1000, cleared by the larger limit, reached again by
    // lowering it, cleared by clearLog. Repeated offers while full emit nothing further.
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false})); // once per change
}

TEST(RecordLimits, MenuItemsSetTheirLimits)
{
    const struct
    {
        const char* caption;
        int limit;
    } rows[] = {{"1000", 1000},   {"5000", 5000},     {"10000", 10000},
                {"50000", 50000}, {"100000", 100000}, {"limitless", 10000000}};
    ManualClock clock;
    MeterSession s(ModelFlags::thisBuild(), QStringLiteral("."), clock);
    // A fresh session starts at menu index 2, the 10000-row limit.
    EXPECT_EQ(s.recordLimitIndex(), 2);
    EXPECT_EQ(s.policy().maxRecords(), 10000);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // The menu captions come from kRecordLimits, and the last entry, "limitless", still maps
        // to a finite 10000000.
        EXPECT_STREQ(kRecordLimits[i].caption, rows[i].caption);
        s.chooseRecordLimit(i);
        EXPECT_EQ(s.policy().maxRecords(), rows[i].limit);
        EXPECT_EQ(s.recordLimitIndex(), i);
    }
}

TEST_F(Log, WithoutRepeatARowEqualToTheLastLoggedValueAndUnitIsSkipped)
{
    // With repeat off, a reading is compared against the last logged key of value and unit. The
    // second reading, value2, is ignored in that comparison.
    s.policy().setRepeat(false);
    const struct
    {
        const char* value;
        const char* unit;
        const char* value2;
        bool logged;
    } steps[] = {
        {"", "", "25", false},       // the empty key equals the initial last key
        {"1.2", "m|s", "25", true},  // a new key
        {"1.2", "m|s", "26", false}, // the secondary reading is not part of the key
        {"1.2", "CFM", "25", true},  // same value, other unit
        {"1.2 ", "CFM", "25", true}, // a trailing blank is a change
        {"1.2", "CFM", "25", true},  // and so is losing it
        {"1.2", "CFM", "25", false}, // a repeat
        {"1.2", "", "25", true},     // the unit went out
        {"1.2 ", "", "25", true},    // a trailing blank at the end of the key
        {"", "", "25", true},        // blank once the last key was not
    };
    // Each step depends on the one before it, because the key it is compared with is the last
    // logged key.
    for (const auto& st : steps) {
        SCOPED_TRACE(::testing::Message() << '"' << st.value << "\" \"" << st.unit << '"');
        EXPECT_EQ(offer(st.value, st.unit, st.value2), st.logged);
    }
    // Once repeat is back on, two identical blank readings are both logged.
    s.policy().setRepeat(true);
    EXPECT_TRUE(offer(""));
    EXPECT_TRUE(offer(""));
}

TEST_F(Log, ClearingRestartsNumberingButKeepsTheRepeatKeyLimitAndCountdown)
{
    s.policy().setRepeat(false);
    s.chooseRecordLimit(0);
    // The interval text is set while the interval stays unchecked. All 150 readings are therefore
    // logged, while the countdown still takes the value 5.
    s.policy().intervalTextChanged(QStringLiteral("5"));
    for (int i = 0; i < 150; ++i)
        ASSERT_TRUE(offer(QByteArray::number(i).constData(), "m|s", "25", 45.5));
    // 150 rows at 100 per page put the chart on page 2, and the Bt10 caption shows the same page.
    ASSERT_EQ(s.chartControl().CurrentPage(), 2);
    ASSERT_EQ(s.panel().caption(El::Bt10), QStringLiteral("2"));
    const int countdown = s.policy().sampleCountdown();

    s.clearLog();
    EXPECT_EQ(s.log().size(), 0);
    EXPECT_EQ(s.chartControl().CurrentPage(), 1);
    EXPECT_EQ(s.chart().pointCount(0), 1); // the placeholder again
    EXPECT_EQ(s.policy().maxRecords(), 1000);
    // Clearing touches neither the limit nor the countdown. Only the rows, the numbering, the
    // chart and its page start over.
    EXPECT_EQ(s.policy().sampleCountdown(), countdown);
    // The bar keeps the last number, 45.5, truncated to 45.
    EXPECT_EQ(s.panel().barPosition(), 45);

    // The repeat key survives the clearing, so "149" is still a repeat of the last logged reading
    // and is skipped.
    EXPECT_FALSE(offer("149")); // still the last logged reading
    ASSERT_TRUE(offer("150"));
    EXPECT_EQ(last().no, 1);
    EXPECT_EQ(s.chartControl().CurrentPage(), 1);
}

// One step of a sampling-interval timeline: a reading offered or a tick of the one-second timer.
struct Step
{
    // Offer checks logged; every kind checks the countdown after the step.
    enum Kind { Offer, Tick, Check, Uncheck } kind;
    bool logged = false; // for Offer
    int countdown = 0;   // after the step
};

// Runs each step and then checks the countdown. The step's index is traced so a failure points to
// its row in the timeline.
void runTimeline(MeterSession& s, const std::vector<Step>& steps,
                 const std::function<bool()>& offer)
{
    int i = 0;
    for (const Step& st : steps) {
        SCOPED_TRACE(i++);
        switch (st.kind) {
        case Step::Offer:
            EXPECT_EQ(offer(), st.logged);
            break;
        case Step::Tick:
            s.TrecordTimer();
            break;
        case Step::Check:
            s.policy().setIntervalEnabled(true);
            break;
        case Step::Uncheck:
            s.policy().setIntervalEnabled(false);
            break;
        }
        EXPECT_EQ(s.policy().sampleCountdown(), st.countdown);
    }
}

TEST_F(Log, SamplingIntervalCountsDownOnTheSecondTicks)
{
    // Worked timeline with interval 3: an offer is logged only when the countdown is 0, and
    // logging re-arms it to 3. Ticks count down to 0 and then stay there. While unchecked, ticks
    // leave the countdown alone and every offer logs.
    s.policy().setIntervalEnabled(true);
    EXPECT_TRUE(s.policy().intervalTextChanged(QStringLiteral("3")).isEmpty());
    const auto offerOne = [this] { return offer("1.23"); };
    runTimeline(
        s,
        {{Step::Offer, false, 3}, // the change of the text restarted the countdown
         {Step::Tick, false, 2},
         {Step::Tick, false, 1},
         {Step::Offer, false, 1},
         {Step::Tick, false, 0},
         {Step::Offer, true, 3},
         {Step::Offer, false, 3},
         {Step::Tick, false, 2},
         {Step::Tick, false, 1},
         {Step::Tick, false, 0},
         {Step::Tick, false, 0},
         {Step::Offer, true, 3},
         {Step::Tick, false, 2},
         {Step::Tick, false, 1},
         // Unchecked: every reading is logged and re-arms the countdown, which stands still.
         {Step::Uncheck, false, 1},
         {Step::Tick, false, 1},
         {Step::Offer, true, 3},
         {Step::Tick, false, 3},
         {Step::Offer, true, 3},
         {Step::Check, false, 3},
         {Step::Offer, false, 3},
         {Step::Tick, false, 2}},
        offerOne);
}

TEST_F(Log, IntervalTextsThatLogEveryReading)
{
    s.policy().setIntervalEnabled(true);
    // Zero, empty and a lone sign each give a countdown of 0. Every reading is then logged,
    // repeats included, since repeat is on by default.
    for (const char* text : {"0", "", "-", "+"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(s.policy().intervalTextChanged(QString::fromLatin1(text)).isEmpty());
        EXPECT_EQ(s.policy().sampleCountdown(), 0);
        EXPECT_TRUE(offer("1.23"));
        EXPECT_TRUE(offer("1.23"));
    }
}

TEST_F(Log, PastedIntervalThatIsNoNumberIsReportedAndLogsNothing)
{
    QStringList errors;
    QObject::connect(&s, &MeterSession::errorRaised, [&](const QString& m) { errors << m; });
    // A text that is no number is rejected with a message and raises errorRaised exactly once,
    // naming the text. Until a valid text is entered, nothing is logged.
    EXPECT_FALSE(s.policy().intervalTextChanged(QStringLiteral("2x")).isEmpty());
    EXPECT_FALSE(offer("1.23"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.at(0).contains(QStringLiteral("2x")));
    EXPECT_EQ(s.policy().loggedCount(), 0);

    EXPECT_TRUE(s.policy().intervalTextChanged(QStringLiteral("2")).isEmpty());
    EXPECT_TRUE(offer("1.23"));
    EXPECT_EQ(last().no, 1);
    // The countdown of 2 is re-armed by the logged row.
    EXPECT_EQ(s.policy().sampleCountdown(), 2);
}

TEST_F(Log, BarShowsTheReadingNumbersMagnitudeWithinItsRange)
{
    const struct
    {
        double number;
        int bar;
    } rows[] = {{-45.9, 45}, {0.7, 0}, {75, 60}, {45, 45}, {-0.2, 0}, {60.9, 60}, {1e300, 60}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.number);
        ASSERT_TRUE(offer("1.23", "m|s", "25", r.number));
        EXPECT_EQ(s.panel().barPosition(), r.bar);
    }
}

TEST_F(Log, EachRowIsPlottedAndThePageShown)
{
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(offer("1.23"));
    // Each series holds the placeholder point plus one point per row: 1 + 100 = 101.
    EXPECT_EQ(s.chart().pointCount(0), 101);
    EXPECT_EQ(s.chart().pointCount(1), 101);
    EXPECT_EQ(s.panel().caption(El::Bt10), QStringLiteral("1")); // 100 readings: one page
    ASSERT_TRUE(offer("1.24"));
    // The 101st reading opens page 2, so pages hold 100 rows each.
    EXPECT_EQ(s.panel().caption(El::Bt10), QStringLiteral("2"));
}

TEST(LogStore, RowsComeBackAsStoredWithTextsCutTo20Characters)
{
    LogStore store;
    // Time, value and value2 are cut to 20 characters, while unit and unit2 come back whole. A
    // missing number reads back as empty through field().
    const LogRow rows[] = {
        {1, "12:00:00", "1.23", "m|s", "25.4", "%RH"},
        {std::nullopt, "12:00:01", "", "", "", ""}, // imported without a number
        {-7, "x", "123456789012345678901234", "ft|min", "°°°°°°°°°°°°°°°°°°°°°°°°", "€uro"},
    };
    for (const LogRow& r : rows)
        store.append(r);
    ASSERT_EQ(store.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const LogRow got = store.row(i);
        EXPECT_EQ(got.no, rows[i].no);
        EXPECT_EQ(got.time, rows[i].time.left(20));
        EXPECT_EQ(got.value, rows[i].value.left(20));
        EXPECT_EQ(got.unit, rows[i].unit);
        EXPECT_EQ(got.value2, rows[i].value2.left(20));
        EXPECT_EQ(got.unit2, rows[i].unit2);
    }
    EXPECT_EQ(store.field(2, LogStore::Value), QStringLiteral("12345678901234567890"));
    EXPECT_EQ(store.field(2, LogStore::Value2).size(), 20);
    EXPECT_EQ(store.field(0, LogStore::No), QStringLiteral("1"));
    EXPECT_EQ(store.field(1, LogStore::No), QString());

    // A cut through a character outside the basic plane leaves out the whole character.
    const QString nineteen(19, QLatin1Char('a'));
    // The emoji takes two UTF-16 units, at positions 20 and 21. A cut at 20 would split the pair,
    // so the whole character is left out and 19 characters remain.
    store.append({4, "", nineteen + QString::fromUtf8("😀bc"), "", "", ""});
    EXPECT_EQ(store.row(3).value, nineteen);

    store.clear();
    EXPECT_EQ(store.size(), 0);
    // After clear the store accepts rows again from index 0.
    store.append(rows[0]);
    EXPECT_EQ(store.row(0).value, QStringLiteral("1.23"));
}

TEST(LogStore, ManyRowsStayIntactAcrossStorageBlocks)
{
    LogStore store;
    // Every field is read back exactly, which checks that rows stay intact across storage blocks.
    // value2 is at most 18 characters here (i = 119999 tripled), so no cut applies.
    const int n = 120000; // several storage blocks of packed texts
    for (int i = 0; i < n; ++i) {
        const QString t = QString::number(i);
        store.append({i, t, t + QStringLiteral(".5"), QStringLiteral("CFM"), t.repeated(3).left(20),
                      QStringLiteral("#")});
    }
    ASSERT_EQ(store.size(), n);
    for (int i = 0; i < n; ++i) {
        const QString t = QString::number(i);
        const LogRow r = store.row(i);
        ASSERT_EQ(r.no, i);
        ASSERT_EQ(r.time, t);
        ASSERT_EQ(r.value, t + QStringLiteral(".5"));
        ASSERT_EQ(r.unit, QStringLiteral("CFM"));
        ASSERT_EQ(r.value2, t.repeated(3).left(20));
        ASSERT_EQ(r.unit2, QStringLiteral("#"));
    }
}

TEST(ReadingLogTable, OffersSixNamedColumnsToViews)
{
    ReadingLogTable table;
    int inserted = 0;
    // rowsInserted fires once for each append. Views need it to see new rows.
    QObject::connect(&table, &QAbstractItemModel::rowsInserted, [&] { ++inserted; });
    table.append({3, "10:11:12", "1.5", "Km|h", "20.1", "^"});
    EXPECT_EQ(inserted, 1);
    ASSERT_EQ(table.rowCount(), 1);
    ASSERT_EQ(table.columnCount(), 6);
    const char* names[] = {"No", "time", "Value", "Unit", "Value2", "Unit2"};
    const char* cells[] = {"3", "10:11:12", "1.5", "Km|h", "20.1", "^"};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(table.headerData(c, Qt::Horizontal).toString(), QString::fromLatin1(names[c]));
        EXPECT_EQ(table.data(table.index(0, c)).toString(), QString::fromLatin1(cells[c]));
    }
    // clear empties the table model, leaving no rows for views.
    table.clear();
    EXPECT_EQ(table.rowCount(), 0);
}

} // namespace
