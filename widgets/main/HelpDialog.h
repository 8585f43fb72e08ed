#pragma once

#include <QDialog>
#include <QUrl>
#include <QUuid>

class QPushButton;
class QTextBrowser;

namespace Corvane {

// A help page shown inside the picker, so that it reads without a web browser. The page's
// own links to other local pages and to its anchors are followed in place; any other link
// goes to the desktop's program for it, and one that nothing opens is reported. The window
// is titled with the page's title.
class HelpDialog : public QDialog
{
    Q_OBJECT

public:
    HelpDialog(const QUuid &collection, QWidget *parent);

    // The buttons and messages in the language of `collection`.
    void setCollection(const QUuid &collection);
    // Shows the local page `url`; `fallbackTitle` titles a page without a title of its own.
    void showPage(const QUrl &url, const QString &fallbackTitle = QString());
    QUrl page() const;
    QTextBrowser *browser() const { return m_browser; }

public slots:
    // What a click on the link `link` of the page does.
    void followLink(const QUrl &link);

private:
    void updateTitle();

    QUuid m_collection;
    QString m_fallbackTitle;
    QTextBrowser *m_browser = nullptr;
    QPushButton *m_backButton = nullptr;
    QPushButton *m_closeButton = nullptr;
};

} // namespace Corvane
