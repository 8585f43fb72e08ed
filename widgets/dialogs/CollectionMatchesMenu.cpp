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

// A right click on a chip opens the popup at the pointer; the context-menu key opens it under
// the chip the keyboard marks. Anywhere else the event goes on as before.
bool CollectionMatchesMenu::eventFilter(QObject *watched, QEvent *event)
{
    const ChipLocator *locator = m_locators.value(watched);
    if (event->type() != QEvent::ContextMenu || !locator)
        return QObject::eventFilter(watched, event);
    auto *menuEvent = static_cast<QContextMenuEvent *>(event);
    auto *widget = static_cast<QWidget *>(watched);
    const bool byKeyboard = menuEvent->reason() == QContextMenuEvent::Keyboard;
    const std::optional<ChipRef> chip
        = byKeyboard ? locator->keyboardChipRef() : locator->chipRefAt(menuEvent->pos());
    if (!chip)
        return QObject::eventFilter(watched, event);
    const QPoint at = byKeyboard ? widget->mapToGlobal(chip->rect.bottomLeft() + QPoint(0, 1))
                                 : menuEvent->globalPos();
    open(*chip, at, widget);
    return true;
}

} // namespace Corvane
