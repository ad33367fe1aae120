// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/stringgrid.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QVarLengthArray>
#include <algorithm>

#include "toolkit/access.h"
#include "toolkit/colors.h"

namespace ondulis {

namespace {
// The look of the grid's own drawing, seen only where no draw-cell handler paints over it.
const QColor kFixedColor{0xF0, 0xF0, 0xF0};
const QColor kCellColor = colors::White;
const QColor kLineColor = colors::Silver;
constexpr int kTextPadding = 2;

// Scroll bars in a plain style: the default one paints gradients that cost more than all the
// cells of a grid, and fifteen grids repaint at every step of a run.
QStyle* plainStyle() {
    static QStyle* style = [] {
        QStyle* s = QStyleFactory::create(QStringLiteral("Windows"));
        if (s) s->setParent(qApp);
        return s;
    }();
    return style;
}
} // namespace

void GridRows::resize(int count) {
    count = std::max(count, 1);
    if (count > this->count()) {
        storeSourcedRows();
    } else if (sourcedRows_ > 0) {
        // Fewer rows of the same source: nothing to store.
        sourcedRows_ = count - 1;
        if (sourcedRows_ == 0) rowSource_ = nullptr;
    }
    if (count < this->count()) cells_.erase(cells_.begin() + count, cells_.end());
    while (this->count() < count)
        cells_ << QString();
}

QString GridRows::text(int row) const {
    if (row < 0 || row >= count()) return QString();
    if (row > 0 && sourcedRows_ > 0) return rowSource_(row);
    return cells_[row];
}

void GridRows::setText(int row, const QString& text) {
    if (row > 0) storeSourcedRows();
    cells_[row] = text;
}

void GridRows::append(const QString& text) {
    storeSourcedRows();
    cells_ << text;
}

void GridRows::setSource(int count, std::function<QString(int row)> text) {
    cells_.erase(cells_.begin() + 1, cells_.end());
    sourcedRows_ = text ? std::max(count, 0) : 0;
    rowSource_ = sourcedRows_ > 0 ? std::move(text) : nullptr;
}

void GridRows::storeSourcedRows() {
    if (sourcedRows_ == 0) return;
    QStringList rows;
    rows.reserve(sourcedRows_);
    for (int r = 1; r <= sourcedRows_; ++r)
        rows << rowSource_(r);
    sourcedRows_ = 0;
    rowSource_ = nullptr;
    cells_.append(rows);
}

QRect GridScroll::cellRect(int row) const {
    if (row == 0) return QRect(0, 0, kColWidth, kRowHeight);
    return QRect(0, kRowHeight * (1 + row - top), kColWidth, kRowHeight);
}

int GridScroll::rowAt(int y) const {
    if (y < kRowHeight) return 0;
    return top + (y - kRowHeight) / kRowHeight;
}

StringGrid::StringGrid(QWidget* parent, const QString& name, const QRect& bounds,
                       const QString& title)
    : QAbstractScrollArea(parent), rows_(title) {
    setObjectName(name);
    // No frame: the 120-pixel height holds the title and five rows exactly, and 90 + 2 pixels
    // of ground make the 92-pixel width of a grid without a scroll bar.
    setFrameStyle(QFrame::NoFrame);
    setGeometry(bounds);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    // Read as a list: the title names it, each day is an item.
    setAccessibleRole(this, QAccessible::List);
    cellPainter_.titleFont = font();
    QPalette p = viewport()->palette();
    p.setColor(QPalette::Base, colors::MoneyGreen);
    p.setColor(QPalette::Window, colors::MoneyGreen);
    viewport()->setPalette(p);
    // The paint covers the whole viewport itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setStyle(plainStyle());
    updateScrollBar();
}

void StringGrid::setRowCount(int count) {
    rows_.resize(count);
    scroll_.current = std::clamp(scroll_.current, 1, std::max(1, rowCount() - 1));
    rowsChanged();
}

void StringGrid::setCell(int row, const QString& text) {
    if (row < 0 || row >= rowCount()) return;
    rows_.setText(row, text);
    viewport()->update();
}

void StringGrid::appendRow(const QString& text) {
    rows_.append(text);
    rowsChanged();
}

void StringGrid::setRowSource(int count, std::function<QString(int row)> text) {
    rows_.setSource(count, std::move(text));
    scroll_.current = std::clamp(scroll_.current, 1, std::max(1, rowCount() - 1));
    rowsChanged();
}

void StringGrid::rowsChanged() {
    updateScrollBar();
    viewport()->update();
}

void StringGrid::setRow(int row) {
    if (rowCount() <= 1) return;
    scroll_.current = std::clamp(row, 1, rowCount() - 1);
    if (scroll_.current < scroll_.top)
        setTopRow(scroll_.current);
    else if (scroll_.current >= scroll_.top + fullRows())
        setTopRow(scroll_.current - fullRows() + 1);
    viewport()->update();
    if (hasFocus()) announceCurrentRow(this);
}

void StringGrid::setTopRow(int row) {
    scroll_.top = std::clamp(row, 1, maxTopRow());
    verticalScrollBar()->setValue(scroll_.top - 1);
    viewport()->update();
}

void StringGrid::setTitleFont(const QFont& font) {
    cellPainter_.titleFont = font;
    viewport()->update();
}

int StringGrid::fullRows() const {
    // The grid's own height, not the viewport's: a hidden grid has not laid out its viewport.
    return GridScroll::fullRows(contentsRect().height());
}

void StringGrid::updateScrollBar() {
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(fullRows());
    bar->setRange(0, maxTopRow() - 1);
    scroll_.top = std::clamp(scroll_.top, 1, maxTopRow());
    bar->setValue(scroll_.top - 1);
}

void StringGrid::scrollContentsBy(int, int) {
    scroll_.top = verticalScrollBar()->value() + 1;
    viewport()->update();
}

void StringGrid::hideEvent(QHideEvent* event) {
    cellPainter_.dropBuffer();
    QAbstractScrollArea::hideEvent(event);
}

void StringGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBar();
}

namespace {

// Single-line text at the alignment of flags, without the cost of a text layout; styles that
// wrap or clip go through the full layout.
void drawCellText(QPainter& p, const QRect& rect, int flags, const QString& text) {
    if (flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere) || !(flags & Qt::TextDontClip)) {
        p.drawText(rect, flags, text);
        return;
    }
    const QFontMetrics m = p.fontMetrics();
    int x = rect.left();
    if (flags & Qt::AlignHCenter)
        x += (rect.width() - m.horizontalAdvance(text)) / 2;
    else if (flags & Qt::AlignRight)
        x = rect.right() + 1 - m.horizontalAdvance(text);
    int y = rect.top() + m.ascent();
    if (flags & Qt::AlignVCenter)
        y = rect.top() + (rect.height() - m.height()) / 2 + m.ascent();
    else if (flags & Qt::AlignBottom)
        y = rect.bottom() + 1 - m.descent();
    p.drawText(QPoint(x, y), text);
}

int drawState(const StringGrid& grid, int row) {
    if (row == 0) return StringGrid::Fixed;
    if (row != grid.row()) return StringGrid::Normal;
    return StringGrid::Selected | (grid.hasFocus() ? StringGrid::Focused : 0);
}

QRect textRect(const StringGrid& grid, int row) {
    return grid.cellRect(row).adjusted(kTextPadding, kTextPadding, -kTextPadding, 0);
}

} // namespace

void GridCellPainter::paint(QImage& image, const StringGrid& grid) {
    image.fill(colors::MoneyGreen);
    // The title row, then only the rows in view, the last one possibly cut by the bottom edge.
    Rows rows{0};
    const qreal height = image.deviceIndependentSize().height();
    for (int r = grid.topRow(); r < grid.rowCount() && grid.cellRect(r).top() < height; ++r)
        rows << r;
    // Cells never overlap, so each step runs over all cells before the next one begins: every
    // cell still gets its own drawing, then its handler, then its text, then its lines.
    const Texts texts = paintOwnCells(image, grid, rows);
    const Canvases after = runHandler(image, grid, rows);
    paintTextsAndLines(image, grid, rows, texts, after);
}

GridCellPainter::Texts GridCellPainter::paintOwnCells(QImage& image, const StringGrid& grid,
                                                      const Rows& rows) {
    Texts texts;
    QPainter p(&image);
    for (int r : rows) {
        // The grid's own drawing: ground and text.
        const bool selected = drawState(grid, r) & StringGrid::Selected;
        p.fillRect(grid.cellRect(r), r == 0     ? kFixedColor
                                     : selected ? grid.palette().color(QPalette::Highlight)
                                                : kCellColor);
        p.setFont(r == 0 ? titleFont : grid.font());
        p.setPen(selected ? grid.palette().color(QPalette::HighlightedText) : colors::Black);
        texts << grid.cell(r);
        drawCellText(p, textRect(grid, r), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                     texts.back());
    }
    return texts;
}

GridCellPainter::Canvases GridCellPainter::runHandler(QImage& image, const StringGrid& grid,
                                                      const Rows& rows) {
    // The handler fills into the image itself: no painter is active on it meanwhile.
    Canvases after;
    for (int r : rows) {
        canvas_.image = &image;
        canvas_.font = r == 0 ? titleFont : grid.font();
        canvas_.textColor = colors::Black;
        canvas_.style = TextStyle{};
        if (grid.onDrawCell) grid.onDrawCell(0, r, grid.cellRect(r), drawState(grid, r));
        after << canvas_;
    }
    canvas_.image = nullptr;
    return after;
}

void GridCellPainter::paintTextsAndLines(QImage& image, const StringGrid& grid, const Rows& rows,
                                         const Texts& texts, const Canvases& after) {
    QPainter p(&image);
    const bool again = static_cast<bool>(grid.onDrawCell);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const int r = rows[i];
        if (again) {
            // The text again, on whatever the handler painted, as the handler left the canvas.
            p.setFont(after[i].font);
            p.setPen(after[i].textColor);
            drawCellText(p, textRect(grid, r), after[i].style.alignmentFlags(), texts[i]);
        }
        const QRect rect = grid.cellRect(r);
        p.setPen(kLineColor);
        p.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
        p.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    }
}

const QImage& GridCellPainter::paintBuffer(const StringGrid& grid, QSize size, qreal ratio) {
    // At the screen's resolution: gradients, texts and lines are not scaled up afterwards.
    if (buffer_.deviceIndependentSize() != QSizeF(size) || buffer_.devicePixelRatio() != ratio)
        buffer_ = canvasImage(size.width(), size.height(), ratio, QImage::Format_RGB32);
    paint(buffer_, grid);
    return buffer_;
}

void StringGrid::paintEvent(QPaintEvent*) {
    const QImage& cells =
        cellPainter_.paintBuffer(*this, viewport()->size(), viewport()->devicePixelRatioF());
    QPainter painter(viewport());
    painter.drawImage(0, 0, cells);
}

QImage StringGrid::renderCells() {
    const QRect area = contentsRect();
    const int bar = maxTopRow() > 1 ? verticalScrollBar()->sizeHint().width() : 0;
    QImage image(QSize(std::max(0, area.width() - bar), area.height()), QImage::Format_RGB32);
    cellPainter_.paint(image, *this);
    return image;
}

QString StringGrid::accessibleItemName(int row) const {
    return itemName ? itemName(cell(row)) : cell(row);
}

void StringGrid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    if (rowCount() > 1) announceCurrentRow(this);
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
    const int r = scroll_.rowAt(event->position().toPoint().y());
    if (r > 0 && r < rowCount()) setRow(r);
    setFocus(Qt::MouseFocusReason);
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
    if (event->button() == Qt::LeftButton) emit activated();
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Down:
        setRow(scroll_.current + 1);
        break;
    case Qt::Key_Up:
        setRow(scroll_.current - 1);
        break;
    case Qt::Key_PageDown:
        setRow(scroll_.current + fullRows());
        break;
    case Qt::Key_PageUp:
        setRow(scroll_.current - fullRows());
        break;
    case Qt::Key_Home:
        setRow(1);
        break;
    case Qt::Key_End:
        setRow(rowCount() - 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit activated();
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        break;
    }
}

} // namespace ondulis
