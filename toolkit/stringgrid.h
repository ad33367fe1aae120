// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-column string grid with a fixed title row. It keeps its rows as plain strings, or asks
// a row source for them, and paints only the rows in view, so 6,000 rows cost no widgets and no
// items (and, from a source, no strings until they are drawn or read).
#include <QAbstractScrollArea>
#include <QFont>
#include <QImage>
#include <QStringList>
#include <QVarLengthArray>
#include <algorithm>
#include <functional>

#include "toolkit/paint.h"

namespace ondulis {

class StringGrid;

// The title and the rows under it: stored strings, or a source that makes a row's text only
// when it is asked for.
class GridRows {
public:
    explicit GridRows(const QString& title) : cells_{title} {}

    // The title included.
    int count() const { return static_cast<int>(cells_.size()) + sourcedRows_; }
    // At least 1: the title row always stays.
    void resize(int count);
    QString text(int row) const;
    void setText(int row, const QString& text);
    void append(const QString& text);
    // Replaces the rows under the title by count rows whose texts text(1 .. count) makes.
    void setSource(int count, std::function<QString(int row)> text);

private:
    // Turns the rows of the source into stored strings.
    void storeSourcedRows();

    // The title, then the stored rows; the source's rows follow the title when there is one.
    QStringList cells_;
    std::function<QString(int row)> rowSource_;
    int sourcedRows_ = 0;
};

// The current row, the first scrollable row in view, and where each row's cell lies in the
// viewport: the title row stays at the top, the rows from the top row on follow it.
struct GridScroll {
    static constexpr int kRowHeight = 20;
    static constexpr int kColWidth = 90;

    // Scrollable rows that fit whole under the title row in a grid of this height.
    static int fullRows(int height) { return std::max(1, (height - kRowHeight) / kRowHeight); }
    static int maxTopRow(int rowCount, int fullRows) { return std::max(1, rowCount - fullRows); }
    QRect cellRect(int row) const;
    // The row under a viewport height; 0 on the title row.
    int rowAt(int y) const;

    int current = 1;
    int top = 1;
};

// What the draw-cell handler works on. The handler fills into image (no painter is active on
// it meanwhile) and may change font, textColor and style for the text drawn after it: a grid
// with a handler draws each cell's text once more after it, as the canvas says.
struct GridCanvas {
    QImage* image = nullptr;
    QFont font;
    QColor textColor;
    TextStyle style;
};

// Draws the grid's cells in view into an image: the grid's own ground and text, then the
// draw-cell handler's filling, then the text again as the handler left the canvas, then the
// lines. Keeps the drawing buffer of the grid's paints.
class GridCellPainter {
public:
    void paint(QImage& image, const StringGrid& grid);
    // The buffer, at this size and resolution, with the cells painted into it.
    const QImage& paintBuffer(const StringGrid& grid, QSize size, qreal ratio);
    void dropBuffer() { buffer_ = QImage(); }
    GridCanvas& canvas() { return canvas_; }
    QFont titleFont;

private:
    using Rows = QVarLengthArray<int, 16>;
    using Texts = QVarLengthArray<QString, 16>;
    using Canvases = QVarLengthArray<GridCanvas, 16>;
    Texts paintOwnCells(QImage& image, const StringGrid& grid, const Rows& rows);
    // The handler's canvas after each cell.
    Canvases runHandler(QImage& image, const StringGrid& grid, const Rows& rows);
    void paintTextsAndLines(QImage& image, const StringGrid& grid, const Rows& rows,
                            const Texts& texts, const Canvases& after);

    GridCanvas canvas_;
    QImage buffer_;
};

class StringGrid : public QAbstractScrollArea {
    Q_OBJECT
    Q_PROPERTY(int RowCount READ rowCount WRITE setRowCount)
    Q_PROPERTY(int Row READ row WRITE setRow)
    Q_PROPERTY(int TopRow READ topRow WRITE setTopRow)
public:
    // Flags of the draw state handed to the draw-cell handler.
    enum DrawState { Normal = 0, Selected = 1, Focused = 2, Fixed = 4 };
    using Canvas = GridCanvas;

    StringGrid(QWidget* parent, const QString& name, const QRect& bounds, const QString& title);

    int rowCount() const { return rows_.count(); }
    // At least 1: the title row always stays.
    void setRowCount(int count);
    QString cell(int row) const { return rows_.text(row); }
    void setCell(int row, const QString& text);
    // Raises the row count by one and sets the new last cell.
    void appendRow(const QString& text);
    // Replaces the rows under the title by count rows whose texts text(1 .. count) makes when
    // they are asked for. Setting or appending a cell afterwards stores every row as a string.
    void setRowSource(int count, std::function<QString(int row)> text);

    // Current row (1 .. rowCount - 1; 1 while there are no rows); setting it scrolls it into view.
    int row() const { return scroll_.current; }
    void setRow(int row);
    // First scrollable row in view, just under the title row.
    int topRow() const { return scroll_.top; }
    void setTopRow(int row);

    int defaultRowHeight() const { return GridScroll::kRowHeight; }
    void setTitleFont(const QFont& font);
    QFont titleFont() const { return cellPainter_.titleFont; }
    // The cell of a row in viewport coordinates; the title row stays at the top.
    QRect cellRect(int row) const { return scroll_.cellRect(row); }
    // Scrollable rows that fit whole under the title row.
    int fullRows() const;

    // Draws a cell before its text is drawn again; see GridCanvas.
    std::function<void(int col, int row, const QRect& rect, int state)> onDrawCell;
    Canvas& canvas() { return cellPainter_.canvas(); }

    // What a screen reader reads for a row; the cell's text unless the owner says more.
    std::function<QString(const QString& cell)> itemName;
    QString accessibleItemName(int row) const;

    // Draws the visible cells into an image of the viewport's size, as a paint would.
    QImage renderCells();

signals:
    // A double click with the left button, or Enter or Space: the current row is chosen.
    void activated();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The drawing buffer is only needed while the grid is shown.
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // Clamps the top row to the rows there are and sets the scroll bar to it.
    void updateScrollBar();
    // Repaint after a change of the rows: the bar's range and the cells.
    void rowsChanged();
    int maxTopRow() const { return GridScroll::maxTopRow(rowCount(), fullRows()); }

    GridRows rows_;
    GridScroll scroll_;
    GridCellPainter cellPainter_;
};

} // namespace ondulis
