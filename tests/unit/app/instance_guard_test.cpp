// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance_guard.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <vector>

#include <gtest/gtest.h>

#include "qstring_printer.h"

namespace tolvane {
namespace {

using Result = InstanceGuard::Result;

class InstanceGuardTest : public testing::Test {
protected:
    QString lockPath() const { return directory_.filePath(QStringLiteral("TKW_Ostrel.lock")); }
    QTemporaryDir directory_;
};

// flock conflicts between open file descriptions, so two guards in one process behave like two
// processes.
TEST_F(InstanceGuardTest, SecondHolderIsRefusedUntilTheFirstLetsGo) {
    InstanceGuard first(lockPath());
    InstanceGuard second(lockPath());
    ASSERT_EQ(first.acquire(), Result::Acquired);
    EXPECT_TRUE(first.held());
    EXPECT_EQ(second.acquire(), Result::AlreadyRunning);
    EXPECT_FALSE(second.held());
    EXPECT_EQ(first.acquire(), Result::Acquired);  // holding it again changes nothing
    first.release();
    EXPECT_FALSE(first.held());
    EXPECT_EQ(second.acquire(), Result::Acquired);
    EXPECT_EQ(first.acquire(), Result::AlreadyRunning);
}

TEST_F(InstanceGuardTest, DestructionReleases) {
    {
        InstanceGuard first(lockPath());
        ASSERT_EQ(first.acquire(), Result::Acquired);
    }
    InstanceGuard second(lockPath());
    EXPECT_EQ(second.acquire(), Result::Acquired);
    EXPECT_TRUE(QFileInfo::exists(lockPath()));
}

TEST_F(InstanceGuardTest, FailsWhereNoLockFileCanBeMade) {
    InstanceGuard missingDirectory(directory_.filePath(QStringLiteral("missing/TKW_Ostrel.lock")));
    EXPECT_EQ(missingDirectory.acquire(), Result::Failed);
    EXPECT_FALSE(missingDirectory.held());
}

TEST_F(InstanceGuardTest, RefusesASymbolicLinkInPlaceOfTheLockFile) {
    const QString target = directory_.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QFile::link(target, lockPath()));
    InstanceGuard guard(lockPath());
    EXPECT_EQ(guard.acquire(), Result::Failed);
    EXPECT_FALSE(QFileInfo::exists(target));
}

// Programs the tool starts (the browser) must not inherit the lock and keep it after the tool
// ends.
TEST_F(InstanceGuardTest, LockDescriptorIsCloseOnExec) {
    InstanceGuard guard(lockPath());
    ASSERT_EQ(guard.acquire(), Result::Acquired);
    const QString canonical = QFileInfo(lockPath()).canonicalFilePath();
    int found = 0;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& entry : descriptors.entryList(QDir::Files | QDir::System)) {
        if (QFileInfo(descriptors.filePath(entry)).symLinkTarget() != canonical) {
            continue;
        }
        ++found;
        const int flags = ::fcntl(entry.toInt(), F_GETFD);
        EXPECT_NE(flags & FD_CLOEXEC, 0);
    }
    EXPECT_EQ(found, 1);
}

// The guard's lock in a folder that others may change or hold open: its folder and its file are
// checked before the lock counts.
TEST_F(InstanceGuardTest, RefusesAFolderThatOthersCanChange) {
    ASSERT_TRUE(QFile::setPermissions(directory_.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                             QFile::ExeOwner | QFile::WriteOther |
                                                             QFile::ExeOther | QFile::ReadOther));
    InstanceGuard guard(lockPath());
    EXPECT_EQ(guard.acquire(), Result::Failed);
}

TEST_F(InstanceGuardTest, RefusesALockFileWithASecondName) {
    const QString other = directory_.filePath(QStringLiteral("other"));
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_EQ(
        ::link(QFile::encodeName(other).constData(), QFile::encodeName(lockPath()).constData()), 0);
    InstanceGuard guard(lockPath());
    EXPECT_EQ(guard.acquire(), Result::Failed);
}

// Where the lock goes, with the temporary and cache directories of the test's own.
class LockPathTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR", "XDG_CACHE_HOME"}) {
            saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        }
        ASSERT_TRUE(temporary_.isValid() && cache_.isValid());
        qputenv("TMPDIR", QFile::encodeName(temporary_.path()));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache_.path()));
        qunsetenv("XDG_RUNTIME_DIR");
    }
    void TearDown() override {
        for (const Saved& variable : saved_) {
            if (variable.set) {
                qputenv(variable.name, variable.value);
            } else {
                qunsetenv(variable.name);
            }
        }
    }
    QString userFolder() const {
        return temporary_.filePath(QStringLiteral("tolvane-%1").arg(::getuid()));
    }
    QString cacheLock() const { return cache_.filePath(QStringLiteral("tolvane/TKW_Ostrel.lock")); }

    QTemporaryDir temporary_;
    QTemporaryDir cache_;

private:
    struct Saved {
        const char* name;
        bool set;
        QByteArray value;
    };
    std::vector<Saved> saved_;
};

QFile::Permissions modeOf(const QString& path) {
    return QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                            QFile::ReadOther | QFile::WriteOther | QFile::ExeOther |
                                            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

const QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

TEST_F(LockPathTest, PrivateRuntimeDirectoryFirst) {
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    EXPECT_EQ(InstanceGuard::defaultLockPath(), runtime.path() + "/TKW_Ostrel.lock");
}

TEST_F(LockPathTest, UserFolderInTheTemporaryDirectoryOtherwise) {
    EXPECT_EQ(InstanceGuard::defaultLockPath(), userFolder() + "/TKW_Ostrel.lock");
    EXPECT_EQ(modeOf(userFolder()), kOwnerOnly);
    qputenv("XDG_RUNTIME_DIR", "/nonexistent/runtime");
    EXPECT_EQ(InstanceGuard::defaultLockPath(), userFolder() + "/TKW_Ostrel.lock");
    InstanceGuard guard;
    EXPECT_EQ(guard.acquire(), Result::Acquired);
}

TEST_F(LockPathTest, RuntimeDirectoryThatOthersCanEnterIsPassedOver) {
    QTemporaryDir runtime;
    ASSERT_TRUE(
        QFile::setPermissions(runtime.path(), kOwnerOnly | QFile::ReadOther | QFile::ExeOther));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    EXPECT_EQ(InstanceGuard::defaultLockPath(), userFolder() + "/TKW_Ostrel.lock");
}

TEST_F(LockPathTest, OwnUserFolderIsNarrowedToTheOwner) {
    ASSERT_TRUE(QDir().mkdir(userFolder()));
    ASSERT_TRUE(QFile::setPermissions(
        userFolder(), kOwnerOnly | QFile::WriteOther | QFile::ReadOther | QFile::ExeOther));
    EXPECT_EQ(InstanceGuard::defaultLockPath(), userFolder() + "/TKW_Ostrel.lock");
    EXPECT_EQ(modeOf(userFolder()), kOwnerOnly);
}

TEST_F(LockPathTest, LinkOrFileInPlaceOfTheUserFolderGivesTheCacheFolder) {
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), userFolder()));
    EXPECT_EQ(InstanceGuard::defaultLockPath(), cacheLock());
    EXPECT_EQ(modeOf(QFileInfo(cacheLock()).path()), kOwnerOnly);
    ASSERT_TRUE(QFile::remove(userFolder()));
    QFile file(userFolder());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(InstanceGuard::defaultLockPath(), cacheLock());
}

// Another user's folder in the way, with the lock file held in it: this user's guard goes to its
// cache folder and is neither blocked nor failed. Needs root to give the folder away.
TEST_F(LockPathTest, AnotherUsersFolderNeitherBlocksNorFails) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make a folder of another user";
    constexpr uid_t kNobody = 65534;
    ASSERT_TRUE(QDir().mkdir(userFolder()));
    const QString planted = userFolder() + "/TKW_Ostrel.lock";
    const int held = ::open(QFile::encodeName(planted).constData(), O_RDWR | O_CREAT, 0666);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    ASSERT_EQ(::chown(QFile::encodeName(planted).constData(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown(QFile::encodeName(userFolder()).constData(), kNobody, kNobody), 0);
    ASSERT_TRUE(QFile::setPermissions(userFolder(), QFile::ReadOwner | QFile::WriteOwner |
                                                        QFile::ExeOwner | QFile::ReadOther |
                                                        QFile::WriteOther | QFile::ExeOther));

    EXPECT_EQ(InstanceGuard::defaultLockPath(), cacheLock());
    InstanceGuard guard;
    EXPECT_EQ(guard.acquire(), Result::Acquired);
    InstanceGuard inTheForeignFolder(planted);
    EXPECT_EQ(inTheForeignFolder.acquire(), Result::Failed);
    ::close(held);
}

}  // namespace
}  // namespace tolvane
