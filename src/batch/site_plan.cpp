// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/site_plan.h"

#include <algorithm>
#include <string_view>
#include <variant>

#include "batch/csv_cell.h"
#include "batch/setup_fields.h"
#include "batch/setup_values.h"
#include "batch/site_cells.h"
#include "batch/unchanged_rule.h"
#include "camera/camera_codes.h"
#include "rules/text_checks.h"

namespace tolvane {

namespace {

const QString kDhcp = QStringLiteral("DHCP");

const CameraRecord* recordOf(const std::vector<CameraRecord>& listed, const MacAddress& mac) {
    const auto found = std::find_if(listed.begin(), listed.end(),
                                    [&mac](const CameraRecord& r) { return r.mac == mac; });
    return found == listed.end() ? nullptr : &*found;
}

bool inSubnet(std::uint32_t address, const PlanNetwork& network) {
    return ((address ^ network.pcAddress) & network.mask) == 0;
}

PlanField fieldOf(ManualSetupField field) {
    switch (field) {
        case ManualSetupField::IpAddress:
        case ManualSetupField::SubnetMask:
            return PlanField::NewAddress;
        case ManualSetupField::Gateway:
            return PlanField::Gateway;
        case ManualSetupField::Dns1:
            return PlanField::Dns1;
        case ManualSetupField::Dns2:
            return PlanField::Dns2;
        case ManualSetupField::Port:
            return PlanField::Port;
        case ManualSetupField::CameraName:
            return PlanField::Name;
        case ManualSetupField::HostName:
            break;
    }
    return PlanField::HostName;
}

QString addressCell(const std::optional<std::uint32_t>& address) {
    return address ? ipv4Text(*address) : QString();
}

QStringList jobCells(const CameraJob& job) {
    const SetupChanges& c = job.changes;
    QString mode;
    if (c.addressing == Addressing::Static)
        mode = QStringLiteral("static");
    else if (c.addressing == Addressing::Dhcp)
        mode = QStringLiteral("dhcp");
    QString address;
    if (c.address && c.mask) {
        const std::optional<int> prefix = prefixLength(*c.mask);
        address = ipv4Text(*c.address) + QLatin1Char('/') + QString::number(prefix.value_or(32));
    }
    return {macText(job.mac),
            mode,
            address,
            addressCell(c.gateway),
            addressCell(c.dns1),
            addressCell(c.dns2),
            c.port ? QString::number(*c.port) : QString(),
            c.name.value_or(QString())};
}

}  // namespace

AddressRange planRange(std::uint32_t first, const PlanNetwork& network) {
    const std::uint32_t last = (network.pcAddress | ~network.mask) - (~network.mask > 1 ? 1 : 0);
    if (!inSubnet(first, network))
        return {1, 0};
    return {first, last};
}

std::vector<PlanCamera> planCameras(const std::vector<CameraRecord>& listed,
                                    const std::vector<bool>& conflicts,
                                    const std::vector<int>& chosen) {
    std::vector<PlanCamera> cameras;
    cameras.reserve(listed.size());
    for (std::size_t index = 0; index < listed.size(); ++index) {
        const CameraRecord& r = listed[index];
        const bool factoryNew =
            r.networkMode == kFactoryMode ||
            (r.statusCode == kEasySetupStatus && (r.setupFlags & kNeedsAddressFlag) != 0);
        const bool picked =
            std::find(chosen.begin(), chosen.end(), static_cast<int>(index)) != chosen.end();
        cameras.push_back({r.mac, r.ipAddress, factoryNew,
                           index < conflicts.size() && conflicts[index], !picked});
    }
    return cameras;
}

std::vector<PlanRow> planRows(const AddressPlan& plan, const std::vector<CameraRecord>& listed,
                              const PlanChoices& choices, const PlanNetwork& network) {
    std::vector<PlanRow> rows;
    for (const PlannedCamera& planned : plan.cameras) {
        if (planned.camera.leftOut)
            continue;
        PlanRow row;
        row.job.mac = planned.camera.mac;
        if (const CameraRecord* record = recordOf(listed, planned.camera.mac))
            row.camera = *record;
        SetupChanges& changes = row.job.changes;
        if (choices.addressing == PlanAddressing::Dhcp) {
            changes.addressing = Addressing::Dhcp;
        } else {
            changes.addressing = Addressing::Static;
            changes.address = planned.address;
            changes.mask = network.mask;
            row.noAddressLeft = !planned.address;
        }
        const int number = static_cast<int>(rows.size()) + 1;
        if (!choices.namePattern.isEmpty() && row.camera && row.camera->cameraNameEditable != 0)
            changes.name = nameFromPattern(choices.namePattern, number);
        rows.push_back(std::move(row));
    }
    setServers(rows, choices);
    return rows;
}

QString nameFromPattern(const QString& pattern, int number) {
    return QString(pattern).replace(QLatin1String("{n}"), QString::number(number));
}

std::optional<QString> refusedPatternName(const QString& pattern, int rows) {
    if (pattern.isEmpty())
        return std::nullopt;
    for (int number = 1; number <= rows; ++number) {
        const QString name = nameFromPattern(pattern, number);
        const QByteArray bytes = name.toUtf8();
        if (bytes.isEmpty() || !isValidCameraName(std::string_view(
                                   bytes.constData(), static_cast<std::size_t>(bytes.size()))))
            return name;
    }
    return std::nullopt;
}

QString newAddressText(const SetupChanges& changes) {
    switch (changes.addressing) {
        case Addressing::Dhcp:
            return kDhcp;
        case Addressing::Static:
            if (changes.address) {
                const std::optional<int> prefix = prefixLength(changes.mask.value_or(0));
                return ipv4Text(*changes.address) +
                       (prefix ? QLatin1Char('/') + QString::number(*prefix) : QString());
            }
            break;
        case Addressing::Keep:
            break;
    }
    return {};
}

bool setNewAddress(SetupChanges& changes, const QString& text, std::uint32_t mask) {
    const QString typed = text.trimmed();
    if (typed.isEmpty()) {
        changes.addressing = Addressing::Keep;
        changes.address.reset();
        changes.mask.reset();
        return true;
    }
    if (typed.compare(kDhcp, Qt::CaseInsensitive) == 0) {
        changes.addressing = Addressing::Dhcp;
        changes.address.reset();
        changes.mask.reset();
        return true;
    }
    std::optional<AddressPrefix> prefix = parseAddressPrefix(typed);
    if (!prefix) {
        const std::optional<std::uint32_t> address = parseIpv4(typed);
        if (!address)
            return false;
        prefix = AddressPrefix{*address, mask};
    }
    changes.addressing = Addressing::Static;
    changes.address = prefix->address;
    changes.mask = prefix->mask;
    return true;
}

void setServers(std::vector<PlanRow>& rows, const PlanChoices& choices) {
    for (PlanRow& row : rows) {
        SetupChanges& changes = row.job.changes;
        if (changes.addressing != Addressing::Static)
            continue;
        changes.gateway = choices.gateway;
        changes.dns1 = choices.dns1;
        changes.dns2 = choices.dns2;
    }
}

RowCheck checkPlanRow(const std::vector<PlanRow>& rows, std::size_t index,
                      const PlanNetwork& network) {
    const PlanRow& row = rows[index];
    const SetupChanges& changes = row.job.changes;
    RowCheck check;
    if (row.noAddressLeft) {
        check.refusal = RowRefusal{PlanField::NewAddress, PlanProblem::NoAddressLeft, {}, 0};
        return check;
    }
    CameraRecord request;
    if (row.camera) {
        const auto prepared = prepareManualSetup(*row.camera, changes, request);
        if (const RefusedField* refused = std::get_if<RefusedField>(&prepared)) {
            check.refusal =
                RowRefusal{fieldOf(refused->field), PlanProblem::Invalid, refused->value, 0};
            return check;
        }
    }
    if (changes.address) {
        const QString value = newAddressText(changes);
        if (!inSubnet(*changes.address, network)) {
            check.refusal = RowRefusal{PlanField::NewAddress, PlanProblem::OutsideSubnet, value, 0};
            return check;
        }
        for (std::size_t earlier = 0; earlier < index; ++earlier) {
            if (rows[earlier].job.changes.address == changes.address) {
                check.refusal =
                    RowRefusal{PlanField::NewAddress, PlanProblem::Duplicate, value, earlier};
                return check;
            }
        }
    }
    check.unchanged = row.camera && changesOf(row.job.action, request, *row.camera).isEmpty();
    return check;
}

QString planRowsSiteFile(const std::vector<PlanRow>& rows) {
    QString file = csvLine(siteFileColumns());
    for (const PlanRow& row : rows)
        file += csvLine(jobCells(row.job));
    return file;
}

std::vector<PlanRow> rowsOfJobs(const std::vector<CameraJob>& jobs,
                                const std::vector<CameraRecord>& listed) {
    std::vector<PlanRow> rows;
    rows.reserve(jobs.size());
    for (const CameraJob& job : jobs) {
        PlanRow row;
        row.job = job;
        if (const CameraRecord* record = recordOf(listed, job.mac))
            row.camera = *record;
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace tolvane
