#!/bin/sh
# The Debian package holds what an install holds and depends on the game's runtime packages.
#   debian_package.sh CPACK BUILD-DIR
cpack=$1
build=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failed=0
fail() {
  echo "FAILED: $*" >&2
  failed=1
}

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log" >&2; exit 1; }
deb=$(ls "$out"/crease_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { cat "$out/cpack.log" >&2; echo "FAILED: no crease_*.deb" >&2; exit 1; }

[ "$(dpkg-deb -f "$deb" Package)" = crease ] || fail "the package is not named crease"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libsdl2-2.0-0 libgles2 libegl1 libegl-mesa0 libgl1-mesa-dri libbullet3.24 \
               libsqlite3-0 fonts-dejavu-core; do
  echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qx "$package" ||
    fail "the package does not depend on $package (Depends: $depends)"
done

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/bin/crease ./usr/share/applications/crease.desktop \
            ./usr/share/icons/hicolor/48x48/apps/crease.png \
            ./usr/share/icons/hicolor/128x128/apps/crease.png \
            ./usr/share/icons/hicolor/256x256/apps/crease.png; do
  echo "$files" | grep -qx "$file" || fail "the package lacks $file"
done

exit $failed
