#!/bin/bash
# A journey in two processes over one home: its first test ends killed, as in a crash, and its
# second one goes on in the next process. $1 = the journey runner, $2 = the journey file.
set -u
runner=$1
file=$2
case=$(sed -n 's/^ *name: "\(.*\)"$/\1/p' "$file" | head -n 1)
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export MORVIK_JOURNEY_HOME=$home

"$runner" -input "$file" "$case::test_1_recordThenKilled"
status=$?
if [ "$status" -ne 137 ]; then
  echo "FAIL: the first process ended with $status, not killed" >&2
  exit 1
fi
exec "$runner" -input "$file" "$case::test_2_offeredBackAndSaved"
