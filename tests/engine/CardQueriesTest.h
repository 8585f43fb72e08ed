/*
 * Declares the card query tests; each slot with a _data twin runs once per row of that table.
 */
#pragma once

#include <QObject>

/* QtTest runs these private slots in order and calls cleanup after each. */
class CardQueriesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void firstPageInSegment_data();
    void firstPageInSegment();
    void neighbourPage_data();
    void neighbourPage();
    void pagesSortTheirChips();
    void pageById();
    void rowLookups();
    void rowNearRgb_data();
    void rowNearRgb();
    void segmentsAndExteriorMoods();
    void collectionWithoutChips();
    void pageMappedToTwoCollections();
    void labValueFunctionIsOursAlone();
    void rowByCodeInEnabledCollections_data();
    void rowByCodeInEnabledCollections();
    void rowByRgbInEnabledCollections();
    void connectionErrors();
};
