# What play.sh and test.sh share: installing packages and building presets. Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The style checkers, which older Ubuntu releases do not carry. The tests can run without them.
optional_packages='^clang-(format|tidy)-'
# Remembers that apt had no such package, so that not every run has to ask it again.
unavailable_list="$root/build/unavailable-packages.txt"

say() { printf '==> %s\n' "$*"; }

fail() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

# package_lines <group>...: the lines of these groups of packages.txt.
package_lines() {
    awk -v groups=" $* " '
        /^\[/ { wanted = index(groups, " " substr($1, 2, length($1) - 2) " "); next }
        wanted && NF && !/^#/' "$root/packages.txt"
}

# is_present <kind> <name>: whether a system without apt has what a line of packages.txt stands for.
is_present() {
    case $1 in
        program) command -v "$2" ;;
        library) pkg-config --exists "$2" ;;
        header) echo "#include <$2>" | c++ -std=c++20 -x c++ -E - ;;
        file) find /usr/share /usr/local/share -name "$2" -print -quit | grep . ;;
    esac >/dev/null 2>&1
}

name_missing_packages() {
    local package kind name missing=()
    while read -r package kind name; do
        [[ $package =~ $optional_packages ]] || is_present "$kind" "$name" || missing+=("the $kind $name ($package)")
    done < <(package_lines "$@")
    ((${#missing[@]} == 0)) ||
        fail "please install the following; Debian's package names are in brackets:$(printf '\n  %s' "${missing[@]}")"
}

apt_get() {
    local as_root=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "there is no sudo here; please have root install the packages named above"
        as_root=(sudo)
    fi
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=300 "$@"
}

install_missing_packages() {
    local settled package missing available=() unavailable=()
    settled=$(
        dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p'
        [[ ! -f $unavailable_list ]] || cat "$unavailable_list"
    )
    mapfile -t missing < <(package_lines "$@" | awk '{ print $1 }' | grep -vxFf <(echo "$settled"))
    ((${#missing[@]} > 0)) || return 0

    say "Installing ${missing[*]}"
    local lists_are_fresh=true
    apt_get update --error-on=any || lists_are_fresh=false
    for package in "${missing[@]}"; do
        if [[ $(LC_ALL=C apt-cache policy "$package") =~ Candidate:\ [0-9] ]]; then
            available+=("$package")
        elif [[ ! $package =~ $optional_packages ]]; then
            unavailable+=("$package")
        elif $lists_are_fresh; then
            mkdir -p "$root/build"
            echo "$package" >>"$unavailable_list"
        fi
    done
    ((${#unavailable[@]} == 0)) ||
        fail "apt does not offer ${unavailable[*]}; Duskvale needs Debian 12, or Ubuntu 24.04 with universe, or later"
    ((${#available[@]} == 0)) || apt_get install -y --no-install-recommends "${available[@]}"
}

# need_packages <group>...: installs what is missing or, where there is no apt, names it.
need_packages() {
    if command -v apt-get >/dev/null && command -v dpkg-query >/dev/null; then
        install_missing_packages "$@"
    else
        name_missing_packages "$@"
    fi
}

# build <preset> [<target>...]: configures only the first time; after that Ninja knows when it has to.
build() {
    local folder="$root/build/$1"
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$1"
    ninja -C "$folder" "${@:2}"
}
