#pragma once

#include "Enums.h"
#include "SearchWords.h"

#include <QColor>
#include <QFutureWatcher>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QUuid>
#include <QWidget>

#include <memory>

class QLineEdit;

namespace Corvane {

class RollButton;
class SearchWidgetDropDown;

// The strip above the card roller: a magnifying glass, a frameless upper-case edit with
// inline completion over the window's background, and the two roll buttons. As the user
// types, a list under the edit shows the chips the phrase matches (SearchWords::matches);
// Up and Down step through it, Return or a click chooses a chip, Escape closes it. Return
// without a chosen row hands the trimmed phrase to the main widget, or the colour of a pasted
// colour text ("#RRGGBB", alone or with a tab and a label); the roll buttons ask for the next
// or previous card. A search that finds nothing keeps its text, and the strip marks the miss
// until it is edited.
class SearchWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SearchWidget(QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // The part of the main widget's background under this widget; the edit shows it.
    void setBackgroundImage(const QImage &image);

    QLineEdit *lineEdit() const { return m_lineEdit; }
    RollButton *backwardButton() const { return m_backwardButton; }
    RollButton *forwardButton() const { return m_forwardButton; }
    QRect glassRect() const { return m_glassRect; }
    // The list of matching chips; it shows while the typed phrase matches chips.
    SearchWidgetDropDown *dropDown() const;
    bool isDropDownShown() const;
    // The note on the search that found nothing; empty while no miss is marked.
    QString missNote() const { return m_missNote; }

    ~SearchWidget() override;

public slots:
    void selectedCollectionChanged(const QUuid &collectionId);
    // The search just handed out found nothing: the text stays and the miss is marked.
    void searchMissed();

signals:
    void roll(Direction dir);
    void searchForPhrase(const QString &phrase);
    void searchForColor(const QColor &color, const QStringList &codes);
    // A chip chosen from the list: its card and row.
    void chipChosen(const Corvane::DB::SearchWords::Hit &hit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void rollForwardButtonClicked();
    void rollBackwardButtonClicked();
    void searchPhraseReturnPressed();
    void clearMiss();
    // The list follows the typed phrase.
    void updateDropDown();
    void chooseRow(int row);

private:
    void reload(const QUuid &collection);
    // A new completer on `words`; no words keep the completer there is.
    void setCompletionWords(const QStringList &words);
    void layoutChildren();
    // The background under the edit, or a null pixmap.
    QPixmap backgroundUnderEdit() const;
    // After a search: a miss keeps the text in the edit, selected and with the focus, and
    // shows `note`; anything else empties the edit and gives the focus to the strip.
    void finishSearch(bool missed, const QString &note);
    // The text the user typed: the edit's text without an inline completion's selected tail.
    QString typedPhrase() const;
    void showDropDown();
    void hideDropDown();
    // Keys for the open list; true when the key was the list's.
    bool dropDownKey(QKeyEvent *event);

    QImage m_backgroundImage;
    QImage m_glassImage;
    QRect m_glassRect;
    QLineEdit *m_lineEdit = nullptr;
    RollButton *m_backwardButton = nullptr;
    RollButton *m_forwardButton = nullptr;
    // Set by searchMissed while a search is handed out.
    bool m_missReported = false;
    QString m_missNote;
    // The words the completer waits for.
    QFutureWatcher<std::shared_ptr<const DB::SearchWords>> *m_wordsWatcher
        = new QFutureWatcher<std::shared_ptr<const DB::SearchWords>>(this);
    // The collection's words once ready, which the list searches.
    std::shared_ptr<const DB::SearchWords> m_words;
    // Over the window's other children; deleted with this widget.
    QPointer<SearchWidgetDropDown> m_dropDown;
    QString m_listedPhrase;
};

} // namespace Corvane
