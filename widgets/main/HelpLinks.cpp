#include "HelpLinks.h"

#include "CollectionSettings.h"
#include "HelpDialog.h"
#include "HelpPage.h"
#include "InterfaceFonts.h"
#include "ThemeResources.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryFile>
#include <QUrl>

namespace Corvane {

namespace {

constexpr int kLabelFontStep = 1;
const QString kCopyrightKey = QStringLiteral("color.palette.copyright");
const QString kMottoKey = QStringLiteral("color.palette.motto");
const QString kCopyrightLink = QStringLiteral("links/copyright");
const QString kMottoLink = QStringLiteral("links/motto");
const QString kHeaderLink = QStringLiteral("links/header");
const QString kCopyrightTextKey = QStringLiteral("license.copyright");
const QString kMottoTextKey = QStringLiteral("motto");
// %1 is the link key that linkActivated reports, %2 the visible text, white and without an
// underline.
const QString kLinkLabelText = QStringLiteral(
    "<a href=\"%1\"><span style=\"text-decoration: none; color: #ffffff;\">%2</span></a>");
// With tempPath "/tmp" and separator "/" this gives "/tmp/qt_temp_XXXXXX.html"; QTemporaryFile
// replaces the X run with unique characters and keeps the ".html" suffix.
const QString kHelpFileTemplate = QStringLiteral("%1%2qt_temp_XXXXXX.html");
const QString kHelpMissingKey = QStringLiteral("help.page.missing");
const QString kHelpMissingText = QStringLiteral("The help page %1 cannot be found.");
const QString kHelpNotOpenedKey = QStringLiteral("help.page.not.opened");
const QString kHelpNotOpenedText = QStringLiteral("The help page %1 could not be opened.");
const QString kLinkNotOpenedKey = QStringLiteral("help.link.not.opened");
const QString kLinkNotOpenedText = QStringLiteral("The link %1 could not be opened.");

} // namespace

HelpLinks::HelpLinks(QWidget *owner) : QObject(owner), m_owner(owner)
{
    // The labels stay empty until setCollection gives them their texts.
    m_copyrightLabel = createLabel();
    m_mottoLabel = createLabel();
}

HelpLinks::~HelpLinks()
{
    // Deleting each QTemporaryFile removes its file, as autoRemove is on by default.
    qDeleteAll(m_helpFiles);
}

QString HelpLinks::headerLinkKey()
{
    return kHeaderLink;
}

QLabel *HelpLinks::createLabel()
{
    auto *label = new QLabel(m_owner);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // Links are not opened by the label; it emits linkActivated with the key, which the owner
    // passes to activate.
    label->setOpenExternalLinks(false);
    label->setFont(normalFont(kLabelFontStep));
    return label;
}

void HelpLinks::setCollection(const QUuid &collection)
{
    m_collection = collection;
    m_headerLink = CollectionSettings::headerLink(collection);
    // The two-argument arg fills %1 and %2 in one pass, so a "%" in the collection's text is not
    // substituted again.
    m_copyrightLabel->setText(kLinkLabelText.arg(kCopyrightLink, copyrightText()));
    m_mottoLabel->setText(kLinkLabelText.arg(kMottoLink, mottoText()));
    // A dialog exists only once a page was shown; otherwise it takes the collection when created.
    if (m_helpDialog)
        m_helpDialog->setCollection(collection);
}

QString HelpLinks::copyrightText() const
{
    return DB::localeString(m_collection, kCopyrightKey);
}

QString HelpLinks::mottoText() const
{
    return DB::localeString(m_collection, kMottoKey);
}

void HelpLinks::activate(const QString &link)
{
    if (link == kCopyrightLink) {
        openHelpFile(link, kCopyrightTextKey, copyrightText());
    } else if (link == kMottoLink) {
        openHelpFile(link, kMottoTextKey, mottoText());
    } else if (link == kHeaderLink && hasHeaderLink()) {
        const QUrl url(m_headerLink);
        if (!openDesktopUrl(url))
            reportLinkProblem(m_owner, m_collection, kLinkNotOpenedKey, kLinkNotOpenedText, url);
    }
}

// The collection's text goes into a temporary HTML file, one per link, shown in the help
// dialog.
void HelpLinks::openHelpFile(const QString &link, const QString &textKey, const QString &title)
{
    // Null on a link's first activation; later activations reuse the same file and name.
    QTemporaryFile *file = m_helpFiles.value(link);
    if (!file) {
        file = new QTemporaryFile(
            QDir::toNativeSeparators(kHelpFileTemplate.arg(QDir::tempPath(), QDir::separator())));
        m_helpFiles.insert(link, file);
    }
    if (file->open()) {
        // open does not truncate, so old content longer than the new text would otherwise remain
        // at the end.
        file->resize(0);
        file->write(DB::localeString(m_collection, textKey).toUtf8());
        file->close();
    }
    const QUrl url = QUrl::fromLocalFile(file->fileName());
    // If the file could not be created its name does not exist on disk, and the problem is
    // reported instead.
    if (QFileInfo::exists(file->fileName()))
        showInDialog(url, title);
    else
        reportLinkProblem(m_owner, m_collection, kLinkNotOpenedKey, kLinkNotOpenedText, url);
}

void HelpLinks::showInDialog(const QUrl &url, const QString &fallbackTitle)
{
    // Created on first use as a child of the owner, so it lives as long as the owner.
    if (!m_helpDialog)
        m_helpDialog = new HelpDialog(m_collection, m_owner);
    m_helpDialog->showPage(url, fallbackTitle);
    m_helpDialog->show();
    m_helpDialog->raise();
    m_helpDialog->activateWindow();
}

QString HelpLinks::helpFileName(const QString &link) const
{
    const QTemporaryFile *file = m_helpFiles.value(link);
    // Empty until the link was activated once.
    return file ? file->fileName() : QString();
}

// A page of the machine shows in the picker, which needs no browser; a web page goes to the
// desktop's browser.
void HelpLinks::openHelp()
{
    const QUrl url = helpPageUrl(m_collection);
    // An invalid URL or a local file that is missing is reported as a missing page; only a valid
    // non-file URL reaches the desktop.
    if (!url.isValid() || (url.isLocalFile() && !QFileInfo(url.toLocalFile()).isFile()))
        reportLinkProblem(m_owner, m_collection, kHelpMissingKey, kHelpMissingText, url);
    else if (url.isLocalFile())
        showInDialog(url);
    else if (!openDesktopUrl(url))
        reportLinkProblem(m_owner, m_collection, kHelpNotOpenedKey, kHelpNotOpenedText, url);
}

} // namespace Corvane
