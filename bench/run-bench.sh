#!/usr/bin/env bash
# The old name of bench/run, which builds and runs every benchmark and the whole-process
# timings and prints one table; the arguments go to it.
exec "$(dirname "$0")/run" "$@"
