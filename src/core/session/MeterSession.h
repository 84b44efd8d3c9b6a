#pragma once

#include "Clock.h"
#include "chart/PointCountChart.h"
#include "chart/TChartControl.h"
#include "decode/PanelModel.h"
#include "decode/ReadableUnit.h"
#include "decode/ReadingState.h"
#include "limits/LimitEdits.h"
#include "link/FrameAssemblers.h"
#include "link/UsbReportAssembler.h"
#include "link/UsbReportSink.h"
#include "log/LogObserver.h"
#include "log/ReadingLogTable.h"
#include "log/RecordingPolicy.h"
#include "report/ReportLayout.h"
#include "shell/ModelFlags.h"
#include "shell/RangeProfile.h"

#include <QObject>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qx740 {

// The three frame decoders.
enum class Decoder { D415, D452, D411 };

// The running meter program without its window: start-up state, the link's assembly, the
// decoders, the judgement, the recording policy with the log, and the chart pager. The window
// and the command-line tool each own one and only forward bytes, ticks and user actions.
class MeterSession : public QObject, public UsbReportSink
{
    Q_OBJECT
public:
    // Starts up as the window does: model flags, range profile and start values.
    // chart may be null (then only the paging is kept); the session does not own it.
    MeterSession(const ModelFlags& flags, QString decimalPoint, const Clock& clock,
                 ChartSurface* chart = nullptr, QObject* parent = nullptr);
    ~MeterSession() override;

    const StartupConfig& startup() const { return m_startup; }
    const RangeProfile& profile() const { return m_profile; }
    const QString& decimalPoint() const { return m_decimalPoint; }
    // The title with the 32/64-bit marker appended.
    QString windowTitle(const QString& marker) const { return m_startup.title + marker; }
    int baudRate() const { return m_startup.baudRate; }
    ReceiveHandler receiveHandler() const { return m_handler; }
    void setReceiveHandler(ReceiveHandler h) { m_handler = h; }
    int valueAxisMaximum() const { return m_profile.fullScaleCount; }
    int valueAxisMinimum() const { return -m_profile.fullScaleCount; }
    // The chart's value axis: fitted to the readings of the page shown and the limits near
    // them, or the fixed full scale when the user chose it (Graphic > Full scale).
    ValueAxisRange valueAxis() const;
    void setFullScale(bool on) { m_fullScale = on; }
    bool fullScale() const { return m_fullScale; }
    // The limits as numbers, for the chart's limit lines; none where a limit is not a number.
    std::optional<double> highLimit() const;
    std::optional<double> lowLimit() const;
    // The readable unit of the newest reading ("m/s", "°C"), for the value axis title.
    QString valueAxisUnit() const { return readableUnit(m_state.ReadingUnit); }

    PanelModel& panel() { return m_panel; }
    const PanelModel& panel() const { return m_panel; }
    ReadingState& state() { return m_state; }
    const ReadingState& state() const { return m_state; }
    LimitEdits& limits() { return m_limits; }
    RecordingPolicy& policy() { return m_policy; }
    const RecordingPolicy& policy() const { return m_policy; }
    ReadingLogTable& log() { return m_log; }
    const ReadingLogTable& log() const { return m_log; }
    TChartControl& chartControl() { return *m_chartControl; }
    const TChartControl& chartControl() const { return *m_chartControl; }
    ChartSurface& chart() { return *m_chart; }
    const ChartSurface& chart() const { return *m_chart; }
    const std::string& lcdHex() const { return m_lcdHex; }

    // States of the window's check boxes that the decoders read.
    void setAlarmChecks(bool high, bool low);
    void setFill(bool on) { m_fill = on; }
    bool fill() const { return m_fill; }
    // Index of the series ShowSeries last made the only active one.
    int activeSeries() const { return m_activeSeries; }

    // Bytes from the serial port, to the bound receive handler (none bound: discarded).
    void receive(const char* data, qsizetype count);
    void H415RData(const char* data, qsizetype count);
    void H452RData(const char* data, qsizetype count);
    void CComm1ReceiveData(const char* data, qsizetype count);
    // One input report of the USB cable: its data bytes, the report ID excluded.
    void HidDeviceData(const unsigned char* data, qsizetype count) override;
    void resetIdleReports() override { IdleReportCount = 0; }
    bool allowsUsbData() const override { return m_startup.allowsUsbData; }

    // Consumers of the rows as they are logged (not owned; remove before they go).
    void addLogObserver(LogObserver* observer);
    void removeLogObserver(LogObserver* observer);
    const UsbReportAssembler& usb() const { return m_usb; }

    void LcdDisplay415(int unused);
    void LcdDisplay411();
    void LcdDisplay452();
    // Offers the current reading to the log under the recording policy.
    void INDataToTable();
    void ShowSeries(int index);

    // Link watchdog, every 100 ms.
    void ConTimerTimer();
    // Sampling countdown, every second.
    void TrecordTimer();

    // The date the first row of the log was logged by this run; none for rows from a file or
    // a replay.
    QDate measurementDate() const { return m_measurementDate; }
    // What the report's summary page needs beyond the rows: the limits and that date.
    ReportContext reportContext() const;
    // Rows the meter logged since the log was last saved whole or emptied.
    qsizetype unsavedRows() const { return m_unsavedRows; }
    // The whole log went to a file.
    void markSaved() { m_unsavedRows = 0; }
    // Empties the log and the chart (the user has confirmed).
    void clearLog();
    // Every series back to its single placeholder point, then the chosen curve shown.
    void chartReset();
    // Applies the text of the page-size edit; returns the message to show when it is refused
    // (not a whole number, or below 1), and then nothing changes.
    QString applyPageSizeText(const QString& text);
    // Shows the pager's current page in the page display.
    void showCurrentPage();
    // Chooses a record limit by its index in the Record menu.
    void chooseRecordLimit(int index);
    int recordLimitIndex() const { return m_recordLimitIndex; }
    // Whether the record limit holds logging back now.
    bool recordLimitReached() const { return m_recordLimitReached; }
    // The line that says why rows stopped coming; empty while the limit is not reached.
    QString recordLimitNotice() const;
    // Bytes have been arriving on the serial line for kNoFramesTicks watchdog ticks (5 s) and
    // none of them made a frame: a wrong speed or another meter model. Ends with the next
    // frame, when the bytes stop for as long, or when the port closes.
    static constexpr int kNoFramesTicks = 50;
    bool noMeterFrames() const { return m_noMeterFrames; }
    // The line that says so, with the likely causes; empty while frames come.
    // `speed` is the port's speed in bit/s when it is not the build's.
    QString noMeterFramesNotice(int speed = 0) const;

    // The port was closed or lost: the link pictures show the unlit link.
    void linkClosed();

    // Counts empty USB reports; the watchdog acts on it (the USB link maintains it).
    int IdleReportCount = 0;
    // True while the report preview is open: USB frames are then consumed without decoding.
    bool PrintPreviewActive = false;

    // No of the row the last decoder call appended, if it appended one.
    std::optional<int> lastLoggedNo() const { return m_lastLoggedNo; }

signals:
    // After every decoder call.
    void decoderCalled(qx740::Decoder decoder);
    void beep();
    // A conversion failed; show the message.
    void errorRaised(const QString& message);
    // Long silence on the USB link: release the USB button and tell the user.
    void usbSilence();
    // The record limit began or ceased to hold logging back.
    void recordLimitReachedChanged(bool reached);
    // Bytes began or ceased to arrive without making a frame (see noMeterFrames()).
    void noMeterFramesChanged(bool noFrames);

private:
    void setLcdDigits(const QString (&d)[4], const QString (&e)[4]);
    void alarm(double count);
    int pointPosition() const;
    void updateRecordLimitReached();
    // A receive handler took a frame out of the bytes.
    void frameAssembled();
    void setNoMeterFrames(bool on);
    // The log's time column for now, "hh:mm:ss".
    const QString& timeText();

    QString m_decimalPoint;
    const Clock& m_clock;
    StartupConfig m_startup;
    RangeProfile m_profile;
    ReceiveHandler m_handler = ReceiveHandler::None;

    PanelModel m_panel;
    ReadingState m_state;
    LimitEdits m_limits;
    RecordingPolicy m_policy;
    ReadingLogTable m_log;
    std::unique_ptr<PointCountChart> m_ownChart;
    ChartSurface* m_chart;
    std::unique_ptr<TChartControl> m_chartControl;

    std::string m_lcdHex;
    H415Assembler m_h415;
    H452Assembler m_h452;
    CComm1Assembler m_comm1;
    UsbReportAssembler m_usb;

    // Watchdog ticks since the first byte after the last frame, and since the last byte.
    bool m_bytesWithoutFrame = false;
    int m_ticksWithoutFrame = 0, m_ticksWithoutBytes = 0;
    bool m_noMeterFrames = false;

    std::vector<LogObserver*> m_observers;
    bool m_judged = false; // the frame being decoded got a verdict

    bool m_alarmHigh = false, m_alarmLow = false;
    bool m_fill = true;
    bool m_fullScale = false;
    qsizetype m_unsavedRows = 0;
    QDate m_measurementDate;
    int m_activeSeries = 0;
    int m_recordLimitIndex = kDefaultRecordLimitIndex;
    bool m_recordLimitReached = false;
    std::optional<int> m_lastLoggedNo;
    int m_timeSecond = -1;
    QString m_timeText;
};

} // namespace qx740
