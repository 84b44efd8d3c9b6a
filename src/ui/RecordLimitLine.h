#pragma once

#include <QLabel>
#include <QRect>

namespace qx740 {

class MeterSession;

// The line over the log grid that says why rows stopped coming while the record limit holds
// logging back. It takes the top of the grid's place while shown, so no row is covered, and
// gives it back when logging can resume or the log is cleared. No modal box: readings keep
// arriving and nobody may be there to answer.
class RecordLimitLine : public QLabel
{
    Q_OBJECT
public:
    // grid: the widget whose place the line shares; its geometry must be set already.
    RecordLimitLine(MeterSession& session, QWidget* grid, QWidget* parent);

    static constexpr int kHeight = 18;

private:
    void render();

    MeterSession& m_session;
    QWidget* m_grid;
    QRect m_gridBounds;
};

} // namespace qx740
