/*
 * Declares the Qt Test slots for locale and theme lookups; each _data slot supplies the rows for
 * its namesake, and cleanup runs after every test function.
 */
#pragma once

#include <QObject>

class ThemeResourcesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void localeStrings_data();
    void localeStrings();
    void firstOfKeysDifferingInCase();
    void themeColors_data();
    void themeColors();
    void doubleSizeIcons_data();
    void doubleSizeIcons();
    void themeImages();
    void placeholder_data();
    void placeholder();
    void unopenableCollection();
    void oversizedImages_data();
    void oversizedImages();
};
