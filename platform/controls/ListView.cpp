#include "ListView.h"

#include "GuardedSignal_p.h"
#include "ItemData_p.h"
#include "ItemViews_p.h"
#include "ListViewModel_p.h"
#include "PrefixSearch_p.h"
#include "QtControl_p.h"
#include "QtImages_p.h"
#include "ScrollingControl_p.h"

#include "ImageList.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/QtBitmap_p.h"
#include "platform/gfx/QtFont_p.h"
#include "platform/qt/QtText_p.h"
#include "platform/ui/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/QtConvert_p.h"
#include "platform/ui/WinControl_p.h"

#include <QHeaderView>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <cstdlib>

using namespace platform::ui;

namespace platform::controls {

namespace {

// Pixels either side of a section's right edge where the header resizes it.
constexpr int kDividerGrip = 4;
constexpr int kSmallIconSize = 16;
constexpr int kLargeIconSize = 32;

// Asks the owner before a caption editor opens.
class CaptionDelegate : public QStyledItemDelegate {
public:
    CaptionDelegate(ListView& view, QObject* parent) : QStyledItemDelegate(parent), view_(view) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        ListView* view = view_.get();
        bool allow = view && !view->readOnly();
        if (allow && view->onEditing) {
            bool asked = false; // a handler that throws opens no editor
            Application::instance().guarded([&] {
                view->onEditing(*view, index.row(), allow);
                asked = true;
            });
            allow = allow && asked;
        }
        return allow ? QStyledItemDelegate::createEditor(parent, option, index) : nullptr;
    }

private:
    ControlLink<ListView> view_;
};

} // namespace

// Paints the header through the owner's hook and reports presses on it.
class ListViewHeader : public QObject {
public:
    explicit ListViewHeader(ListView& view) : view_(view) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* header = static_cast<QWidget*>(watched);
        bool consumed = false;
        Application::instance().guarded([&] {
            switch (event->type()) {
            case QEvent::Paint:
                consumed = paint(*header);
                break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
                report(*static_cast<QMouseEvent*>(event));
                break;
            default:
                break;
            }
        });
        return consumed;
    }

private:
    bool paint(QWidget& header) {
        if (!view_.onDrawHeader) return false;
        gfx::Bitmap bitmap(header.width(), header.height());
        {
            Canvas canvas(bitmap);
            view_.onDrawHeader(view_, canvas, Rect::fromSize(0, 0, bitmap.width(), bitmap.height()));
        }
        QPainter painter(&header);
        painter.drawImage(0, 0, gfx::qtImageView(bitmap));
        return true;
    }

    void report(const QMouseEvent& event) {
        if (event.button() != Qt::LeftButton) return;
        const QPoint at = event.position().toPoint();
        const HeaderHit hit = view_.headerHitTest(at.x(), at.y());
        const auto& handler =
            event.type() == QEvent::MouseButtonPress ? view_.onHeaderPress : view_.onHeaderRelease;
        if (handler) handler(view_, hit);
    }

    ListView& view_;
};

class ListView::Views {
public:
    PlatformItemView<QTreeView>* report = nullptr;
    PlatformItemView<QListView>* icons = nullptr;
    std::unique_ptr<ListViewHeader> header;

    QAbstractItemView* shown(ViewStyle style) const {
        if (style == ViewStyle::Report) return report;
        return icons;
    }
};

ListView::ListView(Component* owner)
    : ScrollingControl(owner), model_(new ListViewModel(*this)), views_(std::make_unique<Views>()) {
    // The views let go of the model when it goes with the control's callbacks.
    model_->setParent(QtControlPrivate::callbacks(*this));
    auto* report = new PlatformItemView<QTreeView>;
    auto* icons = new PlatformItemView<QListView>;
    views_->report = report;
    views_->icons = icons;
    report->setRootIsDecorated(false);
    report->setUniformRowHeights(true);
    report->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    report->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    report->header()->setStretchLastSection(false);
    report->header()->setSectionsMovable(true);
    report->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    icons->setMovement(QListView::Static);
    icons->setResizeMode(QListView::Adjust);
    icons->setWrapping(true);
    // Cells of one size, as the platform's columns and icon spacing are; Qt
    // then measures one item rather than asking for every one.
    icons->setUniformItemSizes(true);
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(icons), static_cast<QAbstractItemView*>(report)}) {
        view->setModel(model_);
        view->setItemDelegate(new CaptionDelegate(*this, view));
        view->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
        ScrollingControlPrivate::setArea(*this, view);
    }
    icons->setSelectionModel(report->selectionModel());
    const auto search = [this](const QString& typed) {
        const QModelIndex index = views_->shown(style_)->currentIndex();
        const int current = index.isValid() ? index.row() : -1;
        const int found = findCaption(current + 1, qt::fromQString(typed));
        if (found >= 0) setSelectedIndex(found);
    };
    report->search = search;
    icons->search = search;
    views_->header = std::make_unique<ListViewHeader>(*this);
    report->header()->viewport()->installEventFilter(views_->header.get());
    setTabStop(true);
    setMultiSelect(false);
    applyStyle();
    // Qt moves its current item on focus without selecting; only the selection counts.
    connectGuarded(report->selectionModel(), &QItemSelectionModel::selectionChanged,
                   QtControlPrivate::callbacks(*this), [this] {
                       if (onChange) onChange(*this);
                   });
}

ListView::~ListView() {
    // The header outlives this part of the control with the window.
    views_->report->header()->viewport()->removeEventFilter(views_->header.get());
}

void ListView::setViewStyle(ViewStyle style) {
    style_ = style;
    applyStyle();
}

void ListView::applyStyle() {
    auto* icons = views_->icons;
    // Shown first: a hidden view would keep its current item in sight with
    // the layout of its last style and so start scrolled.
    QAbstractItemView* view = views_->shown(style_);
    ScrollingControlPrivate::showArea(*this, view);
    view->show();
    if (style_ != ViewStyle::Report) {
        icons->setViewMode(style_ == ViewStyle::Icon ? QListView::IconMode : QListView::ListMode);
        icons->setFlow(style_ == ViewStyle::List ? QListView::TopToBottom : QListView::LeftToRight);
        icons->setWrapping(true);
        icons->setMovement(QListView::Static);
        icons->setHorizontalScrollMode(style_ == ViewStyle::List ? QAbstractItemView::ScrollPerItem
                                                                 : QAbstractItemView::ScrollPerPixel);
        icons->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        icons->wrapAtTheBottom(style_ == ViewStyle::List);
    }
    views_->report->setHeaderHidden(!showHeaders_);
    applyIconSize();
    model_->reset(); // pictures and sizes depend on the style
}

void ListView::applyIconSize() {
    const ImageList* images = style_ == ViewStyle::Icon ? largeImages_ : smallImages_;
    const int fallback = style_ == ViewStyle::Icon ? kLargeIconSize : kSmallIconSize;
    // Room for a state picture; an item without one shows its picture alone.
    const QSize size = pairSizeOf(stateImages_, images ? QSize(images->width(), images->height())
                                                       : QSize(fallback, fallback));
    views_->report->setIconSize(size);
    views_->icons->setIconSize(size);
}

void ListView::addColumn(const std::string& caption, int width) {
    model_->addColumn({caption, width});
    views_->report->setColumnWidth(columnCount() - 1, width);
}

void ListView::clearColumns() {
    model_->clearColumns();
}

int ListView::columnCount() const {
    return static_cast<int>(model_->columns().size());
}

int ListView::columnWidth(int column) const {
    return views_->report->columnWidth(column);
}

const ListColumn& ListView::column(int column) const {
    return model_->columns().at(column);
}

void ListView::setColumnAlignment(int column, ColumnAlignment alignment) {
    model_->columns().at(column).alignment = alignment;
    model_->reset();
}

void ListView::setColumnImage(int column, int imageIndex) {
    model_->columns().at(column).imageIndex = imageIndex;
    emit model_->headerDataChanged(Qt::Horizontal, column, column);
}

int ListView::addItem(const std::string& caption, const std::vector<std::string>& subItems, void* data) {
    model_->insertRow(count(), {caption, subItems, -1, data});
    return count() - 1;
}

void ListView::deleteItem(int index) {
    if (!ownerData_ && index >= 0 && index < count()) model_->removeRow(index);
}

void ListView::clear() {
    model_->rows().clear();
    ownerCount_ = 0;
    model_->reset();
}

int ListView::count() const {
    return model_->rowCount();
}

std::string ListView::itemText(int index, int column) const {
    const ListItem item = model_->row(index);
    if (column == 0) return item.caption;
    const auto sub = static_cast<std::size_t>(column - 1);
    return column > 0 && sub < item.subItems.size() ? item.subItems[sub] : std::string();
}

void ListView::setItemText(int index, int column, const std::string& text) {
    if (ownerData_ || index < 0 || index >= count() || column < 0) return;
    ListItem& item = model_->rows()[index];
    if (column == 0) {
        item.caption = text;
    } else {
        if (item.subItems.size() < static_cast<std::size_t>(column)) item.subItems.resize(column);
        item.subItems[column - 1] = text;
    }
    model_->rowChanged(index);
}

void* ListView::itemData(int index) const {
    return model_->row(index).data;
}

void ListView::setItemImage(int index, int imageIndex) {
    if (ownerData_ || index < 0 || index >= count()) return;
    model_->rows()[index].imageIndex = imageIndex;
    model_->rowChanged(index);
}

void ListView::setOwnerData(bool ownerData) {
    ownerData_ = ownerData;
    model_->rows().clear();
    ownerCount_ = 0;
    model_->reset();
}

void ListView::setItemCount(int count) {
    if (!ownerData_) return;
    ownerCount_ = std::max(count, 0);
    model_->reset();
}

int ListView::findCaption(int start, const std::string& text) const {
    const int n = count();
    if (n == 0) return -1;
    const int from = start >= 0 && start < n ? start : 0;
    if (ownerData_) {
        int found = -1;
        if (onDataFind) onDataFind(const_cast<ListView&>(*this), text, from, found);
        return found >= 0 && found < n ? found : -1;
    }
    return findPrefix(n, from, text, [this](int i) { return model_->rows()[i].caption; });
}

int ListView::selectedIndex() const {
    const QItemSelectionModel* selection = views_->report->selectionModel();
    const QModelIndex current = selection->currentIndex();
    if (current.isValid() && selection->isRowSelected(current.row(), {})) return current.row();
    const QModelIndexList rows = selection->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void ListView::setSelectedIndex(int index) {
    QItemSelectionModel* selection = views_->report->selectionModel();
    if (index < 0 || index >= count()) {
        selection->clear();
        return;
    }
    selection->setCurrentIndex(model_->index(index, 0),
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ListView::setMultiSelect(bool multiSelect) {
    multiSelect_ = multiSelect;
    const auto mode = multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection;
    views_->report->setSelectionMode(mode);
    views_->icons->setSelectionMode(mode);
}

int ListView::selCount() const {
    return static_cast<int>(views_->report->selectionModel()->selectedRows().size());
}

bool ListView::selected(int index) const {
    return views_->report->selectionModel()->isRowSelected(index, {});
}

void ListView::setSelected(int index, bool selected) {
    if (index < 0 || index >= count()) return;
    if (!multiSelect_) return setSelectedIndex(selected ? index : -1);
    views_->report->selectionModel()->select(
        model_->index(index, 0),
        (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) | QItemSelectionModel::Rows);
}

void ListView::setRowSelect(bool rowSelect) {
    views_->report->setSelectionBehavior(rowSelect ? QAbstractItemView::SelectRows
                                                   : QAbstractItemView::SelectItems);
    views_->report->setAllColumnsShowFocus(rowSelect);
}

int ListView::itemAt(int x, int y) const {
    const QAbstractItemView* view = views_->shown(style_);
    const QModelIndex at = view->indexAt(view->viewport()->mapFrom(view, QPoint(x, y)));
    return at.isValid() ? at.row() : -1;
}

Rect ListView::itemRect(int index) const {
    if (index < 0 || index >= count()) return {};
    const QAbstractItemView* view = views_->shown(style_);
    QRect bounds = view->visualRect(model_->index(index, 0));
    if (style_ == ViewStyle::Report) // the whole row, across every column
        bounds = QRect(-views_->report->header()->offset(), bounds.top(), views_->report->header()->length(),
                       bounds.height());
    return toRect(QRect(view->viewport()->mapTo(view, bounds.topLeft()), bounds.size()));
}

int ListView::itemsPerPage() const {
    if (count() == 0 && style_ != ViewStyle::Report && style_ != ViewStyle::List) return 0;
    if (style_ == ViewStyle::Icon || style_ == ViewStyle::SmallIcon) return count();
    const QAbstractItemView* view = views_->shown(style_);
    const QSize viewport = view->viewport()->size();
    const int rowHeight = std::max(view->sizeHintForRow(0), 1);
    const int rows = std::max(viewport.height() / rowHeight, 1);
    if (style_ == ViewStyle::Report) return viewport.height() / rowHeight;
    const int columnWidth = count() > 0 ? std::max(itemRect(0).width(), 1) : 1;
    return rows * std::max(viewport.width() / columnWidth, 1);
}

void ListView::scrollBy(int dx, int dy) {
    const auto move = [this](ScrollBarKind kind, int delta) {
        if (delta != 0) setScrollPosition(kind, scrollInfo(kind).position + delta);
    };
    const int itemHeight = count() > 0 ? std::max(itemRect(0).height(), 1) : 1;
    const int itemWidth = count() > 0 ? std::max(itemRect(0).width(), 1) : 1;
    switch (style_) {
    case ViewStyle::Report:
        move(ScrollBarKind::Vertical, dy / itemHeight);
        move(ScrollBarKind::Horizontal, dx);
        break;
    case ViewStyle::List:
        move(ScrollBarKind::Horizontal, dx / itemWidth);
        break;
    case ViewStyle::Icon:
    case ViewStyle::SmallIcon:
        move(ScrollBarKind::Vertical, dy);
        move(ScrollBarKind::Horizontal, dx);
        break;
    }
}

void ListView::setLargeImages(ImageList* images) {
    largeImages_ = images;
    applyIconSize();
    model_->reset();
}

void ListView::setSmallImages(ImageList* images) {
    smallImages_ = images;
    applyIconSize();
    model_->reset();
}

void ListView::setStateImages(ImageList* images) {
    stateImages_ = images;
    applyIconSize();
    model_->reset();
}

void ListView::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
}

void ListView::editCaption(int index) {
    if (!readOnly_ && index >= 0 && index < count()) views_->shown(style_)->edit(model_->index(index, 0));
}

void ListView::setShowColumnHeaders(bool show) {
    showHeaders_ = show;
    views_->report->setHeaderHidden(!show);
}

int ListView::headerHeight() const {
    const QHeaderView* header = views_->report->header();
    return style_ == ViewStyle::Report && !header->isHidden() ? header->height() : 0;
}

std::vector<int> ListView::columnOrder() const {
    const QHeaderView* header = views_->report->header();
    std::vector<int> order;
    for (int visual = 0; visual < columnCount(); ++visual)
        order.push_back(header->logicalIndex(visual));
    return order;
}

Rect ListView::sectionRect(int column) const {
    const QHeaderView* header = views_->report->header();
    if (column < 0 || column >= columnCount()) return {};
    return Rect::fromSize(header->sectionViewportPosition(column), 0, header->sectionSize(column),
                          headerHeight());
}

HeaderHit ListView::headerHitTest(int x, int y) const {
    if (y < 0 || y >= headerHeight()) return {};
    for (int column : columnOrder()) {
        const Rect section = sectionRect(column);
        if (std::abs(x - section.right) <= kDividerGrip) return {column, true};
    }
    return {views_->report->header()->logicalIndexAt(x), false};
}

void ListView::wndProc(Message& message) {
    ScrollingControl::wndProc(message);
    if (message.msg != CM_FONTCHANGED) return;
    views_->report->setFont(gfx::qtFontOf(font()));
    views_->icons->setFont(gfx::qtFontOf(font()));
}

} // namespace platform::controls
