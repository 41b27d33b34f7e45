#include "OwnCaption_p.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSpacerItem>

#include <optional>

namespace platform::boxes {

namespace {

constexpr int kBorder = 1;

// The close button: a cross in the caption's text colour, drawn by hand as
// the style's own picture is dark on the dark band. Lit while the mouse is on it.
class CloseButton : public QAbstractButton {
public:
    explicit CloseButton(QWidget* caption) : QAbstractButton(caption) {
        setObjectName("own_caption_close");
        setFocusPolicy(Qt::NoFocus); // the keyboard stays on the box's buttons
        setAttribute(Qt::WA_Hover);
    }
    QSize sizeHint() const override {
        const int side = fontMetrics().height() + 2;
        return {side, side};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor ink = palette().color(QPalette::WindowText);
        if (underMouse()) {
            QColor lit = ink;
            lit.setAlpha(isDown() ? 90 : 50);
            painter.fillRect(rect(), lit);
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ink, 1.6));
        const QRectF cross =
            QRectF(rect()).adjusted(width() * 0.3, height() * 0.3, -width() * 0.3, -height() * 0.3);
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.bottomLeft(), cross.topRight());
    }
};

// The caption band: the title in bold on the highlight colour and the close
// button at its right. It follows the box's width and title, and paints the
// box's border, as it watches the box's events.
class Caption : public QWidget {
public:
    explicit Caption(QMessageBox& box) : QWidget(&box), box_(box) {
        setObjectName("own_caption");
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, colours.color(QPalette::Active, QPalette::Highlight));
        colours.setColor(QPalette::WindowText, colours.color(QPalette::Active, QPalette::HighlightedText));
        setPalette(colours);

        title_ = new QLabel(box.windowTitle(), this);
        title_->setObjectName("own_caption_title");
        title_->setTextFormat(Qt::PlainText);
        QFont bold = title_->font();
        bold.setBold(true);
        title_->setFont(bold);

        auto* close = new CloseButton(this);
        connect(close, &QAbstractButton::clicked, &box, &QWidget::close);

        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(6, 2, 2, 2);
        row->addWidget(title_);
        row->addStretch();
        row->addWidget(close);
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &box_) return false;
        switch (event->type()) {
        case QEvent::Resize:
            setGeometry(kBorder, kBorder, box_.width() - 2 * kBorder, sizeHint().height());
            break;
        case QEvent::WindowTitleChange:
            title_->setText(box_.windowTitle());
            break;
        case QEvent::Paint: {
            QPainter painter(&box_);
            painter.setPen(box_.palette().color(QPalette::Shadow));
            painter.drawRect(box_.rect().adjusted(0, 0, -1, -1));
            break;
        }
        default:
            break;
        }
        return false;
    }

    // Dragged by the caption, the box follows the mouse, which the caption
    // holds while its button is down. The point of the box under the mouse
    // comes with the press; the box's position as Qt last heard it from the
    // window manager may be out of date, and the box would jump by as much.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) grabbedAt_ = mapTo(&box_, event->position().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (grabbedAt_) box_.move(event->globalPosition().toPoint() - *grabbedAt_);
    }
    void mouseReleaseEvent(QMouseEvent*) override { grabbedAt_.reset(); }

private:
    QMessageBox& box_;
    QLabel* title_ = nullptr;
    std::optional<QPoint> grabbedAt_;
};

} // namespace

void giveOwnCaption(QMessageBox& box) {
    box.setWindowFlag(Qt::FramelessWindowHint);
    auto* caption = new Caption(box);
    const int band = caption->sizeHint().height();
    box.setContentsMargins(kBorder, kBorder + band, kBorder, kBorder);
    // The box sizes itself for its text and buttons; a row as wide as the
    // whole caption keeps a short text from cutting the title.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const QMargins margins = grid->contentsMargins();
        grid->addItem(new QSpacerItem(caption->sizeHint().width() - margins.left() - margins.right(), 0,
                                      QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

} // namespace platform::boxes
