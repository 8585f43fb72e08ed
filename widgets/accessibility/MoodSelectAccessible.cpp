/*
 * Describes the mood panel to assistive technology, deriving its items on each call from the
 * current collection's card type rather than storing them. choices lists the moods and the two
 * switches (the negative Choice values) in arrow-key order. Every item method maps its index
 * through choiceOf, then asks the panel for geometry and labels and the state store for what is
 * checked. Actions press at the item's centre, so they run through the same code as a mouse click.
 */
#include "MoodSelectAccessible.h"

#include "CollectionSettings.h"
#include "MoodSelectWidget.h"
#include "ShownText.h"
#include "StateStore.h"

namespace Corvane {

MoodSelectAccessible::MoodSelectAccessible(MoodSelectWidget *panel)
    : AccessiblePaintedWidget(panel, QAccessible::Grouping)
{ }

MoodSelectWidget *MoodSelectAccessible::panel() const
{
    return static_cast<MoodSelectWidget *>(widget());
}

QString MoodSelectAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return shownText(QStringLiteral("accessible.filters"), QStringLiteral("Colour filters"));
    return AccessiblePaintedWidget::text(t);
}

QVector<int> MoodSelectAccessible::choices() const
{
    const QUuid collection = currentCollection();
    QVector<int> shown;
    // Cards of any other type show no choices, so the panel then has no items.
    switch (CollectionSettings::cardType(collection)) {
    case CardTypeNormal:
        for (Mood mood : MoodSelectWidget::moodOrder())
            shown.append(mood);
        // The exterior switch comes after the moods, and only for collections that have an
        // exterior filter.
        if (CollectionSettings::hasExteriorFilter(collection))
            shown.append(ExteriorSwitch);
        break;
    case CardTypeDuvalin:
        shown.append(MtoSwitch);
        break;
    default:
        break;
    }
    return shown;
}

int MoodSelectAccessible::choiceOf(int index) const
{
    // An index outside the list gives MoodNone, which the other methods then treat as a mood.
    return choices().value(index, MoodNone);
}

int MoodSelectAccessible::itemCount() const
{
    return int(choices().size());
}

QRect MoodSelectAccessible::itemRect(int index) const
{
    const int choice = choiceOf(index);
    if (choice == ExteriorSwitch)
        return panel()->exteriorRect();
    if (choice == MtoSwitch)
        return panel()->mtoRect();
    // MoodAll has its own rectangle; any other mood is looked up by the panel.
    if (choice == MoodAll)
        return panel()->allMoodsRect();
    return panel()->moodRect(Mood(choice));
}

QString MoodSelectAccessible::itemName(int index) const
{
    const QUuid collection = currentCollection();
    const int choice = choiceOf(index);
    if (choice == ExteriorSwitch)
        return MoodSelectWidget::exteriorLabel(collection);
    if (choice == MtoSwitch)
        return MoodSelectWidget::mtoLabel(collection);
    return MoodSelectWidget::moodName(collection, Mood(choice));
}

QAccessible::Role MoodSelectAccessible::itemRole(int index) const
{
    // The switches are the negative Choice values and are announced as check boxes; choices at or
    // above zero are announced as radio buttons.
    return choiceOf(index) < 0 ? QAccessible::CheckBox : QAccessible::RadioButton;
}

// The made-to-order switch is ticked while those chips are hidden.
QAccessible::State MoodSelectAccessible::itemState(int index) const
{
    QAccessible::State state = AccessiblePaintedWidget::itemState(index);
    const QUuid collection = currentCollection();
    const StateStore store;
    // Exterior is read once because it decides both the exterior switch and which moods can be
    // chosen.
    const bool exterior = store.exteriorColors(collection);
    const int choice = choiceOf(index);
    state.checkable = true;
    if (choice == ExteriorSwitch) {
        state.checked = exterior;
    } else if (choice == MtoSwitch) {
        state.checked = !store.showMto(collection);
    } else {
        // Among the moods, only the store's mood filter is checked. MoodAll is never disabled
        // here; another mood is disabled when the panel says it can't be chosen under the current
        // exterior setting.
        state.checked = choice == store.moodFilter(collection);
        state.disabled = state.disabled
            || (choice != MoodAll
                && !MoodSelectWidget::moodSelectable(collection, Mood(choice), exterior));
    }
    return state;
}

QStringList MoodSelectAccessible::itemActionNames(int index) const
{
    // A disabled mood offers no action, so nothing can press it.
    if (itemState(index).disabled)
        return {};
    if (choiceOf(index) < 0)
        return {QAccessibleActionInterface::toggleAction()};
    return {QAccessibleActionInterface::pressAction()};
}

void MoodSelectAccessible::doItemAction(int index, const QString &)
{
    // The action name is not checked, since each item offers only one action.
    panel()->pressAt(itemRect(index).center());
}

// The keys move the mood; on "duvalin" cards the switch is all there is.
int MoodSelectAccessible::focusedItem() const
{
    const QVector<int> shown = choices();
    // On duvalin cards the switch is the only choice, so this gives index 0.
    if (shown.contains(MtoSwitch))
        return int(shown.indexOf(MtoSwitch));
    // This is -1 when the stored filter is not among the shown choices, as on card types that show
    // none.
    return int(shown.indexOf(StateStore().moodFilter(currentCollection())));
}

} // namespace Corvane
