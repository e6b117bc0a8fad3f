#!/usr/bin/env bash
# Packs the built release tree as a Debian package, checks what it declares, unpacks it and starts
# the game by name through PATH from /, with the source tree out of reach, as on a machine that
# never built it. Usage: PackageTest.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  fail "cpack -G DEB"
fi
debs=("$work"/out/crowdslide_*.deb)
[ -f "${debs[0]}" ] || fail "cpack wrote no crowdslide_*.deb into $work/out"
deb=${debs[0]}

# Depends: the linked libraries as dpkg-shlibdeps finds them, the drivers and the font.
depends=$(dpkg-deb -f "$deb" Depends)
for package in libopenal1 libsdl2-2.0-0 libegl1 libgles2 libgl1-mesa-dri fonts-dejavu-core; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

dpkg-deb -x "$deb" "$work/root"
binary=$work/root/usr/bin/crowdslide
[ -x "$binary" ] || fail "the package has no usr/bin/crowdslide"
file -b "$binary" | grep -q ", stripped" || fail "usr/bin/crowdslide is not stripped: $(file -b "$binary")"

# The game in its own mount namespace with an empty folder over the source tree (the build folder
# inside it too): only what the package holds can be found. As root or in a user namespace.
hide=(unshare --mount)
[ "$(id -u)" -eq 0 ] || hide=(unshare --map-root-user --mount)
if ! "${hide[@]}" true 2>/dev/null; then
  echo "cannot make a private mount namespace here; skipped" >&2
  exit 77
fi
mkdir "$work/home"
cat >"$work/play" <<'EOF'
set -eu
mount -t tmpfs none "$SOURCE_TREE"
[ ! -e "$SOURCE_TREE/assets" ] || { echo "the source tree is still reachable" >&2; exit 1; }
cd /
crowdslide --headless --frames 60
# Drawn headless through EGL, with the package's shaders and the font; only where Mesa can draw.
crowdslide --headless --frames 2 --screenshot "$SHOT" 2>"$SHOT.err" || grep -q "cannot draw without a window" "$SHOT.err"
EOF
if ! output=$(env -i PATH="$work/root/usr/bin:/usr/bin:/bin" HOME="$work/home" SOURCE_TREE="$source" SHOT="$work/shot.png" \
  "${hide[@]}" sh "$work/play" 2>&1); then
  fail "crowdslide --headless --frames 60 from / with the source tree hidden: $output"
fi
[ -f "$work/shot.png" ] || grep -q "cannot draw without a window" "$work/shot.png.err" ||
  fail "no screenshot was written: $(cat "$work/shot.png.err")"
log=$(find "$work/home" -name log.txt)
[ -n "$log" ] || fail "the run wrote no log.txt under \$HOME: $output"
if grep -q "\[error\]" "$log"; then fail "the run logged errors: $(grep "\[error\]" "$log")"; fi
echo "ok: $(basename "$deb"), Depends: $depends"
