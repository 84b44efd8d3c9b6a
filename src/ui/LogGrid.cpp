/*
 * Shows a long log in a table that holds only the rows that fit on screen. LogWindowModel exposes
 * a window of the source model: at most m_rows rows, starting at source row first. LogGrid owns
 * the view and its own scroll bar. It turns the scroll bar, keys, the wheel and newly inserted
 * rows into a current log row and a window start, and it keeps the view's selection on that row.
 * showFrom is where the window and the scroll bar are set together; when the window moves by less
 * than a screen, it shifts the viewport's pixels and repaints only the rows that come in.
 * LogCellDelegate draws one-line cells that fit, and UnitDelegate shows columns 3 and 5 through
 * LcdPanelWidget::displayUnit.
 */
#include "LogGrid.h"

#include "LcdPanelWidget.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableView>
#include <QTextLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace qx740 {

namespace {
// The row height asked of the vertical header; the style may lay rows out taller, which is why
// showFrom measures the pitch.
constexpr int kRowHeight = 17;

// The grid's scroll bar gets a new range with every row. While the grid follows the newest row
// its handle stays where it is (at the end, at its smallest), so it redraws only when what it
// shows changes, not for every row.
class LogScrollBar : public QScrollBar
{
public:
    using QScrollBar::QScrollBar;

    // Range, page and value at once, redrawn once if they look different.
    void show(int maximum, int page, int value)
    {
        // While held, sliderChange skips the base class, so the three setters do not each trigger
        // a repaint. Afterwards, a single update happens only if the handle or the end state
        // differs from what was last painted.
        m_held = true;
        setRange(0, maximum);
        setPageStep(page);
        setValue(value);
        m_held = false;
        if (look() != m_drawn)
            update();
    }

protected:
    // Orientation changes always pass. Other changes pass only outside show() and only if the look
    // differs from the painted one. While the grid follows the newest row, each new row leaves the
    // handle at the end, so nothing is repainted.
    void sliderChange(SliderChange change) override
    {
        if (change != SliderOrientationChange && (m_held || look() == m_drawn))
            return;
        QScrollBar::sliderChange(change);
    }
    void paintEvent(QPaintEvent* event) override
    {
        // Stores the look being painted, the baseline that show() and sliderChange compare
        // against.
        m_drawn = look();
        QScrollBar::paintEvent(event);
    }

private:
    // What the bar's drawing is compared on: the style's handle rectangle and whether the value
    // sits at either end.
    struct Look
    {
        QRect handle;
        bool atMinimum = false, atMaximum = false;
        bool operator==(const Look&) const = default;
    };
    // Computed from the style for the bar's current range, page step and value.
    Look look() const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return {style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider,
                                        this),
                value() == minimum(), value() == maximum()};
    }

    bool m_held = false;
    Look m_drawn;
};
} // namespace

LogWindowModel::LogWindowModel(QObject* parent) : QAbstractTableModel(parent)
{
}

// Resets the view and puts the window back at source row 0, keeping the row capacity from the last
// setWindow.
void LogWindowModel::setSource(QAbstractItemModel* source)
{
    beginResetModel();
    m_source = source;
    m_first = 0;
    m_count = visibleCount(m_first, m_rows);
    endResetModel();
}

// The rows the window can show: those left after first, capped at rows. With 103 source rows,
// first 95 and rows 10, this gives 8; a first past the end gives 0, and no source gives 0.
int LogWindowModel::visibleCount(int first, int rows) const
{
    if (!m_source)
        return 0;
    return std::clamp(m_source->rowCount() - first, 0, rows);
}

// Changes the view's row count through insert and remove notifications at the end, so the view
// keeps its rows and selection model, for example from 8 to 10 by inserting rows 8 and 9. It then
// marks every shown row changed, because each one may now map to a different source row.
void LogWindowModel::setWindow(int first, int rows)
{
    const int count = visibleCount(first, rows);
    m_first = first;
    m_rows = rows;
    if (count > m_count) {
        beginInsertRows({}, m_count, count - 1);
        m_count = count;
        endInsertRows();
    } else if (count < m_count) {
        beginRemoveRows({}, count, m_count - 1);
        m_count = count;
        endRemoveRows();
    }
    // Only the rows on screen are refreshed, whatever the log's length.
    if (m_count > 0)
        emit dataChanged(index(0, 0), index(m_count - 1, columnCount() - 1));
}

// Only moves the start and marks stale the rows that the pixel scroll uncovered, without changing
// the count. With 10 rows, a shift of 2 forward marks rows 8 and 9, and a shift of 2 back marks
// rows 0 and 1. showFrom calls this only when the window is full and the shift is less than a
// screen.
void LogWindowModel::moveWindow(int first)
{
    const int shift = first - m_first;
    m_first = first;
    if (shift > 0)
        emit dataChanged(index(m_count - shift, 0), index(m_count - 1, columnCount() - 1));
    else if (shift < 0)
        emit dataChanged(index(0, 0), index(-shift - 1, columnCount() - 1));
}

int LogWindowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_count;
}

int LogWindowModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_source ? 0 : m_source->columnCount();
}

// Window row r reads source row m_first + r, in the same column and role.
QVariant LogWindowModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_source)
        return {};
    return m_source->index(m_first + index.row(), index.column()).data(role);
}

// Horizontal titles only, so the vertical header shows no row numbers.
QVariant LogWindowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!m_source || orientation != Qt::Horizontal)
        return {};
    return m_source->headerData(section, orientation, role);
}

LogGrid::LogGrid(QWidget* parent)
    : QWidget(parent), m_view(new QTableView(this)), m_scroll(new LogScrollBar(Qt::Vertical, this))
{
    m_view->setAccessibleName(tr("Logged readings"));
    setObjectName(QStringLiteral("DBGrid1"));
    m_view->setModel(&m_window);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab goes on to the next control; the rows are walked with the arrow and page keys.
    m_view->setTabKeyNavigation(false);
    m_view->setShowGrid(true);
    m_view->setWordWrap(false);
    // Neither of the view's own scroll bars is shown: vertical scrolling goes through m_scroll and
    // the window, so the view never holds more rows than fit.
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The grid's grey through the palette, not a style sheet: a widget with a styled background
    // counts as see-through, which makes Qt redraw the whole grid where it could move pixels.
    QPalette pal = m_view->palette();
    pal.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    // The selected row stays marked when the grid does not have the focus.
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
        pal.setColor(QPalette::Inactive, role, pal.color(QPalette::Active, role));
    m_view->setPalette(pal);
    // Plain weight said outright: the window's bold font would otherwise pass through.
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    f.setBold(false);
    m_view->setFont(f);
    QFont title(QStringLiteral("Liberation Sans"));
    title.setPixelSize(11);
    title.setBold(false);
    m_view->horizontalHeader()->setFont(title);
    m_view->horizontalHeader()->setHighlightSections(false);
    // The second unit takes what is left of the grid's width.
    m_view->horizontalHeader()->setMinimumSectionSize(20);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_view->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setFixedWidth(12);
    // Columns 3 and 5 share one UnitDelegate; all other columns use LogCellDelegate.
    m_view->setItemDelegate(new LogCellDelegate(this));
    auto* units = new UnitDelegate(this);
    m_view->setItemDelegateForColumn(3, units);
    m_view->setItemDelegateForColumn(5, units);
    // Filtering the view, its viewport and the bar catches wheel events on all three and key
    // presses on the view.
    m_view->installEventFilter(this);
    m_view->viewport()->installEventFilter(this);
    m_scroll->installEventFilter(this);
    setFocusProxy(m_view);

    // showFrom sets the bar with its signals blocked, so this connection does not call back into
    // it.
    connect(m_scroll, &QScrollBar::valueChanged, this, &LogGrid::showFrom);
    // A press maps the window row back to a log row by adding the window's start.
    connect(m_view, &QTableView::pressed, this,
            [this](const QModelIndex& i) { setCurrentRow(m_window.first() + i.row()); });
    layoutChildren();
}

// Fixes the widths of columns 0 to 4 and stretches column 5. It connects the source's inserts and
// resets, then sets everything up as a reset would.
void LogGrid::setModel(QAbstractItemModel* model)
{
    m_source = model;
    m_window.setSource(model);
    static const int kWidths[] = {kNoColumnWidth, 75, 74, 51, 69};
    for (int c = 0; c < 5; ++c)
        m_view->setColumnWidth(c, kWidths[c]);
    m_view->horizontalHeader()->setSectionResizeMode(5, QHeaderView::Stretch);
    connect(model, &QAbstractItemModel::rowsInserted, this, &LogGrid::onRowsInserted);
    connect(model, &QAbstractItemModel::modelReset, this, &LogGrid::onReset);
    onReset();
}

int LogGrid::rowCount() const
{
    return m_source ? m_source->rowCount() : 0;
}

QString LogGrid::cellText(int row, int column) const
{
    return m_source ? m_source->index(row, column).data().toString() : QString();
}

// The view takes the width left of the bar. m_visible counts whole rows below the header inside
// the frame, with a minimum of 1: for a height of 200, a header of 20 and a frame of 1, it is (200
// − 20 − 2) / 17 = 10.
void LogGrid::layoutChildren()
{
    const int barWidth = m_scroll->sizeHint().width();
    m_view->setGeometry(0, 0, width() - barWidth, height());
    m_scroll->setGeometry(width() - barWidth, 0, barWidth, height());
    const int header = m_view->horizontalHeader()->sizeHint().height();
    m_visible = std::max(1, (height() - header - 2 * m_view->frameWidth()) / kRowHeight);
}

void LogGrid::resizeEvent(QResizeEvent*)
{
    layoutChildren();
    if (m_current >= 0)
        setCurrentRow(m_current); // keeps the current row on screen
    else
        showFrom(m_window.first());
}

// Clamps the start so the last screen is full: with 103 rows and 10 visible, first is at most 93.
// The scroll bar's maximum is that same bound.
void LogGrid::showFrom(int first)
{
    const int total = rowCount();
    const int maxFirst = std::max(0, total - m_visible);
    first = std::clamp(first, 0, maxFirst);
    {
        const QSignalBlocker block(m_scroll);
        static_cast<LogScrollBar*>(m_scroll)->show(maxFirst, m_visible, first);
    }
    const int shift = first - m_window.first();
    const int selected = m_view->selectionModel()->currentIndex().row();
    // Pixels are moved only when the move is shorter than a screen, the window is full before and
    // after, and the view is shown; otherwise setWindow marks every shown row for redrawing.
    if (shift != 0 && std::abs(shift) < m_visible && m_window.rowCount() == m_visible &&
        m_window.rowsFrom(first, m_visible) == m_visible && m_view->isVisible()) {
        // A new row at the bottom moves the others up a row: their pixels move, and only the
        // row that comes in is drawn, instead of the whole grid for every reading.
        // The rows' pitch as the view lays them out: the style may make a row taller than
        // the height asked for.
        const int pitch = m_view->rowViewportPosition(1) - m_view->rowViewportPosition(0);
        m_view->viewport()->scroll(0, -shift * pitch);
        m_window.moveWindow(first);
        // The selection's marking moved with the pixels: the row it left is drawn again.
        if (selected >= 0)
            updateRow(selected - shift);
        syncSelection();
        // The row that is now current is drawn again, so its marking appears over the moved
        // pixels.
        updateRow(m_view->selectionModel()->currentIndex().row());
        return;
    }
    m_window.setWindow(first, m_visible);
    syncSelection();
}

// Repaints one window row across the viewport's width; rows outside the window are ignored.
void LogGrid::updateRow(int row)
{
    if (row < 0 || row >= m_window.rowCount())
        return;
    m_view->viewport()->update(0, m_view->rowViewportPosition(row), m_view->viewport()->width(),
                               m_view->rowHeight(row));
}

// Selects the window row that holds m_current, or clears the selection when there is no current
// row or it is off screen.
void LogGrid::syncSelection()
{
    const int row = m_current - m_window.first();
    if (m_current >= 0 && row >= 0 && row < m_window.rowCount())
        m_view->selectionModel()->setCurrentIndex(m_window.index(row, 0),
                                                  QItemSelectionModel::ClearAndSelect |
                                                      QItemSelectionModel::Rows);
    else
        m_view->selectionModel()->clear();
}

// Clamps the row into the log and moves the window only as far as needed to show it. With first 20
// and 10 visible, row 35 gives first 26 and row 5 gives first 5. An empty log leaves no current
// row.
void LogGrid::setCurrentRow(int row)
{
    const int total = rowCount();
    if (total == 0) {
        m_current = -1;
        showFrom(0);
        return;
    }
    m_current = std::clamp(row, 0, total - 1);
    int first = m_window.first();
    if (m_current < first)
        first = m_current;
    else if (m_current >= first + m_visible)
        first = m_current - m_visible + 1;
    showFrom(first);
}

// While m_batches is above zero, inserts only widen a held range (the first insert's start, the
// latest insert's end), which flushRows replays. Otherwise column 0 widens if needed and the grid
// moves to the last inserted row.
void LogGrid::onRowsInserted(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    if (m_batches > 0) {
        if (m_heldFirst < 0)
            m_heldFirst = first;
        m_heldLast = last;
        return;
    }
    fitNoColumn(first, last);
    setCurrentRow(last);
}

// Replays the held range as a single insert and clears it; it does nothing if no insert was held.
void LogGrid::flushRows()
{
    if (m_heldFirst < 0)
        return;
    const int first = std::exchange(m_heldFirst, -1);
    const int last = std::exchange(m_heldLast, -1);
    onRowsInserted({}, first, last);
}

// Measures the longest column 0 text over the rows as that many '0' characters, so a 5-character
// text is measured as "00000". The column only grows, never below kNoColumnWidth, until onReset
// starts again from 0.
void LogGrid::fitNoColumn(int first, int last)
{
    int chars = m_noChars;
    for (int row = first; row <= last; ++row)
        chars = std::max(chars, int(m_source->index(row, 0).data().toString().size()));
    if (chars == m_noChars)
        return;
    m_noChars = chars;
    // The item delegate keeps this margin on each side of the text, and elides what is left.
    const int margin =
        m_view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_view) + 1;
    const int needed =
        m_view->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0'))) + 2 * margin + 2;
    m_view->setColumnWidth(0, std::max(kNoColumnWidth, needed));
}

// Drops held inserts and the measured width, refits column 0 over every row, and makes the last
// row current. An empty log skips the fit and leaves no current row.
void LogGrid::onReset()
{
    m_heldFirst = m_heldLast = -1;
    m_noChars = 0;
    m_view->setColumnWidth(0, kNoColumnWidth);
    fitNoColumn(0, rowCount() - 1);
    m_current = rowCount() > 0 ? rowCount() - 1 : -1;
    showFrom(m_current >= 0 ? m_current : 0);
}

// Each wheel event becomes one Up or Down key posted to the view, so the wheel moves one row per
// event through the key handling below, whatever the delta's size.
void LogGrid::postRowStep(int wheelDelta)
{
    const int key = wheelDelta > 0 ? Qt::Key_Up : Qt::Key_Down;
    QApplication::postEvent(m_view, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
}

// Wheel events on any watched object are taken over; only the keys listed here are handled, and
// other events go to the base class.
bool LogGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        postRowStep(static_cast<QWheelEvent*>(event)->angleDelta().y());
        return true;
    }
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // With no current row, movement counts from row 0.
        const int current = std::max(m_current, 0);
        switch (key) {
        case Qt::Key_Up:
            setCurrentRow(current - 1);
            return true;
        case Qt::Key_Down:
            setCurrentRow(current + 1);
            return true;
        case Qt::Key_PageUp:
            setCurrentRow(current - m_visible);
            return true;
        case Qt::Key_PageDown:
            setCurrentRow(current + m_visible);
            return true;
        case Qt::Key_Home:
            setCurrentRow(0);
            return true;
        case Qt::Key_End:
            setCurrentRow(rowCount() - 1);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Draws plain one-line text that fits in the cell. Anything else falls back to QStyledItemDelegate
// and its elision: a check box, an icon, wrapping, editing, partial selection marking, empty text,
// a line break or text wider than the cell.
void LogCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    using F = QStyleOptionViewItem::ViewItemFeature;
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The text fills the cell only where the selection marks the whole cell, as in a table.
    const bool plain = !(opt.features & (F::HasCheckIndicator | F::HasDecoration | F::WrapText)) &&
                       !(opt.state & QStyle::State_Editing) && opt.showDecorationSelected &&
                       !opt.text.isEmpty();
    if (!plain) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(opt.direction);
    textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
    QTextLayout layout(opt.text, opt.font);
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(textRect.width());
    line.setPosition(QPointF(0, 0));
    // With manual wrapping, a second valid line appears only when the text holds a line break.
    const bool oneLine = !layout.createLine().isValid();
    layout.endLayout();
    if (!oneLine || line.naturalTextWidth() > textRect.width()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    painter->save();
    painter->setClipRect(opt.rect, Qt::IntersectClip);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
    // The text colour group follows the enabled and active states: disabled, inactive when the
    // window is not active, normal otherwise.
    QPalette::ColorGroup group =
        opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->setPen(opt.palette.color(
        group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    // Vertically as the style places its text: the laid out line's box aligned in the cell.
    const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment,
                                             layout.boundingRect().size().toSize(), textRect);
    layout.draw(painter, QPointF(textRect.x(), placed.top()));
    // The focus frame's background is the highlight on a selected row and the window colour
    // otherwise.
    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(opt);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &opt, widget);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        const QPalette::ColorGroup focusGroup =
            opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        focus.backgroundColor =
            opt.palette.color(focusGroup, opt.state & QStyle::State_Selected ? QPalette::Highlight
                                                                             : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}

// The locale is ignored; the value's text is passed as it is to displayUnit.
QString UnitDelegate::displayText(const QVariant& value, const QLocale&) const
{
    return LcdPanelWidget::displayUnit(value.toString());
}

} // namespace qx740
