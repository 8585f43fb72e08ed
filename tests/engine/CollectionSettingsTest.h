/*
 * Declares the slot-based test class for collection settings: each _data slot supplies rows to the
 * test slot of the same name, and cleanup runs after every test function.
 */
#pragma once

#include <QObject>

class CollectionSettingsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void typedValues_data();
    void typedValues();
    void cacheFollowsCollection();
    void availableTabBarPages_data();
    void availableTabBarPages();
    void rawLookupsAndOrders();
    void ownDisplayOrders();
    void tooltipText_data();
    void tooltipText();
    void chipLabel_data();
    void chipLabel();
    void unopenableCollection();
};
