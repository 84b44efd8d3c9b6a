// Not a test: runs the window with the demo meter and keeps it on screen for a while, for
// screenshots of the README and of reviews.
//   demo_shot [--seconds N] [--save FILE.png] [--high TEXT] [--low TEXT] [--enlarge]
//             [--readings N] [--no-demo] [--mqtt URL] [--preview SECONDS] [--menus DIR]
// --readings logs N readings at once (the page display after exactly N); --save grabs the
// window itself when the time is up; --preview opens the report's print preview after SECONDS;
// --menus saves a picture of each menu of the menu bar into DIR when the time is up.
// The window takes the user's language, as the program does (LANGUAGE=de demo_shot).
#include "Frames.h"
#include "TFCOMM.h"
#include "Translations.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    int seconds = 30;
    int readings = 0;
    bool demo = true, enlarge = false;
    int preview = -1;
    QString save, high, low, mqtt, menus;
    const QStringList args = QApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const QString next = i + 1 < args.size() ? args[i + 1] : QString();
        if (a == QLatin1String("--seconds"))
            seconds = args[++i].toInt();
        else if (a == QLatin1String("--save"))
            save = args[++i];
        else if (a == QLatin1String("--high"))
            high = args[++i];
        else if (a == QLatin1String("--low"))
            low = args[++i];
        else if (a == QLatin1String("--readings"))
            readings = args[++i].toInt();
        else if (a == QLatin1String("--enlarge"))
            enlarge = true;
        else if (a == QLatin1String("--mqtt"))
            mqtt = args[++i];
        else if (a == QLatin1String("--no-demo"))
            demo = false;
        else if (a == QLatin1String("--menus"))
            menus = args[++i];
        else if (a == QLatin1String("--preview"))
            preview = args[++i].toInt();
        else
            return 2;
    }
    qx740::installTranslations(app);
    qx740::TFCOMM w(qx740::ModelFlags::thisBuild(), QLocale::system().decimalPoint());
    w.show();
    if (!high.isEmpty())
        w.findChild<QLineEdit*>(QStringLiteral("T1HI"))->setText(high);
    if (!low.isEmpty())
        w.findChild<QLineEdit*>(QStringLiteral("T1LO"))->setText(low);
    for (int i = 0; i < readings; ++i) {
        const QByteArray digits = QByteArray::number(1000 + (i * 37) % 900);
        const QByteArray frame = qx740::test::readingFrame(digits.constData(), 1, "25");
        w.session().H415RData(frame.constData(), frame.size());
    }
    if (enlarge)
        w.TbFdClick();
    if (!mqtt.isEmpty()) {
        qx740::MqttDialog::Choice choice;
        choice.url = mqtt;
        w.startPublishing(choice);
    }
    if (demo)
        w.findChild<QAction*>(QStringLiteral("DemoMeter"))->trigger();
    if (preview >= 0)
        QTimer::singleShot(preview * 1000, &w, [&w] { w.BtPrintClick(); });
    QTimer::singleShot(seconds * 1000, &app, [&] {
        if (!save.isEmpty())
            w.grab().save(save);
        if (!menus.isEmpty()) {
            for (QMenu* menu : w.menuBar()->findChildren<QMenu*>()) {
                menu->adjustSize();
                menu->grab().save(menus + QLatin1Char('/') + menu->objectName() +
                                  QStringLiteral(".png"));
            }
        }
        // Not quit(): that closes the window, which asks the user first.
        QCoreApplication::exit(0);
    });
    return app.exec();
}
