#pragma once

#include <QList>
#include <QPair>
#include <QTableWidget>

// The table of the detail pane's connections. A click on a column header sorts the data rows of each group on their own
// and leaves the group header rows and summary rows where they stand; the row kinds are told apart by the width of the
// span covering column 2 (data 1, summary 3, group header 8).
class RYTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    using SortItem = QPair<QTableWidgetItem *, int>;

    explicit RYTableWidget(QWidget *parent = nullptr);
    RYTableWidget(int rows, int columns, QWidget *parent = nullptr);

    void setGrouped(bool grouped);
    bool isGrouped() const;
    // True while a cell's editor is open.
    bool isEditing() const;

    void sortColumn(int column, Qt::SortOrder order);
    static bool itemLessThan(const SortItem &first, const SortItem &second);
    static bool itemGreaterThan(const SortItem &first, const SortItem &second);

public slots:
    void sortIndicatorChanged(int column, Qt::SortOrder order);

private:
    void initialize();
    void swapRows(int first, int second);

    bool grouped = false;
};
