// The three frame decoders of MeterSession.
#include "MeterSession.h"

#include "decode/SegmentDecode.h"

namespace qx740 {

namespace {
// The four captions of the main display, in the order setLcdDigits pairs them with the four texts
// of d; the next line holds the second display's captions for e.
constexpr El kMainDigitLabels[4] = {El::LcdDa, El::LcdDb, El::LcdDc, El::LcdDd};
constexpr El kSecondDigitLabels[4] = {El::LcdDa2, El::LcdDb2, El::LcdDc2, El::LcdDd2};
} // namespace

// Each digit goes to the caption at the same index, so d[0] lands in LcdDa and e[0] in LcdDa2.
void MeterSession::setLcdDigits(const QString (&d)[4], const QString (&e)[4])
{
    for (int i = 0; i < 4; ++i) {
        m_panel.setCaption(kMainDigitLabels[i], d[i]);
        m_panel.setCaption(kSecondDigitLabels[i], e[i]);
    }
}

// The comparisons are strict, so a count equal to a bound stays quiet, and each bound counts only
// while its check box is set. Every call with the alarm on emits beep, so a reading that stays out
// of bounds beeps once per frame; oltext follows the state either way.
void MeterSession::alarm(double count)
{
    const bool on = (count > double(m_profile.alarmHigh) && m_alarmHigh) ||
                    (count < double(m_profile.alarmLow) && m_alarmLow);
    if (on)
        emit beep();
    m_panel.setShown(El::oltext, on);
}

// Later checks overwrite earlier ones, so the highest point shown wins: with LcdP1 and LcdP3 both
// shown the result is 3, and with none shown it is 0.
int MeterSession::pointPosition() const
{
    int pos = 0;
    if (m_panel.isShown(El::LcdP1))
        pos = 1;
    if (m_panel.isShown(El::LcdP2))
        pos = 2;
    if (m_panel.isShown(El::LcdP3))
        pos = 3;
    return pos;
}

// The verdict and the last logged number are cleared first, so a frame that returns early keeps
// neither from the previous frame.
void MeterSession::LcdDisplay415(int)
{
    m_judged = false;
    m_lastLoggedNo.reset();
    // Flipping both pictures on each frame makes the activity picture blink while frames arrive.
    m_panel.setShown(El::Image1, !m_panel.isShown(El::Image1));
    m_panel.setShown(El::Image2, !m_panel.isShown(El::Image2));
    m_state.FrameIdleTicks = 0;

    const SegmentBits bits = SegmentBits::expand(m_lcdHex, 32);
    const FrameDigits d = decodeSegmentFrame(bits, m_panel, m_state, m_decimalPoint);

    // A blank main or second reading ends here. Counts, trackers, digits, verdict and log keep
    // what the previous frame left, but decoderCalled still fires.
    if (isBlankText(m_state.ReadingValue) || isBlankText(m_state.ReadingValue2)) {
        emit decoderCalled(Decoder::D415);
        return;
    }

    m_state.ReadingCount = countOf(d, m_profile.fullScaleCount);
    alarm(m_state.ReadingCount);

    const int pointPos = pointPosition();
    // A change of unit or of decimal point position is treated as a new range: the chosen curve is
    // shown again and both trackers restart from this reading.
    if (m_state.ReadingUnit != m_state.PrevUnit || pointPos != m_state.PrevPointPos) {
        ShowSeries(m_fill ? 0 : 1);
        m_state.PrevUnit = m_state.ReadingUnit;
        // The first reading of a range is its maximum and minimum so far: a range that starts
        // at 2.88 and goes on at 2.75 has seen 2.88 as its highest.
        m_state.MaxTracker = float(m_state.ReadingCount);
        m_state.MinTracker = float(m_state.ReadingCount);
        m_state.MaxValueText = m_state.ReadingValue;
        m_state.MinValueText = m_state.ReadingValue;
    } else {
        // With >= and <=, a reading equal to the extreme still replaces its text, so the caption
        // shows the newest of equal readings.
        if (m_state.ReadingCount >= double(m_state.MaxTracker)) {
            m_state.MaxValueText = m_state.ReadingValue;
            m_state.MaxTracker = float(m_state.ReadingCount);
        }
        if (m_state.ReadingCount <= double(m_state.MinTracker)) {
            m_state.MinValueText = m_state.ReadingValue;
            m_state.MinTracker = float(m_state.ReadingCount);
        }
    }
    m_state.PrevPointPos = pointPos;

    m_panel.setCaption(El::MaxText, m_state.MaxValueText);
    m_panel.setCaption(El::MinText, m_state.MinValueText);
    m_panel.setCaption(El::MaxTextU, m_state.ReadingUnit);
    m_panel.setCaption(El::MinTextU, m_state.ReadingUnit);
    setLcdDigits(d.D, d.E);

    // Judging comes before INDataToTable because INDataToTable reads m_judged to decide whether
    // observers get a verdict.
    m_judged = m_limits.judge(m_state.ReadingValue, m_state.ReadingNumber, m_panel);
    INDataToTable();

    // INDataToTable has already set the bar from the reading number, so this position is the one
    // that stays. A result of 0 or 1, or no result, gives 1.
    if (isOverload(d)) {
        m_panel.setBarPosition(m_profile.barOverloadPos);
    } else {
        const int n = leadingDigitsValue(d, 2).value_or(0);
        m_panel.setBarPosition(n > 1 ? n : 1);
    }
    emit decoderCalled(Decoder::D415);
}

// This family has no blank check, no tracker update and no judgement. The max and min captions
// repeat whatever the trackers already hold, and the rows logged here never carry a verdict.
void MeterSession::LcdDisplay411()
{
    m_judged = false;
    m_lastLoggedNo.reset();
    m_state.FrameIdleTicks = 0;
    const SegmentBits bits = SegmentBits::expand(m_lcdHex, 26);
    const FrameDigits d = decodeSegmentFrame(bits, m_panel, m_state, m_decimalPoint);

    // A count text that is not an integer counts 0 here too, as in the 415 family.
    m_state.ReadingCount = countOf(d, m_profile.fullScaleCount);
    alarm(m_state.ReadingCount);
    m_state.PrevPointPos = pointPosition();

    m_panel.setCaption(El::MaxText, m_state.MaxValueText);
    m_panel.setCaption(El::MinText, m_state.MinValueText);
    m_panel.setCaption(El::MaxTextU, m_state.ReadingUnit);
    m_panel.setCaption(El::MinTextU, m_state.ReadingUnit);
    setLcdDigits(d.D, d.E);
    INDataToTable();
    emit decoderCalled(Decoder::D411);
}

void MeterSession::LcdDisplay452()
{
    m_judged = false;
    // The static patterns are built once. They let the first three main digits show u, s and b,
    // which patternCharacter alone does not give for these patterns.
    static const int kU = patternFromText("0111011");
    static const int kS = patternFromText("1011101");
    static const int kB = patternFromText("0011111");
    // These elements are hidden again on every 452 frame.
    static constexpr El kHidden[] = {
        El::AVE,     El::MAX,    El::PH,    El::MIN,   El::READ,  El::rec,    El::NO,    El::usb,
        El::ESC,     El::NODATA, El::power, El::VEL,   El::frame, El::FLOW,   El::t_p,   El::c,
        El::f,       El::RH,     El::KEY,   El::TEMP,  El::LOAD,  El::time_l, El::TIMER, El::p_off,
        El::CFM,     El::CMM,    El::ms,    El::knots, El::mph,   El::ftmin,  El::X1,    El::kmh,
        El::LCDHold, El::V23,    El::Z0,    El::Z1};
    // Each decimal point shape is shown exactly when its bit in the frame is set.
    static constexpr struct
    {
        int bit;
        El shape;
    } kPoints[] = {{20, El::LcdP3},  {28, El::LcdP2},  {36, El::LcdP1},
                   {52, El::LcdP32}, {60, El::LcdP22}, {68, El::LcdP12}};

    // A 452 frame lights the link picture itself. It neither judges nor logs, so no row and no
    // beep comes from it.
    m_lastLoggedNo.reset();
    m_panel.setShown(El::CONok, true);
    m_panel.setShown(El::CONokN, false);
    m_state.FrameIdleTicks = 0;

    const SegmentBits bits = SegmentBits::expand(m_lcdHex, 32);
    for (El e : kHidden)
        m_panel.setShown(e, false);

    QString d[4], e[4];
    for (int i = 0; i < 4; ++i) {
        const int pattern = bits.digitPattern(kMainDigitStart[i]);
        if (i == 0 && pattern == kU)
            d[i] = QStringLiteral("u");
        else if (i == 1 && pattern == kS)
            d[i] = QStringLiteral("s");
        else if (i == 2 && pattern == kB)
            d[i] = QStringLiteral("b");
        else
            d[i] = patternCharacter(pattern);
        e[i] = patternCharacter(bits.digitPattern(kSecondDigitStart[i]));
    }
    // Only the unit is cleared, not PrevUnit. The next 415 frame therefore compares its unit with
    // the last unit a 415 frame stored.
    m_state.ReadingUnit.clear();
    for (const auto& p : kPoints)
        m_panel.setShown(p.shape, bits.isSet(p.bit));
    setLcdDigits(d, e);
    emit decoderCalled(Decoder::D452);
}

} // namespace qx740
