/*
 * Qt test slots checking nearest-chip search and colour fallback in capture matching.
 */
#pragma once

#include <QObject>

class CaptureMatchingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void nearestCaptureChip_data();
    void nearestCaptureChip();
    void colorFallbackAfterNameMatches();
};
