#include "MqttPublisher.h"

#include "HomeAssistantDiscovery.h"
#include "Libmosquitto.h"
#include "MqttSession.h"
#include "MqttShared.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <sys/eventfd.h>
#include <unistd.h>

namespace qx740 {

namespace {
// How long a stopping network thread may take before it is left to end on its own: only a
// host name lookup or a TCP connect that the system is still trying can take longer.
constexpr int kStopGraceMs = 500;
// The retained "offline" and the DISCONNECT get at least this long after the rows.
constexpr int kGoodbyeMs = 1000;

// The meter's name as one topic level.
QString meterLevel(const QString& meter)
{
    if (meter.isEmpty())
        return QStringLiteral("qx740");
    QString level = meter;
    for (QChar& c : level) {
        if (c == QLatin1Char('/') || c == QLatin1Char('+') || c == QLatin1Char('#') ||
            c.unicode() < 0x20)
            c = QLatin1Char('_');
    }
    return level;
}
} // namespace

MqttShared::MqttShared() : wakeFd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
}

MqttShared::~MqttShared()
{
    if (wakeFd >= 0)
        ::close(wakeFd);
}

void MqttShared::wake() const
{
    const quint64 one = 1;
    [[maybe_unused]] const ssize_t n = ::write(wakeFd, &one, sizeof one);
}

void MqttShared::report(const MqttReport& report)
{
    std::lock_guard lock(mutex);
    if (!owner)
        return;
    // Under the mutex, so that the publisher cannot be destroyed while this is posted; the
    // posted call dies with it if it is destroyed before the call is delivered.
    MqttPublisher* publisher = owner;
    QMetaObject::invokeMethod(
        publisher, [publisher, report] { publisher->handleReport(report); }, Qt::QueuedConnection);
}

MqttPublisher::MqttPublisher(MqttOptions options, QObject* parent)
    : QObject(parent), m_options(std::move(options)), m_shared(std::make_shared<MqttShared>())
{
    const QString base = m_options.target.prefix + QLatin1Char('/') + meterLevel(m_options.meter);
    m_readingTopic = base + QStringLiteral("/reading");
    m_statusTopic = base + QStringLiteral("/status");
    m_clientId = m_options.clientId.isEmpty()
                     ? "qx740-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16)
                     : m_options.clientId.toUtf8();
    m_shared->owner = this;
}

MqttPublisher::~MqttPublisher()
{
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->owner = nullptr;
    }
    stopThread(kStopGraceMs);
}

void MqttPublisher::start()
{
    if (m_thread.joinable() || m_finished)
        return;
    // Without the library the rows only wait, as for a broker that cannot be reached, and
    // the end counts them as not delivered.
    QString error;
    if (!libmosquitto(&error)) {
        emit problem(error);
        return;
    }
    MqttSessionSettings settings{m_options.target, m_clientId, m_statusTopic.toUtf8()};
    m_thread = std::thread([shared = m_shared, settings] { runMqttSession(shared, settings); });
    setState(State::Connecting);
}

void MqttPublisher::publishRow(const QByteArray& payload, const QString& unit, const QString& unit2)
{
    if (m_options.homeAssistant)
        queueConfigs(unit, unit2);
    bool dropped = false;
    {
        std::lock_guard lock(m_shared->mutex);
        auto& queue = m_shared->queue;
        if (m_shared->rows >= m_options.maxWaiting) {
            // The oldest row not handed to the connection; those handed are on their way.
            const auto oldest =
                std::find_if(queue.begin() + m_shared->handed, queue.end(),
                             [](const MqttMessage& m) { return m.kind == MqttMessage::Kind::Row; });
            if (oldest != queue.end()) {
                queue.erase(oldest);
                --m_shared->rows;
                dropped = true;
            }
        }
        queue.push_back({MqttMessage::Kind::Row, m_readingTopic.toUtf8(), payload, 0});
        ++m_shared->rows;
    }
    m_shared->wake();
    if (dropped) {
        ++m_dropped;
        if (!m_overflowSaid) {
            m_overflowSaid = true;
            emit problem(QStringLiteral("MQTT: more than %1 readings are waiting for the broker; "
                                        "the oldest waiting ones are dropped")
                             .arg(m_options.maxWaiting));
        }
    }
    announceWaiting();
}

void MqttPublisher::queueConfigs(const QString& unit, const QString& unit2)
{
    const QString shownUnit = unit.isEmpty() ? m_unit : unit;
    const QString shownUnit2 = unit2.isEmpty() ? m_unit2 : unit2;
    if (m_configsQueued && shownUnit == m_unit && shownUnit2 == m_unit2)
        return;
    m_configsQueued = true;
    m_unit = shownUnit;
    m_unit2 = shownUnit2;
    const QList<MqttRetained> configs = homeAssistantConfigs(
        m_options.meter.isEmpty() ? meterLevel(m_options.meter) : m_options.meter, m_readingTopic,
        m_statusTopic, m_unit, m_unit2);
    std::lock_guard lock(m_shared->mutex);
    m_shared->configs = configs;
    // Configs still waiting are outdated: the broker keeps only the last of each anyway.
    auto& queue = m_shared->queue;
    queue.erase(
        std::remove_if(queue.begin() + m_shared->handed, queue.end(),
                       [](const MqttMessage& m) { return m.kind == MqttMessage::Kind::Config; }),
        queue.end());
    for (const MqttRetained& config : configs)
        m_shared->queue.push_back({MqttMessage::Kind::Config, config.topic, config.payload, 0});
}

qsizetype MqttPublisher::waiting() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->rows;
}

qsizetype MqttPublisher::finish(int timeoutMs)
{
    // Set first: a slot called from the event loop below may call finish() again.
    if (m_finished)
        return waiting() + m_dropped;
    m_finished = true;
    if (m_thread.joinable()) {
        const QDeadlineTimer deadline(std::max(timeoutMs, 0));
        waitUntil(
            [this] {
                std::lock_guard lock(m_shared->mutex);
                return m_shared->rows == 0 || m_shared->ended;
            },
            deadline);
        bool goodbye = false;
        {
            std::lock_guard lock(m_shared->mutex);
            // With rows still waiting the connection is down or stuck: closing it makes the
            // broker publish the will, which says "offline" as well.
            if (m_shared->rows == 0 && !m_shared->ended) {
                m_shared->queue.push_back(
                    {MqttMessage::Kind::Offline, m_statusTopic.toUtf8(), "offline", 0});
                m_shared->goodbye = true;
                goodbye = true;
            }
        }
        if (goodbye) {
            m_shared->wake();
            waitUntil(
                [this] {
                    std::lock_guard lock(m_shared->mutex);
                    return m_shared->ended;
                },
                QDeadlineTimer(std::max<qint64>(deadline.remainingTime(), kGoodbyeMs)));
        }
        stopThread(kStopGraceMs);
    }
    setState(State::Stopped);
    announceWaiting();
    return waiting() + m_dropped;
}

void MqttPublisher::waitUntil(const std::function<bool()>& done, QDeadlineTimer deadline)
{
    QTimer wake; // the loop looks at done() and the deadline at least this often
    wake.start(10);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void MqttPublisher::stopThread(int graceMs)
{
    if (!m_thread.joinable())
        return;
    std::unique_lock lock(m_shared->mutex);
    m_shared->stop = true;
    m_shared->wake();
    const bool ended = m_shared->endedChanged.wait_for(lock, std::chrono::milliseconds(graceMs),
                                                       [this] { return m_shared->ended; });
    lock.unlock();
    // A thread still in a name lookup or a TCP connect ends on its own once that returns; it
    // holds its own reference to the shared state and posts nothing once owner is cleared.
    if (ended)
        m_thread.join();
    else
        m_thread.detach();
}

void MqttPublisher::handleReport(const MqttReport& report)
{
    switch (report.kind) {
    case MqttReport::Kind::State:
        if (!m_finished)
            setState(State(report.state));
        break;
    case MqttReport::Kind::Acknowledged:
        announceWaiting();
        break;
    case MqttReport::Kind::Problem:
        emit problem(report.line);
        break;
    }
}

void MqttPublisher::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    if (state == State::Connected)
        m_overflowSaid = false;
    emit stateChanged(state);
}

void MqttPublisher::announceWaiting()
{
    const qsizetype now = waiting();
    if (now == m_announced)
        return;
    m_announced = now;
    emit waitingChanged(now);
}

} // namespace qx740
