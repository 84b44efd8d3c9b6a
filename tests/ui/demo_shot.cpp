// Not a test: runs the window with the demo meter for a while and saves a picture of it, for
// the README. demo_shot FILE.png [SECONDS]
#include "TFCOMM.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    qx740::TFCOMM w(qx740::ModelFlags::thisBuild(), QLocale::system().decimalPoint());
    w.show();
    w.findChild<QAction*>(QStringLiteral("DemoMeter"))->trigger();
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 30;
    QTimer::singleShot(seconds * 1000, &app, [&] {
        w.grab().save(QString::fromLocal8Bit(argv[1]));
        // Not quit(): that closes the window, which asks the user first.
        QCoreApplication::exit(0);
    });
    return app.exec();
}
