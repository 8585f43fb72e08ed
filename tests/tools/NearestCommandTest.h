/*
 * Declares the Qt Test slots for the nearest subcommand; each _data slot fills rows for its
 * namesake.
 */
#pragma once

#include <QObject>

class NearestCommandTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matches_data();
    void matches();
    void badInput_data();
    void badInput();
    void noCollections();
    void screenWithoutDisplay_data();
    void screenWithoutDisplay();
};
