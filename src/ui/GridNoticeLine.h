#pragma once

#include <QLabel>
#include <QRect>

namespace qx740 {

class MeterSession;

// The line over the log grid that says why rows stopped coming: the record limit holds
// logging back, or bytes arrive but make no meter frame (the notice that matters more wins).
// It takes the top of the grid's place while shown, so no row is covered, and gives it back
// when the cause ends. No modal box: readings keep arriving and nobody may be there to answer.
class GridNoticeLine : public QLabel
{
    Q_OBJECT
public:
    // grid: the widget whose place the line shares; its geometry must be set already.
    GridNoticeLine(MeterSession& session, QWidget* grid, QWidget* parent);

    // One line of text; a longer notice wraps onto a second.
    static constexpr int kHeight = 18;

private:
    void render();

    MeterSession& m_session;
    QWidget* m_grid;
    QRect m_gridBounds;
};

} // namespace qx740
