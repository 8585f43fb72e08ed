/*
 * Declares a QObject test class whose private slots Qt Test runs in declaration order. Each slot
 * ending in _data supplies the rows for the slot of the same name without that suffix, and cleanup
 * runs after every test function.
 */
#pragma once

#include <QObject>

class SearchQueriesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void completionWords_data();
    void completionWords();
    void searchPhrase_data();
    void searchPhrase();
    void searchUnicodeNames_data();
    void searchUnicodeNames();
    void unicodeCompletionWords();
    void searchOnReopenedConnection();
    void connectionErrors();
    void wordsAreBuiltBesideTheToolkitsPool();
    void keptWordsAnswerAsTheStatements_data();
    void keptWordsAnswerAsTheStatements();
    void searchForms_data();
    void searchForms();
    void matchesInDemoCollections_data();
    void matchesInDemoCollections();
    void storedIndexAnswersAsTheWords_data();
    void storedIndexAnswersAsTheWords();
    void fileWithoutIndexAnswersTheSame();
};
