// Start-up to the mapped window, for bench/startup.sh: starts as the program does and quits as
// soon as the window is exposed. Built as the window (qx740_startup_probe) and as a Qt Widgets
// hello-world (qx740_hello_probe, QX740_HELLO defined) by the same CMake, for the floor.
#ifndef QX740_HELLO
#include "TFCOMM.h"
#endif

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QWindow>

namespace {

// Quits the application when the window it watches is first exposed.
class QuitOnExpose : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            QCoreApplication::exit(0);
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
#ifdef QX740_HELLO
    QLabel window(QStringLiteral("Hello, world"));
#else
    qx740::installWindowStyle();
    QApplication::setApplicationDisplayName(QString());
    const QString decimalPoint = QLocale::system().decimalPoint();
    qx740::TFCOMM window(qx740::ModelFlags::thisBuild(), decimalPoint);
#endif
    QuitOnExpose quit;
    window.winId(); // creates the native window, so that its events can be watched
    window.windowHandle()->installEventFilter(&quit);
    window.show();
    return app.exec();
}
