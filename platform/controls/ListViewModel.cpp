/*
 * Answers Qt's views about a ListView's rows, columns and header, and tells them of changes. Rows
 * come from rows_ or, in owner-data mode, from onData, and data() reads both through row(). In
 * owner-data mode row() keeps the row fetched last until reset() or rowChanged() drops it, so that
 * the owner is asked again. Changes to the number of rows or columns happen between Qt's begin and
 * end calls, from which attached views keep their indexes right. The model shows one column even
 * when columns_ is empty, and addColumn() and clearColumns() signal in step with that.
 */
#include "ListViewModel_p.h"

#include "ItemData_p.h"
#include "QtImages_p.h"
#include "platform/qt/QtText_p.h"
#include "platform/ui/Application.h"

namespace platform::controls {

namespace {

Qt::Alignment qtAlignment(ColumnAlignment alignment) {
    switch (alignment) {
    case ColumnAlignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case ColumnAlignment::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case ColumnAlignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

ListViewModel::ListViewModel(ListView& view) : view_(view) {}

int ListViewModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: only the invisible root has rows, so a cell asked for children has none.
    if (parent.isValid()) return 0;
    return view_.ownerData_ ? view_.ownerCount_ : static_cast<int>(rows_.size());
}

int ListViewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(static_cast<int>(columns_.size()), 1);
}

ListItem ListViewModel::row(int index) const {
    if (!view_.ownerData_)
        return index >= 0 && index < static_cast<int>(rows_.size()) ? rows_[index] : ListItem{};
    if (index == cachedIndex_) return cached_;
    ListItem item;
    // Without a handler, or when it throws, the item is cached as far as it was filled, so the
    // same row is not asked for again at once.
    if (view_.onData && index >= 0 && index < view_.ownerCount_)
        ui::Application::instance().guarded([&] { view_.onData(view_, index, item); });
    cachedIndex_ = index;
    cached_ = item;
    return item;
}

QVariant ListViewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int column = index.column();
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        const ListItem item = row(index.row());
        // No text to show is no text box: a picture-only cell draws no empty caption frame.
        if (column == 0 && item.caption.empty() && role == Qt::DisplayRole) return {};
        if (column == 0) return qt::toQString(item.caption);
        // Column 0 is the caption, so column 2 reads subItems[1]; a column past the sub-items
        // gives an empty string.
        const auto sub = static_cast<std::size_t>(column - 1);
        return sub < item.subItems.size() ? qt::toQString(item.subItems[sub]) : QString();
    }
    if (role == Qt::DecorationRole && column == 0) {
        const ImageList* images = view_.style_ == ViewStyle::Icon ? view_.largeImages_ : view_.smallImages_;
        const ListItem item = row(index.row());
        return iconPairOf(view_.stateImages_, item.stateIndex, images, item.imageIndex);
    }
    // The one column shown while columns_ is empty has no alignment of its own and falls through
    // to the view's default.
    if (role == Qt::TextAlignmentRole && column < static_cast<int>(columns_.size()))
        return QVariant::fromValue(qtAlignment(columns_[column].alignment));
    if (role == kItemDataRole) return itemDataValue(row(index.row()).data);
    return {};
}

QVariant ListViewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(columns_.size()))
        return {};
    const ListColumn& column = columns_[section];
    switch (role) {
    case Qt::DisplayRole:
        return qt::toQString(column.caption);
    case Qt::DecorationRole:
        return iconOf(view_.smallImages_, column.imageIndex);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(qtAlignment(column.alignment));
    default:
        return {};
    }
}

Qt::ItemFlags ListViewModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.column() == 0 && !view_.readOnly_) flags |= Qt::ItemIsEditable;
    return flags;
}

bool ListViewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || index.column() != 0) return false;
    std::string text = qt::fromQString(value.toString());
    // The editor closed on the caption it showed: nothing was renamed.
    if (text == row(index.row()).caption) return false;
    // A handler that refuses the text throws: reported, and the caption stays.
    bool taken = false;
    ui::Application::instance().guarded([&] {
        if (view_.onEdited) view_.onEdited(view_, index.row(), text);
        taken = true;
    });
    if (!taken) return false;
    // In owner-data mode nothing is stored here; the owner takes the text in onEdited. The bound
    // is tested after the handler, which may have removed rows.
    if (!view_.ownerData_ && index.row() < static_cast<int>(rows_.size())) rows_[index.row()].caption = text;
    emit dataChanged(index, index);
    return true;
}

void ListViewModel::reset() {
    cachedIndex_ = -1;
    // Nothing happens between the two calls: the pair makes the views drop what they hold and read
    // the model again.
    beginResetModel();
    endResetModel();
}

void ListViewModel::rowChanged(int index) {
    cachedIndex_ = -1;
    emit dataChanged(this->index(index, 0), this->index(index, columnCount() - 1));
}

// The index may run from 0 to rows_.size(), the latter appending; it is not checked here.
void ListViewModel::insertRow(int index, ListItem item) {
    beginInsertRows({}, index, index);
    rows_.insert(rows_.begin() + index, std::move(item));
    endInsertRows();
}

void ListViewModel::removeRow(int index) {
    beginRemoveRows({}, index, index);
    rows_.erase(rows_.begin() + index);
    endRemoveRows();
}

// The first column leaves columnCount() at 1, so announcing an insertion would make the views
// count two. The second is inserted at 1 and takes the count from 1 to 2.
void ListViewModel::addColumn(ListColumn column) {
    const int at = static_cast<int>(columns_.size());
    if (at == 0) { // the one column shown without any becomes the first
        columns_.push_back(std::move(column));
        emit headerDataChanged(Qt::Horizontal, 0, 0);
        return;
    }
    beginInsertColumns({}, at, at);
    columns_.push_back(std::move(column));
    endInsertColumns();
}

// With three columns, 1 and 2 are announced as removed. Column 0 then loses only its caption,
// width and alignment, as columnCount() stays 1.
void ListViewModel::clearColumns() {
    if (columns_.size() > 1) {
        // The one column shown without any stays.
        beginRemoveColumns({}, 1, static_cast<int>(columns_.size()) - 1);
        columns_.resize(1);
        endRemoveColumns();
    }
    columns_.clear();
    emit headerDataChanged(Qt::Horizontal, 0, 0);
}

} // namespace platform::controls
