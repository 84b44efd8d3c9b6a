/*
 * Builds the limit panel: high and low limit edits backed by LimitEdits, a read-only measured
 * value, a verdict shown as a coloured circle and caption, and a LinkPicture that follows two
 * panel elements. The display follows PanelModel::elementChanged through render(), which reacts
 * only to the value, verdict and image elements. Input is screened twice. eventFilter checks each
 * keystroke through LimitEdits::typedText, and every text change goes to LimitEdits::textChanged.
 * A rejected change is answered with an error box and a reverted text, and m_reverting lets that
 * revert pass without a second box.
 */
#include "LimitPanel.h"

#include "LinkPicture.h"
#include "shell/Texts.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>

namespace qx740 {

namespace {
QFont arialBold(int px)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(px);
    f.setBold(true);
    return f;
}

// adjustSize() sizes the label to its text, so callers fix only its position.
QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(arialBold(11));
    l->move(x, y);
    l->adjustSize();
    return l;
}

// A label's text as a name: without its colon, in any script.
QString withoutColon(QString text)
{
    text = text.trimmed();
    // The full-width colon is stripped as well as the ASCII one. For example, "Set High Limit:"
    // gives "Set High Limit".
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0xFF1A)))
        text.chop(1);
    return text.trimmed();
}

// Both roles are set: Base colours a line edit's field, and Window colours frames and auto-filled
// labels.
void setBackground(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}
} // namespace

VerdictCircle::VerdictCircle(QWidget* parent) : QWidget(parent), m_color(LimitPanel::idleColor())
{
}

void VerdictCircle::setColor(const QColor& c)
{
    if (c == m_color)
        return;
    m_color = c;
    update();
}

void VerdictCircle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(m_color);
    // Inset by one pixel so that the 1-pixel outline is not clipped at the widget's edge.
    p.drawEllipse(rect().adjusted(1, 1, -1, -1));
}

LimitPanel::LimitPanel(LimitEdits& limits, PanelModel& panel, QWidget* parent)
    : QFrame(parent), m_limits(limits), m_panel(panel)
{
    setObjectName(QStringLiteral("Panel4"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(3);
    setAutoFillBackground(true);
    setBackground(this, Qt::white);

    QLabel* highLabel = label(this, "T1_HI", tr("Set High Limit:"), 16, 16);
    QLabel* valueLabel = label(this, "T1_Value", tr("Measure Value:"), 16, 52);
    QLabel* lowLabel = label(this, "T1_LO", tr("Set Low Limit:"), 16, 84);

    auto makeEdit = [this](const char* name, const QString& text, QRect r, int px) {
        auto* e = new QLineEdit(text, this);
        e->setObjectName(QString::fromLatin1(name));
        e->setGeometry(r);
        e->setFont(arialBold(px));
        return e;
    };
    // The edits start from the current limit texts and the model's current value caption.
    m_high = makeEdit("T1HI", m_limits.text(LimitEdits::Which::High), {112, 11, 57, 22}, 11);
    m_value = makeEdit("T1VALUE", m_panel.caption(El::T1VALUE), {112, 43, 81, 32}, 21);
    m_low = makeEdit("T1LO", m_limits.text(LimitEdits::Which::Low), {112, 84, 57, 22}, 11);
    for (QLineEdit* e : {m_high, m_low}) {
        e->setToolTip(tr("Please enter a number here."));
        // The filter screens keystrokes and focus loss on the two limit edits only, since the
        // value edit is read-only.
        e->installEventFilter(this);
    }
    // The edits are read by their labels; the labels' buddies take the focus on their mnemonic.
    for (auto [l, e] : {std::pair{highLabel, m_high}, {valueLabel, m_value}, {lowLabel, m_low}}) {
        l->setBuddy(e);
        // Screen readers name each edit by its label's text without the colon.
        e->setAccessibleName(withoutColon(l->text()));
    }
    m_value->setReadOnly(true);
    m_value->setFocusPolicy(Qt::NoFocus);
    setBackground(m_value, idleColor());

    m_circle = new VerdictCircle(this);
    m_circle->setObjectName(QStringLiteral("Shape1"));
    m_circle->setGeometry(192, 8, 113, 97);
    m_judge = new QLabel(this);
    m_judge->setObjectName(QStringLiteral("judge"));
    m_judge->setAccessibleDescription(tr("Verdict of the reading against the limits"));
    QFont judgeFont(QStringLiteral("Liberation Sans"));
    judgeFont.setPixelSize(24);
    judgeFont.setBold(true);
    m_judge->setFont(judgeFont);
    m_judge->setAlignment(Qt::AlignCenter);
    m_judge->setAutoFillBackground(true);
    m_judge->setGeometry(216, 40, 66, 30);
    setBackground(m_judge, idleColor());
    m_judge->hide(); // the empty caption shows nothing until the first verdict
    // The circle's box reaches one pixel into the value box: the value box lies on top, so
    // its right edge stays whole.
    m_value->raise();

    m_image1 = new LinkPicture(false, this);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->move(310, 13);

    connect(m_high, &QLineEdit::textChanged, this,
            [this](const QString& t) { onTextChanged(LimitEdits::Which::High, m_high, t); });
    connect(m_low, &QLineEdit::textChanged, this,
            [this](const QString& t) { onTextChanged(LimitEdits::Which::Low, m_low, t); });
    connect(&m_panel, &PanelModel::elementChanged, this, &LimitPanel::render);
    for (El e : {El::T1VALUE, El::judge, El::Image1})
        render(e);
}

void LimitPanel::render(El e)
{
    switch (e) {
    case El::T1VALUE:
        m_value->setText(m_panel.caption(e));
        break;
    case El::judge: {
        const QString verdict = m_panel.caption(e);
        // The caption is compared with the translated pass and fail texts. Any other caption,
        // including an empty one, gives the idle colour.
        const QColor c = verdict == texts::tr(texts::kPass)   ? passColor()
                         : verdict == texts::tr(texts::kFail) ? failColor()
                                                              : idleColor();
        setBackground(m_value, c);
        m_circle->setColor(c);
        // Taken before setText, which would otherwise make every verdict look unchanged.
        const bool changed = m_judge->text() != verdict;
        m_judge->setText(verdict);
        setBackground(m_judge, c);
        m_judge->setVisible(!verdict.isEmpty());
        // A new verdict is announced to screen readers; the same verdict again is not news.
        if (changed && !verdict.isEmpty() && QAccessible::isActive()) {
            QAccessibleEvent named(m_judge, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&named);
            QAccessibleEvent alert(m_judge, QAccessible::Alert);
            QAccessible::updateAccessibility(&alert);
        }
        break;
    }
    case El::Image1:
    case El::Image2: {
        // Image2 was made after Image1 and so lies on top when both are shown.
        const bool dark = m_panel.isShown(El::Image2);
        const bool lit = m_panel.isShown(El::Image1);
        // The picture is lit only when Image1 is shown without Image2. Both shown gives a dark
        // picture, and neither shown hides it.
        m_image1->setLit(lit && !dark);
        m_image1->setVisible(lit || dark); // no call changes anything while frames alternate
        break;
    }
    default:
        break;
    }
}

LimitEdits::Which LimitPanel::which(QObject* edit) const
{
    // Anything other than m_high counts as Low. The filter calls this only after narrowing watched
    // to the two edits.
    return edit == m_high ? LimitEdits::Which::High : LimitEdits::Which::Low;
}

void LimitPanel::onTextChanged(LimitEdits::Which w, QLineEdit* edit, const QString& text)
{
    // setText in the revert below re-enters this handler through textChanged. The flag lets that
    // pass record the text and notify listeners without raising another box.
    if (m_reverting) {
        m_limits.textChanged(w, text);
        emit limitsChanged();
        return;
    }
    const LimitEdits::ChangeOutcome outcome = m_limits.textChanged(w, text);
    emit limitsChanged();
    if (!outcome.rejected)
        return;
    // The box blocks before the revert, so the rejected text stays in the edit while the box is
    // up.
    QMessageBox::critical(window(), texts::tr(texts::kError),
                          texts::tr(texts::kNumericalInputErrors));
    m_reverting = true;
    edit->setText(outcome.replacement);
    m_reverting = false;
}

bool LimitPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_high && watched != m_low)
        return QFrame::eventFilter(watched, event);
    auto* edit = static_cast<QLineEdit*>(watched);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // Only characters are filtered; cursor movement, deletion and shortcuts pass.
        if (typed.size() == 1 && typed.at(0).isPrint() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // typedText's answer decides the key: no value swallows it, the typed character lets
            // it through, and any other string is inserted in its place.
            const auto entered = m_limits.typedText(which(watched), edit->text(), typed.at(0));
            if (!entered)
                return true;
            if (*entered != typed) {
                edit->insert(*entered); // "." typed where the separator is another character
                return true;
            }
        }
    } else if (event->type() == QEvent::FocusOut) {
        // A menu opening (by the mouse, F10 or Alt) or another window taking over does not
        // leave the edit.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason ||
            reason == Qt::MenuBarFocusReason)
            return QFrame::eventFilter(watched, event);
        // On a real focus loss, the edit takes the text focusLeft returns, if any; with no value,
        // the edit keeps what was typed.
        if (const auto back = m_limits.focusLeft(which(watched)))
            edit->setText(*back);
    }
    // Every event, filtered or not, reaches the base filter here unless swallowed above.
    return QFrame::eventFilter(watched, event);
}

} // namespace qx740
