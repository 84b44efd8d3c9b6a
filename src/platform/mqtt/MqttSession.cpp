#include "MqttSession.h"

#include "Libmosquitto.h"
#include "MqttPublisher.h"
#include "MqttShared.h"

#include "shell/QuotedInput.h"

#include <QSet>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <netdb.h>
#include <poll.h>
#include <unistd.h>

namespace qx740 {

namespace {
using Clock = std::chrono::steady_clock;
using State = MqttPublisher::State;

constexpr int kKeepAliveSeconds = 30;
// Messages handed to libmosquitto at a time: bounds what it holds, and the ids to match.
constexpr int kWindow = 32;
constexpr int kLongestBackoffSeconds = 30;
// A broker that takes the connection but never answers it is given up on after this long.
constexpr auto kAnswerTime = std::chrono::seconds(15);
// poll() wakes at least this often for libmosquitto's keep-alive.
constexpr int kMiscIntervalMs = 1000;
// Hang-ups that poll() reports while libmosquitto's read still says all is well: libmosquitto
// waits for ever on a TLS handshake whose peer has closed, so such a connection is given up.
constexpr int kIgnoredHangUps = 50;
const char kOffline[] = "offline";
const char kSystemCertificates[] = "/etc/ssl/certs";

// The library is loaded before any network thread starts: MqttPublisher::start() sees to it.
const Libmosquitto& mosq()
{
    return *libmosquitto();
}

struct MosquittoDeleter
{
    void operator()(mosquitto* m) const { mosq().destroy(m); }
};
using Mosquitto = std::unique_ptr<mosquitto, MosquittoDeleter>;

// libmosquitto counts its users without a lock, and sets OpenSSL up on the first TLS connect
// without one either (two first connects at once both do it, and one set-up leaks): both are
// done under this lock. Its clean-up frees what that set-up made, so the library is set up
// while a network thread runs and cleaned up when the last one ends.
std::mutex g_library;
int g_libraryUsers = 0;
bool g_tlsSetUp = false;

struct LibraryUse
{
    LibraryUse()
    {
        std::lock_guard lock(g_library);
        if (g_libraryUsers++ == 0)
            mosq().lib_init();
    }
    ~LibraryUse()
    {
        std::lock_guard lock(g_library);
        if (--g_libraryUsers == 0) {
            mosq().lib_cleanup();
            g_tlsSetUp = false;
        }
    }
    LibraryUse(const LibraryUse&) = delete;
    LibraryUse& operator=(const LibraryUse&) = delete;
};

int connectTo(mosquitto* m, const char* host, int port, bool tls)
{
    std::unique_lock lock(g_library);
    if (!tls || g_tlsSetUp) {
        lock.unlock();
        return mosq().connect(m, host, port, kKeepAliveSeconds);
    }
    // OpenSSL is set up once the TCP connection stands, whether the handshake then succeeds
    // or not.
    const int rc = mosq().connect(m, host, port, kKeepAliveSeconds);
    if (rc == MOSQ_ERR_SUCCESS || rc == MOSQ_ERR_TLS)
        g_tlsSetUp = true;
    return rc;
}

bool isConnectionError(int rc)
{
    return rc == MOSQ_ERR_NO_CONN || rc == MOSQ_ERR_CONN_LOST || rc == MOSQ_ERR_ERRNO ||
           rc == MOSQ_ERR_NOMEM || rc == MOSQ_ERR_TLS || rc == MOSQ_ERR_KEEPALIVE;
}

// The broker's CONNACK refusals of MQTT 3.1.1, in words.
QString refusal(int code)
{
    switch (code) {
    case 1:
        return QStringLiteral("it does not speak MQTT 3.1.1");
    case 2:
        return QStringLiteral("it rejected the client id");
    case 3:
        return QStringLiteral("it is unavailable");
    case 4:
        return QStringLiteral("bad user name or password");
    case 5:
        return QStringLiteral("not authorised");
    default:
        return QStringLiteral("code %1").arg(code);
    }
}

class Session
{
public:
    Session(std::shared_ptr<MqttShared> shared, const MqttSessionSettings& settings)
        : m_shared(std::move(shared)), m_target(settings.target), m_clientId(settings.clientId),
          m_statusTopic(settings.statusTopic), m_host(settings.target.host.toUtf8()),
          m_caFile(settings.target.caFile.toUtf8())
    {
    }

    void run()
    {
        const LibraryUse library;
        setState(State::Connecting);
        int delay = 1;
        bool wasConnected = false;
        for (;;) {
            const Outcome outcome = attempt();
            if (outcome == Outcome::Ended)
                break;
            if (outcome == Outcome::Lost) {
                wasConnected = true;
                delay = 1;
            }
            {
                // Finishing without a connection: the broker has published the will, and no
                // row can be sent any more.
                std::lock_guard lock(m_shared->mutex);
                if (m_shared->goodbye || m_shared->stop)
                    break;
            }
            setState(wasConnected ? State::Reconnecting : State::Connecting);
            if (!sleep(delay))
                break;
            delay = std::min(delay * 2, kLongestBackoffSeconds);
        }
        std::lock_guard lock(m_shared->mutex);
        m_shared->ended = true;
        m_shared->endedChanged.notify_all();
    }

private:
    enum class Outcome { Failed, Lost, Ended };

    // One connection, from the connect to its end.
    Outcome attempt()
    {
        Mosquitto m(mosq().create(m_clientId.constData(), true, this));
        if (!m) {
            say(QStringLiteral("MQTT: no memory for the connection to %1").arg(endpoint()));
            return Outcome::Failed;
        }
        if (!configure(m.get()))
            return Outcome::Failed;
        m_connack = -1;
        m_acked.clear();
        m_tlsReason.clear();
        m_disconnecting = false;

        errno = 0;
        int rc = connectTo(m.get(), m_host.constData(), m_target.port, m_target.tls);
        int error = errno;
        if (rc != MOSQ_ERR_SUCCESS) {
            say(failure(rc, error, true));
            return Outcome::Failed;
        }
        const Clock::time_point since = Clock::now();
        bool accepted = false;
        int hangUps = 0;
        for (;;) {
            if (!accepted && m_connack == 0) {
                accepted = true;
                accept();
            }
            if (!accepted && m_connack > 0)
                break;
            if (accepted)
                pump(m.get());
            {
                // Closing without a DISCONNECT makes the broker publish the will.
                std::lock_guard lock(m_shared->mutex);
                if (m_shared->stop)
                    return Outcome::Ended;
            }
            if (!accepted && Clock::now() - since > kAnswerTime) {
                say(QStringLiteral("MQTT: the broker at %1 took the connection but did not "
                                   "answer it; readings are kept and sent when it does")
                        .arg(endpoint()));
                return Outcome::Failed;
            }
            const int sock = mosq().socket(m.get());
            if (sock < 0) {
                rc = MOSQ_ERR_NO_CONN;
                break;
            }
            pollfd fds[2] = {
                {sock, short(POLLIN | POLLRDHUP | (mosq().want_write(m.get()) ? POLLOUT : 0)), 0},
                {m_shared->wakeFd, POLLIN, 0},
            };
            if (::poll(fds, 2, kMiscIntervalMs) < 0 && errno != EINTR) {
                rc = MOSQ_ERR_ERRNO;
                error = errno;
                break;
            }
            if (fds[1].revents & POLLIN) {
                quint64 count = 0;
                [[maybe_unused]] const ssize_t n = ::read(m_shared->wakeFd, &count, sizeof count);
            }
            errno = 0;
            rc = MOSQ_ERR_SUCCESS;
            const short events = fds[0].revents;
            if (events & (POLLIN | POLLRDHUP | POLLHUP | POLLERR))
                rc = mosq().loop_read(m.get(), 1);
            if (rc == MOSQ_ERR_SUCCESS && (events & POLLOUT))
                rc = mosq().loop_write(m.get(), 1);
            if (rc == MOSQ_ERR_SUCCESS)
                rc = mosq().loop_misc(m.get());
            error = errno;
            takeAcknowledgements();
            if (rc != MOSQ_ERR_SUCCESS)
                break;
            hangUps = (events & (POLLRDHUP | POLLHUP | POLLERR)) ? hangUps + 1 : 0;
            if (hangUps > kIgnoredHangUps) {
                rc = MOSQ_ERR_CONN_LOST;
                break;
            }
        }
        if (m_disconnecting)
            return Outcome::Ended;
        if (accepted) {
            {
                // What the lost connection had in hand goes again on the next one.
                std::lock_guard lock(m_shared->mutex);
                for (qsizetype i = 0; i < m_shared->handed; ++i)
                    m_shared->queue[std::size_t(i)].mid = 0;
                m_shared->handed = 0;
            }
            say(QStringLiteral("MQTT: the connection to the broker at %1 was lost (%2); readings "
                               "are kept and sent when it is back")
                    .arg(endpoint(), reason(rc, error)));
            return Outcome::Lost;
        }
        say(failure(rc, error, false));
        return Outcome::Failed;
    }

    bool configure(mosquitto* m)
    {
        mosq().int_option(m, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
        mosq().max_inflight_messages_set(m, kWindow);
        mosq().will_set(m, m_statusTopic.constData(), int(sizeof kOffline - 1), kOffline, 1, true);
        if (m_target.user) {
            const QByteArray user = m_target.user->toUtf8();
            const QByteArray password = m_target.password.value_or(QString()).toUtf8();
            mosq().username_pw_set(m, user.constData(),
                                   m_target.password ? password.constData() : nullptr);
        }
        if (m_target.tls) {
            const bool ownCa = !m_caFile.isEmpty();
            errno = 0;
            const int rc =
                mosq().tls_set(m, ownCa ? m_caFile.constData() : nullptr,
                               ownCa ? nullptr : kSystemCertificates, nullptr, nullptr, nullptr);
            if (rc != MOSQ_ERR_SUCCESS) {
                const int error = errno;
                say(QStringLiteral("MQTT: the CA file %1 cannot be read (%2)")
                        .arg(quoted(m_target.caFile),
                             error ? QString::fromLocal8Bit(std::strerror(error))
                                   : QStringLiteral("libmosquitto refused it")));
                return false;
            }
        }
        mosq().connect_callback_set(m, &Session::onConnect);
        mosq().publish_callback_set(m, &Session::onPublish);
        mosq().log_callback_set(m, &Session::onLog);
        return true;
    }

    // The broker accepted the connection: it starts with the status, the discovery configs
    // and then every message not yet acknowledged, oldest first.
    void accept()
    {
        {
            std::lock_guard lock(m_shared->mutex);
            auto& queue = m_shared->queue;
            for (MqttMessage& message : queue)
                message.mid = 0;
            m_shared->handed = 0;
            std::erase_if(queue, [](const MqttMessage& message) {
                return message.kind == MqttMessage::Kind::Online ||
                       message.kind == MqttMessage::Kind::Config;
            });
            for (auto config = m_shared->configs.crbegin(); config != m_shared->configs.crend();
                 ++config)
                queue.push_front({MqttMessage::Kind::Config, config->topic, config->payload, 0});
            queue.push_front({MqttMessage::Kind::Online, m_statusTopic, "online", 0});
        }
        m_said.clear();
        setState(State::Connected);
    }

    // Hands libmosquitto the next messages of the queue, up to the window.
    void pump(mosquitto* m)
    {
        QStringList refused;
        bool dropped = false;
        {
            std::lock_guard lock(m_shared->mutex);
            auto& queue = m_shared->queue;
            while (m_shared->handed < qsizetype(queue.size()) && m_shared->handed < kWindow) {
                const auto at = queue.begin() + m_shared->handed;
                int mid = 0;
                const int rc =
                    mosq().publish(m, &mid, at->topic.constData(), int(at->payload.size()),
                                   at->payload.constData(), 1, at->retained());
                if (rc == MOSQ_ERR_SUCCESS) {
                    at->mid = mid;
                    ++m_shared->handed;
                    continue;
                }
                if (isConnectionError(rc))
                    break;
                // Held back, a message no broker would take would hold back every row after
                // it for ever.
                refused << QStringLiteral("MQTT: a message to %1 cannot be sent (%2) and is "
                                          "dropped")
                               .arg(quoted(QString::fromUtf8(at->topic)), reason(rc, 0));
                if (at->kind == MqttMessage::Kind::Row) {
                    --m_shared->rows;
                    dropped = true;
                }
                queue.erase(at);
            }
            if (m_shared->goodbye && queue.empty() && !m_disconnecting) {
                mosq().disconnect(m);
                m_disconnecting = true;
            }
        }
        for (const QString& line : refused)
            say(line);
        if (dropped)
            m_shared->report({MqttReport::Kind::Acknowledged, 0, {}});
    }

    void takeAcknowledgements()
    {
        if (m_acked.empty())
            return;
        bool rows = false;
        {
            std::lock_guard lock(m_shared->mutex);
            auto& queue = m_shared->queue;
            for (int mid : m_acked) {
                const auto end = queue.begin() + m_shared->handed;
                const auto at = std::find_if(queue.begin(), end,
                                             [mid](const MqttMessage& m) { return m.mid == mid; });
                if (at == end)
                    continue;
                if (at->kind == MqttMessage::Kind::Row) {
                    --m_shared->rows;
                    rows = true;
                }
                queue.erase(at);
                --m_shared->handed;
            }
        }
        m_acked.clear();
        if (rows)
            m_shared->report({MqttReport::Kind::Acknowledged, 0, {}});
    }

    // Waits before the next attempt; false when the publisher stops or finishes meanwhile.
    bool sleep(int seconds)
    {
        const Clock::time_point until = Clock::now() + std::chrono::seconds(seconds);
        for (;;) {
            {
                std::lock_guard lock(m_shared->mutex);
                if (m_shared->stop || m_shared->goodbye)
                    return false;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            if (left.count() <= 0)
                return true;
            pollfd wake{m_shared->wakeFd, POLLIN, 0};
            if (::poll(&wake, 1, int(left.count())) > 0) {
                quint64 count = 0;
                [[maybe_unused]] const ssize_t n = ::read(m_shared->wakeFd, &count, sizeof count);
            }
        }
    }

    // Why an attempt failed, in one line; inConnect when the connect call itself failed,
    // before a byte reached the broker.
    QString failure(int rc, int error, bool inConnect) const
    {
        if (m_connack > 0)
            return QStringLiteral("MQTT: the broker at %1 refused the connection (%2); readings "
                                  "are kept")
                .arg(endpoint(), refusal(m_connack));
        if (rc == MOSQ_ERR_EAI)
            return QStringLiteral("MQTT: the broker's host name %1 cannot be looked up (%2); "
                                  "readings are kept and sent when it can")
                .arg(quoted(m_target.host), QString::fromLocal8Bit(::gai_strerror(error)));
        if (rc == MOSQ_ERR_TLS || !m_tlsReason.isEmpty())
            return QStringLiteral("MQTT: the TLS handshake with the broker at %1 failed (%2); "
                                  "readings are kept and sent once it succeeds")
                .arg(endpoint(),
                     m_tlsReason.isEmpty() ? QStringLiteral("no reason given") : m_tlsReason);
        if (inConnect && rc == MOSQ_ERR_ERRNO)
            return QStringLiteral("MQTT: the broker at %1 is not reachable yet (%2); readings "
                                  "are kept and sent when it is")
                .arg(endpoint(), reason(rc, error));
        if (inConnect)
            return QStringLiteral("MQTT: no connection to the broker at %1 can be made (%2); "
                                  "readings are kept")
                .arg(endpoint(), reason(rc, error));
        if (rc == MOSQ_ERR_CONN_LOST || rc == MOSQ_ERR_NO_CONN)
            return QStringLiteral("MQTT: the broker at %1 closed the connection before "
                                  "accepting it; readings are kept")
                .arg(endpoint());
        return QStringLiteral("MQTT: the broker at %1 closed the connection before accepting "
                              "it (%2); readings are kept")
            .arg(endpoint(), reason(rc, error));
    }

    static QString reason(int rc, int error)
    {
        switch (rc) {
        case MOSQ_ERR_ERRNO:
            return QString::fromLocal8Bit(std::strerror(error));
        case MOSQ_ERR_CONN_LOST:
        case MOSQ_ERR_NO_CONN:
            return QStringLiteral("closed by the broker or the network");
        case MOSQ_ERR_KEEPALIVE:
            return QStringLiteral("no answer within %1 s").arg(kKeepAliveSeconds);
        default: {
            QString text = QString::fromUtf8(mosq().strerror(rc));
            if (text.endsWith(QLatin1Char('.')))
                text.chop(1);
            if (!text.isEmpty())
                text[0] = text[0].toLower();
            return text;
        }
        }
    }

    // Each distinct problem once, until a connection succeeds.
    void say(const QString& line)
    {
        if (m_said.contains(line))
            return;
        m_said.insert(line);
        m_shared->report({MqttReport::Kind::Problem, 0, line});
    }

    void setState(State state)
    {
        if (state == m_state)
            return;
        m_state = state;
        m_shared->report({MqttReport::Kind::State, int(state), {}});
    }

    QString endpoint() const { return m_target.endpoint(); }
    static QString quoted(const QString& text)
    {
        return QStringLiteral("\"%1\"").arg(quotedInput(text));
    }

    // libmosquitto's callbacks run inside its loop calls on this thread; they only note what
    // happened, for the loop to act on once the call has returned.
    static void onConnect(mosquitto*, void* self, int rc)
    {
        static_cast<Session*>(self)->m_connack = rc;
    }
    static void onPublish(mosquitto*, void* self, int mid)
    {
        static_cast<Session*>(self)->m_acked.push_back(mid);
    }
    static void onLog(mosquitto*, void* self, int level, const char* line)
    {
        // OpenSSL's reasons come only this way, as "OpenSSL Error[0]: error:0A000086:SSL
        // routines::certificate verify failed"; the words after the last colon say it.
        if (level != MOSQ_LOG_ERR || std::strncmp(line, "OpenSSL Error", 13) != 0)
            return;
        const char* last = std::strrchr(line, ':');
        static_cast<Session*>(self)->m_tlsReason =
            QString::fromUtf8(last ? last + 1 : line).trimmed();
    }

    const std::shared_ptr<MqttShared> m_shared;
    const MqttTarget m_target;
    const QByteArray m_clientId;
    const QByteArray m_statusTopic;
    const QByteArray m_host;
    const QByteArray m_caFile;
    State m_state = State::Stopped;
    QSet<QString> m_said;
    // Set by the callbacks during one loop call.
    int m_connack = -1;
    std::vector<int> m_acked;
    QString m_tlsReason;
    bool m_disconnecting = false;
};

} // namespace

void runMqttSession(const std::shared_ptr<MqttShared>& shared, const MqttSessionSettings& settings)
{
    Session(shared, settings).run();
}

} // namespace qx740
