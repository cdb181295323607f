#!/usr/bin/env bash
# Fails when a translation catalogue is not up to date with the code (lupdate over the sources would change it),
# when a catalogue holds a text without a finished translation, or when the code hands translate() a text that
# lupdate cannot see and so no catalogue can hold.
#   scripts/check-translations.sh LUPDATE [PYTHON]
set -euo pipefail
lupdate=${1:?usage: check-translations.sh LUPDATE [PYTHON]}
python=${2:-python3}
root=$(cd "$(dirname "$0")/.." && pwd)
sources=("$root/app" "$root/database" "$root/mainwindow" "$root/import" "$root/details" "$root/options")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
if ! "$python" "$root/scripts/check-translatable-texts.py" "$lupdate" "${sources[@]}"; then
    echo "texts that lupdate cannot see are in no catalogue; mark them where they are written"
    status=1
fi
copies=()
for ts in "$root"/Resources/translations/rymanager_*.ts; do
    cp "$ts" "$scratch/"
    copies+=("$scratch/$(basename "$ts")")
done
# The same call as the update_translations target.
"$lupdate" -silent -locations none -no-obsolete "${sources[@]}" -ts "${copies[@]}"
for ts in "$root"/Resources/translations/rymanager_*.ts; do
    name=$(basename "$ts")
    if ! cmp -s "$ts" "$scratch/$name"; then
        echo "$name is not up to date with the code; run: cmake --build BUILD --target update_translations"
        diff -u "$ts" "$scratch/$name" | grep -E '^[-+] *<source>' | head -n 20 || true
        status=1
    fi
    unfinished=$(grep -c -E 'type="(unfinished|vanished|obsolete)"' "$scratch/$name" || true)
    if [ "$unfinished" != 0 ]; then
        echo "$name: $unfinished texts without a finished translation"
        grep -B3 -E 'type="(unfinished|vanished|obsolete)"' "$scratch/$name" | grep '<source>' | head -n 20 || true
        status=1
    fi
done
[ $status = 0 ] && echo "translations: every catalogue is complete and up to date"
exit $status
