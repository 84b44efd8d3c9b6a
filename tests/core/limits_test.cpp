// The limit edits and the pass/fail judgement of a reading.
#include "MeterFrames.h"
#include "limits/LimitEdits.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace qx740;
using namespace qx740::test;
using Which = LimitEdits::Which;

namespace {

// A limit pair, the locale separator and the value text, with the verdict and the number that
// judge() writes back.
struct JudgeCase
{
    const char* name;
    const char* high;
    const char* low;
    const char* decimalPoint;
    const char* value;
    Verdict verdict;
    double number;
};

class Judgement : public ::testing::TestWithParam<JudgeCase>
{
};

// The limit texts are asserted unchanged so that a rejected limit cannot quietly make a case pass.
// The number starts at -1 so the test sees judge() write it.
TEST_P(Judgement, ComparesWithInclusiveLimits)
{
    const JudgeCase& c = GetParam();
    LimitEdits edits(QString::fromLatin1(c.decimalPoint));
    edits.textChanged(Which::High, QString::fromLatin1(c.high));
    edits.textChanged(Which::Low, QString::fromLatin1(c.low));
    ASSERT_EQ(edits.text(Which::High), QString::fromLatin1(c.high));
    ASSERT_EQ(edits.text(Which::Low), QString::fromLatin1(c.low));

    PanelModel panel;
    double number = -1;
    // judge() sets the value caption, the verdict caption and the number in one call.
    edits.judge(QString::fromLatin1(c.value), number, panel);
    EXPECT_EQ(edits.verdict(), c.verdict);
    EXPECT_DOUBLE_EQ(number, c.number);
    EXPECT_EQ(panel.caption(El::T1VALUE), QString::fromLatin1(c.value));
    EXPECT_EQ(panel.caption(El::judge),
              QString::fromLatin1(c.verdict == Verdict::Pass ? "Pass" : "Fail"));
}

constexpr Verdict Pass = Verdict::Pass;
constexpr Verdict Fail = Verdict::Fail;

// Both limits are inclusive: 6000 passes and 6000.1 fails. A text that does not parse as a number
// in the given locale fails and yields 4000. That covers "0L", "@123", ".", "" and "1.5" under
// ",". "-999999", even written as "-999999.0", is handled the same way, while "-999998" is an
// ordinary number.
INSTANTIATE_TEST_SUITE_P(
    Readings, Judgement,
    ::testing::Values(
        JudgeCase{"AtHighLimit", "6000", "-6000", ".", "6000", Pass, 6000},
        JudgeCase{"AboveHighLimit", "6000", "-6000", ".", "6000.1", Fail, 6000.1},
        JudgeCase{"AtLowLimit", "6000", "-6000", ".", "-6000", Pass, -6000},
        JudgeCase{"BelowLowLimit", "6000", "-6000", ".", "-6000.01", Fail, -6000.01},
        JudgeCase{"Between", "6000", "-6000", ".", "1.23", Pass, 1.23},
        JudgeCase{"DecimalLimitHitExactly", "0.1", "0", ".", "0.1", Pass, 0.1},
        // A low limit above the high one lets no number pass.
        JudgeCase{"LowAboveHighBetween", "10", "20", ".", "15", Fail, 15},
        JudgeCase{"LowAboveHighAtLow", "10", "20", ".", "20", Fail, 20},
        JudgeCase{"LowAboveHighAtHigh", "10", "20", ".", "10", Fail, 10},
        // Value texts that are no number fail and plot at 4000.
        JudgeCase{"Overload", "6000", "-6000", ".", "0L", Fail, 4000},
        JudgeCase{"LShape", "6000", "-6000", ".", "@123", Fail, 4000},
        JudgeCase{"PointAlone", "6000", "-6000", ".", ".", Fail, 4000},
        JudgeCase{"Empty", "6000", "-6000", ".", "", Fail, 4000},
        JudgeCase{"FailedConversionMarker", "6000", "-6000", ".", "-999999", Fail, 4000},
        JudgeCase{"FailedConversionMarkerWithPoint", "6000", "-6000", ".", "-999999.0", Fail, 4000},
        JudgeCase{"NearTheMarker", "6000", "-1000000", ".", "-999998", Pass, -999998},
        JudgeCase{"CommaLocale", "1,5", "-1,5", ",", "1,5", Pass, 1.5},
        JudgeCase{"FullStopInCommaLocale", "6000", "-6000", ",", "1.5", Fail, 4000},
        JudgeCase{"SignedReading", "6000", "-6000", ".", "-25", Pass, -25}),
    [](const auto& row) { return std::string(row.param.name); });

// Default limits make 7000 fail first. Each row then empties or half-types one limit on a copy of
// the edits and judges "12". The value caption updates, but the number keeps 7000 and the verdict
// and its caption keep the earlier "Fail".
TEST(LimitEdits, LimitThatIsNoNumberSuspendsTheJudgement)
{
    LimitEdits edits(QStringLiteral("."));
    PanelModel panel;
    double number = 0;
    edits.judge(QStringLiteral("7000"), number, panel);
    ASSERT_EQ(edits.verdict(), Verdict::Fail);

    const struct
    {
        Which which;
        const char* text;
    } rows[] = {{Which::High, ""}, {Which::High, "-"}, {Which::Low, "+"}, {Which::Low, "  "}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        // Copied per row so each half-typed limit is tried alone against the same starting limits.
        LimitEdits e = edits;
        e.textChanged(r.which, QString::fromLatin1(r.text));
        double n = 7000;
        e.judge(QStringLiteral("12"), n, panel);
        EXPECT_EQ(panel.caption(El::T1VALUE), QStringLiteral("12"));
        EXPECT_EQ(n, 7000);
        EXPECT_EQ(e.verdict(), Verdict::Fail);
        EXPECT_EQ(panel.caption(El::judge), QStringLiteral("Fail"));
    }
}

// Steps run in order on one object. A lone sign, or blanks, are kept as typed but are not
// accepted. Text that is not a number, the "-999999" value and "1,5" in a "." locale are rejected
// and replaced by the last accepted text. Blanks around a valid number are kept and accepted.
TEST(LimitEdits, ChangesKeepHalfTypedTextsAndPutTheLastAcceptedBackForOthers)
{
    LimitEdits edits(QStringLiteral("."));
    const struct
    {
        Which which;
        const char* typed;
        bool rejected;
        const char* textAfter;
        const char* lastAccepted;
    } steps[] = {
        // The start-up texts count as accepted.
        {Which::High, "-", false, "-", "6000"},
        {Which::High, "-5", false, "-5", "-5"},
        {Which::High, "-5x", true, "-5", "-5"},
        {Which::High, "-999999", true, "-5", "-5"},
        {Which::High, "+", false, "+", "-5"},
        {Which::High, "   ", false, "   ", "-5"},
        {Which::High, "1,5", true, "-5", "-5"},
        {Which::High, " 7.25 ", false, " 7.25 ", " 7.25 "},
        // Nothing typed into the low edit yet: its start-up text comes back.
        {Which::Low, "abc", true, "-6000", "-6000"},
        {Which::Low, "-999998", false, "-999998", "-999998"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.typed);
        const LimitEdits::ChangeOutcome out =
            edits.textChanged(s.which, QString::fromLatin1(s.typed));
        EXPECT_EQ(out.rejected, s.rejected);
        // The replacement is only meaningful when the change was rejected.
        if (s.rejected) {
            EXPECT_EQ(out.replacement, QString::fromLatin1(s.textAfter));
        }
        EXPECT_EQ(edits.text(s.which), QString::fromLatin1(s.textAfter));
        EXPECT_EQ(edits.lastAccepted(s.which), QString::fromLatin1(s.lastAccepted));
    }
}

// focusLeft() returns the text to restore when the edit holds a half-typed, non-numeric text, and
// nullopt when it holds a number. The low edit restores its start-up "-6000" because nothing has
// been accepted into it.
TEST(LimitEdits, LeavingAnEditWithAHalfTypedNumberRestoresTheLastAccepted)
{
    LimitEdits edits(QStringLiteral("."));
    edits.textChanged(Which::High, QStringLiteral("500"));
    const struct
    {
        Which which;
        const char* text;
        std::optional<QString> restored;
    } rows[] = {
        {Which::High, "-", QStringLiteral("500")},
        {Which::High, "+", QStringLiteral("500")},
        {Which::High, " ", QStringLiteral("500")},
        {Which::High, "12", std::nullopt},
        // Emptied before any change: the start-up text returns, so judging goes on.
        {Which::Low, "", QStringLiteral("-6000")},
        {Which::Low, "-", QStringLiteral("-6000")},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        edits.textChanged(r.which, QString::fromLatin1(r.text));
        EXPECT_EQ(edits.focusLeft(r.which), r.restored);
    }
}

// acceptsKey() sees the text before the key. It lets digits, signs, the full stop, backspace and
// the two characters 39 and 96 through. It rejects letters, space and other punctuation, and any
// separator once the text already has one.
TEST(LimitEdits, KeyFilterLetsNumbersThroughAndOneSeparatorOnly)
{
    const struct
    {
        const char* decimalPoint;
        Which which;
        const char* text;
        char16_t typed;
        bool accepted;
    } rows[] = {
        {".", Which::High, "", u'5', true},
        {".", Which::High, "", u'-', true},
        {".", Which::High, "", u'+', true},
        {".", Which::High, "", u'.', true},
        {".", Which::High, "", 8, true},  // backspace
        {".", Which::High, "", 39, true}, // apostrophe
        {".", Which::High, "", 96, true}, // grave accent
        {".", Which::High, "", u'a', false},
        {".", Which::High, "", u'e', false},
        {".", Which::High, "", u' ', false},
        {".", Which::Low, "", u',', false},
        {".", Which::High, "1.5", u'.', false},
        {".", Which::Low, "1.5", u'.', false},
        {".", Which::High, "1.5", u'2', true},
        {",", Which::High, "", u',', true},
        {",", Which::High, "1,5", u',', false},
        {",", Which::Low, "1,5", u'.', true}, // the full stop is always on the list
        {",", Which::High, "1", u';', false},
        // Separators of two characters: the high edit looks for the whole separator, the low
        // edit for its first character.
        {",,", Which::High, "1,", u',', true},
        {",,", Which::Low, "1,", u',', false},
        {",,", Which::High, "1,,", u',', false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message()
                     << "'" << r.decimalPoint << "' " << r.text << " + " << int(r.typed));
        const LimitEdits edits(QString::fromLatin1(r.decimalPoint));
        EXPECT_EQ(edits.acceptsKey(r.which, QString::fromLatin1(r.text), QChar(r.typed)),
                  r.accepted);
    }
}

// typedText() returns the text a key puts into the edit, or nullopt to drop the key. Both edits
// must answer alike, so each row is checked for high and low.
TEST(LimitEdits, TypedFullStopOrCommaEntersTheLocaleSeparator)
{
    const struct
    {
        const char* decimalPoint;
        const char* text;
        char16_t typed;
        const char* entered; // nullptr: dropped
    } rows[] = {
        {",", "12", u'.', ","},      // the keypad's decimal key in a comma locale
        {",", "1,2", u'.', nullptr}, // a second separator, however typed, is dropped
        {",", "12", u',', ","},
        {",", "12", u'5', "5"},
        {",", "12", u'x', nullptr},
        {".", "12", u'.', "."},
        {".", "1.2", u'.', nullptr},
        {".", "4", u',', "."}, // "4,5" in a "." locale is 4.5, not 45
        {".", "4.5", u',', nullptr},
        {",,", "1", u'.', ",,"}, // a separator of two characters goes in whole
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message()
                     << "'" << r.decimalPoint << "' " << r.text << " + " << char(r.typed));
        const LimitEdits edits(QString::fromLatin1(r.decimalPoint));
        for (Which w : {Which::High, Which::Low}) {
            const auto entered = edits.typedText(w, QString::fromLatin1(r.text), QChar(r.typed));
            if (r.entered)
                EXPECT_EQ(entered, QString::fromLatin1(r.entered));
            else
                EXPECT_FALSE(entered.has_value());
        }
    }
}

// Records the values plotted on the first series.
class PlottedValues : public PointCountChart
{
public:
    // Only series 0 is recorded, and the base call still runs so the chart keeps its own points.
    void addValue(int series, double value) override
    {
        if (series == 0)
            values.push_back(value);
        PointCountChart::addValue(series, value);
    }
    std::vector<double> values;
};

TEST(LimitJudgementInSession, EachFramesValueIsJudgedAndItsNumberPlotted)
{
    ManualClock clock;
    PlottedValues chart;
    MeterSession s(ModelFlags::thisBuild(), QStringLiteral("."), clock, &chart);
    auto send = [&](std::string_view main, const std::vector<int>& points = {}) {
        // Every frame has the secondary digit 4 set to '5' and no tail bits, so only the main
        // display varies.
        const QByteArray b = bytes415(LcdBits().main(main).second("   5").setAll(points).hex(14));
        s.H415RData(b.constData(), b.size());
    };

    // The point bit makes the value "1.23", which falls within the start-up limits.
    send(" 123", {28});
    EXPECT_EQ(s.limits().verdict(), Verdict::Pass);
    send("L123"); // no number: fails with the number 4000, and plots no value
    EXPECT_EQ(s.limits().verdict(), Verdict::Fail);
    EXPECT_EQ(s.state().ReadingNumber, 4000);
    EXPECT_EQ(s.panel().caption(El::T1VALUE), QStringLiteral("@123"));

    // With the high limit at 100, "1000" fails while " 100" passes, because the limit is
    // inclusive.
    s.limits().textChanged(Which::High, QStringLiteral("100"));
    send("1000");
    EXPECT_EQ(s.panel().caption(El::judge), QStringLiteral("Fail"));
    send(" 100");
    EXPECT_EQ(s.panel().caption(El::judge), QStringLiteral("Pass"));

    // While a limit is empty, frames are shown but not judged, and the log keeps plotting the
    // last judged number.
    s.limits().textChanged(Which::Low, QString());
    send("2000");
    EXPECT_EQ(s.panel().caption(El::T1VALUE), QStringLiteral("2000"));
    // The limit check is suspended, so the caption keeps the previous frame's "Pass".
    EXPECT_EQ(s.panel().caption(El::judge), QStringLiteral("Pass"));
    EXPECT_EQ(s.state().ReadingNumber, 100);

    // The first is the placeholder of the chart reset; NaN is the overload's missing value.
    ASSERT_EQ(chart.values.size(), 6u);
    EXPECT_TRUE(std::isnan(chart.values[2]));
    // NaN never compares equal, so it is swapped for -1 before the whole vector is compared.
    chart.values[2] = -1;
    const std::vector<double> plotted = {0, 1.23, -1, 1000, 100, 100};
    EXPECT_EQ(chart.values, plotted);
}

} // namespace
