/*
 * Tests the launcher's lock with two holders in turn and with a holder that died.
 */
#include "launcher/app/single_instance.h"

#include "framework/testing/boxes.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(Instance, SecondStartIsTurnedAway)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zorvat.lock"));
    zt::Boxes boxes;

    auto first = launcher::jedinaInstance(path);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(boxes.texts().isEmpty());

    // A second QLockFile on the same path is refused even within one process, so the test can play
    // both launchers itself.
    EXPECT_EQ(launcher::jedinaInstance(path), nullptr);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("Aplikace je již spuštěna !!!"));
    EXPECT_EQ(boxes.shown()[0].caption, QStringLiteral("Upozornění"));
    EXPECT_EQ(boxes.shown()[0].kind, ui::BoxKind::Warning);

    // Destroying the object releases the lock, so the next start succeeds and the box count stays
    // at one.
    first.reset();
    EXPECT_NE(launcher::jedinaInstance(path), nullptr);
    EXPECT_EQ(boxes.shown().size(), 1u);
}

TEST(Instance, LockOfACrashedLauncherIsTakenOver)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zorvat.lock"));
    // The stub takes the lock and dies without releasing it.
    EXPECT_EQ(QProcess::execute(QStringLiteral(LAUNCHER_STUB), {QStringLiteral("lock"), path}), 3);
    // Exit code 3 means the stub did get the lock; the file still being there shows that it was
    // not released.
    ASSERT_TRUE(QFileInfo::exists(path));

    zt::Boxes boxes;
    EXPECT_NE(launcher::jedinaInstance(path), nullptr);
    EXPECT_TRUE(boxes.texts().isEmpty());
}

} // namespace
