#!/bin/sh
# An install into an empty prefix holds the game, a valid menu entry and its icons.
#   install_prefix.sh CMAKE BUILD-DIR
cmake=$1
build=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failed=0
fail() {
  echo "FAILED: $*" >&2
  failed=1
}

"$cmake" --install "$build" --prefix "$prefix" >"$prefix/install.log" 2>&1 ||
  { cat "$prefix/install.log" >&2; exit 1; }

[ -x "$prefix/bin/crease" ] || fail "no bin/crease"
version=$("$prefix/bin/crease" --version) || fail "the installed game does not start"
case $version in crease\ *) ;; *) fail "the installed game says '$version' for --version" ;; esac

entry="$prefix/share/applications/crease.desktop"
if [ -f "$entry" ]; then
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "crease.desktop does not validate"
  else
    fail "desktop-file-validate is missing (tools/setup installs desktop-file-utils)"
  fi
  grep -qx "Exec=crease" "$entry" || fail "the menu entry does not start crease"
  grep -qx "Icon=crease" "$entry" || fail "the menu entry does not name the icon"
else
  fail "no share/applications/crease.desktop"
fi

# Each icon is a PNG of its folder's size: the width and height stand at bytes 16 to 23.
for size in 48 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/crease.png"
  if [ ! -f "$icon" ]; then
    fail "no ${size}x${size} icon"
    continue
  fi
  header=$(od -An -tx1 -j1 -N3 "$icon" | tr -d ' ')
  [ "$header" = 504e47 ] || fail "the ${size}x${size} icon is not a PNG"
  width=$(od -An -tu1 -j16 -N4 "$icon" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  height=$(od -An -tu1 -j20 -N4 "$icon" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  [ "$width" = "$size" ] && [ "$height" = "$size" ] ||
    fail "the ${size}x${size} icon is ${width}x${height}"
done

exit $failed
