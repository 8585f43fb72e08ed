#pragma once

#include <QObject>
#include <QTemporaryDir>

#include <memory>

// Every button that shows only an image or a sign says what it does when the pointer rests
// on it, in the language of the collection on show.
class ButtonToolTipsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void iconButtonsHaveToolTips_data();
    void iconButtonsHaveToolTips();

private:
    std::unique_ptr<QTemporaryDir> m_data;
};
