#pragma once

#include <QFont>
#include <QObject>
#include <QPalette>
#include <QTemporaryDir>

#include <memory>

// Every widget that draws chips, on the demo collections in a fixed state, compared pixel for
// pixel with its image in tests/data/golden. TESSARY_GOLDEN_UPDATE=1 writes the images anew.
class GoldenImageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cardRoller_data();
    void cardRoller();
    void schemer_data();
    void schemer();
    void duvalinSchemer_data();
    void duvalinSchemer();
    void trendColors_data();
    void trendColors();
    void nearestColorDialog_data();
    void nearestColorDialog();
    void myPalette_data();
    void myPalette();
    void myPaletteFull_data();
    void myPaletteFull();
    void captureDialog();
    void textures_data();
    void textures();

private:
    std::unique_ptr<QTemporaryDir> m_data;
    QPalette m_savedPalette;
    QFont m_savedFont;
};
