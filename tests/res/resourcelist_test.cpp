// The resource list names exactly the assets the window asks for, under the aliases it uses.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QSet>

namespace {

const QStringList& expectedAliases() {
    static const QStringList aliases = [] {
        QStringList list;
        for (int n : {151, 154, 155, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 181,
                      182, 183, 184})
            list << QStringLiteral("bitmap/%1").arg(n);
        for (int n = 165; n <= 174; ++n) list << QStringLiteral("png/%1").arg(n);
        for (int n : {4, 156, 157, 159, 161, 162, 164}) list << QStringLiteral("wave/%1").arg(n);
        list << QStringLiteral("cursor/153") << QStringLiteral("cursor/155")
             << QStringLiteral("icon/128");
        return list;
    }();
    return aliases;
}

// The same pictures drawn for high-density screens: every picture at 2x, the board, stones, button
// faces and flames also at 3x; and the icon at the other sizes desktops ask for.
const QStringList& denseAliases() {
    static const QStringList aliases = [] {
        QStringList list;
        for (const QString& alias : expectedAliases()) {
            if (alias.startsWith(QLatin1String("wave/")) ||
                alias.startsWith(QLatin1String("icon/")))
                continue;
            list << alias + QStringLiteral("@2x");
            if (!alias.startsWith(QLatin1String("cursor/"))) list << alias + QStringLiteral("@3x");
        }
        for (int size : {16, 24, 32, 48, 128, 256}) list << QStringLiteral("icon/128-%1").arg(size);
        return list;
    }();
    return aliases;
}

TEST(ResourceList, NamesEveryAssetTheWindowLoads) {
    for (const QString& alias : expectedAliases()) {
        QFile file(QStringLiteral(":/") + alias);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(alias);
        EXPECT_GT(file.size(), 0) << qPrintable(alias);
    }
}

TEST(ResourceList, NamesEveryHighDensityPicture) {
    for (const QString& alias : denseAliases()) {
        QFile file(QStringLiteral(":/") + alias);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(alias);
        EXPECT_GT(file.size(), 0) << qPrintable(alias);
    }
}

TEST(ResourceList, HoldsNothingElseUnderTheAssetFolders) {
    QSet<QString> expected(expectedAliases().begin(), expectedAliases().end());
    for (const QString& alias : denseAliases()) expected.insert(alias);
    for (const char* folder : {"bitmap", "png", "wave", "cursor", "icon"}) {
        QDirIterator it(QStringLiteral(":/") + QLatin1String(folder), QDir::Files);
        while (it.hasNext()) {
            const QString alias = it.next().mid(2);
            EXPECT_TRUE(expected.contains(alias)) << "unexpected resource " << qPrintable(alias);
        }
    }
}

}  // namespace
