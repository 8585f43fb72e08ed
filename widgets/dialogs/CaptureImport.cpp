/*
 * Runs one capture import: reads the file, matches its contents against the collections and lets
 * the user choose in a CapsureSelectDialog, window-modal over `parent`.
 */
#include "CaptureImport.h"

#include "CapsureSelectDialog.h"
#include "CaptureMatching.h"
#include "CaptureQueries.h"
#include "CollectionRegistry.h"
#include "CxF3Reader.h"

namespace Corvane {

bool runCaptureImport(const QString &path, QWidget *parent, QUuid &collection, DB::ColorEntry &chip)
{
    QByteArray bytes;
    if (!readCaptureFile(path, bytes))
        return false;
    QVector<CaptureMatch> matches;
    matchCaptureContents(readCaptureContents(bytes), matches);
    if (matches.isEmpty())
        return false;
    CapsureSelectDialog dialog(matches, parent);
    dialog.setWindowModality(Qt::WindowModal);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The out-parameters are written only on acceptance; each false return leaves them as passed
    // in.
    chip = dialog.chosenChip();
    collection = DB::collectionUuidForDbId(chip.collectionId);
    return true;
}

} // namespace Corvane
