#pragma once

#include "Enums.h"
#include "PaletteFileDialogs.h"
#include "PaletteInterchange.h"

#include <QObject>
#include <QString>
#include <QUuid>

class QAction;
class QWidget;

namespace Corvane {

class PaletteModel;

// My Palette's file actions behind the save and load buttons and the import entry: the file
// dialogs with their localised filters and captions, exports for other programs, imports of
// their palettes, and the messages when a file cannot be written or read. Saving and loading
// a palette file is My Palette's; this asks for it through saveRequested, loadRequested and
// fillRequested.
class PaletteFileActions : public QObject
{
    Q_OBJECT

public:
    // Dialogs and messages run over `dialogParent`, which owns this.
    PaletteFileActions(QWidget *dialogParent, const PaletteModel &model);

    // The filters, captions and the import entry's text in the language of `collection`,
    // which the actions then work for.
    void setCollection(const QUuid &collection);
    // Importing another program's palette, by Ctrl+I.
    QAction *importAction() const { return m_importAction; }

public slots:
    // The extension typed chooses the format; a name without a known one gets the filter's.
    void save();
    // Palette files are loaded, the files of other programs imported. The dialog proposes no
    // file its filters hide, such as the last export.
    void load();
    // The colours of a GIMP palette or swatch exchange file become the nearest chips of the
    // collection; they reach My Palette through its usual load, as a palette file, or fill
    // its empty cells.
    void importSwatches();

signals:
    void saveRequested(Corvane::PaletteFileFormat fileFormat, const QString &path);
    void loadRequested(Corvane::PaletteFileFormat expectedFileFormat, const QString &path);
    // The accepted chips of `contents` are to fill My Palette's empty cells.
    void fillRequested(const Corvane::PaletteFileContents &contents);

private:
    void exportTo(PaletteExportFormat format, const QString &path);
    // A palette that holds chips asks first whether the import replaces them or fills the
    // empty cells; Cancel leaves everything as it was.
    void importFrom(const QString &path, const QString &caption);
    // Whether the file the user named without its extension may be replaced.
    bool mayReplace(const QString &typedPath, const QString &path);

    QWidget *m_dialogParent = nullptr;
    const PaletteModel &m_model;
    QUuid m_collection;
    PaletteFileFilters m_filters;
    QAction *m_importAction = nullptr;
};

} // namespace Corvane
