/*
 * Declares the Qt Test case for the main widget. Qt Test runs each private slot as a test
 * function, calling initTestCase before the first and cleanupTestCase after the last. A slot
 * ending in _data supplies the rows for the slot of the same name. The public openUrl slot is the
 * receiver for URLs the widget asks to open, and m_openedUrls is a list of URLs the test class
 * keeps.
 */
#pragma once

#include "WidgetDeck.h"

#include <QObject>
#include <QUrl>

class MainWidgetTest : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    // Receives the URLs the widget asks the desktop to open.
    void openUrl(const QUrl &url);

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void layout();
    void initialState();
    void everyControlIsNamed();
    void taskButtons();
    void taskButtonRow_data();
    void taskButtonRow();
    void collectionSwitch();
    void helpFiles();
    void helpLink_data();
    void helpLink();
    void helpPageFromInstalledFolder_data();
    void helpPageFromInstalledFolder();
    void helpPageUrl_data();
    void helpPageUrl();
    void helpPageProblems_data();
    void helpPageProblems();
    void helpDialog_data();
    void helpDialog();
    void readoutFollowsTheChip_data();
    void readoutFollowsTheChip();
    void readoutCopies();
    void bannerCursor_data();
    void bannerCursor();
    void navigationWiring_data();
    void navigationWiring();
    void searchStrip_data();
    void searchStrip();
    void selectNearestColor_data();
    void selectNearestColor();
    void captureChoice();

private:
    // One deck shared by every test function of this class, unlike a per-function deck that is
    // rebuilt in init.
    Corvane::Test::WidgetDeck m_deck;
    QList<QUrl> m_openedUrls;
};
