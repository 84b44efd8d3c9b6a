#include "LcdElement.h"

#include "BlankLook.h"

#include <QEvent>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace qx740 {

namespace {

const QColor kInk(Qt::black);
// Unlit segments: only just darker than the panel, as on a real glass.
const QColor kUnlitSegment(244, 239, 223);

const QString kDigitFamily = QStringLiteral("DSEG7 Classic");

// Digit glyphs share one bottom line with their decimal points (panel y) and are condensed
// to the narrow boxes the meter's own digits had.
struct DigitStyle
{
    int baseline; // panel y of the glyphs' bottom edge
    int height;   // glyph height in pixels
    int width;    // glyph width in pixels
    int boxWidth; // width of a digit's box, for centring
};
constexpr DigitStyle kMainDigits{233, 92, 41, 43};
constexpr DigitStyle kSecondDigits{97, 70, 33, 35};

QFont digitFont()
{
    QFont font(kDigitFamily);
    font.setPixelSize(100);
    return font;
}

// The outline of text in the digit font, scaled so that an "8" fills a box of the style's
// width and height, with its bottom on y = 0 and its left edge on x = 0.
QPainterPath digitPath(const QString& text, const DigitStyle& style)
{
    static const QRectF eight = [] {
        QPainterPath p;
        p.addText(0, 0, digitFont(), QStringLiteral("8"));
        return p.boundingRect();
    }();
    QPainterPath path;
    path.addText(0, 0, digitFont(), text);
    QTransform t;
    t.scale(style.width / eight.width(), style.height / eight.height());
    t.translate(-eight.left(), -eight.bottom());
    return t.map(path);
}

void paintDigit(QPainter& p, const QWidget& w, const QString& caption, const DigitStyle& style)
{
    const qreal left = (style.boxWidth - style.width) / 2.0;
    p.translate(left, style.baseline - w.y());
    p.fillPath(digitPath(QStringLiteral("8"), style), kUnlitSegment);
    QString text = caption;
    // The decoders name the L glyph "@"; the digit font draws it as "L".
    text.replace(QLatin1Char('@'), QLatin1Char('L'));
    if (!text.isEmpty())
        p.fillPath(digitPath(text, style), kInk);
}

void paintMinus(QPainter& p, const QWidget& w)
{
    // The secondary digits' own middle bar, so that sign and digits look alike.
    const QPainterPath bar = digitPath(QStringLiteral("-"), kSecondDigits);
    const QRectF r = bar.boundingRect();
    p.translate(w.width() / 2.0 - r.center().x(), kSecondDigits.baseline - w.y());
    p.fillPath(bar, kInk);
}

void paintHold(QPainter& p, const QWidget& w)
{
    // The data-hold sign: a bold H in a rounded box.
    const QRectF box(1.5, 16.5, w.width() - 3.0, 21.0);
    p.setPen(QPen(kInk, 2.0));
    p.drawRoundedRect(box, 3, 3);
    p.setFont(w.font());
    p.drawText(box, Qt::AlignCenter, QStringLiteral("H"));
}

// What each symbol character of the meter's fonts stands for on this glass.
QString symbolText(const QString& caption)
{
    // "#" and "^" are the Celsius signs of the two symbol fonts, "?" and ">" Fahrenheit.
    if (caption == QLatin1String("#") || caption == QLatin1String("^"))
        return QStringLiteral("°C");
    if (caption == QLatin1String("?") || caption == QLatin1String(">") ||
        caption == QLatin1String("$"))
        return QStringLiteral("°F");
    return caption;
}

// A digit or sign as drawn at one place, size and pixel ratio.
struct GlyphKey
{
    LcdElement::Kind kind;
    QRect place;
    qreal ratio;
    QString text;
    bool operator==(const GlyphKey&) const = default;
};

size_t qHash(const GlyphKey& k, size_t seed = 0)
{
    return qHashMulti(seed, int(k.kind), k.place.x(), k.place.y(), k.place.width(),
                      k.place.height(), k.ratio, k.text);
}

// The digits change with every reading, and filling a glyph's outline (from the font, scaled)
// costs many times what copying it does: each look is drawn once and copied from then on.
// The digits of a row share their looks; there are a few dozen of them at most.
const QPixmap& glyphLook(const LcdElement& w)
{
    static QHash<GlyphKey, QPixmap> looks;
    const qreal ratio = w.devicePixelRatioF();
    const GlyphKey key{w.kind(), QRect(QPoint(0, w.y()), w.size()), ratio, w.text()};
    auto found = looks.constFind(key);
    if (found != looks.constEnd())
        return *found;
    QPixmap look = blankLook(w.size(), ratio);
    QPainter p(&look);
    p.setRenderHint(QPainter::Antialiasing);
    if (w.kind() == LcdElement::Kind::Minus)
        paintMinus(p, w);
    else
        paintDigit(p, w, w.text(),
                   w.kind() == LcdElement::Kind::MainDigit ? kMainDigits : kSecondDigits);
    p.end();
    return *looks.insert(key, look);
}

} // namespace

LcdElement::LcdElement(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind)
{
    // Hidden before the panel is shown, so that showing the panel leaves it hidden.
    hide();
    // A word takes its size from its caption once it is lit.
    if (kind == Kind::Word)
        resize(0, 0);
}

void LcdElement::redraw(const QRect& before)
{
    if (QWidget* panel = parentWidget()) {
        panel->update(before);
        if (geometry() != before)
            panel->update(geometry());
    }
}

void LcdElement::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_fitted = false;
    if (!m_lit)
        return;
    const QRect before = geometry();
    fitToText();
    redraw(before);
}

void LcdElement::setLit(bool lit)
{
    if (lit == m_lit)
        return;
    m_lit = lit;
    const QRect before = geometry();
    fitToText();
    redraw(before);
}

void LcdElement::fitToText()
{
    // As a label sizes itself to its caption. Sizing loads the font, and most words are dark
    // when the window opens: a word is sized when it is lit.
    if (m_kind != Kind::Word || !m_lit || m_fitted)
        return;
    m_fitted = true;
    resize(fontMetrics().size(Qt::TextExpandTabs, m_text));
}

const QPixmap& LcdElement::pictureLook()
{
    const qreal ratio = devicePixelRatioF();
    // Drawn again only when the element's size or the screen's pixel ratio changed: the
    // pictures hold text, and laying that out at every repaint would cost more than the rest
    // of the panel.
    if (!lookFits(m_pictureLook, size(), ratio)) {
        m_pictureLook = blankLook(size(), ratio);
        QSvgRenderer svg(m_picture);
        QPainter into(&m_pictureLook);
        svg.render(&into, QRectF(QPointF(0, 0), QSizeF(size())));
    }
    return m_pictureLook;
}

const QPixmap& LcdElement::textLook()
{
    const qreal ratio = devicePixelRatioF();
    // Laying out the text cost more than the rest of the panel's drawing: it is drawn again
    // only when the caption, the size, the font or the screen's pixel ratio changed.
    if (lookFits(m_textLook, size(), ratio) && m_textLookOf == m_text)
        return m_textLook;
    m_textLook = blankLook(size(), ratio);
    m_textLookOf = m_text;
    QPainter p(&m_textLook);
    p.setFont(font());
    switch (m_kind) {
    case Kind::Word:
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs, m_text);
        break;
    case Kind::Symbol:
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(kInk);
        p.drawText(rect(), Qt::AlignCenter, symbolText(m_text));
        break;
    case Kind::Hold:
        p.setRenderHint(QPainter::Antialiasing);
        if (!m_text.isEmpty())
            paintHold(p, *this);
        break;
    default:
        break;
    }
    return m_textLook;
}

void LcdElement::paintOn(QPainter& p)
{
    if (!m_lit)
        return;
    // Every look fills at most the element's own rectangle.
    switch (m_kind) {
    case Kind::MainDigit:
    case Kind::SecondDigit:
    case Kind::Minus:
        p.drawPixmap(pos(), glyphLook(*this));
        break;
    case Kind::Point:
        // The meter's points are squares of ink.
        p.fillRect(geometry(), kInk);
        break;
    case Kind::Picture:
        p.drawPixmap(pos(), pictureLook());
        break;
    case Kind::Word:
        if (m_covering)
            p.fillRect(geometry(), palette().window());
        p.drawPixmap(pos(), textLook());
        break;
    case Kind::Symbol:
    case Kind::Hold:
        p.drawPixmap(pos(), textLook());
        break;
    }
}

void LcdElement::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        m_textLook = QPixmap();
    if (event->type() == QEvent::FontChange) {
        const QRect before = geometry();
        m_fitted = false;
        fitToText();
        if (m_lit)
            redraw(before);
    }
    QWidget::changeEvent(event);
}

} // namespace qx740
