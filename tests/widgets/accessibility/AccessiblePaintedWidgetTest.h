/*
 * Test slots for AccessiblePaintedWidget, run on a small painted widget.
 */
#pragma once

#include <QObject>

class AccessiblePaintedWidgetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void itemsAsChildren();
    void childAtAndFocus();
    void actionsReachTheWidget();
    void itemGoneIsInvalid();
};
