#pragma once
// A one-column string grid that paints only the rows in view: 6,000 rows cost no widgets.
#include <QAbstractScrollArea>
#include <QFont>
#include <QStringList>
#include <functional>

#include "app/toolkit/paint.h"

namespace ondulis {

class StringGrid : public QAbstractScrollArea {
    Q_OBJECT
    Q_PROPERTY(int RowCount READ rowCount WRITE setRowCount)
    Q_PROPERTY(int Row READ row WRITE setRow)
    Q_PROPERTY(int TopRow READ topRow WRITE setTopRow)
public:
    enum DrawState { Normal = 0, Selected = 1, Focused = 2, Fixed = 4 };

    StringGrid(QWidget* parent, const QString& name, const QRect& bounds, const QString& title);

    int rowCount() const { return static_cast<int>(cells_.size()); }
    void setRowCount(int count);
    QString cell(int row) const;
    void setCell(int row, const QString& text);
    void appendRow(const QString& text);
    int row() const { return row_; }
    void setRow(int row);
    int topRow() const { return topRow_; }
    void setTopRow(int row);
    int defaultRowHeight() const { return rowHeight_; }
    int defaultColWidth() const { return colWidth_; }
    QRect cellRect(int row) const; // in viewport coordinates
    int visibleRows() const;

    // The canvas the draw-cell handler works on: it may change the font, the text colour and
    // the text style; after the handler the grid draws the cell's text with them.
    struct Canvas {
        QPainter* painter = nullptr;
        QFont font;
        QColor textColor;
        TextStyle style;
    };
    std::function<void(int col, int row, const QRect& rect, int state)> onDrawCell;
    Canvas& canvas() { return canvas_; }
    // Draws every visible cell into an image of the viewport (tests and benchmarks).
    QImage renderCells();

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void paintCells(QPainter& painter);
    void updateScrollBar();
    int rowAt(int y) const;

    QStringList cells_;
    int row_ = 1;
    int topRow_ = 1;
    int rowHeight_ = 20;
    int colWidth_ = 90;
    Canvas canvas_;
};

} // namespace ondulis
