#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Relaymo Manager needs.
# Safe to run again: packages already present are left as they are.
set -euo pipefail

packages=(
    build-essential cmake pkg-config git clang-format clang libclang-rt-dev
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-5compat-dev qt6-translations-l10n qt6-qpa-plugins
    libqt6sql6-sqlite libqt6sql6-odbc libgl-dev
    libcrypto++-dev
    unixodbc unixodbc-dev tdsodbc libsqliteodbc sqlite3 libsqlite3-dev python3
    xvfb x11-utils xdotool imagemagick libx11-dev fonts-dejavu-core desktop-file-utils ninja-build
    # Print, Goto, the manual, the invitation and the web links hand their target to xdg-open.
    xdg-utils
    # The tests run the program under a German locale, whose C library part comes from here.
    locales
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update
    "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# FreeTDS must be known to unixODBC under the name the connection text uses.
if ! odbcinst -q -d -n FreeTDS >/dev/null 2>&1; then
    driver=$(find /usr/lib -name libtdsodbc.so 2>/dev/null | head -n 1)
    if [ -n "$driver" ]; then
        tmp=$(mktemp)
        printf '[FreeTDS]\nDescription=FreeTDS ODBC driver for SQL Server\nDriver=%s\n' "$driver" > "$tmp"
        odbcinst -i -d -f "$tmp" >/dev/null
        rm -f "$tmp"
    fi
fi

# The German C locale, for the tests that run as a German user would: without it the C library keeps its "C" numbers
# and a fault that only a decimal comma shows would pass unseen.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    "${sudo_cmd[@]}" sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen ||
        echo 'de_DE.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
    "${sudo_cmd[@]}" locale-gen
fi
