#include "CollectionMatchesMenu.h"

#include "CardQueries.h"
#include "CollectionMatchesPopup.h"
#include "StatusCodes.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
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

// The chip the keyboard marks, the popup under it; false without such a chip.
bool CollectionMatchesMenu::openForKeyboard(QWidget *widget, const ChipLocator &locator)
{
    const std::optional<ChipRef> chip = locator.keyboardChipRef();
    if (!chip)
        return false;
    open(*chip, widget->mapToGlobal(chip->rect.bottomLeft() + QPoint(0, 1)), widget);
    return true;
}

// A right click on a chip opens the popup at the pointer; the context-menu key, and Shift+F10
// as elsewhere on the desktop, open it under the chip the keyboard marks. Anywhere else the
// event goes on as before.
bool CollectionMatchesMenu::eventFilter(QObject *watched, QEvent *event)
{
    const ChipLocator *locator = m_locators.value(watched);
    auto *widget = static_cast<QWidget *>(watched);
    if (locator && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier
            && openForKeyboard(widget, *locator))
            return true;
    }
    if (!locator || event->type() != QEvent::ContextMenu)
        return QObject::eventFilter(watched, event);
    auto *menuEvent = static_cast<QContextMenuEvent *>(event);
    if (menuEvent->reason() == QContextMenuEvent::Keyboard)
        return openForKeyboard(widget, *locator) || QObject::eventFilter(watched, event);
    const std::optional<ChipRef> chip = locator->chipRefAt(menuEvent->pos());
    if (!chip)
        return QObject::eventFilter(watched, event);
    open(*chip, menuEvent->globalPos(), widget);
    return true;
}

} // namespace Corvane
