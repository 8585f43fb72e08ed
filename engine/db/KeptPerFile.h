#pragma once

#include "CollectionRegistry.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QUuid>

namespace Corvane::DB {

// Values read from a collection's file, kept per state of the file (collectionFileStamp):
// texts, settings and segments are asked for at every switch and at many paints, and a file
// does not change under a running picker. A file that is replaced is read anew.
template<typename Value> class KeptPerFile
{
public:
    // The kept value of `key`, or what `read` gives, kept from then on.
    template<typename Read> Value value(const QUuid &collection, const QString &key, Read read)
    {
        const QString stampedKey = collectionFileStamp(collection) + QLatin1Char('|') + key;
        {
            const QMutexLocker lock(&m_mutex);
            if (const auto found = m_values.constFind(stampedKey); found != m_values.constEnd())
                return found.value();
        }
        const Value value = read();
        const QMutexLocker lock(&m_mutex);
        m_values.insert(stampedKey, value);
        return value;
    }

private:
    QMutex m_mutex;
    QHash<QString, Value> m_values;
};

} // namespace Corvane::DB
