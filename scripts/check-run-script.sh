#!/usr/bin/env bash
# Fails when scripts/run.sh would build more than the program, its manuals and the product stand-in: a first
# start must not wait for tests or benchmarks. Runs the script on a fresh build folder, with cmake's build step
# replaced by the list of commands that ninja would run for it, and reads what that build would compile and link.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
real_cmake=$(command -v cmake)
mkdir "$scratch/bin"
cat > "$scratch/bin/cmake" <<STUB
#!/usr/bin/env bash
[ "\${1:-}" = --build ] || exec "$real_cmake" "\$@"
# The build step lists the commands of the targets asked for (all by default) instead of running them.
targets=()
while [ \$# -gt 0 ]; do
    case "\$1" in
        --build) dir=\$2; shift 2 ;;
        --target) shift; while [ \$# -gt 0 ] && [ "\${1#-}" = "\$1" ]; do targets+=("\$1"); shift; done ;;
        *) shift ;;
    esac
done
exec ninja -C "\$dir" -t commands "\${targets[@]}" > "$scratch/planned.txt"
STUB
chmod +x "$scratch/bin/cmake"
# The script ends by starting the program, which the dry run has not built: that start is expected to fail.
PATH="$scratch/bin:$PATH" RYM_BUILD_DIR="$scratch/build" CMAKE_GENERATOR=Ninja \
    "$root/scripts/run.sh" > "$scratch/run.txt" 2>&1 || true
status=0
for wanted in RYManager.app/Contents/MacOS/RYManager Relaymo.app/Contents/MacOS/Relaymo RYManager_Manual_EN.pdf; do
    grep -q -F "$wanted" "$scratch/planned.txt" || { echo "run.sh does not build $wanted"; status=1; }
done
if grep -E -o '(tests|bench)/[A-Za-z0-9_/.-]+\.cpp' "$scratch/planned.txt" | sort -u | head -n 10 | grep .; then
    echo "run.sh builds tests or benchmarks (above)"
    status=1
fi
[ -s "$scratch/planned.txt" ] || { echo "run.sh did not build:"; cat "$scratch/run.txt"; status=1; }
exit $status
