# Shared by the scripts beside it, which all work from the top of the tree.
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

# Prints the packages under the given headings of scripts/packages.txt.
packages_for() {
    awk -v wanted=" $* " '
        /^\[/ { take = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        take && NF && !/^#/ { print $1 }' scripts/packages.txt
}

is_debian_12() {
    grep -qsx 'ID=debian' /etc/os-release && grep -qsx 'VERSION_ID="12"' /etc/os-release
}

# Installs what is missing of the given headings. Elsewhere than on Debian 12 it only names the packages.
require_packages() {
    local package missing=() sudo=()
    for package in $(packages_for "$@"); do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if ! is_debian_12; then
        echo "This is not Debian 12. If the build fails, install what your distribution has for these packages:" >&2
        echo "${missing[*]}" | fold -s -w 100 >&2
        return 0
    fi
    if [ "$(id -u)" != 0 ]; then
        # A Debian 12 installed with a root password has no sudo, and its first user may not use it.
        if ! command -v sudo >/dev/null; then
            echo "Installing what is missing needs root. Run this as root, then run $0 again:" >&2
            echo "apt-get install --no-install-recommends ${missing[*]}" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The project's C++ files that match the given patterns, separated by NUL.
source_files() {
    git ls-files -z --cached --others --exclude-standard -- "$@" | while IFS= read -r -d '' file; do
        [ ! -e "$file" ] || printf '%s\0' "$file"
    done
}
