#include "app/toolkit/stringgrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "app/toolkit/colors.h"

namespace ondulis {

StringGrid::StringGrid(QWidget* parent, const QString& name, const QRect& bounds,
                       const QString& title)
    : QAbstractScrollArea(parent) {
    setObjectName(name);
    setGeometry(bounds);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    cells_ << title;
    QPalette p = viewport()->palette();
    p.setColor(QPalette::Base, colors::MoneyGreen);
    viewport()->setPalette(p);
    viewport()->setAutoFillBackground(true);
    updateScrollBar();
}

void StringGrid::setRowCount(int count) {
    count = std::max(count, 1);
    while (cells_.size() > count) cells_.removeLast();
    while (cells_.size() < count) cells_ << QString();
    row_ = std::clamp(row_, 1, std::max(1, count - 1));
    topRow_ = std::clamp(topRow_, 1, std::max(1, count - 1));
    updateScrollBar();
    viewport()->update();
}

QString StringGrid::cell(int row) const {
    return row >= 0 && row < cells_.size() ? cells_[row] : QString();
}

void StringGrid::setCell(int row, const QString& text) {
    if (row < 0 || row >= cells_.size()) return;
    cells_[row] = text;
    viewport()->update();
}

void StringGrid::appendRow(const QString& text) {
    cells_ << text;
    updateScrollBar();
}

void StringGrid::setRow(int row) {
    if (rowCount() <= 1) return;
    row_ = std::clamp(row, 1, rowCount() - 1);
    viewport()->update();
}

void StringGrid::setTopRow(int row) {
    topRow_ = std::clamp(row, 1, std::max(1, rowCount() - 1));
    verticalScrollBar()->setValue(topRow_ - 1);
    viewport()->update();
}

int StringGrid::visibleRows() const {
    return std::max(0, (viewport()->height() - rowHeight_) / rowHeight_);
}

QRect StringGrid::cellRect(int row) const {
    if (row == 0) return QRect(0, 0, colWidth_, rowHeight_);
    const int y = rowHeight_ + (row - topRow_) * rowHeight_;
    return QRect(0, y, colWidth_, rowHeight_);
}

void StringGrid::updateScrollBar() {
    const int scrollable = rowCount() - 1;
    const int page = std::max(1, visibleRows());
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, std::max(0, scrollable - page));
    bar->setPageStep(page);
    bar->setSingleStep(1);
}

void StringGrid::scrollContentsBy(int, int) {
    topRow_ = verticalScrollBar()->value() + 1;
    viewport()->update();
}

void StringGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBar();
}

int StringGrid::rowAt(int y) const {
    if (y < rowHeight_) return 0;
    return topRow_ + (y - rowHeight_) / rowHeight_;
}

void StringGrid::paintCells(QPainter& painter) {
    const int last = std::min(rowCount() - 1, topRow_ + visibleRows());
    auto drawOne = [&](int r) {
        const QRect rect = cellRect(r);
        int state = r == 0 ? Fixed : Normal;
        if (r != 0 && r == row_) state |= Selected | (hasFocus() ? Focused : 0);
        canvas_.painter = &painter;
        canvas_.font = font();
        canvas_.textColor = colors::Black;
        canvas_.style = TextStyle{};
        if (onDrawCell) onDrawCell(0, r, rect, state);
        painter.setFont(canvas_.font);
        painter.setPen(canvas_.textColor);
        painter.drawText(rect.adjusted(2, 2, -2, 0), canvas_.style.alignmentFlags(), cells_[r]);
        painter.setPen(colors::Black);
        painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
        painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    };
    for (int r = topRow_; r <= last && rowCount() > 1; ++r) drawOne(r);
    drawOne(0);
    canvas_.painter = nullptr;
}

void StringGrid::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    paintCells(painter);
}

QImage StringGrid::renderCells() {
    QImage image(viewport()->size(), QImage::Format_RGB32);
    image.fill(colors::MoneyGreen);
    QPainter painter(&image);
    paintCells(painter);
    return image;
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
    const int r = rowAt(event->position().toPoint().y());
    if (r > 0 && r < rowCount()) setRow(r);
    setFocus();
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
    emit doubleClicked();
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Down:
        setRow(row_ + 1);
        break;
    case Qt::Key_Up:
        setRow(row_ - 1);
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    if (row_ < topRow_) setTopRow(row_);
    if (row_ >= topRow_ + visibleRows()) setTopRow(row_ - visibleRows() + 1);
}

} // namespace ondulis
