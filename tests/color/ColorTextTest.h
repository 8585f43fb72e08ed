#pragma once

#include <QObject>

// The plain-text form of colours.
class ColorTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parseColorText_data();
    void parseColorText();
};
