#pragma once

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QPainter;

namespace qx740 {

// One element of the virtual LCD (a digit, a point, a word, a picture or a symbol), lit or
// dark. It is a named child with its place and caption, but the panel draws it: the widget
// itself stays hidden for good. As widgets of their own, the two dozen elements that a
// reading's changed rectangles touch cost a paint event each, which came to more than all
// their drawing; and showing or hiding a widget under the pointer makes Qt ask the window
// system where the pointer is. A change redraws the element's rectangle on the panel, and only
// a change.
class LcdElement : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text)
    Q_PROPERTY(bool lit READ isLit)
public:
    enum class Kind {
        MainDigit,
        SecondDigit,
        Point,
        Minus,
        Word,    // plain text, sized to its caption while lit
        Picture, // an SVG of our own, stretched to its place
        Symbol,  // a symbol that the meter's own fonts drew from a single character
        Hold,    // the data-hold sign
    };

    LcdElement(Kind kind, QWidget* parent);

    Kind kind() const { return m_kind; }
    // The SVG file a picture draws, read the first time it is drawn.
    void setPicture(const QString& file) { m_picture = file; }
    // A word that covers what lies under it with the panel's background.
    void setCovering(bool covering) { m_covering = covering; }

    // The caption as the model gives it ("@" for the L glyph, "#" for a Celsius sign, ...).
    const QString& text() const { return m_text; }
    void setText(const QString& text);
    bool isLit() const { return m_lit; }
    void setLit(bool lit);

    // Draws the element, lit, at its place on its panel: painter paints the panel.
    void paintOn(QPainter& painter);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitToText();
    // Redraws on the panel where the element was (before) and where it is now.
    void redraw(const QRect& before);
    const QPixmap& pictureLook();
    const QPixmap& textLook();

    const Kind m_kind;
    QString m_text;
    bool m_lit = false;
    bool m_covering = false;
    bool m_fitted = false; // a word's size follows its text
    QString m_picture;
    QPixmap m_pictureLook; // the SVG drawn once at the element's size and pixel ratio
    QPixmap m_textLook;    // a word's or symbol's caption, drawn once while it stays
    QString m_textLookOf;  // the caption m_textLook shows
};

} // namespace qx740
