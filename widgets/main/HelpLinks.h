#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QUuid>

class QLabel;
class QTemporaryFile;
class QUrl;
class QWidget;

namespace Corvane {

class HelpDialog;

// The main widget's ways to more reading: the copyright and motto link labels, whose texts
// show in the help dialog from temporary HTML files, the banner's header link, which opens in
// the desktop's browser, and the help page behind the help button, shown in the help dialog
// when it is a page of the machine. A link or page that cannot be shown is reported. The labels
// carry link keys ("links/copyright", "links/motto"), which activate resolves, as it does
// "links/header".
class HelpLinks : public QObject
{
    Q_OBJECT

public:
    // The labels are children of `owner`, and the messages about the help page run over it.
    explicit HelpLinks(QWidget *owner);
    // Deleting the help files removes them from the disk.
    ~HelpLinks() override;

    // The key of the banner's link.
    static QString headerLinkKey();

    // The link texts and the header link of `collection`.
    void setCollection(const QUuid &collection);
    QLabel *copyrightLabel() const { return m_copyrightLabel; }
    QLabel *mottoLabel() const { return m_mottoLabel; }
    // The labels' texts as they read.
    QString copyrightText() const;
    QString mottoText() const;
    bool hasHeaderLink() const { return !m_headerLink.isEmpty(); }

    // Opens what the link key `link` stands for; an unknown key does nothing.
    void activate(const QString &link);
    // Opens the collection's help page; a page that is missing or that the system cannot
    // open is reported, not passed over.
    void openHelp();
    // The temporary help file behind a link key, once the link was activated.
    QString helpFileName(const QString &link) const;
    // The dialog that shows the help pages; null until one was shown.
    HelpDialog *helpDialog() const { return m_helpDialog; }

private:
    QLabel *createLabel();
    void openHelpFile(const QString &link, const QString &textKey, const QString &title);
    void showInDialog(const QUrl &url, const QString &fallbackTitle = QString());

    QWidget *m_owner = nullptr;
    QUuid m_collection;
    QString m_headerLink;
    QLabel *m_copyrightLabel = nullptr;
    QLabel *m_mottoLabel = nullptr;
    QHash<QString, QTemporaryFile *> m_helpFiles;
    HelpDialog *m_helpDialog = nullptr;
};

} // namespace Corvane
