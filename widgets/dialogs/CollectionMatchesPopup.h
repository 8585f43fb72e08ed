#pragma once

#include "ChipStrip.h"
#include "ColorEntry.h"

#include <QRect>
#include <QString>
#include <QUuid>
#include <QVector>
#include <QWidget>

namespace Corvane {

struct CollectionNearest;

// "Matches in other collections": for a chip, the nearest chip of every other installed
// collection, in the order of the collection list, one row each with a swatch, the
// collection's name, code and name, and the CIEDE2000 difference in a colour that says how
// near it lies by that collection's "cie2000.delta.intervals". A click on a row goes to that
// chip, a drag puts it into My Palette; Up / Down and Return do the same from the keys.
class CollectionMatchesPopup : public QWidget
{
    Q_OBJECT

public:
    // One row: a collection and its nearest chip, when one was found.
    struct Row
    {
        QUuid collection;
        QString collectionName;
        DB::ColorEntry chip;
        QString chipName;
        double deltaE = 0.0;
        int rank = 0; // 0 within the first interval, `ranks` beyond the last
        int ranks = 1;
        bool found = false;
    };

    // Where everything stands, computed in one place for the painting and the hit test.
    struct Layout
    {
        QSize size;
        QRect caption;
        QVector<QRect> rows;
        QVector<QRect> swatches;
        QVector<QRect> names; // the collection's name above the code and name
        QVector<QRect> differences;
    };

    CollectionMatchesPopup(const QUuid &collection, const DB::ColorEntry &chip,
                           QWidget *parent = nullptr);

    // Shows the popup with its top left at `global`, moved to lie on that point's screen.
    void popUp(const QPoint &global);

    const QVector<Row> &rows() const { return m_rows; }
    const Layout &layout() const { return m_layout; }
    int currentRow() const { return m_currentRow; }
    QString captionText() const;
    // The row's difference as shown ("ΔE 1.23") and the word for its nearness.
    QString differenceText(int row) const;
    QString nearnessText(int row) const;
    // What stands in place of the rows when there are none, and in a row whose collection's
    // colours cannot be read.
    QString emptyText() const { return m_emptyText; }
    static QString unreadableText();
    // What a click on `row` does: closes the popup and goes to its chip; nothing for a row
    // without a chip.
    void choose(int row);
    // The colour of a difference of `rank` among `ranks`: a match, between, far.
    static QColor nearnessColor(int rank, int ranks);
    // The rows of the matches in the order given.
    static QVector<Row> rowsOf(const QVector<CollectionNearest> &nearest);
    static Layout layoutFor(int rowCount, const QFont &font);

signals:
    // A row was clicked or chosen with Return: the picker is to go to that chip.
    void chipChosen(const QUuid &collection, const DB::ColorEntry &chip);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int rowAt(const QPoint &position) const;
    void paintRow(QPainter &painter, int row) const;
    void setCurrentRow(int row);

    QVector<Row> m_rows;
    Layout m_layout;
    QString m_emptyText;
    int m_currentRow = -1;
    int m_pressedRow = -1;
    ChipPress<int> m_press;
};

} // namespace Corvane
