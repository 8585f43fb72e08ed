#pragma once

#include <QDir>
#include <QImage>
#include <QString>

namespace Corvane::Test {

// Saves a picture for a look by eye when TESSARY_TEST_SHOTS names a folder.
inline void keepShot(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("TESSARY_TEST_SHOTS");
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace Corvane::Test
