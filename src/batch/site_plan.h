// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "batch/address_plan.h"
#include "batch/setup_request.h"
#include "camera/camera_record.h"

namespace tolvane {

// The plan of a site as the window edits it before a batch: one row per camera with the job the
// batch sets it up with, made from the user's choices, edited cell by cell, saved to and read
// from a site file, and checked row by row as the manual set-up's Save checks its fields.

enum class PlanAddressing { Static, Dhcp };

// What the user asks of the cameras chosen: static addresses from `first` on, picked as
// planAddresses picks them within the interface's subnet, with the gateway and DNS servers
// given here; or DHCP. `namePattern` names the cameras ("{n}" is the row's number from 1);
// empty, each camera keeps its name.
struct PlanChoices {
    PlanAddressing addressing = PlanAddressing::Static;
    std::uint32_t first = 0;
    std::uint32_t gateway = 0;
    std::uint32_t dns1 = 0;
    std::uint32_t dns2 = 0;
    QString namePattern;
};

// One camera of the plan: what the batch asks of it, and its record when it is listed.
struct PlanRow {
    CameraJob job;
    std::optional<CameraRecord> camera;
    // Planned static, but the subnet had no free address left for it.
    bool noAddressLeft = false;
};

// The addresses from `first` to the last one of the interface's subnet before its broadcast
// address; empty (first > last) when `first` lies outside the subnet.
AddressRange planRange(std::uint32_t first, const PlanNetwork& network);

// The plan's view of the listed cameras: each of `listed` as planAddresses takes it, those not
// in `chosen` (table indexes) left out, so that only their addresses are kept from the others.
// `conflicts[i]` says whether listed camera i is in an address conflict.
std::vector<PlanCamera> planCameras(const std::vector<CameraRecord>& listed,
                                    const std::vector<bool>& conflicts,
                                    const std::vector<int>& chosen);

// The rows of `plan` for its cameras that were not left out, in its (MAC) order: static with
// the address the plan gives (none when the subnet had no address left) and the interface's
// mask, or DHCP; the name from the pattern.
std::vector<PlanRow> planRows(const AddressPlan& plan, const std::vector<CameraRecord>& listed,
                              const PlanChoices& choices, const PlanNetwork& network);

// The name of row `number` under `pattern`: each "{n}" replaced by the number.
QString nameFromPattern(const QString& pattern, int number);
// The first name of rows 1..rows under `pattern` that the manual set-up's name rule refuses;
// nothing when it gives none (an empty pattern gives no names).
std::optional<QString> refusedPatternName(const QString& pattern, int rows);

// The new-address cell: "10.77.0.150/24", "DHCP", or empty for a row that keeps its addressing.
QString newAddressText(const SetupChanges& changes);
// Takes the text typed into the new-address cell into `changes`: empty keeps the addressing,
// "DHCP" (in any case) asks for DHCP, an address with or without "/PREFIX" makes the camera
// static (with `mask` when no prefix is given). False, and `changes` untouched, for any other
// text.
bool setNewAddress(SetupChanges& changes, const QString& text, std::uint32_t mask);
// Gives every static row the gateway and DNS servers of the plan.
void setServers(std::vector<PlanRow>& rows, const PlanChoices& choices);

// Where and why a row of the plan is refused.
// The host name has no cell: the camera's own is refused.
enum class PlanField { NewAddress, Name, Gateway, Dns1, Dns2, Port, HostName };
enum class PlanProblem {
    Invalid,        // the manual set-up's Save refuses the value
    NoAddressLeft,  // the subnet had no free address for the row
    OutsideSubnet,  // a static address outside the interface's subnet
    Duplicate,      // an earlier row has the same new address
};
struct RowRefusal {
    PlanField field = PlanField::NewAddress;
    PlanProblem problem = PlanProblem::Invalid;
    // The refused value as the user sees it.
    QString value;
    // With Duplicate: the index of the earlier row.
    std::size_t otherRow = 0;

    bool operator==(const RowRefusal&) const = default;
};

struct RowCheck {
    std::optional<RowRefusal> refusal;
    // The camera reports every setting the row asks for: the batch sends it nothing.
    bool unchanged = false;
};

// Checks row `index` of `rows`: a listed camera's job goes through the manual set-up's rule on
// its record, field by field as Save checks them, and counts as unchanged when it would change
// nothing; a static address must lie in the subnet of `network` and be no earlier row's. A
// camera that is not listed is checked when the batch finds it.
RowCheck checkPlanRow(const std::vector<PlanRow>& rows, std::size_t index,
                      const PlanNetwork& network);

// The site file of the rows, as --apply reads it: the header, then one line per row with the
// settings its job gives (blank cells keep the camera's values).
QString planRowsSiteFile(const std::vector<PlanRow>& rows);
// The rows of jobs read from a site file, in file order, each with its record when `listed`
// holds the camera.
std::vector<PlanRow> rowsOfJobs(const std::vector<CameraJob>& jobs,
                                const std::vector<CameraRecord>& listed);

}  // namespace tolvane
