#include "RYTableWidget.h"

#include <algorithm>

#include <QHeaderView>

#include "QDateTimeHelper.h"
#include "qobjecthelper.h"

namespace
{
const int kTestColumn = 2;
const int kDataSpan = 1;
const int kSummarySpan = 3;
const int kHeaderSpan = 8;

// Start and finish cells compare by time; every other cell by its text.
bool lessThan(const QTableWidgetItem *first, const QTableWidgetItem *second)
{
    const QDateTime firstTime = QDateTimeHelper::fromLocaleDateTimeString(first->text());
    if (firstTime.isValid()) {
        const QDateTime secondTime = QDateTimeHelper::fromLocaleDateTimeString(second->text());
        if (secondTime.isValid())
            return firstTime < secondTime;
    }
    // Plain code-unit order: Qt 6's own item ordering compares locale-aware, which would put "a" before "B".
    return first->text() < second->text();
}
} // namespace

RYTableWidget::RYTableWidget(QWidget *parent) : QTableWidget(parent)
{
    initialize();
}

RYTableWidget::RYTableWidget(int rows, int columns, QWidget *parent) : QTableWidget(rows, columns, parent)
{
    initialize();
}

void RYTableWidget::initialize()
{
    setSortingEnabled(false);
    grouped = false;
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, &RYTableWidget::sortIndicatorChanged);
}

void RYTableWidget::setGrouped(bool value)
{
    grouped = value;
}

bool RYTableWidget::isGrouped() const
{
    return grouped;
}

bool RYTableWidget::isEditing() const
{
    return state() == EditingState;
}

void RYTableWidget::sortIndicatorChanged(int column, Qt::SortOrder order)
{
    // Every setItem of the sort would otherwise reach the pane's comment handler as an edit.
    BlockSignals block(this);
    sortColumn(column, order);
}

bool RYTableWidget::itemLessThan(const SortItem &first, const SortItem &second)
{
    return lessThan(first.first, second.first);
}

bool RYTableWidget::itemGreaterThan(const SortItem &first, const SortItem &second)
{
    return lessThan(second.first, first.first);
}

void RYTableWidget::sortColumn(int column, Qt::SortOrder order)
{
    QList<QList<SortItem>> groups{{}};
    int previousSpan = 0;
    for (int row = 0; row < rowCount(); ++row) {
        const int span = columnSpan(row, kTestColumn);
        if (span == kDataSpan) {
            if (QTableWidgetItem *cell = item(row, column))
                groups.last().append(SortItem(cell, static_cast<int>(groups.last().size())));
        } else if (span == kHeaderSpan && previousSpan == kSummarySpan) {
            groups.append(QList<SortItem>());
        }
        previousSpan = span;
    }

    for (QList<SortItem> &group : groups) {
        if (group.isEmpty())
            continue;
        const int firstRow = group.first().first->row();
        std::stable_sort(group.begin(), group.end(),
                         order == Qt::AscendingOrder ? &RYTableWidget::itemLessThan : &RYTableWidget::itemGreaterThan);
        for (int j = 0; j < group.size(); ++j) {
            if (group.at(j).second == j)
                continue;
            // Looked up anew: earlier swaps have moved rows.
            const int from = group.at(j).first->row();
            const int to = firstRow + j;
            if (from != to)
                swapRows(from, to);
        }
    }
}

void RYTableWidget::swapRows(int first, int second)
{
    // Items are taken out of both rows before any is put back, so a cell never holds two items at once and every item
    // keeps its texts, data, flags and font.
    const int columns = columnCount();
    QList<QTableWidgetItem *> firstItems;
    QList<QTableWidgetItem *> secondItems;
    for (int column = 0; column < columns; ++column) {
        firstItems << takeItem(first, column);
        secondItems << takeItem(second, column);
    }
    for (int column = 0; column < columns; ++column) {
        setItem(first, column, secondItems.at(column));
        setItem(second, column, firstItems.at(column));
    }
    // A row's height was made for its texts (a comment of several lines is taller), so it moves with them.
    const int firstHeight = rowHeight(first);
    setRowHeight(first, rowHeight(second));
    setRowHeight(second, firstHeight);
}
