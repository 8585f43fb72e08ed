#pragma once

#include <QObject>

// The picker window around the main widget: what ends the pick and what does not.
class PickerWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void escapeClosesTheInnermostFirst_data();
    void escapeClosesTheInnermostFirst();
};
