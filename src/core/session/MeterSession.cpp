/*
 * Runs the meter session behind both the window and the command-line tool. The constructor applies
 * the model flags and the range profile. Serial bytes then go through the bound handler to one
 * assembler; each completed frame first ends the no-frames state and then runs its family's
 * decoder. USB reports are dispatched by frame type instead. The decoders call INDataToTable,
 * which asks the recording policy, appends the row, moves the bar, adds a chart point and tells
 * observers. ConTimerTimer and TrecordTimer, driven from outside, share the byte and frame
 * counters with receive, frameAssembled and linkClosed.
 */
#include "MeterSession.h"

#include "limits/NumberText.h"
#include "shell/Texts.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace qx740 {

// m_limits is built from the member m_decimalPoint, not from the moved-from parameter. This relies
// on m_decimalPoint being declared before m_limits.
MeterSession::MeterSession(const ModelFlags& flags, QString decimalPoint, const Clock& clock,
                           ChartSurface* chart, QObject* parent)
    : QObject(parent), m_decimalPoint(std::move(decimalPoint)), m_clock(clock),
      m_limits(m_decimalPoint)
{
    // Without a chart the session makes and owns one, so m_chart is never null after this.
    if (!chart) {
        m_ownChart = std::make_unique<PointCountChart>();
        chart = m_ownChart.get();
    }
    m_chart = chart;
    m_chartControl = std::make_unique<TChartControl>(*m_chart, 100);

    m_startup = applyModelFlags(flags);
    m_handler = m_startup.handler;
    m_profile = RangeProfile::forKey(m_startup.digitsProfile);
    // The trackers hold the profile's start values until the first 415 frame of a range replaces
    // them.
    m_state.MaxTracker = m_profile.maxTrackerStart;
    m_state.MinTracker = m_profile.minTrackerStart;
    m_state.PrevUnit = QStringLiteral("113");

    // chartReset needs both m_chart and m_chartControl, so it must come after they are set.
    chartReset();

    if (!m_startup.lcdDaCaption.isEmpty())
        m_panel.setCaption(El::LcdDa, m_startup.lcdDaCaption);
    if (!m_profile.setMaxText.isEmpty()) {
        m_panel.setCaption(El::Setmax, m_profile.setMaxText);
        m_panel.setCaption(El::SetMin, m_profile.setMinText);
        m_panel.setCaption(El::MinText, m_profile.minTextCaption);
        m_panel.setCaption(El::MaxText, m_profile.maxTextCaption);
    }
    m_panel.setCaption(El::Label4, QString());
    m_panel.setCaption(El::Label5, QString());
}

MeterSession::~MeterSession() = default;

void MeterSession::setAlarmChecks(bool high, bool low)
{
    m_alarmHigh = high;
    m_alarmLow = low;
}

void MeterSession::receive(const char* data, qsizetype count)
{
    // A non-empty chunk marks bytes as arriving without a frame and restarts the silence count.
    // When the chunk completes a frame, frameAssembled clears the flag again within this same
    // call.
    if (count > 0) {
        m_bytesWithoutFrame = true;
        m_ticksWithoutBytes = 0;
    }
    switch (m_handler) {
    case ReceiveHandler::H415RData:
        H415RData(data, count);
        break;
    case ReceiveHandler::H452RData:
        H452RData(data, count);
        break;
    case ReceiveHandler::CComm1ReceiveData:
        CComm1ReceiveData(data, count);
        break;
    case ReceiveHandler::None:
        break;
    }
}

void MeterSession::H415RData(const char* data, qsizetype count)
{
    // frameAssembled runs before the decoder, so a frame ends the no-frames state even when the
    // decoder returns early on a blank reading.
    m_h415.receive(reinterpret_cast<const unsigned char*>(data), std::size_t(count), m_lcdHex,
                   [this] {
                       frameAssembled();
                       LcdDisplay415(1);
                   });
}

void MeterSession::H452RData(const char* data, qsizetype count)
{
    m_h452.receive(reinterpret_cast<const unsigned char*>(data), std::size_t(count), m_lcdHex,
                   [this] {
                       frameAssembled();
                       LcdDisplay452();
                   });
}

void MeterSession::CComm1ReceiveData(const char* data, qsizetype count)
{
    m_comm1.receive(reinterpret_cast<const unsigned char*>(data), std::size_t(count), m_lcdHex,
                    [this] {
                        frameAssembled();
                        LcdDisplay411();
                    });
}

void MeterSession::HidDeviceData(const unsigned char* data, qsizetype count)
{
    // USB frames do not call frameAssembled, so they never touch the no-frames state. While the
    // preview is open, frames are consumed and nothing is decoded.
    m_usb.receive(data, std::size_t(count), m_lcdHex, IdleReportCount, [this](int frameType) {
        if (PrintPreviewActive)
            return;
        switch (frameType) {
        case 0x0:
        case 0x1:
            LcdDisplay415(1);
            break;
        case 0x3:
            LcdDisplay452();
            break;
        case 0xF:
            LcdDisplay411();
            break;
        default:
            break;
        }
    });
}

void MeterSession::INDataToTable()
{
    // A policy error raises the message and logs nothing; a refusal without an error logs nothing
    // silently.
    const RecordingPolicy::Decision d = m_policy.offer(m_state.ReadingValue, m_state.ReadingUnit);
    if (!d.error.isEmpty()) {
        emit errorRaised(d.error);
        return;
    }
    if (!d.append)
        return;
    const QStringView texts[5] = {timeText(), m_state.ReadingValue, m_state.ReadingUnit,
                                  m_state.ReadingValue2, m_state.ReadingUnit2};
    m_log.append(d.no, texts);
    m_lastLoggedNo = d.no;
    ++m_unsavedRows;
    // The date is taken only for the first row after a clear or start.
    if (!m_measurementDate.isValid())
        m_measurementDate = m_clock.date();
    updateRecordLimitReached();

    // Truncated toward zero; huge numbers saturate instead of overflowing.
    const double magnitude = std::min(std::fabs(m_state.ReadingNumber), 1e15);
    m_panel.setBarPosition(static_cast<long long>(magnitude));
    // An overload has no value: the chart marks it at the top of its axis instead of plotting
    // the stand-in 4000, which would squash every real reading against the bottom.
    const bool noNumber = m_limits.lastValueHadNoNumber();
    m_chartControl->AddPoint(noNumber ? std::numeric_limits<double>::quiet_NaN()
                                      : m_state.ReadingNumber);
    showCurrentPage();
    // The row is assembled only when someone listens. It takes the store's last row as the one
    // just appended. m_judged false gives an empty verdict text, otherwise Pass or Fail.
    if (!m_observers.empty()) {
        // The number of the value text itself: decoders that do not judge leave the
        // reading number as it was.
        const auto number = judgementNumber(m_state.ReadingValue, m_decimalPoint);
        const Verdict v = m_judged ? m_limits.verdict() : Verdict::None;
        const LoggedRow row{m_log.store().row(m_log.store().size() - 1),
                            m_clock.now(),
                            number ? std::optional<double>(double(*number)) : std::nullopt,
                            v == Verdict::None   ? QString()
                            : v == Verdict::Pass ? QStringLiteral("Pass")
                                                 : QStringLiteral("Fail"),
                            m_limits.limitValue(LimitEdits::Which::High),
                            m_limits.limitValue(LimitEdits::Which::Low)};
        for (LogObserver* o : m_observers)
            o->rowLogged(row);
    }
}

const QString& MeterSession::timeText()
{
    // Many rows share a second: the text is made once per second, not once per row.
    const QTime now = m_clock.timeOfDay();
    // An invalid time is keyed as -1 and its text is empty, so the isEmpty test rebuilds it on
    // every call. The returned reference is replaced by the next call after the second changes.
    const int second = now.isValid() ? now.msecsSinceStartOfDay() / 1000 : -1;
    if (second != m_timeSecond || m_timeText.isEmpty()) {
        m_timeSecond = second;
        m_timeText = now.toString(QStringLiteral("hh:mm:ss"));
    }
    return m_timeText;
}

void MeterSession::ShowSeries(int index)
{
    // Every series is switched off before the chosen one is switched on, and that one is recorded
    // for activeSeries.
    for (int s = 0; s < m_chart->seriesCount(); ++s)
        m_chart->setSeriesActive(s, false);
    m_chart->setSeriesActive(index, true);
    m_activeSeries = index;
}

void MeterSession::frameAssembled()
{
    m_bytesWithoutFrame = false;
    m_ticksWithoutFrame = 0;
    setNoMeterFrames(false);
}

void MeterSession::setNoMeterFrames(bool on)
{
    // The signal fires only on a change, so repeated frames emit nothing.
    if (on == m_noMeterFrames)
        return;
    m_noMeterFrames = on;
    emit noMeterFramesChanged(on);
}

QString MeterSession::noMeterFramesNotice(int speed) const
{
    if (!m_noMeterFrames)
        return {};
    // A handler of None reports the 415 family. A speed of 0 or below falls back to the build's
    // baud rate.
    const char* family = m_handler == ReceiveHandler::H452RData           ? "452"
                         : m_handler == ReceiveHandler::CComm1ReceiveData ? "411"
                                                                          : "415";
    return texts::tr(texts::kNoMeterFrames)
        .arg(speed > 0 ? speed : m_startup.baudRate)
        .arg(QLatin1String(family));
}

void MeterSession::ConTimerTimer()
{
    // For example, if bytes stop at tick 30 without a frame, ticksWithoutBytes is 20 at tick 50,
    // above 10, so the notice stays off. At tick 81 it reaches 51, above kNoFramesTicks, and the
    // watch ends.
    if (m_bytesWithoutFrame) {
        ++m_ticksWithoutFrame;
        if (++m_ticksWithoutBytes > kNoFramesTicks) {
            // The bytes stopped too: nothing arrives, which the link picture shows.
            m_bytesWithoutFrame = false;
            m_ticksWithoutFrame = 0;
            setNoMeterFrames(false);
        } else if (m_ticksWithoutFrame >= kNoFramesTicks && m_ticksWithoutBytes <= 10) {
            // Only while bytes still come (within the last second): one stray burst that
            // ended long ago says nothing about the meter.
            setNoMeterFrames(true);
        }
    }
    // Decoders reset this count to 0. It climbs to 2 over two ticks, and on the third tick without
    // a frame the link picture goes unlit and counting starts over. The USB silence check runs
    // only on that tick.
    if (m_state.FrameIdleTicks != 2) {
        ++m_state.FrameIdleTicks;
        return;
    }
    if (IdleReportCount >= 1000) {
        IdleReportCount = 0;
        emit usbSilence();
    }
    m_panel.setShown(El::CONok, false);
    m_panel.setShown(El::CONokN, true);
    m_state.FrameIdleTicks = 0;
}

void MeterSession::TrecordTimer()
{
    m_policy.tick();
}

void MeterSession::addLogObserver(LogObserver* observer)
{
    // Duplicates are not refused; removal erases every copy.
    m_observers.push_back(observer);
}

void MeterSession::removeLogObserver(LogObserver* observer)
{
    std::erase(m_observers, observer);
}

void MeterSession::clearLog()
{
    // The policy is told of the clear before the limit state is recomputed, so a reached limit
    // releases at once.
    m_log.clear();
    m_unsavedRows = 0;
    m_measurementDate = {};
    m_chartControl->ClearPoints();
    m_policy.cleared();
    chartReset();
    updateRecordLimitReached();
}

ValueAxisRange MeterSession::valueAxis() const
{
    // In full scale the axis depends only on the profile; otherwise it fits the values of the page
    // shown together with both limits.
    if (m_fullScale)
        return fullScaleAxis(m_profile.fullScaleCount);
    return fitValueAxis(m_chart->windowValues(), highLimit(), lowLimit());
}

ReportContext MeterSession::reportContext() const
{
    ReportContext c;
    c.highText = m_limits.text(LimitEdits::Which::High);
    c.lowText = m_limits.text(LimitEdits::Which::Low);
    c.high = highLimit();
    c.low = lowLimit();
    // The date uses the system locale's short format and stays empty until this run logs a row.
    if (m_measurementDate.isValid())
        c.measurementDate = QLocale::system().toString(m_measurementDate, QLocale::ShortFormat);
    return c;
}

std::optional<double> MeterSession::highLimit() const
{
    return m_limits.limitValue(LimitEdits::Which::High);
}

std::optional<double> MeterSession::lowLimit() const
{
    return m_limits.limitValue(LimitEdits::Which::Low);
}

void MeterSession::chartReset()
{
    // Each series keeps one placeholder value 0. The last ShowSeries call decides the curve: fill
    // shows series 0, otherwise series 1.
    for (int s = 0; s < m_chart->seriesCount(); ++s) {
        m_chart->clearSeries(s);
        m_chart->addValue(s, 0);
    }
    ShowSeries(0);
    ShowSeries(m_fill ? 0 : 1);
    // The numbering starts again at 1: show its first page and follow new readings.
    m_chartControl->Restart();
    showCurrentPage();
}

QString MeterSession::applyPageSizeText(const QString& text)
{
    // For example, "abc" gets the not-an-integer message, "0" is refused with the size in force,
    // and "25" becomes the new page size and refreshes the page display.
    const auto size = parseInteger(text);
    if (!size)
        return notAnIntegerMessage(text);
    // A page of no points has no page count; the size in force stays.
    if (*size < 1)
        return texts::tr(texts::kPageSizeRefused)
            .arg(text.trimmed())
            .arg(m_chartControl->PageSize());
    m_chartControl->SetPageSize(*size);
    showCurrentPage();
    return {};
}

void MeterSession::showCurrentPage()
{
    m_panel.setCaption(El::Bt10, QString::number(m_chartControl->CurrentPage()));
}

void MeterSession::chooseRecordLimit(int index)
{
    // The reached state is recomputed at once, so choosing a limit below the rows already logged
    // emits recordLimitReachedChanged(true) right away.
    m_recordLimitIndex = index;
    m_policy.setMaxRecords(kRecordLimits[index].maxRecords);
    updateRecordLimitReached();
}

void MeterSession::updateRecordLimitReached()
{
    // The limit counts as reached at equality: with a maximum of 100 and 100 logged rows it holds.
    const bool reached = m_policy.loggedCount() >= m_policy.maxRecords();
    if (reached == m_recordLimitReached)
        return;
    m_recordLimitReached = reached;
    emit recordLimitReachedChanged(reached);
}

QString MeterSession::recordLimitNotice() const
{
    if (!m_recordLimitReached)
        return {};
    return texts::tr(texts::kRecordLimitReached).arg(m_policy.maxRecords());
}

void MeterSession::linkClosed()
{
    // No frame flips the activity picture any more; it must not stay lit.
    m_panel.setShown(El::Image1, false);
    // The lit picture is hidden and the unlit one shown, the link picture is set unconnected, and
    // every no-frames counter is reset so a reopened port starts fresh.
    m_panel.setShown(El::Image2, true);
    m_panel.setShown(El::CONok, false);
    m_panel.setShown(El::CONokN, true);
    m_bytesWithoutFrame = false;
    m_ticksWithoutFrame = m_ticksWithoutBytes = 0;
    setNoMeterFrames(false);
}

} // namespace qx740
