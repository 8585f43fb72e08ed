/*
 * Declares the Qt Test slots for drag payloads; each name_data slot supplies the rows its matching
 * slot runs.
 */
#pragma once

#include <QObject>

class DragPayloadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chipPayloadText();
    void colorPayloadRoundTrip();
    void payloadSource_data();
    void payloadSource();
    void unreadablePayloads_data();
    void unreadablePayloads();
    void decodeChipLoadsTheRow();
    void chipMimeData();
    void colorMimeData();
};
