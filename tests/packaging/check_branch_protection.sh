#!/bin/sh
# Checks that an aarch64 program's own functions sign their return
# addresses (-mbranch-protection=standard): run_tool, the tool's entry,
# begins with paciasp.
#
# usage: check_branch_protection.sh OBJDUMP PROGRAM
set -u
. "$(dirname "$0")/../lib.sh"
objdump=$1 program=$2
first=$("$objdump" -d "$program" | awk '/<_Z8run_tool[^>]*>:$/ { getline; print $3; exit }')
[ -n "$first" ] || fail "no run_tool in $program"
[ "$first" = paciasp ] || fail "run_tool begins with '$first', not paciasp"
echo "run_tool begins with paciasp"
