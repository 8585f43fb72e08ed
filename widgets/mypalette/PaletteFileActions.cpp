/*
 * Drives My Palette's save, load and import dialogs and turns the user's answers into requests or
 * files. setCollection builds the localised filters and texts that save, load and importSwatches
 * then reuse. save resolves the typed path and chosen filter into a palette file, a text file or
 * an export. Palette and text saves go out as saveRequested; exports are written here. Other
 * programs' files pass through importFrom, which matches their colours to chips and then emits
 * fillRequested, or writes a scratch palette file and emits loadRequested. The state store
 * remembers the last path, so later dialogs start there.
 */
#include "PaletteFileActions.h"

#include "CollectionSettings.h"
#include "FileDialogs.h"
#include "PaletteImport.h"
#include "PaletteModel.h"
#include "StateStore.h"
#include "ThemeResources.h"

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>

namespace Corvane {

namespace {

const QString kSaveCaptionKey = QStringLiteral("common.filedialog.palettefile.savedialogcaption");
const QString kOpenCaptionKey = QStringLiteral("common.filedialog.palettefile.opendialogcaption");
const QString kPaletteExtension = QStringLiteral("palette");
const QString kFilterSeparator = QStringLiteral(";;");
// Texts with an English fallback for collections made before them.
const QString kImportActionKey = QStringLiteral("mypalette.import.action");
const QString kImportActionEnglish = QStringLiteral("Import colours from another program\u2026");
const QString kImportCaptionKey = QStringLiteral("mypalette.import.caption");
const QString kImportCaptionEnglish = QStringLiteral("Import colours");
const QString kYesKey = QStringLiteral("common.yes.button");
const QString kYesEnglish = QStringLiteral("Yes");
const QString kNoKey = QStringLiteral("common.no.button");
const QString kNoEnglish = QStringLiteral("No");

} // namespace

PaletteFileActions::PaletteFileActions(QWidget *dialogParent, const PaletteModel &model)
    : QObject(dialogParent), m_dialogParent(dialogParent), m_model(model)
{
    m_importAction = new QAction(this);
    m_importAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    m_importAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(m_importAction, &QAction::triggered, this, &PaletteFileActions::importSwatches);
}

void PaletteFileActions::setCollection(const QUuid &collection)
{
    m_collection = collection;
    m_filters = paletteFileFilters(collection);
    m_importAction->setText(DB::localeString(collection, kImportActionKey, kImportActionEnglish));
}

void PaletteFileActions::save()
{
    const StateStore store;
    // The same flag goes to saveDialogFilters and saveTarget, so a ".txt" name counts as text only
    // when the text filter was offered.
    const bool textAllowed = CollectionSettings::savePaletteTextFormat(m_collection, false);
    const QString startPath = paletteDialogStartPath(m_collection);
    const SaveDialogFilters filters
        = saveDialogFilters(m_filters, textAllowed, store.myPaletteSaveFileFormat(), startPath);
    // Starts as the preselected filter; the dialog writes the user's choice back into it.
    QString chosenFilter = filters.selected;
    const QString path = FileDialogs::saveFileName(
        m_dialogParent, DB::localeString(m_collection, kSaveCaptionKey), startPath,
        filters.filters.join(kFilterSeparator), &chosenFilter);
    if (path.isEmpty())
        return;
    // saveTarget may append an extension, for example "colours" with the palette filter becomes
    // "colours.palette". The dialog's own overwrite check never saw that final name.
    const SaveTarget target = saveTarget(path, chosenFilter, m_filters, textAllowed);
    if (!mayReplace(path, target.path))
        return;
    // saveTarget fills exactly one of exported and paletteFile, so exactly one of the two paths
    // below runs.
    if (target.exported) {
        exportTo(*target.exported, target.path);
        return;
    }
    emit saveRequested(*target.paletteFile, target.path);
    // The stored format and path make the next save dialog preselect this filter and start at this
    // file.
    store.setMyPaletteSaveFileFormat(*target.paletteFile);
    store.setMyPaletteLastSavePath(target.path);
}

// The dialog asked before replacing the file typed; one whose extension was added is asked
// for here.
bool PaletteFileActions::mayReplace(const QString &typedPath, const QString &path)
{
    // When the path is unchanged, the dialog already asked; a file that does not exist needs no
    // question.
    if (path == typedPath || !QFileInfo::exists(path))
        return true;
    const QStringList buttons {DB::localeString(m_collection, kYesKey, kYesEnglish),
                               DB::localeString(m_collection, kNoKey, kNoEnglish)};
    // The buttons are Yes at index 0 and No at index 1, and 1 is both the default and the escape
    // answer. Only an explicit Yes allows the replace.
    return FileDialogs::question(m_dialogParent, DB::localeString(m_collection, kSaveCaptionKey),
                                 replaceFileQuestionText(m_collection, path), buttons, 1, 1)
        == 0;
}

void PaletteFileActions::load()
{
    const QStringList filters = loadDialogFilters(m_filters);
    QString chosenFilter = filters.first();
    const QString caption = DB::localeString(m_collection, kOpenCaptionKey);
    const QString path = FileDialogs::openFileName(
        m_dialogParent, caption,
        paletteOpenStartPath(QStringList {kPaletteExtension} + swatchFileExtensions()),
        filters.join(kFilterSeparator), &chosenFilter);
    if (path.isEmpty())
        return;
    const StateStore store;
    // Importing a swatch file also resets the stored format to the palette format, since its
    // result reaches My Palette as palette contents.
    store.setMyPaletteSaveFileFormat(XmlPalette);
    store.setMyPaletteLastSavePath(path);
    // Swatch files are converted to chips; anything else is handed to My Palette as a palette
    // file.
    if (isSwatchFile(path))
        importFrom(path, caption);
    else
        emit loadRequested(XmlPalette, path);
}

// Exports leave the stored save format alone: it only knows the palette and text formats.
void PaletteFileActions::exportTo(PaletteExportFormat format, const QString &path)
{
    if (!exportPalette(m_model, format, path)) {
        FileDialogs::warning(
            m_dialogParent, DB::localeString(m_collection, kSaveCaptionKey),
            paletteFileProblemText(m_collection, PaletteFileProblem::NotSaved, path));
        return;
    }
    // The path is remembered only when the export succeeded.
    StateStore().setMyPaletteLastSavePath(path);
}

void PaletteFileActions::importSwatches()
{
    const QString caption
        = DB::localeString(m_collection, kImportCaptionKey, kImportCaptionEnglish);
    const QString path = FileDialogs::openFileName(m_dialogParent, caption,
                                                   paletteOpenStartPath(swatchFileExtensions()),
                                                   m_filters.swatchImportFilter);
    if (!path.isEmpty())
        importFrom(path, caption);
}

void PaletteFileActions::importFrom(const QString &path, const QString &caption)
{
    const SwatchImport imported = importSwatchFile(path, m_collection);
    // A failed conversion leaves the palette untouched and only warns.
    if (!imported.error.isEmpty()) {
        FileDialogs::warning(
            m_dialogParent, caption,
            paletteFileProblemText(m_collection, PaletteFileProblem::NotImported, path));
        return;
    }
    // An empty palette is replaced without asking.
    ImportChoice choice = ImportChoice::Replace;
    if (!m_model.isEmpty()) {
        // The button index is cast straight to ImportChoice, so the enum's order must match
        // importQuestionButtons: Replace, Fill empty cells, Cancel.
        choice = ImportChoice(
            FileDialogs::question(m_dialogParent, caption, importQuestionText(m_collection),
                                  importQuestionButtons(m_collection), int(ImportChoice::Replace),
                                  int(ImportChoice::Cancel)));
    }
    int cellsFree = PaletteModel::cellCount;
    if (choice == ImportChoice::FillEmptyCells) {
        // Counts the empty cells before the fill. For example, 24 cells holding 20 chips leave 4
        // free.
        cellsFree = 0;
        for (int index = 0; index < PaletteModel::cellCount; ++index)
            cellsFree += m_model.hasChip(PaletteModel::cellAt(index)) ? 0 : 1;
        emit fillRequested(imported.palette);
    } else if (choice == ImportChoice::Replace) {
        // The scratch folder is deleted at the end of this branch, so the load must read the file
        // while loadRequested is being emitted.
        QTemporaryDir scratch;
        const QString paletteFile = scratch.filePath(QStringLiteral("imported.palette"));
        if (!writeImportedPalette(imported.palette, paletteFile, nullptr)) {
            FileDialogs::warning(
                m_dialogParent, caption,
                paletteFileProblemText(m_collection, PaletteFileProblem::NotImported, path));
            return;
        }
        emit loadRequested(XmlPalette, paletteFile);
    } else {
        return;
    }
    // Only the colours that found a cell count as replaced.
    const qsizetype placed = std::min<qsizetype>(imported.matches.size(), cellsFree);
    const int far = int(std::count_if(
        imported.matches.cbegin(), imported.matches.cbegin() + placed,
        [&](const SwatchMatch &match) { return match.deltaE > imported.warningDistance; }));
    const QString summary = importSummary(m_collection, far, imported.warningDistance,
                                          int(imported.matches.size() - placed));
    // An empty summary means nothing is far and nothing was left out, so no message appears.
    if (!summary.isEmpty())
        FileDialogs::information(m_dialogParent, caption, summary);
}

} // namespace Corvane
