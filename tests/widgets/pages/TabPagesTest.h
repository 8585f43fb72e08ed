/*
 * Declares a QtTest suite for the tab pages, whose private slots QtTest finds and runs in
 * declaration order; each slot ending in _data fills the rows of the test of the same name, which
 * then runs once per row.
 */
#pragma once

#include "WidgetDeck.h"

#include <QObject>

#include <memory>

class TabPagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls init before every test function and cleanup after it, so each test, and each of
    // its data rows, starts from what init sets up.
    void init();
    void cleanup();
    void schemerLayout();
    void colorToColor_data();
    void colorToColor();
    void neutralSubKind_data();
    void neutralSubKind();
    void schemerCaptions_data();
    void schemerCaptions();
    void schemeNotes_data();
    void schemeNotes();
    void schemerToolTipOnEnter();
    void schemerShortcutNumbers();
    void schemeOfNearestColor();
    void shortcutUsesShownCollection();
    void trendGroupFlow();
    void trendOpenStateSurvivesReload();
    void trendNameLines_data();
    void trendNameLines();
    void trendNamesKeepApart();
    void textureTint_data();
    void textureTint();
    void textureTiles();
    void texturesFollowCardChange();
    void textureChoice();
    void products_data();
    void products();
    void productKeys_data();
    void productKeys();
    void duvalinProposals_data();
    void duvalinProposals();
    void duvalinToolTips_data();
    void duvalinToolTips();
    void showTabPage_data();
    void showTabPage();

private:
    qint64 rowId(const QUuid &collection, int pageIndex, int rowIndex) const;
    void addSetting(qint64 collectionId, const QString &name, const QVariant &value,
                    int index = 0) const;
    void addTexture(qint64 pageId, const QString &name) const;
    void addLocaleText(qint64 collectionId, const QString &key, const QString &text) const;
    // Normal's card 1 shows card-to-card schemes: tonal neutral card 2, complementary card 3.
    void addNeutralCardSchemes(const QStringList &schemes) const;
    // Normal's chip N1-1 gets a harmonic scheme of four chips in one line.
    void addHarmonicChipScheme() const;
    void addSchemeRow(qint64 collectionId, qint64 rowId, int scheme, qint64 schemeRowId,
                      int pageOrder, int rowOrder) const;

    // Held through a unique_ptr, so the const helpers can still change the deck it points to,
    // since constness does not reach the pointee.
    std::unique_ptr<Corvane::Test::WidgetDeck> m_deck;
};
