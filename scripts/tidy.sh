#!/usr/bin/env bash
# Usage: scripts/tidy.sh <build folder, freshly built>
# Runs clang-tidy over src/ and tools/. Ninja renews an object file whenever its source, headers or flags change, so
# a source is passed over if it was found clean after its object file and .clang-tidy were last written.
set -euo pipefail
source "$(dirname "$0")/common.sh"
build=$(cd "$1" && pwd)

# check <source> <stamp>
check() {
    local report
    if report=$(clang-tidy-19 --quiet -p "$build" --extra-arg="-idirafter$gcc_headers" "$1" 2>&1); then
        touch "$2"
    else
        grep -v ' generated\.$' <<<"$report"
        return 1
    fi
}

# One line for each of our sources: its object file, then the source itself.
compiled_sources() {
    awk -F '"' '
        $2 == "command" { match($0, / -o [^ ]+/); object = substr($0, RSTART + 4, RLENGTH - 4) }
        $2 == "file" && object ~ /^(src|tools)\// { print object, $4 }' "$build/compile_commands.json"
}

# Some headers, such as backtrace.h, come with g++ and lie where clang does not look.
gcc_headers=$(g++ -print-file-name=include)
export build gcc_headers
export -f check

sources=$(compiled_sources)
[[ -n $sources ]] || fail "$build/compile_commands.json lists no sources"
while read -r object source; do
    stamp="$build/$object.tidy"
    [[ $stamp -nt $build/$object && $stamp -nt $root/.clang-tidy ]] || printf '%s\0' "$source" "$stamp"
done <<<"$sources" | xargs -0 -r -n 2 -P "$(nproc)" bash -c 'check "$@"' check || fail "clang-tidy found faults"
