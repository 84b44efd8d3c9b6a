#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QWidget>

class QScrollBar;
class QTableView;

namespace qx740 {

// A few consecutive rows of a large table, as a table model of their own. A view over it
// keeps per-row bookkeeping for the rows on screen only, so its cost stays the same however
// long the log grows.
class LogWindowModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit LogWindowModel(QObject* parent = nullptr);

    void setSource(QAbstractItemModel* source);
    // Shows rows first .. first + rows - 1 of the source (fewer at its end).
    void setWindow(int first, int rows);
    // The same when the view has moved the rows it shows by first - this->first() rows on
    // screen already (that many, fewer than rows, and the window full before and after): only
    // the rows that came in are refreshed.
    void moveWindow(int first);
    // How many rows a window from first of rows shows.
    int rowsFrom(int first, int rows) const { return visibleCount(first, rows); }
    int first() const { return m_first; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    int visibleCount(int first, int rows) const;

    QPointer<QAbstractItemModel> m_source;
    int m_first = 0;
    int m_rows = 0;
    int m_count = 0; // rows currently exposed
};

// The read-only grid of the reading log. It follows the newest row as rows arrive; the mouse
// wheel moves the current row one row per wheel event (up when turned away from the user,
// down otherwise) and scrolls nothing else; arrow and page keys, clicks and the scroll bar
// work as in any grid.
class LogGrid : public QWidget
{
    Q_OBJECT
public:
    explicit LogGrid(QWidget* parent = nullptr);
    void setModel(QAbstractItemModel* model);

    // While one lives, rows that arrive are only noted; when it ends the grid follows the
    // newest of them and refreshes what it shows once, not once for every row of a read.
    class Batch
    {
    public:
        explicit Batch(LogGrid& grid) : m_grid(grid) { ++m_grid.m_batches; }
        ~Batch()
        {
            --m_grid.m_batches;
            m_grid.flushRows();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        LogGrid& m_grid;
    };
    // Follows the rows held back so far (a batch that ends does it).
    void flushRows();

    // The row (of the whole log) that is current, or -1 when the log is empty.
    int currentRow() const { return m_current; }
    int rowCount() const;
    // The text a cell of the whole log shows.
    QString cellText(int row, int column) const;
    // Rows that fit on screen.
    int visibleRows() const { return m_visible; }
    QTableView* view() const { return m_view; }
    // The designed width of the No column; it grows only for numbers that do not fit it.
    static constexpr int kNoColumnWidth = 45;
    QScrollBar* scrollBar() const { return m_scroll; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Posts an Up or Down key press to the grid, so it is handled after the wheel event.
    void postRowStep(int wheelDelta);
    // Makes row the current one and scrolls as little as needed to show it.
    void setCurrentRow(int row);
    void showFrom(int first);
    void syncSelection();
    // Draws one row of the window again.
    void updateRow(int row);
    void layoutChildren();
    void onRowsInserted(const QModelIndex& parent, int first, int last);
    void onReset();
    // Widens the No column if a No among rows first..last does not fit it.
    void fitNoColumn(int first, int last);

    QAbstractItemModel* m_source = nullptr;
    LogWindowModel m_window;
    QTableView* m_view;
    QScrollBar* m_scroll;
    int m_current = -1;
    int m_visible = 1;
    int m_noChars = 0;    // characters of the longest No the column fits
    int m_batches = 0;    // open batches
    int m_heldFirst = -1; // rows that arrived during a batch, not yet followed
    int m_heldLast = -1;
};

// Draws a cell as the style draws an item view's text cell, with the text laid out once where
// the style lays it out four times (to size the cell's parts, to test for eliding, to elide and
// to draw): the grid draws two rows for every reading that comes in. A cell whose text does not
// fit, spans lines, or that has a check box or an icon goes to the style as it is.
class LogCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

// Shows the log's unit texts readably ("m|s" as m/s, "#" as a temperature unit).
class UnitDelegate : public LogCellDelegate
{
    Q_OBJECT
public:
    using LogCellDelegate::LogCellDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override;
};

} // namespace qx740
