#pragma once

#include <QString>
#include <QUrl>
#include <QUuid>

#include <functional>

class QWidget;

namespace Corvane {

// Where a collection's help page is. Its help link may hold "%APP%" (in any letter case):
// the folder of the library or program that shows the picker, next to which the pages lie in
// a build, or an installed help folder.

// The help page of the collection's help link: beside the module when the page is there,
// else in the first installed help folder that holds it.
QUrl helpPageUrl(const QUuid &collection);
// `helpLink` with "%APP%" standing for `appFolder`. A file link that starts at "%APP%" becomes
// a file URL of the folder's path (three slashes, the path percent-encoded where it must be),
// whatever number of slashes the link puts before "%APP%".
QUrl helpPageUrl(const QString &helpLink, const QString &appFolder);

// Hands `url` to the desktop's program for it (QDesktopServices::openUrl, or the opener a
// test put in); false when none took it.
bool openDesktopUrl(const QUrl &url);
// Puts `opener` in the place of the desktop; an empty function puts the desktop back.
void setDesktopUrlOpener(std::function<bool(const QUrl &)> opener);

// Tells the user, over `parent` and in the language of `collection`, that the page or link
// `url` could not be shown: the text of `textKey` (English: `englishText`) with %1 the URL.
void reportLinkProblem(QWidget *parent, const QUuid &collection, const QString &textKey,
                       const QString &englishText, const QUrl &url);

} // namespace Corvane
