/*
 * Keeps a notice label in step with the session's two notices, and renders again whenever either
 * one changes. render() picks the text. With no text, it gives the grid back the bounds captured
 * at construction and hides the label. Otherwise it lays the label across the top of those bounds
 * and pushes the grid down by the label's height.
 */
#include "GridNoticeLine.h"

#include "session/MeterSession.h"

namespace qx740 {

// m_gridBounds is captured once here, so later moves of the grid are not followed.
GridNoticeLine::GridNoticeLine(MeterSession& session, QWidget* grid, QWidget* parent)
    : QLabel(parent), m_session(session), m_grid(grid), m_gridBounds(grid->geometry())
{
    setObjectName(QStringLiteral("GridNotice"));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    f.setBold(true);
    setFont(f);
    setIndent(4);
    setWordWrap(true);
    setStyleSheet(QStringLiteral(
        "QLabel { background: #FFF2B3; color: #5A3A00; border: 1px solid #D9A400; }"));
    connect(&m_session, &MeterSession::recordLimitReachedChanged, this, &GridNoticeLine::render);
    connect(&m_session, &MeterSession::noMeterFramesChanged, this, &GridNoticeLine::render);
    render();
}

void GridNoticeLine::render()
{
    // No frames means nothing is read at all, which matters more than a full log.
    QString text = m_session.noMeterFramesNotice();
    if (text.isEmpty())
        text = m_session.recordLimitNotice();
    setText(text);
    if (text.isEmpty()) {
        m_grid->setGeometry(m_gridBounds);
        hide();
        return;
    }
    // The label is at least kHeight tall. A notice that wraps at the grid's width gets the taller
    // height heightForWidth reports, and the grid shrinks by that much.
    const int height = std::max(kHeight, heightForWidth(m_gridBounds.width()));
    setGeometry(m_gridBounds.left(), m_gridBounds.top(), m_gridBounds.width(), height);
    m_grid->setGeometry(m_gridBounds.adjusted(0, height, 0, 0));
    show();
    raise();
}

} // namespace qx740
