// A program that publishes to a broker and does nothing else: the test kills it to see the
// broker publish its will. Arguments: the broker's address, the meter's name.
#include "MqttPublisher.h"

#include <QCoreApplication>

#include <cstdio>

using namespace qx740;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    QString error;
    const auto target = parseMqttUrl(args[1], &error);
    if (!target) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    MqttOptions options;
    options.target = *target;
    options.meter = args[2];
    MqttPublisher publisher(options);
    QObject::connect(&publisher, &MqttPublisher::stateChanged, [](MqttPublisher::State state) {
        if (state == MqttPublisher::State::Connected) {
            std::puts("connected");
            std::fflush(stdout);
        }
    });
    publisher.start();
    return app.exec();
}
