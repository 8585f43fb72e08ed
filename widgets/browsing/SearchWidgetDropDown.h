#pragma once

#include "SearchWords.h"

#include <QVector>
#include <QWidget>

namespace Corvane {

// The list under the search box of the chips the typed phrase matches: each row a swatch, the
// code and the name, the current row marked. It never takes the focus: the search box keeps
// it and steps the list with the arrow keys; a click on a row chooses it.
class SearchWidgetDropDown : public QWidget
{
    Q_OBJECT

public:
    explicit SearchWidgetDropDown(QWidget *parent = nullptr);

    // The matches shown, best first, and how many there are in all (more than shown when the
    // list is cut short). The current row goes back to none.
    void setMatches(const QVector<DB::SearchWords::Match> &matches, int total);
    const QVector<DB::SearchWords::Match> &matches() const { return m_matches; }
    int total() const { return m_total; }
    // The note under a list cut short; "%1" is the number of matches not shown.
    void setMoreText(const QString &text);
    // Shows as many rows at once as `height` holds, at most eight, at least one.
    void fitHeight(int height);
    int rowsShown() const;

    // -1 when no row is current.
    int currentRow() const { return m_current; }
    // Makes `row` current (-1 for none) and scrolls it into view.
    void setCurrentRow(int row);
    // Moves the current row by `rows`, stopping at the ends; moving up from the first row
    // leaves no row current.
    void step(int rows);

    // Geometry shared by painting and the mouse: the rectangle of a row in view (null when it
    // is scrolled away) and the row at a point (-1 for none).
    QRect rowRect(int row) const;
    int rowAt(const QPoint &point) const;
    QSize sizeHint() const override;

signals:
    void rowChosen(int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QRect moreRect() const;
    bool cutShort() const { return m_total > m_matches.size(); }

    QVector<DB::SearchWords::Match> m_matches;
    int m_total = 0;
    int m_current = -1;
    int m_first = 0; // the first row in view
    int m_rowsShown = 0;
    QString m_moreText;
};

} // namespace Corvane
