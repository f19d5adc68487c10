# common.sh: shared by the scripts: installs what is missing, then builds.
# Sourced, not run.

TORVELLE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TORVELLE_BUILD=${TORVELLE_BUILD:-$TORVELLE_ROOT/build}

# What building and playing the game needs, from Debian 12.
TORVELLE_GAME_PACKAGES=(
    cmake g++ make pkgconf
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libgl-dev libxcb1-dev
    qt6-qpa-plugins qt6-wayland qt6-gtk-platformtheme
    fonts-liberation2 fonts-dejavu-core
)
# The release this machine runs, by its code name: a package named otherwise in one release is
# chosen by it.
TORVELLE_RELEASE=$(. /etc/os-release && echo "${VERSION_CODENAME:-unknown}")
# WebKitGTK's WebDriver took its new name in Debian 13; the old one is gone after it.
TORVELLE_WEBKIT_DRIVER=webkitgtk-webdriver
[ "$TORVELLE_RELEASE" != bookworm ] || TORVELLE_WEBKIT_DRIVER=webkit2gtk-driver
# Node.js with npm from Debian, unless the machine has an npm of its own (one that comes with
# another Node.js package, which Debian's npm would conflict with).
TORVELLE_NPM=()
command -v npm >/dev/null || TORVELLE_NPM=(nodejs npm)

# What the tests, the benchmarks, the checks and the package add.
TORVELLE_TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth x11-utils xdotool dbus-daemon dbus-bin libglib2.0-bin procps openbox xfwm4 weston
    python3-gi gir1.2-glib-2.0
    orca speech-dispatcher espeak-ng speech-dispatcher-espeak-ng python3-pyatspi iproute2 locales
    desktop-file-utils appstream dpkg-dev file man-db
    debhelper lintian
    clang-format clang-tidy
    "${TORVELLE_NPM[@]}"
)
# The GNOME and KDE window managers of the real-window tests, without what they only
# recommend (a whole desktop each).
TORVELLE_DESKTOP_PACKAGES=(mutter kwin-x11 kwin-wayland kwin-style-breeze)
# Plasma 6 (Debian 13 on) runs its shortcut daemon apart from KWin.
[ "$TORVELLE_RELEASE" = bookworm ] || TORVELLE_DESKTOP_PACKAGES+=(kglobalacceld)

# What the Windows build and its tests under Wine add (scripts/windows), without recommends.
TORVELLE_WINDOWS_PACKAGES=(
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 fonts-wine nsis zip
    xvfb xauth x11-utils xdotool dbus-daemon
)

# What the browser build and its tests add (scripts/web), without recommends: Emscripten and
# the acorn its optimiser needs, and the browsers the tests drive (WebKitGTK's on Xvfb).
TORVELLE_WEB_PACKAGES=(emscripten node-acorn chromium firefox-esr "$TORVELLE_WEBKIT_DRIVER" xvfb zip)

# What checking the package the Debian way adds (scripts/package --check), without recommends.
TORVELLE_DEBIAN_PACKAGES=(mmdebstrap sbuild piuparts autopkgtest uidmap debootstrap gzip)

# What changes the system runs as root: through sudo for a user.
TORVELLE_SUDO=()
[ "$(id -u)" -eq 0 ] || TORVELLE_SUDO=(sudo)
# A machine installing its own updates holds the package manager's lock: wait for it.
TORVELLE_APT_LOCK_WAIT=${TORVELLE_APT_LOCK_WAIT:-300}
TORVELLE_APT_WAIT=(-o "DPkg::Lock::Timeout=$TORVELLE_APT_LOCK_WAIT")

# torvelle_install [apt-get option...] -- PACKAGE...: installs those not installed yet.
torvelle_install() {
    local options=()
    while [ "$1" != -- ]; do options+=("$1"); shift; done
    shift
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    if ! "${TORVELLE_SUDO[@]}" apt-get "${TORVELLE_APT_WAIT[@]}" update -qq ||
        ! DEBIAN_FRONTEND=noninteractive "${TORVELLE_SUDO[@]}" apt-get "${TORVELLE_APT_WAIT[@]}" install \
            -y -qq "${options[@]}" "${missing[@]}"; then
        echo "Could not install ${missing[*]}: see apt-get's words above (a package manager" \
            "that held its lock was waited for ${TORVELLE_APT_LOCK_WAIT} s)" >&2
        return 1
    fi
}

# Only what it takes to build and play.
torvelle_install_for_playing() {
    torvelle_install -- "${TORVELLE_GAME_PACKAGES[@]}"
}

# Everything the tests and checks need, plus any packages named (without their recommends).
torvelle_install_missing() {
    torvelle_install -- "${TORVELLE_GAME_PACKAGES[@]}" "${TORVELLE_TEST_PACKAGES[@]}"
    torvelle_install --no-install-recommends -- "${TORVELLE_DESKTOP_PACKAGES[@]}" "$@"
    # Orca speaks the game's language, French; speech-dispatcher will not start in a locale the
    # machine lacks (Debian 13's refuses, 12's goes on in English).
    locale -a | grep -qi '^fr_FR.utf8$' || "${TORVELLE_SUDO[@]}" localedef -i fr_FR -f UTF-8 fr_FR.UTF-8
}

# Builds the game with its tests and benchmarks; later -D options override.
torvelle_build() {
    local werror=OFF
    [ -n "${CI:-}" ] && werror=ON
    cmake -S "$TORVELLE_ROOT" -B "$TORVELLE_BUILD" -DTORVELLE_WERROR=$werror \
        -DTORVELLE_TESTS=ON -DTORVELLE_BENCH=ON "$@"
    cmake --build "$TORVELLE_BUILD" --parallel "$(nproc)"
}

# The Debian archive this machine's apt uses, for the chroots the scripts make.
torvelle_mirror() {
    local mirror
    mirror=$(sed -n 's|^URIs: *\(http[^ ]*/debian\)/*$|\1|p' /etc/apt/sources.list.d/debian.sources \
        2>/dev/null | head -n 1)
    echo "${mirror:-http://deb.debian.org/debian}"
}

# The game as Debian's backports carry it to a stable release: below unstable's and above the
# release before's (1.0.3~bpo12+1 < 1.0.3~bpo13+1 < 1.0.3), so that upgrading Debian upgrades
# the game. Adds the entry to the changelog of the sources in DIR for RELEASE, dated the day
# after the entry it rebuilds, so that the build stays reproducible; unstable's is the
# changelog's own.
torvelle_backport() {
    local dir=$1 release=$2 number log
    case $release in
    bookworm) number=12 ;;
    trixie) number=13 ;;
    *) return 0 ;;
    esac
    log=$dir/debian/changelog
    # A day after the entry it rebuilds: a new entry must be newer, and the same at every build.
    local date
    date=$(date -u -R -d "@$(($(dpkg-parsechangelog -l "$log" -S Timestamp) + 86400))")
    {
        printf '%s (%s~bpo%s+1) %s-backports; urgency=medium\n\n  * Rebuild for %s-backports.\n\n -- %s  %s\n\n' \
            "$(dpkg-parsechangelog -l "$log" -S Source)" "$(dpkg-parsechangelog -l "$log" -S Version)" \
            "$number" "$release" "$release" "$(dpkg-parsechangelog -l "$log" -S Maintainer)" \
            "$date"
        cat "$log"
    } >"$log.new"
    mv "$log.new" "$log"
}
