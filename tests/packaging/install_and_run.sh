#!/usr/bin/env bash
# install_and_run.sh BUILD_FOLDER desktop|headless   (whether the build has the desktop window)
# Installs the build into a scratch root (DESTDIR) and unpacks the .deb that cpack makes of it;
# for each, checks the files a Linux desktop looks for and runs the installed game headless for
# a few frames from an unrelated folder, with nothing pointing it at the source tree.
set -euo pipefail
build=$1
front_end=${2:-desktop}
app_id=org.driftwoodgame.Driftwood
scratch=$(mktemp -d "${TMPDIR:-/tmp}/driftwood-install.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

check_tree() {
  local what=$1 prefix=$2
  for file in bin/driftwood share/driftwood/ItemDatabase.json share/driftwood/island.json \
              share/driftwood/sprites/AppIcon.png share/driftwood/sounds \
              "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
              "share/icons/hicolor/16x16/apps/$app_id.png" "share/icons/hicolor/256x256/apps/$app_id.png" \
              share/man/man6/driftwood.6.gz share/doc/driftwood/copyright; do
    [[ -e "$prefix/$file" ]] || fail "$what: no $file"
  done
  desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "$what: desktop entry"
  appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null || fail "$what: metainfo"
  zcat "$prefix/share/man/man6/driftwood.6.gz" | grep -q 'data.-dir' || fail "$what: man page lacks the options"
}

run_installed() {
  local what=$1 prefix=$2
  local elsewhere="$scratch/$what-elsewhere" data="$scratch/$what-data"
  mkdir -p "$elsewhere"
  local output
  if ! output=$(cd "$elsewhere" && env -u DRIFTWOOD_ASSETS "$prefix/bin/driftwood" --headless --frames 30 \
                  --data-dir "$data" --seed 1 2>&1); then
    fail "$what: the installed game did not run: $output"
    return
  fi
  grep -q "assets are read from $prefix/share/driftwood" <<<"$output" \
    || fail "$what: the installed game did not read its installed assets: $output"
  grep -q "assets are read from $prefix/share/driftwood" "$data/log/driftwood.log" 2>/dev/null \
    || fail "$what: no log file in $data/log"
  [[ -e "$data/prefs.sqlite3" ]] || fail "$what: no store in $data"
}

# cmake --install into a DESTDIR
DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >/dev/null
check_tree install "$scratch/root/usr"
run_installed install "$scratch/root/usr"

# the .deb
(cd "$build" && cpack -G DEB -B "$scratch/deb" >"$scratch/cpack.log" 2>&1) || fail "cpack could not build the package"
deb=$(ls "$scratch"/deb/driftwood_*.deb 2>/dev/null | head -1)
if [[ -n "$deb" ]]; then
  depends=$(dpkg-deb -f "$deb" Depends)
  needs=(libsqlite3 fonts-dejavu-core)
  [[ "$front_end" == desktop ]] && needs+=(libsdl2 libfontconfig)
  for needed in "${needs[@]}"; do
    grep -q "$needed" <<<"$depends" || fail "package: Depends lacks $needed ($depends)"
  done
  dpkg-deb -x "$deb" "$scratch/deb-root"
  check_tree package "$scratch/deb-root/usr"
  run_installed package "$scratch/deb-root/usr"
else
  fail "cpack made no .deb"
fi

if ((failures > 0)); then
  exit 1
fi
echo "installed and packaged game both run"
