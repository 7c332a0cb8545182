#!/usr/bin/env bash
# Builds the Debian package from a built tree and checks what a user would get from it:
# the files it installs, its dependencies, the desktop data, the manual pages, the languages
# shipped, and that the programs run from the unpacked package with no build tree around them.
# tst_package.sh BUILD_DIR SOURCE_DIR [CPACK [SHIPPED]]  (SHIPPED: the languages, "de,fr")
set -uo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
cpack=${3:-cpack}
shipped=${4:-}
shipped=${shipped//,/ }
work=$(mktemp -d "${TMPDIR:-/tmp}/qorzul-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
pass() { echo "PASS: $*"; }

# The package, made by CPack from the tree the tests run on, in a folder of its own so that
# packing never touches the tree.
if ! "$cpack" --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack could not build the package" >&2
    exit 1
fi
debs=("$work"/out/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: expected one .deb, found: ${debs[*]}" >&2
    exit 1
fi
deb=${debs[0]}
pass "package built: $(basename "$deb")"

# Exactly these files, nothing left out and nothing stray (libraries, headers, tests).
app=org.example.qorzul
expected=$({
    cat <<LIST
./usr/bin/qorzul
./usr/bin/qorzul-cli
./usr/bin/qorzul-sim
./usr/share/applications/$app.desktop
./usr/share/doc/qorzul/copyright
./usr/share/icons/hicolor/128x128/apps/$app.png
./usr/share/icons/hicolor/256x256/apps/$app.png
./usr/share/icons/hicolor/48x48/apps/$app.png
./usr/share/icons/hicolor/64x64/apps/$app.png
./usr/share/icons/hicolor/scalable/apps/$app.svg
./usr/share/man/man1/qorzul-cli.1.gz
./usr/share/man/man1/qorzul-sim.1.gz
./usr/share/metainfo/$app.metainfo.xml
./usr/share/qorzul/manual/compare-window.png
./usr/share/qorzul/manual/manual.md
./usr/share/qorzul/manual/mode-dialog.png
./usr/share/qorzul/manual/remote-keyboard.png
./usr/share/qorzul/manual/report-page.png
./usr/share/qorzul/manual/tab-camera-setup.png
./usr/share/qorzul/manual/tab-system.png
./usr/share/qorzul/manual/upload-in-progress.png
./usr/share/qorzul/manual/units-window.png
LIST
    # The catalog of each shipped language, and of no other.
    for language in $shipped; do echo "./usr/share/qorzul/translations/qorzul_$language.qm"; done
} | sort)
listed=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sort)
if [ "$listed" == "$expected" ]; then
    pass "dpkg-deb -c lists the expected files"
else
    fail "files in the package differ from the expected (< expected, > packaged):"
    diff <(echo "$expected") <(echo "$listed") >&2
fi
if dpkg-deb -c "$deb" | awk '{print $1, $2}' | grep -v '^[-d]rw[-x]r-[-x]r-[-x] root/root$'; then
    fail "files not owned by root or with unusual modes (above)"
fi

# The dependencies dpkg-shlibdeps worked out from the programs' libraries, and the fields
# apt shows.
depends=$(dpkg-deb -f "$deb" Depends)
packages=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6serialport6 libqt6network6 \
    libqt6printsupport6; do
    grep -qFx "$library" <<<"$packages" || fail "Depends lacks $library: $depends"
done
if [ -n "$shipped" ] && ! grep -qw qt6-translations-l10n <<<"$(dpkg-deb -f "$deb" Recommends)"; then
    fail "languages shipped ($shipped), but Qt's catalogs (qt6-translations-l10n) are not recommended"
fi
for field in Maintainer Section Description Homepage; do
    [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "control field $field is empty"
done
description=$(dpkg-deb -f "$deb" Description)
if awk 'length > 80' <<<"$description" | grep -q .; then
    fail "description lines longer than 80 characters"
fi
pass "Depends: $depends"

root="$work/root"
dpkg-deb -x "$deb" "$root"

# The licence, in the machine-readable copyright format, the same one the metainfo names.
copyright="$root/usr/share/doc/qorzul/copyright"
if head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' &&
    grep -qx 'License: Expat' "$copyright" && grep -q '^Copyright: 2026 the qorzul developers$' "$copyright" &&
    grep -q '<project_license>MIT</project_license>' "$root/usr/share/metainfo/$app.metainfo.xml"; then
    pass "copyright file and metainfo name the MIT licence"
else
    fail "copyright file or metainfo licence: $(head -3 "$copyright" 2>&1)"
fi

# The desktop data, checked by the tools desktops and software centres use.
desktop="$root/usr/share/applications/$app.desktop"
metainfo="$root/usr/share/metainfo/$app.metainfo.xml"
desktop-file-validate "$desktop" && pass "desktop-file-validate" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 &&
    pass "appstreamcli validate" || { cat "$work/appstream.log" >&2; fail "appstreamcli validate"; }
icon=$(sed -n 's/^Icon=//p' "$desktop")
exec=$(sed -n 's/^Exec=//p' "$desktop")
[ "$icon" == "$app" ] || fail "desktop entry's icon is \"$icon\", not $app"
[ -x "$root/usr/bin/${exec%% *}" ] || fail "desktop entry runs \"$exec\", which the package lacks"
grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $app.desktop"
# Every screenshot it names is one of the repository's own.
shots=$(grep -o '<image>[^<]*</image>' "$metainfo" | sed 's|<image>.*/docs/\(.*\)</image>|\1|')
[ -n "$shots" ] || fail "metainfo names no screenshot"
for shot in $shots; do
    [ -f "$source/docs/$shot" ] || fail "screenshot docs/$shot is not in the repository"
done
for size in 48 64 128 256; do
    png="$root/usr/share/icons/hicolor/${size}x$size/apps/$app.png"
    file -b "$png" | grep -q "PNG image data, $size x $size" || fail "$png is not a $size px PNG"
done

# Every screenshot the user's manual shows is installed beside it.
manual="$root/usr/share/qorzul/manual"
for shot in $(grep -o '](\([^)]*\.png\))' "$manual/manual.md" | sed 's/^](\(.*\))$/\1/'); do
    [ -f "$manual/$shot" ] || fail "the manual shows $shot, which the package lacks"
done
pass "user's manual and its screenshots"

# The manual pages format without a warning and describe every option and command the
# programs' own usage text names.
bin="$root/usr/bin"
for page in qorzul-cli qorzul-sim; do
    man="$root/usr/share/man/man1/$page.1.gz"
    warnings=$(zcat "$man" | groff -man -ww -z -Tutf8 2>&1)
    [ -z "$warnings" ] || fail "$page.1: $warnings"
    text=$(zcat "$man" | sed 's/\\-/-/g')
    usage=$("$bin/$page" --help)
    for option in $(grep -Eo -- '--[a-z][a-z-]*|-o ' <<<"$usage" | sort -u); do
        grep -qF -- "$option" <<<"$text" || fail "$page.1 does not describe $option from $page --help"
    done
    # Commands are the words the usage text explains at the start of a line.
    for command in $(grep -Eo '^  [a-z]+ ' <<<"$usage"); do
        grep -qF -- "$page $command" <<<"$text" || fail "$page.1 has no synopsis of \"$command\""
    done
done
pass "manual pages"

# The unpacked programs run on the system's libraries alone.
for program in "$bin/qorzul" "$bin/qorzul-cli" "$bin/qorzul-sim"; do
    if readelf -d "$program" | grep -Eq 'RPATH|RUNPATH'; then
        fail "$(basename "$program") keeps a library path into the build: $(readelf -d "$program" | grep -E 'RPATH|RUNPATH')"
    fi
done
export HOME="$work/home" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
if "$bin/qorzul-cli" --help >"$work/help.txt" 2>&1 && grep -q "qorzul-cli defaults" "$work/help.txt"; then
    pass "qorzul-cli --help"
else
    cat "$work/help.txt" >&2
    fail "qorzul-cli --help"
fi
if "$bin/qorzul-cli" defaults --model 9VK -o "$work/new.txt" >/dev/null &&
    [ "$(wc -l <"$work/new.txt")" -eq 2485 ] && "$bin/qorzul-cli" check "$work/new.txt" >/dev/null; then
    pass "qorzul-cli defaults wrote a settings file that qorzul-cli check takes"
else
    fail "qorzul-cli defaults"
fi
# The installed qorzul-cli opens a network port: nothing listens on port 1, and the device
# server's refusal is what it reports.
"$bin/qorzul-cli" read --port tcp://127.0.0.1:1 -o "$work/unit.txt" >"$work/network.txt" 2>&1
if grep -q "refused the connection" "$work/network.txt"; then
    pass "qorzul-cli opened a network port"
else
    cat "$work/network.txt" >&2
    fail "qorzul-cli network port"
fi
# Into a file, not a pipe: grep -q stops reading at the first match, and a program still writing
# then ends on SIGPIPE, which pipefail counts as a failure.
if "$bin/qorzul-sim" --help >"$work/sim-help.txt" 2>&1 &&
    grep -q "usage: qorzul-sim" "$work/sim-help.txt"; then
    pass "qorzul-sim --help"
else
    cat "$work/sim-help.txt" >&2
    fail "qorzul-sim --help"
fi
# The program finds its catalogs installed beside it: started in each shipped language it loads
# its own and Qt's. It looks in no build tree, so a language that only a build tree holds (the
# tests' pseudo-language) leaves it in English.
language_log() {
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u QORZUL_LANGUAGE QT_LOGGING_RULES=qorzul.language.info=true \
        "$@" "$bin/qorzul" --help 2>&1 >/dev/null
}
for language in $shipped; do
    log=$(language_log LANG="${language}_${language^^}.UTF-8")
    if grep -qF "$root/usr/share/qorzul/translations/qorzul_$language.qm" <<<"$log" &&
        grep -q "qtbase_$language.qm" <<<"$log"; then
        pass "qorzul runs in $language from the package"
    else
        fail "qorzul with LANG=${language}_${language^^}.UTF-8: $log"
    fi
done
log=$(language_log LANG=C QORZUL_LANGUAGE=pseudo)
if grep -q "No catalog qorzul_pseudo.qm" <<<"$log" && ! grep -qF "$build" <<<"$log"; then
    pass "qorzul looks for its catalogs in the package only"
else
    fail "qorzul from the package, asked for the build tree's pseudo-language: $log"
fi

# The program shows the Mode dialog and, after OK, the main window, then ends.
shown=$(QORZUL_BENCH_STARTUP=1 timeout 60 "$bin/qorzul" 2>"$work/qorzul.log" | tr '\n' ' ')
if [ "$shown" == "mode-shown main-shown " ]; then
    pass "qorzul showed the Mode dialog and the main window"
else
    cat "$work/qorzul.log" >&2
    fail "qorzul did not start as expected: \"$shown\""
fi

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
