#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the address check of the installed program in the network test bed: the Debian
# package unpacked with `dpkg -x`, its program run as "nobody" in "pc" doing
# `--setup MAC --static ADDRESS/24 --dry-run` against an emulated camera. For each case RUNS dry
# runs; each line gives the verdict, the exit status, the time from "checking that no other
# device answers" to the verdict (the program's own progress lines, 0.1 s steps), the whole run's
# wall time and the debug log's line that says what decided.
#
#   1. With the helper's capability (what the package's post-install step gives it): the bed's
#      other host, which answered a ping just before and now ignores echo, and a free address.
#   2. The same helper without the capability (a system that keeps no file capabilities): the
#      neighbour table decides. The echo-ignoring host in a row of runs that starts with no
#      neighbour entry; a host that has gone (its address removed, the pc's entry left STALE);
#      a free address that never had an entry.
#
#   scripts/measure-address-check.sh [RUNS] [PACKAGE] [EMULATOR]
#       (defaults: 3, build/package/tolvane_*.deb, build/debug/tools/camera-emulator/
#       tolvane-camera-emulator)
#
# Needs root (the capability, and a user to become); scripts/package.sh builds the package.
set -euo pipefail

readonly ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
readonly CAMERA_MAC=02:77:10:00:00:01
readonly CAMERA_IP=10.77.0.101
readonly DRY_RUN_LIMIT_SECONDS=60

in_pc() {
    ip netns exec "$TESTBED_PC" "$@"
}

in_other() {
    ip netns exec "$TESTBED_OTHER" "$@"
}

# One dry run as nobody for ADDRESS, reported as one line under the LABEL.
dry_run() {
    local label=$1 address=$2 err status began ended
    err=$(mktemp)
    began=$(date +%s%N)
    status=0
    in_pc timeout "$DRY_RUN_LIMIT_SECONDS" setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env XDG_RUNTIME_DIR="$RUNTIME" LANGUAGE= LC_ALL=C \
        QT_LOGGING_RULES=tolvane.hostnet.debug=true \
        "$UNPACKED/usr/bin/tolvane" --setup "$CAMERA_MAC" --static "$address/24" --name lobby \
        --dry-run >/dev/null 2>"$err" || status=$?
    ended=$(date +%s%N)
    python3 -c '
import re, sys
label, address, status, wall_ns, path = sys.argv[1:]
lines = open(path, encoding="utf-8", errors="replace").read().splitlines()
def stamp(line):
    match = re.match(r"\[\s*([0-9.]+) s\]", line)
    return float(match.group(1)) if match else None
began = next((stamp(l) for l in lines if "checking that no other device answers" in l), None)
verdict, at = "no verdict", None
for line in lines:
    if began is None or stamp(line) is None:
        continue
    if "another device answers" in line and "checking" not in line:
        verdict, at = "in use", stamp(line)
        break
    if " is free" in line:
        verdict, at = "free", stamp(line)
        break
decided = [l for l in lines
           if ("ARP probe on" in l or " after " in l and " ms: " in l) and address in l]
check = f"{at - began:.1f} s" if at is not None else "-"
method = decided[-1].strip() if decided else "no method logged"
print(f"  {label}: {verdict} (exit {status}), check {check}, run {int(wall_ns) / 1e9:.1f} s; "
      f"{method}")
' "$label" "$address" "$status" "$((ended - began))" "$err"
    rm -f "$err"
}

other_answered_and_now_ignores_echo() {
    in_pc ip neigh flush to "$TESTBED_OTHER_IP" dev "$TESTBED_IF" 2>/dev/null || true
    in_other sysctl -qw net.ipv4.icmp_echo_ignore_all=0
    in_pc ping -n -q -c 1 -W 2 "$TESTBED_OTHER_IP" >/dev/null
    in_other sysctl -qw net.ipv4.icmp_echo_ignore_all=1
}

measure_in_bed() {
    local runs=$1 package=$2 emulator=$3 run pid
    UNPACKED=$(mktemp -d)
    RUNTIME=$(mktemp -d)
    EMULATOR_LOG=$(mktemp)
    trap 'rm -rf "$UNPACKED" "$RUNTIME" "$EMULATOR_LOG"' EXIT
    dpkg -x "$package" "$UNPACKED"
    chmod 0755 "$UNPACKED"
    chown nobody:nogroup "$RUNTIME"
    local helper=$UNPACKED/usr/libexec/tolvane/tolvane-arp-probe

    ip netns exec "$TESTBED_CAM1" "$emulator" --profile static --mac "$CAMERA_MAC" \
        --ip "$CAMERA_IP" --interface "$TESTBED_IF" --run-seconds 3000 --log "$EMULATOR_LOG" \
        >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 100); do
        grep -q '"listening"' "$EMULATOR_LOG" 2>/dev/null && break
        sleep 0.1
    done

    setcap cap_net_raw+ep "$helper"
    echo "1. unpacked package as nobody, helper with the capability ($(getcap "$helper")):"
    for ((run = 1; run <= runs; run++)); do
        other_answered_and_now_ignores_echo
        dry_run "run $run, echo-ignoring host $TESTBED_OTHER_IP" "$TESTBED_OTHER_IP"
        dry_run "run $run, free address $TESTBED_FREE_IP" "$TESTBED_FREE_IP"
    done

    setcap -r "$helper"
    echo "2. unpacked package as nobody, helper without the capability:"
    other_answered_and_now_ignores_echo
    in_pc ip neigh flush to "$TESTBED_OTHER_IP" dev "$TESTBED_IF" 2>/dev/null || true
    echo " echo-ignoring host, runs in a row from no neighbour entry:"
    for ((run = 1; run <= runs; run++)); do
        dry_run "run $run" "$TESTBED_OTHER_IP"
    done
    echo " free address with no entry:"
    for ((run = 1; run <= runs; run++)); do
        dry_run "run $run" "$TESTBED_FREE_IP"
    done
    echo " gone host (address removed, entry STALE):"
    in_other sysctl -qw net.ipv4.icmp_echo_ignore_all=0
    in_pc ping -n -q -c 1 -W 2 "$TESTBED_OTHER_IP" >/dev/null
    in_other ip addr del "$TESTBED_OTHER_IP/$TESTBED_PREFIX" dev "$TESTBED_IF"
    for ((run = 1; run <= runs; run++)); do
        in_pc ip neigh replace "$TESTBED_OTHER_IP" lladdr "$TESTBED_OTHER_MAC" \
            dev "$TESTBED_IF" nud stale
        dry_run "run $run" "$TESTBED_OTHER_IP"
    done

    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

main() {
    if [ "${1:-}" = --in-bed ]; then
        measure_in_bed "$2" "$3" "$4"
        return
    fi
    local runs=${1:-3}
    local package=${2:-$(ls "$ROOT"/build/package/tolvane_*.deb 2>/dev/null | head -n 1)}
    local emulator=${3:-$ROOT/build/debug/tools/camera-emulator/tolvane-camera-emulator}
    [[ $runs =~ ^[0-9]+$ ]] && [ "$runs" -ge 1 ] && [ "$runs" -le 20 ] ||
        { echo "measure-address-check: RUNS takes a number from 1 to 20" >&2; exit 2; }
    [ "$(id -u)" -eq 0 ] ||
        { echo "measure-address-check: needs root (setcap, setpriv)" >&2; exit 2; }
    [ -f "$package" ] ||
        { echo "measure-address-check: no package (build it with scripts/package.sh)" >&2; exit 2; }
    [ -x "$emulator" ] ||
        { echo "measure-address-check: no emulator at $emulator (build it first)" >&2; exit 2; }
    exec "$ROOT/scripts/testbed.sh" run --cameras 1 -- "$ROOT/scripts/measure-address-check.sh" \
        --in-bed "$runs" "$(realpath "$package")" "$(realpath "$emulator")"
}

main "$@"
