# shellcheck shell=bash
# The set-up that the scripts share. Each sources this, and then works in the project's folder.

set -euo pipefail

project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$project"

# Prints the Debian packages of one need.
packages_for() {
    case $1 in
        library) echo cmake ninja-build g++ libboost-dev libboost-filesystem-dev ;;
        linux | sanitize) echo libgtest-dev libgmock-dev locales libbenchmark-dev libicu-dev ;;
        windows) echo g++-mingw-w64-x86-64-posix wine wine64 googletest ;;
        lld) echo clang lld llvm && packages_for windows ;;
        clang) echo clang libomp-dev ;;
        lint) echo clang-format clang-tidy && packages_for clang && packages_for linux && packages_for windows ;;
    esac
}

is_installed() {
    [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
}

# Installs what is missing for the library and the given needs. Off Debian it only names them.
install_packages() {
    local need package missing=() as_root=()
    for package in $(for need in library "$@"; do packages_for "$need"; done | xargs -n 1 | sort -u); do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ! grep -qx 'ID=debian' /etc/os-release 2>/dev/null; then
        echo "This needs your system's equivalents of these Debian packages: ${missing[*]}" >&2
        return 0
    fi
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Runs a command, and shows its output only when it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || {
        echo "$output" >&2
        return 1
    }
}
