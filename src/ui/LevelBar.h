#pragma once

#include <QPixmap>
#include <QProgressBar>

namespace qx740 {

// The level bar under the LCD panel. Its position moves with nearly every reading, and the
// style draws a progress bar in gradients: the bar is drawn by the style once empty and once
// full, and then copied, and a new level redraws only the stretch between the old end and the
// new one.
class LevelBar : public QProgressBar
{
    Q_OBJECT
public:
    using QProgressBar::QProgressBar;

    // value(), without redrawing the whole bar at once as setValue() does.
    void setLevel(int level);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Where the full part of the bar ends at level, in the bar's coordinates.
    int endOf(int level) const;
    QPixmap drawn(int level) const;

    QPixmap m_empty, m_full;
};

} // namespace qx740
