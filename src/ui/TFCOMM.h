#pragma once

#include "MqttDialog.h"
#include "PortMenu.h"
#include "link/HidController.h"
#include "session/Clock.h"
#include "session/MeterSession.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QActionGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QSettings;
class QPushButton;
class QToolButton;
class QChartView;

namespace qx740 {

class AutosaveWriter;
class DeferredHidController;
class ByteSource;
class LogFileJob;
class LcdPanelWidget;
class LimitPanel;
class LinkPicture;
class LogGrid;
class RowPublisher;
class TCComm;
class TrendChart;
class UsbLink;

// Gives the application the style the window is drawn in: the platform's own, with a picture
// that the window never shows made only when it is drawn (TFCOMMStyle.cpp). Once, before the
// window is made.
void installWindowStyle();

// The main window. It lays out the controls, renders the session's models and forwards the
// user's actions, the serial port's bytes and the timers' ticks to the session.
class TFCOMM : public QMainWindow
{
    Q_OBJECT
public:
    // flags: the model flags the window starts with; decimalPoint: the locale's separator;
    // hid: the HID bus (null: the machine's).
    TFCOMM(const ModelFlags& flags, const QString& decimalPoint, QWidget* parent = nullptr,
           std::unique_ptr<HidController> hid = nullptr);
    ~TFCOMM() override;

    MeterSession& session() { return *m_session; }
    PortChoice& portChoice() { return m_portChoice; }
    ByteSource& port() { return *m_port; }
    // The USB link, its device list made first if the window has not made it yet.
    UsbLink& usbLink();

    // Menu and button handlers, named after the control and its event.
    void BTCon1Click();
    void BtDiscon1Click();
    // Connects to the demo meter: a realistic stream through the same assembler, until STOP.
    void DemoMeterClick();
    bool demoRunning() const;
    void COMConClick();
    void COM11Click();
    void COM21Click();
    void COM31Click();
    void COM41Click();
    void BitBtn1Click();
    void BtExit1Click();
    void RecordNewClick();
    void btFillClick();
    void FillClick();
    // The chart's toolbar and Graphic menu.
    void BtFirstClick();
    void BTPreviousClick();
    void BtNextClick();
    void BTlastClick();
    void BtNewClick();
    void MaxrecordChange();
    void Timer2Timer();
    void BtSaveClick();
    void TbFdClick();
    TrendChart& trendChart() { return *m_trendChart; }
    bool isConnected() const { return m_connected; }

    // Log files, the report and autosave (LogFileActions.cpp).
    void saveasClick();
    void SpeedButton2Click();
    void BtPrintClick();
    void AutosaveClick();
    // Exports the log to the file, with progress and the outcome's message; true on success.
    bool exportLog(const QString& fileName);
    // Imports the file into the log, asking before an XML file replaces rows; true on success.
    bool importLog(const QString& fileName);
    // Starts appending every logged row to the file; reports a failure.
    bool startAutosave(const QString& fileName);
    AutosaveWriter& autosave() { return *m_autosave; }

    // Connect > "Publish to MQTT..." (TFCOMMMqtt.cpp): the dialog, then publishing with its
    // choice; the choice alone for a caller that has one (the settings, tests).
    void PublishMqttClick();
    bool startPublishing(const MqttDialog::Choice& choice);
    // Stops publishing; rows the broker has not acknowledged get waitMs more.
    void stopPublishing(int waitMs);
    RowPublisher* mqttPublisher() const { return m_mqtt.get(); }

    // What the user chose last time (TFCOMMSettings.cpp). Without stored settings the window
    // stays exactly as it starts.
    void saveSettings(QSettings& settings) const;
    void restoreSettings(QSettings& settings);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildMenu();
    void buildClientArea();
    void buildHiddenElements(QWidget* area, const ModelFlags& flags);
    void buildChartArea(QWidget* area);
    // The USB link behind "USB Connect", its toggle group and Connect > "USB devices...".
    void buildUsb(QPushButton* usbCon, QMenu* connectMenu);
    // Lists the HID devices once the window's first frame is on the screen.
    void listUsbAfterFirstFrame();
    void buildMqtt(QWidget* area, QMenu* connectMenu);
    void showMqttStatus();
    // The LCD panel's accessible name: the reading in words.
    void describeReading();
    void renderElement(El e);
    // Hands bytes that came in one read to the session; the panel and the grid render the
    // read's outcome once, however many frames it held.
    void receiveRead(const std::function<void()>& feed);
    void choosePort(int number);
    void setConnectedControls(bool connected);
    // The serial side and "USB Connect" each stand aside while the other is connected.
    void updateLinkChoice();
    bool usbConnected() const;
    void onPortLost(const QString& message);
    void showError(const QString& message);
    bool askQuit();
    // "N logged rows have not been saved to a file.", or empty when none.
    QString unsavedNote() const;
    // Runs a file job to its end; a progress dialog that can cancel it appears when it lasts.
    void runJob(LogFileJob& job, const QString& label);
    void autosaveFailed(const QString& fileName, const QString& reason);

    SystemClock m_clock;
    std::unique_ptr<MeterSession> m_session;
    std::unique_ptr<ByteSource> m_port;
    std::unique_ptr<ByteSource> m_demo; // made on first use
    // The program's own serial component "CComm1": bound to the 411 assembler, never opened.
    // Declared after the session, so destroyed while its handler's session still exists.
    std::unique_ptr<TCComm> m_cComm1;
    // Reached after the first frame (or when the user first needs it): listing the HID devices
    // walks udev's view of the machine, and nothing on the first frame shows the list.
    std::unique_ptr<DeferredHidController> m_hid;
    bool m_usbListQueued = false;
    std::unique_ptr<UsbLink> m_usb;
    PortChoice m_portChoice;
    bool m_connected = false;
    bool m_quitting = false;
    bool m_errorShown = false;

    QTimer m_conTimer, m_recordTimer;

    // The chart, its toolbar and the enlarged layout.
    TrendChart* m_trendChart = nullptr; // owned by the chart view
    QChartView* m_chartView = nullptr;
    QWidget* m_chartTools = nullptr;
    QLineEdit* m_maxrecord = nullptr;
    QToolButton* m_tbFd = nullptr;
    QToolButton* m_tbSx = nullptr;
    QWidget* m_bitBtn1 = nullptr;
    QTimer m_timer2;
    QRect m_savedChartBounds;
    QList<QPointer<QWidget>> m_savedStacking; // the client area's widgets, bottom to top
    QString m_pictureFileName;
    QString m_logFolder; // of the last log file opened or saved; empty: the working folder

    QAction* m_start = nullptr;
    QAction* m_stop = nullptr;
    QAction* m_fillAction = nullptr;
    QActionGroup* m_limitGroup = nullptr;
    QAction* m_autosaveAction = nullptr;
    std::unique_ptr<AutosaveWriter> m_autosave;
    bool m_jobRunning = false;

    std::unique_ptr<RowPublisher> m_mqtt;
    MqttDialog::Choice m_mqttChoice;
    QLabel* m_mqttStatus = nullptr;

    LcdPanelWidget* m_lcd = nullptr;
    LimitPanel* m_limitPanel = nullptr;
    LogGrid* m_grid = nullptr;
    QProgressBar* m_bar = nullptr;
    QCheckBox* m_repeat = nullptr;
    QCheckBox* m_recordSI = nullptr;
    QLineEdit* m_recordSITime = nullptr;
    QCheckBox* m_fill = nullptr;
    QWidget* m_comPanels[4] = {};
    QWidget* m_btCon = nullptr;
    QWidget* m_btDiscon = nullptr;
    QPushButton* m_comCon = nullptr;
    QPushButton* m_usbCon = nullptr;

    // How a companion widget outside the LCD panel shows its element of the panel model.
    enum class Shows { Caption, UnitCaption, Visibility };
    struct Rendered
    {
        El element;
        QWidget* widget;
        Shows shows;
    };
    // Registers a widget that follows an element, and gives it the element's current state.
    void follow(El e, QWidget* widget, Shows shows);
    std::vector<Rendered> m_rendered;
};

} // namespace qx740
