#include "CollectionMatchesMenu.h"

#include "CardQueries.h"
#include "CollectionMatchesPopup.h"
#include "StatusCodes.h"

#include <QContextMenuEvent>
#include <QWidget>

namespace Corvane {

CollectionMatchesMenu::CollectionMatchesMenu(QObject *parent) : QObject(parent) { }

void CollectionMatchesMenu::watch(QWidget *widget, const ChipLocator *locator)
{
    m_locators.insert(widget, locator);
    widget->installEventFilter(this);
    connect(widget, &QObject::destroyed, this, [this](QObject *gone) { m_locators.remove(gone); });
}

CollectionMatchesPopup *CollectionMatchesMenu::open(const ChipRef &chip, const QPoint &global,
                                                    QWidget *parent)
{
    DB::ColorEntry entry;
    if (DB::loadRowById(chip.collection, chip.rowId, entry) != DB::StatusOk)
        return nullptr;
    auto *popup = new CollectionMatchesPopup(chip.collection, entry, parent);
    connect(popup, &CollectionMatchesPopup::chipChosen, this, &CollectionMatchesMenu::chipChosen);
    popup->popUp(global);
    return popup;
}

// A right click on a chip opens the popup; anywhere else the event goes on as before.
bool CollectionMatchesMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu)
        return QObject::eventFilter(watched, event);
    const ChipLocator *locator = m_locators.value(watched);
    auto *menuEvent = static_cast<QContextMenuEvent *>(event);
    const std::optional<ChipRef> chip
        = locator ? locator->chipRefAt(menuEvent->pos()) : std::nullopt;
    if (!chip)
        return QObject::eventFilter(watched, event);
    open(*chip, menuEvent->globalPos(), static_cast<QWidget *>(watched));
    return true;
}

} // namespace Corvane
