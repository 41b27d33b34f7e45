#pragma once

// The rows and columns of a ListView as a Qt model: kept in the model, or,
// in owner-data mode, asked of the owner row by row as the views need them.

#include "ListView.h"

#include <QAbstractTableModel>

namespace platform::controls {

class ListViewModel : public QAbstractTableModel {
public:
    explicit ListViewModel(ListView& view);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The row as stored, or as the owner gives it.
    ListItem row(int index) const;
    std::vector<ListItem>& rows() { return rows_; }
    std::vector<ListColumn>& columns() { return columns_; }
    const std::vector<ListColumn>& columns() const { return columns_; }
    // Every row and the header changed.
    void reset();
    void rowChanged(int index);
    void insertRow(int index, ListItem item);
    void removeRow(int index);
    void addColumn(ListColumn column);
    void clearColumns();

private:
    ListView& view_;
    // The row asked last: a view asks for several roles of a row in turn.
    mutable int cachedIndex_ = -1;
    mutable ListItem cached_;
    std::vector<ListItem> rows_;
    std::vector<ListColumn> columns_;
};

} // namespace platform::controls
