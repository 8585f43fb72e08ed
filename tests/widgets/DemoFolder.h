#pragma once

#include "CollectionRegistry.h"
#include "DemoCollections.h"
#include "ModuleValues.h"

#include <QString>

namespace Corvane::Test {

// Builds the demo collections into `folder` and makes them the collections the picker finds;
// the builder's message when that fails, else an empty text.
inline QString openDemoFolder(const QString &folder)
{
    QString error;
    if (!Builder::buildDemoFolder(folder, &error))
        return error.isEmpty() ? QStringLiteral("the demo folder was not built") : error;
    setDatabaseFolder(folder);
    DB::collectionRegistry().clear();
    DB::ensureCollections();
    return QString();
}

} // namespace Corvane::Test
