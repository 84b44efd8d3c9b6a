#pragma once

#include <QPixmap>
#include <QWidget>

class QPainter;

namespace qx740 {

// A 25 x 24 picture of a computer and a meter, with lit or dark screens: the link indicator.
class LinkPicture : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 25;
    static constexpr int kHeight = 24;

    // A picture with lit screens when lit is true, dark screens otherwise.
    explicit LinkPicture(bool lit, QWidget* parent = nullptr);

    // Whether the screens are drawn lit.
    bool isLit() const { return m_lit; }
    // Switches the screens and repaints: unlike showing and hiding a widget, this never makes
    // Qt ask the window system where the pointer is.
    void setLit(bool lit);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void draw(QPainter& p, bool lit) const;

    bool m_lit;
    // The screens go lit and dark with the frames: each look is drawn once and then copied.
    QPixmap m_looks[2];
};

} // namespace qx740
