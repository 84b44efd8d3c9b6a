/*
 * Offers a LogStore to Qt views as a six-column table model, wrapping each change in the matching
 * begin and end notices so attached views stay consistent. Single and batch appends announce new
 * rows only while their indexes fit an int; replaceRows and clear reset the whole model instead.
 * The field names are kept untranslated in one array, returned as stored text by fieldName and
 * translated on demand for the horizontal header.
 */
#include "ReadingLogTable.h"

#include <QCoreApplication>

#include <limits>

namespace qx740 {

namespace {
// The stored names; the grid's header shows them in the user's language.
const char* const kFieldNames[] = {QT_TRANSLATE_NOOP("qx740::ReadingLogTable", "No"),
                                   QT_TRANSLATE_NOOP("qx740::ReadingLogTable", "time"),
                                   QT_TRANSLATE_NOOP("qx740::ReadingLogTable", "Value"),
                                   QT_TRANSLATE_NOOP("qx740::ReadingLogTable", "Unit"),
                                   QT_TRANSLATE_NOOP("qx740::ReadingLogTable", "Value2"),
                                   QT_TRANSLATE_NOOP("qx740::ReadingLogTable", "Unit2")};
} // namespace

ReadingLogTable::ReadingLogTable(QObject* parent) : QAbstractTableModel(parent)
{
}

QString ReadingLogTable::fieldName(int column)
{
    // Expects a column from 0 to 5, an index into kFieldNames; the name comes back untranslated.
    return QString::fromLatin1(kFieldNames[column]);
}

void ReadingLogTable::append(const LogRow& row)
{
    const QStringView texts[5] = {row.time, row.value, row.unit, row.value2, row.unit2};
    append(row.no, texts);
}

void ReadingLogTable::append(std::optional<int> no, const QStringView (&texts)[5])
{
    // A view's row index is an int; rows past that stay stored but unseen by views.
    const qsizetype n = m_store.size();
    const bool visible = n < std::numeric_limits<int>::max();
    // The notice must come before the store changes, so views keep the old row count until
    // endInsertRows.
    if (visible)
        beginInsertRows({}, int(n), int(n));
    m_store.append(no, texts);
    if (visible)
        endInsertRows();
}

void ReadingLogTable::append(const std::vector<LogRow>& rows)
{
    if (rows.empty())
        return;
    const qsizetype n = m_store.size();
    // last is the index of the final new row: with 10 stored and 3 added it is 12, announced as
    // rows 10 to 12. If it would pass int's range, no notice is sent, even for the rows that would
    // fit.
    const qsizetype last = n + qsizetype(rows.size()) - 1;
    const bool visible = last < std::numeric_limits<int>::max();
    if (visible)
        beginInsertRows({}, int(n), int(last));
    for (const LogRow& row : rows)
        m_store.append(row);
    if (visible)
        endInsertRows();
}

void ReadingLogTable::replaceRows(LogStore& rows)
{
    beginResetModel();
    // The swap happens inside the reset, so views never see a half-replaced table, and the
    // caller's store receives the previous rows.
    m_store.swap(rows);
    endResetModel();
}

void ReadingLogTable::clear()
{
    beginResetModel();
    m_store.clear();
    endResetModel();
}

int ReadingLogTable::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // Capped at int's maximum, matching the rows the appends announced.
    return int(std::min<qsizetype>(m_store.size(), std::numeric_limits<int>::max()));
}

int ReadingLogTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : LogStore::FieldCount;
}

QVariant ReadingLogTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole) {
        // No left, time centred, Value and Unit right, the second reading left.
        static const int kAlign[] = {Qt::AlignLeft,  Qt::AlignHCenter, Qt::AlignRight,
                                     Qt::AlignRight, Qt::AlignLeft,    Qt::AlignLeft};
        // Vertical centring is added to every column's horizontal alignment.
        return QVariant::fromValue(Qt::Alignment(kAlign[index.column()]) | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole)
        return {};
    // Columns map one to one onto LogStore::Field, so column 0 gives the number as decimal text,
    // or empty text when the row has none.
    return m_store.field(index.row(), static_cast<LogStore::Field>(index.column()));
}

QVariant ReadingLogTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Translated in the same context the names were marked in; vertical headers get no text.
    if (orientation == Qt::Horizontal && section >= 0 && section < LogStore::FieldCount)
        return QCoreApplication::translate("qx740::ReadingLogTable", kFieldNames[section]);
    return {};
}

} // namespace qx740
