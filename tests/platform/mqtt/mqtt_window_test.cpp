// The window publishing what it logs, and the dialog that asks where to.
#include "Frames.h"
#include "MosquittoBroker.h"
#include "RowPublisher.h"
#include "TFCOMM.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace qx740;
using namespace qx740::test;

TEST(MqttWindow, LoggedRowsArePublishedAndTheStatusLineSaysHow)
{
    // Without the mosquitto program there is no broker to run, so the test is skipped rather than
    // failed.
    if (!MosquittoBroker::installed())
        GTEST_SKIP() << "needs Debian's mosquitto";
    // The broker is created here only for its port; it is not started until later, so the first
    // rows find nothing listening.
    MosquittoBroker broker;
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    w.show();
    auto* status = w.findChild<QLabel*>(QStringLiteral("MqttStatus"));
    ASSERT_NE(status, nullptr);
    EXPECT_FALSE(status->isVisible());

    // The broker is not there yet: the line says so, and the rows wait.
    MqttDialog::Choice choice;
    choice.url = QStringLiteral("mqtt://127.0.0.1:%1/lab").arg(broker.port());
    choice.meter = QStringLiteral("bench");
    ASSERT_TRUE(w.startPublishing(choice));
    const QByteArray frame = readingFrame(" 123", 2, "25");
    // Repeat makes each of the identical frames below log its own row; the status line then counts
    // 3 rows waiting.
    w.session().policy().setRepeat(true);
    for (int i = 0; i < 3; ++i)
        w.session().H415RData(frame.constData(), frame.size());
    EXPECT_TRUE(QTest::qWaitFor([&] { return status->text().contains("not reachable"); }, 5000))
        << status->text().toStdString();
    EXPECT_TRUE(status->isVisible());
    EXPECT_TRUE(status->text().contains(QStringLiteral("3 rows waiting")))
        << status->text().toStdString();

    ASSERT_TRUE(broker.start());
    // The topic is built from the URL's path "lab", the meter "bench" and "reading".
    Subscriber sub(broker.port(), {"lab/bench/reading"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return status->text() == "MQTT: connected"; }, 8000))
        << status->text().toStdString();
    w.session().H415RData(frame.constData(), frame.size());
    // The three rows queued while the broker was down plus the one logged after connecting make 4;
    // waiting for at least 4 and then asserting exactly 4 shows that no row went out twice.
    EXPECT_TRUE(QTest::qWaitFor([&] { return sub.payloads("lab/bench/reading").size() >= 4; }));
    const QList<QByteArray> rows = sub.payloads("lab/bench/reading");
    ASSERT_EQ(rows.size(), 4);
    // Numbers 1 and 4 show the queued rows go out first and in order; the frame " 123" with 2
    // arrives as the value "1.23".
    EXPECT_TRUE(rows[0].contains("\"no\": 1,")) << rows[0].constData();
    EXPECT_TRUE(rows[3].contains("\"no\": 4,")) << rows[3].constData();
    EXPECT_TRUE(rows[3].contains("\"value\": \"1.23\"")) << rows[3].constData();

    // After stopping, the window drops its publisher and hides the status line.
    w.stopPublishing(2000);
    EXPECT_FALSE(status->isVisible());
    EXPECT_EQ(w.mqttPublisher(), nullptr);
}

TEST(MqttWindow, TheDialogRefusesABrokerUrlItCannotUse)
{
    MqttDialog::Choice choice;
    choice.url = QStringLiteral("http://broker/lab");
    MqttDialog dialog(choice, false);
    dialog.show();
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible()); // still open, with the reason
    auto* error = dialog.findChild<QLabel*>(QStringLiteral("MqttError"));
    EXPECT_FALSE(error->text().isEmpty());
    dialog.findChild<QLineEdit*>(QStringLiteral("MqttUrl"))
        ->setText(QStringLiteral("mqtt://broker.lan/site1"));
    dialog.findChild<QLineEdit*>(QStringLiteral("MqttUser"))->setText(QStringLiteral("tech"));
    dialog.findChild<QCheckBox*>(QStringLiteral("MqttHomeAssistant"))->setChecked(true);
    // With an mqtt URL the same accept now closes the dialog.
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    QString why;
    // The host comes from the URL and the user from its own field.
    const auto target = MqttDialog::target(dialog.choice(), &why);
    ASSERT_TRUE(target) << why.toStdString();
    EXPECT_EQ(target->host, QStringLiteral("broker.lan"));
    EXPECT_EQ(target->user, QStringLiteral("tech"));
    EXPECT_TRUE(dialog.choice().homeAssistant);
}
