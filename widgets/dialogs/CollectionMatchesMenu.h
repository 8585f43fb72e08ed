#pragma once

#include "ChipLocator.h"
#include "ColorEntry.h"

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QUuid>

class QWidget;

namespace Corvane {

class CollectionMatchesPopup;

// Opens "Matches in other collections" for the chip under a right click in every widget it
// watches, and reports the chip the user chooses there.
class CollectionMatchesMenu : public QObject
{
    Q_OBJECT

public:
    explicit CollectionMatchesMenu(QObject *parent = nullptr);

    // Right clicks (and the context-menu key) on `widget` open the popup for the chip that
    // `locator` finds there, usually the widget itself.
    void watch(QWidget *widget, const ChipLocator *locator);
    // The popup for `chip`, shown at `global` over `parent`'s window; null when the chip
    // does not load.
    CollectionMatchesPopup *open(const ChipRef &chip, const QPoint &global, QWidget *parent);

signals:
    void chipChosen(const QUuid &collection, const DB::ColorEntry &chip);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool openForKeyboard(QWidget *widget, const ChipLocator &locator);

    QHash<QObject *, const ChipLocator *> m_locators;
};

} // namespace Corvane
