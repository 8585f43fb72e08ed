#pragma once

#include <QString>

class QWidget;

namespace Corvane {

// Follows, from paint to paint, what a painted widget shows and which of its items is the
// current one (its interface's focusedItem), and tells assistive technology when that moved:
// the widgets read their state from the state store when they paint, so a paint is where a
// change shows. Does nothing while no assistive technology is active.
class CurrentItemTracker
{
public:
    // `items` names what the items are (the collection, the card…): when it changes, the
    // items were laid out anew. `states` names what else the items' states follow (the
    // switches…): when it changes, every item's state may have changed.
    void painted(QWidget *widget, const QString &items, const QString &states = QString());

private:
    QString m_items;
    QString m_states;
    int m_current = -1;
};

} // namespace Corvane
