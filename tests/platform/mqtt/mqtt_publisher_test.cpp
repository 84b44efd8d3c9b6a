// The MQTT publisher against a real mosquitto broker on 127.0.0.1: rows arrive once and in
// order, survive a broker crash and a broker that is not there yet, the status topic and the
// will, the Home Assistant configs, refused credentials and TLS.
#include "MosquittoBroker.h"

#include "MqttPublisher.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace qx740;
using namespace qx740::test;

namespace {

using State = MqttPublisher::State;

QByteArray row(int n)
{
    // row(7) gives {"no":7}, the smallest JSON that numbers() can read back.
    return "{\"no\":" + QByteArray::number(n) + "}";
}

// The row numbers in the payloads, in order.
QList<int> numbers(const QList<QByteArray>& payloads)
{
    QList<int> out;
    for (const QByteArray& p : payloads)
        out << QJsonDocument::fromJson(p).object().value(QLatin1String("no")).toInt(-1);
    return out;
}

// Half-open: range(2, 5) is {2, 3, 4}, and from >= to gives an empty list.
QList<int> range(int from, int to)
{
    QList<int> out;
    for (int i = from; i < to; ++i)
        out << i;
    return out;
}

MqttOptions options(const QString& url, const QString& meter = QStringLiteral("m1"))
{
    QString error;
    const auto target = parseMqttUrl(url, &error);
    // A URL that fails to parse records a failure; the default MqttTarget below keeps the test
    // running to report the rest.
    EXPECT_TRUE(target) << error.toStdString();
    MqttOptions o;
    o.target = target.value_or(MqttTarget());
    o.meter = meter;
    return o;
}

QString url(const MosquittoBroker& broker, const QString& rest = QStringLiteral("plant/room1"))
{
    return QStringLiteral("mqtt://127.0.0.1:%1/%2").arg(broker.port()).arg(rest);
}

// What a publisher said, in order.
struct Watch
{
    explicit Watch(MqttPublisher& publisher)
    {
        // Collects the publisher's signals in the order they come, for comparison once the run is
        // over.
        QObject::connect(&publisher, &MqttPublisher::problem,
                         [this](const QString& line) { problems.push_back(line.toStdString()); });
        QObject::connect(&publisher, &MqttPublisher::stateChanged,
                         [this](State state) { states << state; });
        QObject::connect(&publisher, &MqttPublisher::waitingChanged,
                         [this](qsizetype n) { waiting = n; });
    }
    std::vector<std::string> problems;
    QList<State> states;
    // Stays -1 until the first waitingChanged, which tells "never reported" apart from a reported
    // 0.
    qsizetype waiting = -1;
};

class MqttPublisherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp means the test body does not run.
        if (!MosquittoBroker::installed())
            GTEST_SKIP() << MosquittoBroker::kProgram
                         << " is not installed (Debian package mosquitto): no broker to test with";
    }
};

} // namespace

TEST_F(MqttPublisherTest, DeliversEveryRowOnceInOrderBetweenOnlineAndOffline)
{
    MosquittoBroker broker;
    ASSERT_TRUE(broker.start());
    Subscriber subscriber(broker.port(), {"plant/room1/#"});
    MqttPublisher publisher(options(url(broker)));
    Watch watch(publisher);
    EXPECT_EQ(publisher.readingTopic(), QStringLiteral("plant/room1/m1/reading"));
    EXPECT_EQ(publisher.statusTopic(), QStringLiteral("plant/room1/m1/status"));

    // Rows given before the connection, and more than libmosquitto is handed at a time.
    for (int i = 0; i < 50; ++i)
        publisher.publishRow(row(i), QStringLiteral("m/s"), QString());
    // Rows given before start() are all kept: with no connection, each of the 50 waits.
    EXPECT_EQ(publisher.waiting(), 50);
    publisher.start();
    for (int i = 50; i < 200; ++i)
        publisher.publishRow(row(i), QStringLiteral("m/s"), QString());
    ASSERT_TRUE(spinUntil([&] { return publisher.waiting() == 0; }));
    // Both the getter and the last signalled count must come back to 0.
    ASSERT_TRUE(spinUntil([&] { return watch.waiting == 0; }));
    EXPECT_EQ(publisher.state(), State::Connected);

    // finish() returns how many rows were not delivered, here none.
    EXPECT_EQ(publisher.finish(5000), 0);
    EXPECT_EQ(publisher.state(), State::Stopped);
    // The exact list rules out any Reconnecting state during a clean run.
    EXPECT_EQ(watch.states, (QList<State>{State::Connecting, State::Connected, State::Stopped}));
    // The text after << is only evaluated when the check fails, that is when the list is not
    // empty, so front() is valid there.
    EXPECT_TRUE(watch.problems.empty()) << watch.problems.front();
    ASSERT_TRUE(
        spinUntil([&] { return subscriber.payloads("plant/room1/m1/status").size() == 2; }));
    EXPECT_EQ(numbers(subscriber.payloads("plant/room1/m1/reading")), range(0, 200));
    const QList<Received> all = subscriber.messages();
    // 200 readings plus the two status messages; "online" first and "offline" last show that the
    // status brackets every reading.
    ASSERT_EQ(all.size(), 202);
    EXPECT_EQ(all.front().topic, "plant/room1/m1/status");
    EXPECT_EQ(all.front().payload, "online");
    EXPECT_EQ(all.back().topic, "plant/room1/m1/status");
    EXPECT_EQ(all.back().payload, "offline");

    // A subscriber that comes later is told the last status.
    Subscriber later(broker.port(), {"plant/room1/m1/status"});
    ASSERT_TRUE(spinUntil([&] { return !later.messages().isEmpty(); }));
    EXPECT_EQ(later.messages().front().payload, "offline");
    // The status is published retained, so a later subscriber gets the last value at once.
    EXPECT_TRUE(later.messages().front().retained);
}

TEST_F(MqttPublisherTest, ResendsAcrossABrokerCrashWithoutLossOrReordering)
{
    MosquittoBroker broker;
    ASSERT_TRUE(broker.start());
    // Held by pointer so it can be destroyed after the kill and replaced by a new subscriber.
    auto before = std::make_unique<Subscriber>(broker.port(), QList<QByteArray>{"p/m1/reading"});
    MqttPublisher publisher(options(url(broker, QStringLiteral("p"))));
    Watch watch(publisher);
    publisher.start();
    ASSERT_TRUE(spinUntil([&] { return publisher.state() == State::Connected; }));

    // The broker dies while rows flow: some are on the wire, some acknowledged, some queued.
    constexpr int kRows = 300;
    for (int i = 0; i < 100; ++i) {
        publisher.publishRow(row(i), QString(), QString());
        // Running the event loop at i = 0, 10, ..., 90 lets the publisher send part of the rows
        // while the rest queue up.
        if (i % 10 == 0)
            QCoreApplication::processEvents();
    }
    broker.kill();
    // Once the disconnect is reported, everything this subscriber will ever get is already in its
    // list.
    ASSERT_TRUE(spinUntil([&] { return before->disconnected(); }));
    const QList<int> first = numbers(before->payloads("p/m1/reading"));
    before.reset();
    // These 200 rows arrive while the broker is down and can only wait.
    for (int i = 100; i < kRows; ++i)
        publisher.publishRow(row(i), QString(), QString());
    // A lost connection puts the publisher in Reconnecting, unlike a first connection that never
    // succeeded.
    ASSERT_TRUE(spinUntil([&] { return publisher.state() == State::Reconnecting; }));
    EXPECT_GT(publisher.waiting(), 0);

    // The publisher waits a second before it tries again: time for the subscriber to be back
    // first.
    ASSERT_TRUE(broker.start());
    Subscriber after(broker.port(), {"p/m1/reading"});
    ASSERT_TRUE(spinUntil([&] { return publisher.waiting() == 0; }));
    ASSERT_TRUE(spinUntil([&] {
        const QList<QByteArray> received = after.payloads("p/m1/reading");
        // Waits until the last row, 299, has actually arrived, not only until the publisher's
        // queue is empty.
        return !received.isEmpty() && received.back() == row(kRows - 1);
    }));
    const QList<int> second = numbers(after.payloads("p/m1/reading"));

    // Each connection delivered a run of consecutive rows without a repeat; the second
    // starts no later than where the first ended and goes to the last row.
    ASSERT_FALSE(second.isEmpty());
    // The first connection delivered 0 up to some k without a gap; for example, 37 rows must be
    // exactly 0..36.
    EXPECT_EQ(first, range(0, int(first.size())));
    EXPECT_EQ(second, range(second.front(), kRows));
    // With 37 rows delivered first, the second run may start at 30, since unacknowledged rows are
    // sent again, but not at 38, which would leave row 37 out.
    EXPECT_LE(second.front(), first.size());
    EXPECT_EQ(publisher.state(), State::Connected);
    const std::string endpoint = QStringLiteral("127.0.0.1:%1").arg(broker.port()).toStdString();
    ASSERT_FALSE(watch.problems.empty());
    // The first problem must name the broker's address and say that readings are kept.
    EXPECT_EQ(watch.problems.front(),
              "MQTT: the connection to the broker at " + endpoint +
                  " was lost (closed by the broker or the network); readings are kept and sent "
                  "when it is back");
}

// Rows given while the broker cannot be reached wait for it, up to maxWaiting: beyond that
// the oldest are dropped, and finish() counts them as not delivered.
TEST_F(MqttPublisherTest, KeepsRowsUntilTheBrokerIsThereAndSaysSoOnce)
{
    struct Case
    {
        const char* meter;
        qsizetype maxWaiting;
        int rows;
        QList<int> arrived;
        // Whether the drop warning is expected as well as the refused line.
        bool overflow;
    };
    // With a limit of 100000 all four rows wait and arrive; with a limit of 3, five rows drop 0
    // and 1, leaving 2, 3 and 4.
    const Case cases[] = {
        {"kept", 100000, 4, {0, 1, 2, 3}, false},
        {"bounded", 3, 5, {2, 3, 4}, true},
    };
    // The port is chosen here, but nothing listens on it until start(), so every attempt is
    // refused.
    MosquittoBroker broker; // not started yet
    const QString refused = QStringLiteral("MQTT: the broker at 127.0.0.1:%1 is not reachable yet "
                                           "(Connection refused); readings are kept and sent when "
                                           "it is")
                                .arg(broker.port());
    std::vector<std::unique_ptr<MqttPublisher>> publishers;
    std::vector<std::unique_ptr<Watch>> watches;
    for (const Case& c : cases) {
        MqttOptions o = options(url(broker), QString::fromLatin1(c.meter));
        o.maxWaiting = c.maxWaiting;
        publishers.push_back(std::make_unique<MqttPublisher>(o));
        watches.push_back(std::make_unique<Watch>(*publishers.back()));
        publishers.back()->start();
        for (int i = 0; i < c.rows; ++i)
            publishers.back()->publishRow(row(i), QString(), QString());
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].meter);
        ASSERT_TRUE(spinUntil([&] {
            // Waiting for a count of exactly one means a repeated refused line would make this
            // time out.
            return std::count(watches[i]->problems.begin(), watches[i]->problems.end(),
                              refused.toStdString()) == 1;
        }));
        // The queue holds at most maxWaiting rows: 4 in the first case and 3 in the bounded one.
        EXPECT_EQ(publishers[i]->waiting(), cases[i].arrived.size());
        // It has never connected, so it stays in Connecting rather than Reconnecting.
        EXPECT_EQ(publishers[i]->state(), State::Connecting);
    }

    ASSERT_TRUE(broker.start());
    // Subscribed after the broker is up; the rows are still waiting in the publishers until their
    // next attempt.
    Subscriber subscriber(broker.port(), {"plant/room1/+/reading"});
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.meter);
        const QByteArray topic = "plant/room1/" + QByteArray(c.meter) + "/reading";
        ASSERT_TRUE(spinUntil([&] {
            return publishers[i]->waiting() == 0 &&
                   subscriber.payloads(topic).size() >= c.arrived.size();
        }));
        EXPECT_EQ(numbers(subscriber.payloads(topic)), c.arrived);
        std::vector<std::string> said{refused.toStdString()};
        if (c.overflow)
            said.push_back("MQTT: more than 3 readings are waiting for the broker; the oldest "
                           "waiting ones are dropped");
        // Both lists are sorted because the test does not fix the order of the two problem lines.
        std::sort(said.begin(), said.end());
        std::vector<std::string> problems = watches[i]->problems;
        std::sort(problems.begin(), problems.end());
        EXPECT_EQ(problems, said);
        // Rows given minus rows delivered: 4 - 4 = 0 for "kept" and 5 - 3 = 2 for "bounded".
        EXPECT_EQ(publishers[i]->finish(5000), c.rows - c.arrived.size());
    }
}

TEST_F(MqttPublisherTest, RefusedCredentialsAreOneClearLineAndRowsWait)
{
    MosquittoBroker::Settings settings;
    settings.user = QStringLiteral("meter");
    settings.password = QStringLiteral("right");
    MosquittoBroker broker(settings);
    ASSERT_TRUE(broker.start());
    struct Case
    {
        QString userInfo;
        const char* refusal; // nullptr: accepted
    };
    // A wrong password, no credentials at all (refused because anonymous clients are not allowed),
    // and the right password.
    const Case cases[] = {
        {QStringLiteral("meter:wrong@"), "not authorised"},
        {QString(), "not authorised"},
        {QStringLiteral("meter:right@"), nullptr},
    };
    std::vector<std::unique_ptr<MqttPublisher>> publishers;
    std::vector<std::unique_ptr<Watch>> watches;
    // Each publisher gets its own meter, m0, m1 and m2, so their topics differ.
    int n = 0;
    for (const Case& c : cases) {
        publishers.push_back(std::make_unique<MqttPublisher>(
            options(QStringLiteral("mqtt://") + c.userInfo +
                        QStringLiteral("127.0.0.1:%1/x").arg(broker.port()),
                    QStringLiteral("m%1").arg(n++))));
        watches.push_back(std::make_unique<Watch>(*publishers.back()));
        publishers.back()->publishRow(row(1), QString(), QString());
        publishers.back()->publishRow(row(2), QString(), QString());
        // The two rows are given before start(), so they can only wait while the connection is
        // refused.
        publishers.back()->start();
    }
    // Two refused attempts of each refused publisher, a second apart.
    ASSERT_TRUE(spinUntil([&] { return broker.log().count("not authorised") >= 4; }))
        << broker.log().toStdString();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        if (!c.refusal) {
            EXPECT_EQ(publishers[i]->waiting(), 0);
            EXPECT_EQ(publishers[i]->state(), State::Connected);
            // Accepted: both rows are delivered and nothing is reported.
            EXPECT_TRUE(watches[i]->problems.empty());
            continue;
        }
        EXPECT_EQ(
            watches[i]->problems,
            std::vector<std::string>{QStringLiteral("MQTT: the broker at 127.0.0.1:%1 refused "
                                                    "the connection (%2); readings are kept")
                                         .arg(broker.port())
                                         .arg(QLatin1String(c.refusal))
                                         .toStdString()});
        EXPECT_EQ(publishers[i]->waiting(), 2);
        EXPECT_EQ(publishers[i]->state(), State::Connecting);
        // Even with a 100 ms limit, finish() reports both kept rows as not delivered.
        EXPECT_EQ(publishers[i]->finish(100), 2);
    }
}

TEST_F(MqttPublisherTest, HomeAssistantConfigsFollowTheUnits)
{
    MosquittoBroker broker;
    ASSERT_TRUE(broker.start());
    Subscriber subscriber(broker.port(), {"homeassistant/#", "p/#"});
    // The meter "Hall A/1" becomes "Hall A_1" in topics, "qx740_Hall_A_1" in Home Assistant ids,
    // and keeps its own form in the device name.
    MqttOptions o = options(url(broker, QStringLiteral("p")), QStringLiteral("Hall A/1"));
    o.homeAssistant = true;
    MqttPublisher publisher(o);
    publisher.start();
    publisher.publishRow(row(0), QStringLiteral("m/s"), QStringLiteral("°C"));
    // A row whose units cannot be seen keeps the sensors' units.
    publisher.publishRow(row(1), QString(), QString());
    ASSERT_TRUE(spinUntil([&] { return subscriber.payloads("p/Hall A_1/reading").size() == 2; }));

    const QByteArray node = "homeassistant/sensor/qx740_Hall_A_1/";
    const QList<Received> first = subscriber.messages();
    const auto config = [](const QList<Received>& messages, const QByteArray& topic) {
        QJsonObject last;
        for (const Received& m : messages)
            if (m.topic == topic)
                last = QJsonDocument::fromJson(m.payload).object();
        // An empty object is returned when no config arrived on that topic, which the ASSERT_FALSE
        // below catches.
        return last;
    };
    struct Expected
    {
        const char* object;
        const char* valueTemplate;
        const char* deviceClass; // nullptr: none
        const char* unit;
    };
    // The judge sensor has neither a device class nor a unit; nullptr is compared as "", which is
    // also what toString() gives for a missing key.
    const Expected expected[] = {
        {"value", "{{ value_json.number }}", "wind_speed", "m/s"},
        {"value2", "{{ value_json.value2 | float(None) }}", "temperature", "°C"},
        {"judge", "{{ value_json.judge }}", nullptr, nullptr},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.object);
        const QJsonObject c = config(first, node + e.object + "/config");
        ASSERT_FALSE(c.isEmpty());
        EXPECT_EQ(c.value(QLatin1String("state_topic")).toString(),
                  QStringLiteral("p/Hall A_1/reading"));
        EXPECT_EQ(c.value(QLatin1String("availability_topic")).toString(),
                  QStringLiteral("p/Hall A_1/status"));
        EXPECT_EQ(c.value(QLatin1String("value_template")).toString(),
                  QString::fromUtf8(e.valueTemplate));
        EXPECT_EQ(c.value(QLatin1String("unique_id")).toString(),
                  QStringLiteral("qx740_Hall_A_1_") + QLatin1String(e.object));
        const QJsonObject device = c.value(QLatin1String("device")).toObject();
        EXPECT_EQ(device.value(QLatin1String("name")).toString(),
                  QStringLiteral("QX-740 Hall A/1"));
        EXPECT_EQ(device.value(QLatin1String("identifiers")).toArray().first().toString(),
                  QStringLiteral("qx740_Hall_A_1"));
        EXPECT_EQ(c.value(QLatin1String("device_class")).toString(),
                  QString::fromUtf8(e.deviceClass ? e.deviceClass : ""));
        EXPECT_EQ(c.value(QLatin1String("unit_of_measurement")).toString(),
                  QString::fromUtf8(e.unit ? e.unit : ""));
    }
    // Configured once, before the first reading: the second row changed nothing.
    QList<QByteArray> order;
    for (const Received& m : first)
        order << (m.topic.startsWith("homeassistant/") ? "config" : m.topic.split('/').last());
    EXPECT_EQ(order,
              (QList<QByteArray>{"status", "config", "config", "config", "reading", "reading"}));

    // A new unit configures the sensors again; the meter's %RH is Home Assistant's %.
    publisher.publishRow(row(2), QStringLiteral("ft/min"), QStringLiteral("%RH"));
    ASSERT_TRUE(spinUntil([&] { return publisher.waiting() == 0; }));
    EXPECT_EQ(publisher.finish(5000), 0);
    Subscriber later(broker.port(), {"homeassistant/#"});
    // A new subscriber is sent only the retained messages, one per config topic, so three means
    // each topic holds just its latest config.
    ASSERT_TRUE(spinUntil([&] { return later.messages().size() == 3; }));
    const QJsonObject value = config(later.messages(), node + "value/config");
    // "ft/min" has no device class, so the key is absent rather than empty.
    EXPECT_FALSE(value.contains(QLatin1String("device_class")));
    EXPECT_EQ(value.value(QLatin1String("unit_of_measurement")).toString(),
              QStringLiteral("ft/min"));
    const QJsonObject value2 = config(later.messages(), node + "value2/config");
    EXPECT_EQ(value2.value(QLatin1String("device_class")).toString(), QStringLiteral("humidity"));
    EXPECT_EQ(value2.value(QLatin1String("unit_of_measurement")).toString(), QStringLiteral("%"));
    // Every config is retained, which is why a later subscriber sees them.
    for (const Received& m : later.messages())
        EXPECT_TRUE(m.retained) << m.topic.toStdString();
}

TEST_F(MqttPublisherTest, WillSaysOfflineWhenThePublisherDiesAndOnlineWhileItLives)
{
    MosquittoBroker broker;
    ASSERT_TRUE(broker.start());
    QProcess helper;
    // The helper connects as meter m1 under the base "w" and prints "connected" once it is
    // connected.
    helper.start(QStringLiteral(QX740_MQTT_WILL_HELPER),
                 {url(broker, QStringLiteral("w")), QStringLiteral("m1")});
    ASSERT_TRUE(helper.waitForStarted(5000));
    ASSERT_TRUE(spinUntil([&] { return helper.readAllStandardOutput().contains("connected"); }));

    // "online" follows the connection; once it is there, a newcomer is told it too.
    Subscriber subscriber(broker.port(), {"w/m1/status"});
    ASSERT_TRUE(spinUntil([&] { return subscriber.messages().size() == 1; }));
    EXPECT_EQ(subscriber.messages().front().payload, "online");
    {
        Subscriber newcomer(broker.port(), {"w/m1/status"});
        ASSERT_TRUE(spinUntil([&] { return newcomer.messages().size() == 1; }));
        EXPECT_EQ(newcomer.messages().front().payload, "online");
        EXPECT_TRUE(newcomer.messages().front().retained);
    }

    // The socket is closed without a DISCONNECT packet, so the broker publishes the will.
    helper.kill(); // SIGKILL: the program cannot say goodbye
    ASSERT_TRUE(helper.waitForFinished(5000));
    ASSERT_TRUE(spinUntil([&] { return subscriber.messages().size() == 2; }));
    EXPECT_EQ(subscriber.messages().back().payload, "offline");
    Subscriber newcomer(broker.port(), {"w/m1/status"});
    ASSERT_TRUE(spinUntil([&] { return newcomer.messages().size() == 1; }));
    // The will itself is retained: a subscriber arriving after the death still gets "offline".
    EXPECT_EQ(newcomer.messages().front().payload, "offline");
    EXPECT_TRUE(newcomer.messages().front().retained);
}

namespace {
// A CA and a certificate for 127.0.0.1 that it signed, made with the openssl program in dir;
// false if that program is missing.
bool makeCertificates(const QString& dir)
{
    // Succeeds only when openssl exits normally with code 0 within 10 s; the working directory is
    // dir, so the relative file names land there.
    const auto run = [&](const QStringList& args) {
        QProcess p;
        p.setWorkingDirectory(dir);
        p.start(QStringLiteral("openssl"), args);
        return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit &&
               p.exitCode() == 0;
    };
    QFile ext(dir + QStringLiteral("/ext"));
    // The subjectAltName matches the address the clients connect to, 127.0.0.1.
    if (!ext.open(QIODevice::WriteOnly) || ext.write("subjectAltName=IP:127.0.0.1\n") < 0)
        return false;
    ext.close();
    // Each key is a new EC key on prime256v1 with no passphrase (-nodes), so the broker can read
    // it unattended.
    const QStringList ec = {
        QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
        QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    // Three steps joined by &&, where any failure stops the rest: a self-signed CA, a server key
    // with its CSR, and the CA signing that CSR with the SAN extension; -CAcreateserial makes the
    // serial file that openssl needs.
    return run(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec +
               QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"),
                           QStringLiteral("-out"), QStringLiteral("ca.pem"),
                           QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                           QStringLiteral("/CN=qx740 test CA")}) &&
           run(QStringList{QStringLiteral("req")} + ec +
               QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"),
                           QStringLiteral("-out"), QStringLiteral("server.csr"),
                           QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")}) &&
           run({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                QStringLiteral("server.csr"), QStringLiteral("-CA"), QStringLiteral("ca.pem"),
                QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                QStringLiteral("-CAcreateserial"), QStringLiteral("-days"), QStringLiteral("2"),
                QStringLiteral("-extfile"), QStringLiteral("ext"), QStringLiteral("-out"),
                QStringLiteral("server.pem")});
}
} // namespace

TEST_F(MqttPublisherTest, TlsNeedsTheBrokersCaAndSaysWhyAHandshakeFailed)
{
    QTemporaryDir certificates;
    if (!makeCertificates(certificates.path()))
        GTEST_SKIP() << "the openssl program (Debian package openssl) is needed to make the "
                        "test certificates";
    MosquittoBroker::Settings settings;
    settings.caFile = certificates.filePath(QStringLiteral("ca.pem"));
    settings.certFile = certificates.filePath(QStringLiteral("server.pem"));
    settings.keyFile = certificates.filePath(QStringLiteral("server.key"));
    // With all three files set, this broker's listener speaks TLS only; the plain broker next to
    // it does not speak TLS.
    MosquittoBroker tlsBroker(settings);
    ASSERT_TRUE(tlsBroker.start());
    MosquittoBroker plainBroker;
    ASSERT_TRUE(plainBroker.start());
    struct Case
    {
        QString url;
        QString caFile;
        QString problem; // empty: the row is delivered
    };
    const QString tls = QStringLiteral("127.0.0.1:%1").arg(tlsBroker.port());
    const QString plain = QStringLiteral("127.0.0.1:%1").arg(plainBroker.port());
    // The right CA, the system CAs only, TLS toward a plain listener, plain MQTT toward a TLS
    // listener, and a CA file that does not exist.
    const Case cases[] = {
        {QStringLiteral("mqtts://") + tls + QStringLiteral("/t"), settings.caFile, QString()},
        // The system's CAs do not know the test CA.
        {QStringLiteral("mqtts://") + tls + QStringLiteral("/t"), QString(),
         QStringLiteral("MQTT: the TLS handshake with the broker at ") + tls +
             QStringLiteral(" failed (certificate verify failed); readings are kept and sent "
                            "once it succeeds")},
        {QStringLiteral("mqtts://") + plain + QStringLiteral("/t"), settings.caFile,
         QStringLiteral("MQTT: the TLS handshake with the broker at ") + plain +
             QStringLiteral(" failed (unexpected eof while reading); readings are kept and sent "
                            "once it succeeds")},
        {QStringLiteral("mqtt://") + tls + QStringLiteral("/t"), QString(),
         QStringLiteral("MQTT: the broker at ") + tls +
             QStringLiteral(" closed the connection before accepting it; readings are kept")},
        {QStringLiteral("mqtts://") + tls + QStringLiteral("/t"),
         certificates.filePath(QStringLiteral("missing.pem")),
         QStringLiteral("MQTT: the CA file \"") +
             certificates.filePath(QStringLiteral("missing.pem")) +
             QStringLiteral("\" cannot be read (No such file or directory)")},
    };
    Subscriber subscriber(plainBroker.port(), {"#"});
    std::vector<std::unique_ptr<MqttPublisher>> publishers;
    std::vector<std::unique_ptr<Watch>> watches;
    int n = 0;
    for (const Case& c : cases) {
        MqttOptions o = options(c.url, QStringLiteral("m%1").arg(n++));
        // An empty caFile leaves verification to the system's CAs, as the second case relies on.
        o.target.caFile = c.caFile;
        publishers.push_back(std::make_unique<MqttPublisher>(o));
        watches.push_back(std::make_unique<Watch>(*publishers.back()));
        publishers.back()->publishRow(row(1), QString(), QString());
        // The row is given before start(), so a failure leaves exactly one row waiting.
        publishers.back()->start();
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].url.toStdString());
        if (cases[i].problem.isEmpty()) {
            EXPECT_TRUE(spinUntil([&] { return publishers[i]->waiting() == 0; }));
            // front() is only evaluated when the check fails, that is when the list is not empty.
            EXPECT_TRUE(watches[i]->problems.empty()) << watches[i]->problems.front();
        } else {
            EXPECT_TRUE(spinUntil([&] { return !watches[i]->problems.empty(); }));
            // Exactly one line, with the cause taken from the TLS library or the system error, and
            // not repeated on retries.
            EXPECT_EQ(watches[i]->problems,
                      std::vector<std::string>{cases[i].problem.toStdString()});
            EXPECT_EQ(publishers[i]->waiting(), 1);
        }
    }
}
