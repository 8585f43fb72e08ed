#include "PaletteFileActions.h"

#include "CollectionSettings.h"
#include "FileDialogs.h"
#include "PaletteImport.h"
#include "PaletteModel.h"
#include "StateStore.h"
#include "ThemeResources.h"

#include <QAction>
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
    const bool textAllowed = CollectionSettings::savePaletteTextFormat(m_collection, false);
    const QString startPath = paletteDialogStartPath(m_collection);
    const SaveDialogFilters filters
        = saveDialogFilters(m_filters, textAllowed, store.myPaletteSaveFileFormat(), startPath);
    QString chosenFilter = filters.selected;
    const QString path = FileDialogs::saveFileName(
        m_dialogParent, DB::localeString(m_collection, kSaveCaptionKey), startPath,
        filters.filters.join(kFilterSeparator), &chosenFilter);
    if (path.isEmpty())
        return;
    if (const std::optional<PaletteExportFormat> exportFormat
        = chosenExportFormat(chosenFilter, m_filters)) {
        exportTo(*exportFormat, withExportExtension(path, *exportFormat));
        return;
    }
    const PaletteFileFormat format
        = chosenSaveFormat(chosenFilter, m_filters.textFileFilter, textAllowed);
    emit saveRequested(format, path);
    store.setMyPaletteSaveFileFormat(format);
    store.setMyPaletteLastSavePath(path);
}

void PaletteFileActions::load()
{
    QString chosenFilter = m_filters.paletteFileFilter;
    const QString path = FileDialogs::openFileName(
        m_dialogParent, DB::localeString(m_collection, kOpenCaptionKey),
        paletteOpenStartPath({kPaletteExtension}), m_filters.paletteFileFilter, &chosenFilter);
    if (path.isEmpty())
        return;
    emit loadRequested(XmlPalette, path);
    const StateStore store;
    store.setMyPaletteSaveFileFormat(XmlPalette);
    store.setMyPaletteLastSavePath(path);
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
    StateStore().setMyPaletteLastSavePath(path);
}

void PaletteFileActions::importSwatches()
{
    const QString caption
        = DB::localeString(m_collection, kImportCaptionKey, kImportCaptionEnglish);
    const QString path = FileDialogs::openFileName(m_dialogParent, caption,
                                                   paletteOpenStartPath(swatchFileExtensions()),
                                                   m_filters.swatchImportFilter);
    if (path.isEmpty())
        return;
    const SwatchImport imported = importSwatchFile(path, m_collection);
    QTemporaryDir scratch;
    const QString paletteFile = scratch.filePath(QStringLiteral("imported.palette"));
    if (!imported.error.isEmpty()
        || !writeImportedPalette(imported.palette, paletteFile, nullptr)) {
        FileDialogs::warning(
            m_dialogParent, caption,
            paletteFileProblemText(m_collection, PaletteFileProblem::NotImported, path));
        return;
    }
    emit loadRequested(XmlPalette, paletteFile);
    // Only the colours that found a cell count as replaced.
    const auto placed = imported.matches.cbegin()
        + std::min<qsizetype>(imported.matches.size(), PaletteModel::cellCount);
    const int far
        = int(std::count_if(imported.matches.cbegin(), placed, [&](const SwatchMatch &match) {
              return match.deltaE > imported.warningDistance;
          }));
    const QString summary
        = importSummary(m_collection, far, imported.warningDistance, imported.palette.ignoredChips);
    if (!summary.isEmpty())
        FileDialogs::information(m_dialogParent, caption, summary);
}

} // namespace Corvane
