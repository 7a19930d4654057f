// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostnet/linux/helper_arp_prober.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "hostnet/address_check_log.h"

namespace tolvane {

namespace {

// How long the helper may take beyond its window to start up and end.
constexpr int kHelperGraceMs = 2000;

const QString kHelperName = QStringLiteral("tolvane-arp-probe");

// An executable file that only root or this user may have written: a copy that another user
// could have put in its place would decide the check. Group write counts only for the user's
// own group (a umask of 002).
bool IsTrustedExecutable(const QString& path) {
    const QFileInfo info(path);
    const uint owner = info.ownerId();
    return info.isFile() && info.isExecutable() && (owner == 0 || owner == ::getuid()) &&
           !info.permission(QFile::WriteOther) &&
           (!info.permission(QFile::WriteGroup) || info.groupId() == ::getgid());
}

}  // namespace

QString HelperArpProber::LocateHelper() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString installed = QDir::cleanPath(
        programFolder.filePath(QStringLiteral(TOLVANE_HELPER_FROM_PROGRAM "/") + kHelperName));
    const QString beside = programFolder.filePath(kHelperName);
    for (const QString& path : {installed, beside}) {
        if (IsTrustedExecutable(path))
            return path;
    }
    qCDebug(lcAddressCheck, "no ARP helper at %s or %s", qPrintable(installed), qPrintable(beside));
    return QString();
}

ArpVerdict ArpVerdictOf(const QByteArray& line) {
    const QByteArray word = line.trimmed();
    if (word == "in-use")
        return ArpVerdict::InUse;
    if (word == "free")
        return ArpVerdict::Free;
    if (word == "no-permission")
        return ArpVerdict::NoPermission;
    return ArpVerdict::Failed;
}

ArpVerdict HelperArpProber::Probe(const std::string& interfaceName, std::uint32_t address,
                                  std::chrono::milliseconds window) {
    const QString helper = LocateHelper();
    if (helper.isEmpty())
        return ArpVerdict::Failed;
    QProcess probe;
    qCDebug(lcAddressCheck, "ARP helper %s", qPrintable(helper));
    probe.setStandardErrorFile(QProcess::nullDevice());
    probe.start(helper,
                {QString::fromStdString(interfaceName),
                 QString::fromStdString(DottedAddress(address)), QString::number(window.count())});
    if (!probe.waitForFinished(static_cast<int>(window.count()) + kHelperGraceMs)) {
        probe.kill();
        probe.waitForFinished();
        return ArpVerdict::Failed;
    }
    if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return ArpVerdict::Failed;
    return ArpVerdictOf(probe.readAllStandardOutput());
}

}  // namespace tolvane
