#pragma once

#include <QObject>

// The readout of the chip on show: its lines and spoken form with and without CIELAB values,
// in English and Norwegian, and the light reflectance value behind it.
class ChipReadoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lightReflectance_data();
    void lightReflectance();
    void readout_data();
    void readout();
};
