#pragma once

#include "WidgetDeck.h"

#include <QObject>

#include <memory>

class SchemeChipBuilderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void chipLines_data();
    void chipLines();
    void colorToCard_data();
    void colorToCard();
    void cardToCardNeutral_data();
    void cardToCardNeutral();
    void areaChange();

private:
    qint64 rowId(int pageIndex, int rowIndex) const;
    void addSetting(const QString &name, const QVariant &value) const;
    // Scheme `scheme` of Normal's chip N1-1 shows the cards of `pageIndexes`, in that order.
    void addSchemeCards(int scheme, const QList<int> &pageIndexes) const;
    // Scheme `scheme` of Normal's card 1 is the card `schemePageIndex`.
    void addCardScheme(int scheme, int schemePageIndex) const;

    std::unique_ptr<Corvane::Test::WidgetDeck> m_deck;
};
