#pragma once

// A real Debian mosquitto broker for the publisher's tests, on a free port of 127.0.0.1 with a
// temporary configuration, and a subscriber that records what it receives. Everything here
// talks to 127.0.0.1 only.

#include "PtyPair.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <mosquitto.h>

#include <arpa/inet.h>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qx740::test {

// The event loop until done() holds, as the other suites wait; no broker case needs more than
// 10 s.
inline bool spinUntil(const std::function<bool()>& done, int ms = 10000)
{
    return waitFor(done, ms);
}

inline bool acceptsConnections(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    return ok;
}

// A port of 127.0.0.1 that nothing listens on now.
inline quint16 freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof a;
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
    ::close(fd);
    return ntohs(a.sin_port);
}

class MosquittoBroker
{
public:
    static constexpr const char* kProgram = "/usr/sbin/mosquitto";

    struct Settings
    {
        // With a user, anonymous clients are refused and this user's password is required.
        QString user;
        QString password;
        // With all three, the listener speaks TLS only.
        QString caFile;
        QString certFile;
        QString keyFile;
    };

    static bool installed() { return QFile::exists(QString::fromLatin1(kProgram)); }

    explicit MosquittoBroker(const Settings& settings = {}) : m_port(freePort())
    {
        QString conf = QStringLiteral("listener %1 127.0.0.1\n"
                                      "persistence false\n"
                                      "log_dest file %2/broker.log\n"
                                      "log_type error\nlog_type warning\nlog_type notice\n"
                                      "log_type information\n")
                           .arg(m_port)
                           .arg(m_dir.path());
        // Run as root, the broker would otherwise change to a user that cannot read this
        // folder.
        if (::geteuid() == 0)
            conf += QStringLiteral("user root\n");
        if (settings.user.isEmpty()) {
            conf += QStringLiteral("allow_anonymous true\n");
        } else {
            const QString file = m_dir.filePath(QStringLiteral("passwords"));
            EXPECT_EQ(QProcess::execute(QStringLiteral("mosquitto_passwd"),
                                        {QStringLiteral("-c"), QStringLiteral("-b"), file,
                                         settings.user, settings.password}),
                      0);
            conf += QStringLiteral("allow_anonymous false\npassword_file %1\n").arg(file);
        }
        if (!settings.certFile.isEmpty())
            conf += QStringLiteral("cafile %1\ncertfile %2\nkeyfile %3\n")
                        .arg(settings.caFile, settings.certFile, settings.keyFile);
        QFile file(m_dir.filePath(QStringLiteral("mosquitto.conf")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(conf.toUtf8());
    }
    ~MosquittoBroker() { kill(); }
    MosquittoBroker(const MosquittoBroker&) = delete;
    MosquittoBroker& operator=(const MosquittoBroker&) = delete;

    // Starts the broker (again) and waits until it accepts connections.
    bool start()
    {
        m_process.start(QString::fromLatin1(kProgram),
                        {QStringLiteral("-c"), m_dir.filePath(QStringLiteral("mosquitto.conf"))});
        if (!m_process.waitForStarted(5000))
            return false;
        const QDeadlineTimer deadline(5000);
        while (!acceptsConnections(m_port)) {
            if (deadline.hasExpired() || m_process.state() != QProcess::Running)
                return false;
            QThread::msleep(5);
        }
        return true;
    }
    // Ends the broker at once, as a crash or a power cut would: no client is told.
    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    quint16 port() const { return m_port; }
    QString folder() const { return m_dir.path(); }
    // What the broker logged.
    QByteArray log() const
    {
        QFile file(m_dir.filePath(QStringLiteral("broker.log")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
    quint16 m_port;
    QProcess m_process;
};

// A message as a subscriber received it.
struct Received
{
    QByteArray topic;
    QByteArray payload;
    bool retained = false;
};

// Subscribes to topics on 127.0.0.1:port with QoS 0 (the broker then forwards each message
// as soon as it has it) and records every message, on libmosquitto's own thread.
class Subscriber
{
public:
    Subscriber(quint16 port, const QList<QByteArray>& topics)
    {
        // No mosquitto_lib_init(): it is not thread safe, and the publishers' network threads
        // call it. A client without TLS needs nothing of it on Linux.
        m_client = mosquitto_new(nullptr, true, this);
        mosquitto_message_callback_set(m_client, &Subscriber::onMessage);
        mosquitto_subscribe_callback_set(m_client,
                                         [](mosquitto*, void* self, int, int, const int*) {
                                             auto* s = static_cast<Subscriber*>(self);
                                             std::lock_guard lock(s->m_mutex);
                                             ++s->m_subscribed;
                                         });
        mosquitto_disconnect_callback_set(m_client, [](mosquitto*, void* self, int) {
            auto* s = static_cast<Subscriber*>(self);
            std::lock_guard lock(s->m_mutex);
            s->m_disconnected = true;
        });
        EXPECT_EQ(mosquitto_connect(m_client, "127.0.0.1", port, 30), MOSQ_ERR_SUCCESS);
        EXPECT_EQ(mosquitto_loop_start(m_client), MOSQ_ERR_SUCCESS);
        for (const QByteArray& topic : topics)
            mosquitto_subscribe(m_client, nullptr, topic.constData(), 0);
        const qsizetype wanted = topics.size();
        EXPECT_TRUE(spinUntil([&] {
            std::lock_guard lock(m_mutex);
            return m_subscribed == wanted;
        }));
    }
    ~Subscriber()
    {
        mosquitto_disconnect(m_client);
        mosquitto_loop_stop(m_client, false);
        mosquitto_destroy(m_client);
    }
    Subscriber(const Subscriber&) = delete;
    Subscriber& operator=(const Subscriber&) = delete;

    QList<Received> messages() const
    {
        std::lock_guard lock(m_mutex);
        return m_messages;
    }
    // The connection has ended: everything the broker sent before is in messages().
    bool disconnected() const
    {
        std::lock_guard lock(m_mutex);
        return m_disconnected;
    }
    // The payloads received on topic, in order.
    QList<QByteArray> payloads(const QByteArray& topic) const
    {
        QList<QByteArray> out;
        for (const Received& m : messages())
            if (m.topic == topic)
                out << m.payload;
        return out;
    }

private:
    static void onMessage(mosquitto*, void* self, const mosquitto_message* message)
    {
        auto* s = static_cast<Subscriber*>(self);
        std::lock_guard lock(s->m_mutex);
        s->m_messages.append(
            {QByteArray(message->topic),
             QByteArray(static_cast<const char*>(message->payload), message->payloadlen),
             message->retain});
    }

    mosquitto* m_client = nullptr;
    mutable std::mutex m_mutex;
    QList<Received> m_messages;
    qsizetype m_subscribed = 0;
    bool m_disconnected = false;
};

} // namespace qx740::test
