// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-column string grid with a fixed title row. It keeps its rows as plain strings, or asks
// a row source for them, and paints only the rows in view, so 6,000 rows cost no widgets and no
// items (and, from a source, no strings until they are drawn or read).
#include <QAbstractScrollArea>
#include <QFont>
#include <QImage>
#include <QStringList>
#include <functional>

#include "toolkit/paint.h"

namespace ondulis {

class StringGrid : public QAbstractScrollArea {
    Q_OBJECT
    Q_PROPERTY(int RowCount READ rowCount WRITE setRowCount)
    Q_PROPERTY(int Row READ row WRITE setRow)
    Q_PROPERTY(int TopRow READ topRow WRITE setTopRow)
public:
    // Flags of the draw state handed to the draw-cell handler.
    enum DrawState { Normal = 0, Selected = 1, Focused = 2, Fixed = 4 };

    StringGrid(QWidget* parent, const QString& name, const QRect& bounds, const QString& title);

    int rowCount() const { return static_cast<int>(cells_.size()) + sourcedRows_; }
    // At least 1: the title row always stays.
    void setRowCount(int count);
    QString cell(int row) const;
    void setCell(int row, const QString& text);
    // Raises the row count by one and sets the new last cell.
    void appendRow(const QString& text);
    // The same for many rows at once: one scroll bar update and one repaint request.
    void appendRows(const QStringList& texts);
    // Replaces the rows under the title by count rows whose texts text(1 .. count) makes when
    // they are asked for. Setting or appending a cell afterwards stores every row as a string.
    void setRowSource(int count, std::function<QString(int row)> text);

    // Current row (1 .. rowCount - 1; 1 while there are no rows); setting it scrolls it into view.
    int row() const { return row_; }
    void setRow(int row);
    // First scrollable row in view, just under the title row.
    int topRow() const { return topRow_; }
    void setTopRow(int row);

    int defaultRowHeight() const { return kRowHeight; }
    int defaultColWidth() const { return kColWidth; }
    void setTitleFont(const QFont& font);
    QFont titleFont() const { return titleFont_; }
    // The cell of a row in viewport coordinates; the title row stays at the top.
    QRect cellRect(int row) const;
    // Scrollable rows that fit whole under the title row.
    int fullRows() const;

    // What the draw-cell handler works on. The handler fills into image (no painter is active
    // on it meanwhile) and may change font, textColor and style for the text drawn after it:
    // a grid with a handler draws each cell's text once more after it, as the canvas says.
    struct Canvas {
        QImage* image = nullptr;
        QFont font;
        QColor textColor;
        TextStyle style;
    };
    std::function<void(int col, int row, const QRect& rect, int state)> onDrawCell;
    Canvas& canvas() { return canvas_; }

    // What a screen reader reads for a row; the cell's text unless the owner says more.
    std::function<QString(const QString& cell)> itemName;
    QString accessibleItemName(int row) const;

    // Draws the visible cells into an image of the viewport's size, as a paint would.
    QImage renderCells();
    // Cells drawn by the last paint or render (the rows in view, the title included).
    int lastPaintedCells() const { return lastPainted_; }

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
    static constexpr int kRowHeight = 20;
    static constexpr int kColWidth = 90;

    void paintCells(QImage& image);
    void updateScrollBar();
    int maxTopRow() const;
    int rowAt(int y) const;
    QSize viewportSize() const;

    // Turns the rows of the source into stored strings.
    void storeSourcedRows();

    // The title, then the stored rows; the source's rows follow the title when there is one.
    QStringList cells_;
    std::function<QString(int row)> rowSource_;
    int sourcedRows_ = 0;
    int row_ = 1;
    int topRow_ = 1;
    QFont titleFont_;
    Canvas canvas_;
    QImage buffer_;
    int lastPainted_ = 0;
};

} // namespace ondulis
