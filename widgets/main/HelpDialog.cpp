/*
 * A dialog around a QTextBrowser that takes link handling into its own hands. anchorClicked goes
 * to followLink, which scrolls within the page, loads another local file, hands any other URL to
 * openDesktopUrl, or reports the problem. The title is recomputed on each source change from the
 * page title, then the caller's fallback title, then the localized "Help" caption. showPage clears
 * the history each time, so Back only walks links followed since; setCollection relabels the
 * buttons and retitles.
 */
#include "HelpDialog.h"

#include "HelpPage.h"
#include "ThemeResources.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace Corvane {

namespace {

// The starting size only; resize leaves the user free to change it.
constexpr QSize kDialogSize(640, 600);

const QString kCloseKey = QStringLiteral("help.dialog.close");
const QString kCloseEnglish = QStringLiteral("Close");
const QString kBackKey = QStringLiteral("help.dialog.back");
const QString kBackEnglish = QStringLiteral("Back");
const QString kCaptionKey = QStringLiteral("help.page.caption");
const QString kCaptionEnglish = QStringLiteral("Help");
const QString kPageMissingKey = QStringLiteral("help.page.missing");
const QString kPageMissingEnglish = QStringLiteral("The help page %1 cannot be found.");
const QString kLinkNotOpenedKey = QStringLiteral("help.link.not.opened");
const QString kLinkNotOpenedEnglish = QStringLiteral("The link %1 could not be opened.");

// The same page, whatever anchor the URLs point at.
bool samePage(const QUrl &first, const QUrl &second)
{
    // "page.html#a" and "page.html#b" compare equal; "other.html" does not.
    return first.adjusted(QUrl::RemoveFragment) == second.adjusted(QUrl::RemoveFragment);
}

} // namespace

HelpDialog::HelpDialog(const QUuid &collection, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HelpDialog"));
    // Removes the title bar's context help button, which the dialog does not use.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(kDialogSize);

    m_browser = new QTextBrowser(this);
    // The dialog decides where each link goes.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpDialog::followLink);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpDialog::updateTitle);

    auto *buttons = new QDialogButtonBox(this);
    // Created without text; setCollection gives both buttons their localized labels.
    m_backButton = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
    m_backButton->setEnabled(false);
    // RejectRole makes the box emit rejected, which closes the dialog through reject.
    m_closeButton = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    connect(m_backButton, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    // Back is enabled exactly while the browser has a page to go back to.
    connect(m_browser, &QTextBrowser::backwardAvailable, m_backButton, &QWidget::setEnabled);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addWidget(buttons);
    // Must come after the buttons exist, since it sets their texts and the title.
    setCollection(collection);
}

void HelpDialog::setCollection(const QUuid &collection)
{
    m_collection = collection;
    m_backButton->setText(DB::localeString(collection, kBackKey, kBackEnglish));
    m_closeButton->setText(DB::localeString(collection, kCloseKey, kCloseEnglish));
    updateTitle();
}

void HelpDialog::showPage(const QUrl &url, const QString &fallbackTitle)
{
    // Stored before the source changes, because sourceChanged runs updateTitle, which reads it.
    m_fallbackTitle = fallbackTitle;
    // A page shown afresh is read afresh: the motto and copyright pages are rewritten.
    if (samePage(url, m_browser->source()))
        m_browser->reload();
    else
        m_browser->setSource(url);
    // After loading, so Back cannot return to a page shown by an earlier showPage call; this also
    // disables Back.
    m_browser->clearHistory();
    // Called here too, so a new fallback title applies even when the source URL stays the same.
    updateTitle();
}

QUrl HelpDialog::page() const
{
    return m_browser->source();
}

void HelpDialog::followLink(const QUrl &link)
{
    const QUrl target = m_browser->source().resolved(link);
    if (target.isLocalFile()) {
        if (samePage(target, m_browser->source()))
            m_browser->scrollToAnchor(target.fragment());
        else if (QFileInfo(target.toLocalFile()).isFile())
            m_browser->setSource(target);
        else
            reportLinkProblem(this, m_collection, kPageMissingKey, kPageMissingEnglish, target);
        // A local link never reaches the desktop, even when its file is missing.
        return;
    }
    // Non-file URLs such as web links; a false return means nothing took the URL.
    if (!openDesktopUrl(target))
        reportLinkProblem(this, m_collection, kLinkNotOpenedKey, kLinkNotOpenedEnglish, target);
}

void HelpDialog::updateTitle()
{
    QString title = m_browser->documentTitle();
    if (title.isEmpty())
        title = m_fallbackTitle;
    // Last fallback, when neither the page nor the caller gives a title.
    if (title.isEmpty())
        title = DB::localeString(m_collection, kCaptionKey, kCaptionEnglish);
    setWindowTitle(title);
}

} // namespace Corvane
