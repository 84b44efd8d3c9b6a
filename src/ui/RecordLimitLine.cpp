/*
 * Shows the session's record limit notice as a bar at the top of the grid's bounds, taken when the
 * line is built, and draws it again whenever the session reports that the limit's state changed.
 * While the limit is reached, the grid's top moves down by kHeight; otherwise the grid gets those
 * bounds back.
 */
#include "RecordLimitLine.h"

#include "session/MeterSession.h"

namespace qx740 {

RecordLimitLine::RecordLimitLine(MeterSession& session, QWidget* grid, QWidget* parent)
    : QLabel(parent), m_session(session), m_grid(grid), m_gridBounds(grid->geometry())
{
    setObjectName(QStringLiteral("RecordLimitLine"));
    setGeometry(m_gridBounds.left(), m_gridBounds.top(), m_gridBounds.width(), kHeight);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    f.setBold(true);
    setFont(f);
    setIndent(4);
    setStyleSheet(QStringLiteral(
        "QLabel { background: #FFF2B3; color: #5A3A00; border: 1px solid #D9A400; }"));
    connect(&m_session, &MeterSession::recordLimitReachedChanged, this, &RecordLimitLine::render);
    render();
}

void RecordLimitLine::render()
{
    const bool reached = m_session.recordLimitReached();
    setText(m_session.recordLimitNotice());
    if (reached)
        m_grid->setGeometry(m_gridBounds.adjusted(0, kHeight, 0, 0));
    else
        m_grid->setGeometry(m_gridBounds);
    setVisible(reached);
    if (reached)
        raise();
}

} // namespace qx740
