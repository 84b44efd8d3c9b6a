/*
 * Implements the main window's set-up, teardown and most of its handlers. Bytes from the serial
 * port and from the TCComm component both pass through receiveRead into the MeterSession, and the
 * session's signals in turn update the LCD's accessible name, beep and raise error boxes; two
 * timers tick the session every 100 ms and every second. Connecting and disconnecting share
 * setConnectedControls, which keeps the start and stop actions, the connect buttons and the four
 * port panels in step. The quit paths ask before unsaved rows are lost unless m_quitting is
 * already set. Widgets registered with follow are refreshed from the panel model by renderElement.
 */
#include "TFCOMM.h"

#include "DeferredHidController.h"
#include "HidapiController.h"
#include "LcdPanelWidget.h"
#include "LinkPicture.h"
#include "LogGrid.h"
#include "MenuKeys.h"
#include "RowPublisher.h"
#include "SerialPortComm2.h"
#include "TCComm.h"
#include "TrendChart.h"
#include "WindowPlacement.h"
#include "decode/ReadableUnit.h"
#include "link/UsbLink.h"
#include "log/AutosaveWriter.h"
#include "shell/Texts.h"
#include "shell/TitleMarker.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace qx740 {

TFCOMM::TFCOMM(const ModelFlags& flags, const QString& decimalPoint, QWidget* parent,
               std::unique_ptr<HidController> hid)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FCOMM"));
    m_trendChart = new TrendChart; // the chart view takes it over
    // The session takes the clock and the chart, so both must exist before this line; m_clock is
    // declared before m_session.
    m_session = std::make_unique<MeterSession>(flags, decimalPoint, m_clock, m_trendChart);
    m_port = std::make_unique<SerialPortComm2>();
    m_cComm1 = std::make_unique<TCComm>(this);
    m_cComm1->setObjectName(QStringLiteral("CComm1"));
    m_cComm1->OnReceiveData = [this](const char* buffer, quint32 length) {
        // The component's length arrives as quint32 and is widened to qsizetype for the session;
        // the data goes through the same batching as the port's.
        receiveRead([&] { m_session->CComm1ReceiveData(buffer, qsizetype(length)); });
    };
    m_autosave = std::make_unique<AutosaveWriter>();
    m_session->addLogObserver(m_autosave.get());
    // A controller passed in is used as it is; otherwise a factory makes the hidapi controller
    // only when the deferred wrapper is first reached.
    if (hid)
        m_hid = std::make_unique<DeferredHidController>(std::move(hid));
    else
        m_hid = std::make_unique<DeferredHidController>(
            [] { return std::make_unique<HidapiController>(); });
    m_usb = std::make_unique<UsbLink>(*m_session, *m_hid);
    // The session's USB silence is handed to the link, which owns the USB readers.
    connect(m_session.get(), &MeterSession::usbSilence, m_usb.get(), &UsbLink::usbSilence);

    QFont windowFont(QStringLiteral("Liberation Sans"));
    windowFont.setPixelSize(11);
    windowFont.setBold(true);
    setFont(windowFont);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    buildMenu();
    buildClientArea();
    // The menu keys' quit action goes through BitBtn1Click, so it asks before quitting like the
    // button.
    installMenuKeys(this, [this] { BitBtn1Click(); });

    connect(m_port.get(), &ByteSource::received, this, [this](const char* bytes, qsizetype n) {
        receiveRead([&] { m_session->receive(bytes, n); });
    });
    connect(m_port.get(), &ByteSource::lost, this, &TFCOMM::onPortLost);
    connect(m_session.get(), &MeterSession::decoderCalled, this, &TFCOMM::describeReading);
    // Called once here so the LCD has an accessible name before the first decoder call.
    describeReading();
    connect(m_session.get(), &MeterSession::beep, this, [] { QApplication::beep(); });
    connect(m_session.get(), &MeterSession::errorRaised, this, &TFCOMM::showError);
    // Queued: the failure is found inside a decoder call, the message waits until it returns.
    connect(m_autosave.get(), &AutosaveWriter::failed, this, &TFCOMM::autosaveFailed,
            Qt::QueuedConnection);

    m_conTimer.setParent(this);
    m_conTimer.setObjectName(QStringLiteral("ConTimer"));
    m_recordTimer.setParent(this);
    m_recordTimer.setObjectName(QStringLiteral("Trecord"));
    connect(&m_conTimer, &QTimer::timeout, m_session.get(), &MeterSession::ConTimerTimer);
    connect(&m_recordTimer, &QTimer::timeout, m_session.get(), &MeterSession::TrecordTimer);
    m_conTimer.start(100);
    m_recordTimer.start(1000);

    setWindowTitle(m_session->windowTitle(titleMarker()));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    adjustSize();
    // Fixing the size to the hint after adjustSize keeps the window from being resized.
    setFixedSize(sizeHint());
    placeWindow(*this);
}

TFCOMM::~TFCOMM()
{
    // The port is closed first, before any of the objects its bytes reach are torn down.
    m_port->close();
    m_usb.reset(); // its readers stop before the session goes
    // m_autosave is declared after m_session, so it is destroyed first; without this removal the
    // session would keep an observer pointer to a deleted writer.
    m_session->removeLogObserver(m_autosave.get());
    m_mqtt.reset(); // leaves the session's observers before the session goes
}

void TFCOMM::receiveRead(const std::function<void()>& feed)
{
    const PanelModel::Batch panel(m_session->panel());
    // Both batches last for the feed call; leaving the scope ends them in reverse order, the
    // grid's first, then the panel's.
    const LogGrid::Batch grid(*m_grid);
    feed();
}

void TFCOMM::follow(El e, QWidget* widget, Shows shows)
{
    m_rendered.push_back({e, widget, shows});
    // The new widget is rendered at once, so it does not wait for the element's next change.
    renderElement(e);
}

void TFCOMM::renderElement(El e)
{
    const PanelModel& p = m_session->panel();
    // Several widgets may follow one element, so the whole list is scanned and each match updated.
    for (const Rendered& r : m_rendered) {
        if (r.element != e)
            continue;
        switch (r.shows) {
        case Shows::Caption:
            r.widget->setProperty("text", p.caption(e));
            break;
        case Shows::UnitCaption:
            r.widget->setProperty("text", LcdPanelWidget::displayUnit(p.caption(e)));
            break;
        case Shows::Visibility:
            r.widget->setVisible(p.isShown(e));
            break;
        }
    }
}

void TFCOMM::choosePort(int number)
{
    // Only the panel of the chosen port stays visible: number 3 shows index 2; a number outside 1
    // to 4 hides all four.
    for (int i = 0; i < 4; ++i)
        m_comPanels[i]->setVisible(i == number - 1);
    m_portChoice.setComNumber(number);
}

void TFCOMM::COM21Click()
{
    choosePort(2);
}

void TFCOMM::COM31Click()
{
    choosePort(3);
}

void TFCOMM::COM41Click()
{
    choosePort(4);
}

void TFCOMM::COM11Click()
{
    choosePort(1);
}

void TFCOMM::setConnectedControls(bool connected)
{
    m_connected = connected;
    if (connected) {
        m_start->setChecked(true);
        m_start->setEnabled(false);
        m_stop->setEnabled(true);
        m_stop->setChecked(false);
    } else {
        m_start->setChecked(false);
        m_start->setEnabled(true);
        m_stop->setEnabled(false);
        m_stop->setChecked(true);
    }
    m_btCon->setVisible(!connected);
    m_btDiscon->setVisible(connected);
    for (QWidget* panel : m_comPanels)
        panel->setEnabled(!connected);
    // The connection state changed, so the serial side and USB re-decide which of them stands
    // aside.
    updateLinkChoice();
}

void TFCOMM::BTCon1Click()
{
    // An already open port is not opened again; only the controls change.
    if (!m_port->isOpen()) {
        const QStringList present = PortChoice::presentPorts();
        const QString device = m_portChoice.device(present);
        QString error;
        if (device.isEmpty()) {
            // The message names the chosen port and how many were found, e.g. "(0 found)" on a
            // machine with no serial ports.
            error = tr("There is no serial port %1 on this machine (%2 found). "
                       "Choose a port under Connect > Port.")
                        .arg(m_portChoice.describe(present))
                        .arg(present.size());
        } else if (!m_port->open(device, m_session->baudRate(), &error)) {
            // error names the port and the reason
        }
        if (!error.isEmpty()) {
            // Either failure unchecks the connect toggle so it matches the port that stayed
            // closed.
            m_comCon->setChecked(false);
            QMessageBox::critical(this, texts::tr(texts::kError), error);
            return;
        }
    }
    setConnectedControls(true);
}

void TFCOMM::BtDiscon1Click()
{
    m_port->close();
    // The demo source exists only after its first use.
    if (m_demo)
        m_demo->close();
    m_session->linkClosed();
    setConnectedControls(false);
}

void TFCOMM::COMConClick()
{
    if (m_comCon->isChecked())
        BTCon1Click();
    else
        BtDiscon1Click();
}

void TFCOMM::onPortLost(const QString& message)
{
    // A lost port takes the normal disconnect path first, so the controls and session match before
    // the message appears.
    BtDiscon1Click();
    m_comCon->setChecked(false);
    QMessageBox::critical(this, texts::tr(texts::kError), message);
}

void TFCOMM::showError(const QString& message)
{
    // One message at a time: frames keep arriving while it is open.
    if (m_errorShown)
        return;
    m_errorShown = true;
    // The message may come in the middle of a read: the panel and grid show where it stands.
    m_session->panel().flush();
    m_grid->flushRows();
    QMessageBox::critical(this, texts::tr(texts::kError), message);
    // The flag is cleared only when the box closes; messages raised while it was open are dropped,
    // not queued.
    m_errorShown = false;
}

QString TFCOMM::unsavedNote() const
{
    // Rows that autosave writes as they come are in a file already.
    const qsizetype n = m_autosave->isActive() ? 0 : m_session->unsavedRows();
    if (n == 0)
        return {};
    if (n == 1)
        return texts::tr(texts::kUnsavedRow);
    return texts::tr(texts::kUnsavedRows).arg(n);
}

bool TFCOMM::askQuit()
{
    QMessageBox box(QMessageBox::Question, texts::tr(texts::kQuestion),
                    texts::tr(texts::kQuitQuestion), QMessageBox::Yes | QMessageBox::No, this);
    box.setInformativeText(unsavedNote());
    box.setObjectName(QStringLiteral("QuitQuestion"));
    // Enter or Escape on a question that loses the log must not lose it.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void TFCOMM::BitBtn1Click()
{
    if (!askQuit())
        return;
    // Set before close so closeEvent does not ask a second time.
    m_quitting = true;
    close();
}

void TFCOMM::BtExit1Click()
{
    // Unlike BitBtn1Click, this quits without asking.
    m_quitting = true;
    close();
}

void TFCOMM::closeEvent(QCloseEvent* event)
{
    // Closing through the title bar asks first while there are readings to lose.
    if (!m_quitting && m_session->log().size() > 0 && !askQuit()) {
        // Ignoring the event keeps the window open; an empty log never asks.
        event->ignore();
        return;
    }
    m_port->close();
    // Rows the MQTT broker has not acknowledged get up to 3000 ms before the window closes.
    stopPublishing(3000);
    event->accept();
}

void TFCOMM::RecordNewClick()
{
    QMessageBox box(QMessageBox::Question, texts::tr(texts::kQuestion),
                    texts::tr(texts::kClearQuestion), QMessageBox::Yes | QMessageBox::No, this);
    box.setInformativeText(unsavedNote());
    box.setObjectName(QStringLiteral("ClearQuestion"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes)
        return;
    m_session->clearLog();
}

void TFCOMM::btFillClick()
{
    m_fillAction->setChecked(m_fill->isChecked());
    m_session->setFill(m_fill->isChecked());
    // Series 0 is shown while filling is on, series 1 while it is off.
    m_session->ShowSeries(m_fill->isChecked() ? 0 : 1);
}

void TFCOMM::FillClick()
{
    // The menu item toggles from the session's state, not from the checkbox, then shares the
    // checkbox's handler so the action, the box and the session agree.
    m_fill->setChecked(!m_session->fill());
    btFillClick();
}

void TFCOMM::describeReading()
{
    // What a screen reader says for the LCD panel: the reading, not its seven-segment shapes.
    const ReadingState& st = m_session->state();
    auto part = [](const QString& value, const QString& unit) {
        // Padding is trimmed first, so a blank value reads "none" and a value with no readable
        // unit is said alone, e.g. "12.3".
        const QString v = value.trimmed();
        if (v.isEmpty())
            return tr("none");
        const QString u = readableUnit(unit.trimmed());
        return u.isEmpty() ? v : v + QLatin1Char(' ') + u;
    };
    const QString name =
        tr("Main reading %1, secondary %2")
            .arg(part(st.ReadingValue, st.ReadingUnit), part(st.ReadingValue2, st.ReadingUnit2));
    // Frames arrive far more often than the reading changes; an unchanged name sends no event.
    if (m_lcd->accessibleName() == name)
        return;
    m_lcd->setAccessibleName(name);
    // The name-changed event is sent only while an accessibility client is listening.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(m_lcd, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

} // namespace qx740
