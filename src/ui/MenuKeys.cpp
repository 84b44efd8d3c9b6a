#include "MenuKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QTimer>

namespace qx740 {

namespace {

// Index of the character after a single "&" in caption, or -1.
qsizetype mnemonicIndex(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return i + 1;
        ++i; // "&&" is a literal ampersand
    }
    return -1;
}

bool isKey(QChar c)
{
    return c.isLetterOrNumber();
}

// Gives the actions of one menu (or the menu bar) their mnemonics, unique where it can.
void giveMnemonicsTo(const QList<QAction*>& actions)
{
    QString used;
    for (const QAction* a : actions) {
        const qsizetype i = mnemonicIndex(a->text());
        if (i >= 0)
            used += a->text().at(i).toLower();
    }
    for (QAction* a : actions) {
        if (a->isSeparator() || a->text().isEmpty() || mnemonicIndex(a->text()) >= 0)
            continue;
        a->setText(withMnemonic(a->text(), used));
    }
    for (QAction* a : actions) {
        if (a->menu())
            giveMnemonics(a->menu());
    }
}

// Alt pressed and released alone moves the keyboard to the menu bar, as on other desktops;
// the default style of Qt on Linux leaves it off.
// Escape in a menu that the menu bar opened closes the menu and leaves the bar waiting for keys,
// so Tab and typing went nowhere visible until a second Escape. This gives that second Escape
// at once: the keyboard goes back to the widget that had it.
class MenuEscape : public QObject
{
public:
    explicit MenuEscape(QMenuBar* bar) : QObject(bar), m_bar(bar) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
            qobject_cast<QMenu*>(watched)) {
            QTimer::singleShot(0, m_bar, [bar = m_bar] {
                if (QApplication::activePopupWidget() || !bar->activeAction())
                    return;
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(bar, &escape);
            });
        }
        return false;
    }

private:
    QMenuBar* m_bar;
};

class AltKeyMenuStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QString plainCaption(const QString& caption)
{
    QString plain = caption;
    plain.remove(QLatin1Char('&'));
    while (plain.endsWith(QLatin1Char('.')))
        plain.chop(1);
    return plain;
}

} // namespace

QString withMnemonic(const QString& caption, QString& used)
{
    const qsizetype existing = mnemonicIndex(caption);
    if (existing >= 0) {
        used += caption.at(existing).toLower();
        return caption;
    }
    qsizetype chosen = -1;
    // A word's first character, then any character, that no other item has taken.
    for (qsizetype i = 0; i < caption.size() && chosen < 0; ++i) {
        const bool wordStart = i == 0 || !isKey(caption.at(i - 1));
        if (wordStart && isKey(caption.at(i)) && !used.contains(caption.at(i).toLower()))
            chosen = i;
    }
    for (qsizetype i = 0; i < caption.size() && chosen < 0; ++i) {
        if (isKey(caption.at(i)) && !used.contains(caption.at(i).toLower()))
            chosen = i;
    }
    // Every character is taken: no mnemonic rather than one that another item answers to.
    if (chosen < 0)
        return caption;
    used += caption.at(chosen).toLower();
    QString result = caption;
    result.insert(chosen, QLatin1Char('&'));
    return result;
}

void giveMnemonics(QMenu* menu)
{
    giveMnemonicsTo(menu->actions());
    // Items added later (the port list is rebuilt each time its menu opens) get theirs then.
    if (!menu->property("qx740MnemonicsFollow").toBool()) {
        menu->setProperty("qx740MnemonicsFollow", true);
        QObject::connect(menu, &QMenu::aboutToShow, menu,
                         [menu] { giveMnemonicsTo(menu->actions()); });
    }
}

void installMenuKeys(QMainWindow* window, const std::function<void()>& quit)
{
    QMenuBar* bar = window->menuBar();
    giveMnemonicsTo(bar->actions());

    auto* escape = new MenuEscape(bar);
    for (QAction* a : bar->actions())
        if (a->menu())
            a->menu()->installEventFilter(escape);

    auto* style = new AltKeyMenuStyle;
    style->setParent(bar);
    bar->setStyle(style);

    auto* f10 = new QAction(window);
    f10->setObjectName(QStringLiteral("MenuBarKey"));
    f10->setShortcut(QKeySequence(Qt::Key_F10));
    QObject::connect(f10, &QAction::triggered, bar, [bar] {
        if (!bar->actions().isEmpty())
            bar->setActiveAction(bar->actions().first());
    });
    window->addAction(f10);

    auto* quitKey = new QAction(window);
    quitKey->setObjectName(QStringLiteral("QuitKey"));
    // Some platforms' key schemes (Windows', the offscreen platform's) have no Quit key.
    QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (quitKeys.isEmpty())
        quitKeys << QKeySequence(Qt::CTRL | Qt::Key_Q);
    quitKey->setShortcuts(quitKeys);
    QObject::connect(quitKey, &QAction::triggered, window, [quit] { quit(); });
    window->addAction(quitKey);

    // The log's file commands take the shortcuts every desktop program uses for them.
    const struct
    {
        const char* caption;
        QKeySequence::StandardKey key;
    } standard[] = {
        {"Save", QKeySequence::Save}, {"Open", QKeySequence::Open}, {"Print", QKeySequence::Print}};
    if (auto* record = bar->findChild<QMenu*>(QStringLiteral("Record1"))) {
        for (QAction* a : record->actions()) {
            for (const auto& s : standard) {
                if (plainCaption(a->text()) == QLatin1String(s.caption) && a->shortcut().isEmpty())
                    a->setShortcut(s.key);
            }
        }
    }
}

} // namespace qx740
