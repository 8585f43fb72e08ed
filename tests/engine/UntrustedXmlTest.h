/*
 * Declares the data-driven test of markup limits on untrusted XML.
 */
#pragma once

#include <QObject>

class UntrustedXmlTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void markupBounds_data();
    void markupBounds();
};
