#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every check. Needs neither a screen nor a sound card.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
cd "$root"

# have_checker <program>: a developer's machine may do without a style checker, but CI may not.
have_checker() {
    command -v "$1" >/dev/null && return
    [[ -z ${CI:-} ]] || fail "$1 is missing"
    say "SKIPPED: this system has no $1; https://apt.llvm.org offers it"
    return 1
}

need_packages play test

say "Checking the format"
if have_checker clang-format-19; then
    find src tools tests \( -name '*.h' -o -name '*.cpp' \) -print0 |
        xargs -0 -n 32 -P "$(nproc)" clang-format-19 --dry-run --Werror
fi

say "Running the tests under the sanitizers"
build sanitize
ctest --preset sanitize --parallel "$(nproc)"

say "Building the release"
build release

say "Running the unit tests built by clang"
build clang
ctest --preset clang --parallel "$(nproc)"

say "Running clang-tidy"
if have_checker clang-tidy-19; then scripts/tidy.sh build/release; fi

say "Playing the real game"
bash tests/end_to_end.sh

say "All checks passed"
