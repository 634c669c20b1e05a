#!/usr/bin/env bash
# The .deb: cpack makes it from the build, dpkg -x unpacks it into a temporary
# root, and everything a desktop needs is there and valid, lintian finds
# nothing to warn about, and the unpacked program answers --version without a
# display and without touching settings.
source "$(dirname "$0")/lib.sh"
BUILD_DIR=$5
app_id=io.github.horvane.Horvane

(cd "$BUILD_DIR" && cpack -G DEB -B "$E2E_TMP/package") >"$E2E_TMP/cpack.log" 2>&1 ||
    { cat "$E2E_TMP/cpack.log" >&2; fail "cpack failed"; }
arch=$(dpkg --print-architecture)
deb=$(ls "$E2E_TMP"/package/horvane_*_"$arch".deb 2>/dev/null) ||
    fail "no horvane_<version>_$arch.deb: $(ls "$E2E_TMP/package")"
[[ $(basename "$deb") =~ ^horvane_[0-9]+\.[0-9]+\.[0-9]+_${arch}\.deb$ ]] || fail "package name: $deb"

# The libraries come from dpkg-shlibdeps; what the program loads or reads at
# run time is named by hand.
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6network6 libgeonames0 libc6 qt6-qpa-plugins fonts-liberation tzdata; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done

root="$E2E_TMP/root"
dpkg -x "$deb" "$root"
expected=(
    usr/bin/horvane
    usr/share/applications/$app_id.desktop
    usr/share/metainfo/$app_id.metainfo.xml
    usr/share/man/man1/horvane.1.gz
    usr/share/doc/horvane/copyright
    usr/share/doc/horvane/changelog.gz
    usr/share/icons/hicolor/scalable/apps/$app_id.svg
)
sizes=(16 24 32 48 64 128 256)
for size in "${sizes[@]}"; do expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"); done
actual=$(cd "$root" && find . -type f -printf '%P\n' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$actual" = "$wanted" ] || fail "files in the package differ:
$(diff <(echo "$wanted") <(echo "$actual"))"
[ -x "$root/usr/bin/horvane" ] || fail "the program is not executable"

# Each PNG is as large as its folder says and has an alpha channel
# (PNG header: width and height at bytes 16..23, colour type at byte 25).
png_field() { od -An -tu1 -j "$2" -N "$3" "$1" | awk '{ v = 0; for (i = 1; i <= NF; i++) v = v * 256 + $i; print v }'; }
for size in "${sizes[@]}"; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [ "$(png_field "$png" 16 4)x$(png_field "$png" 20 4)" = "${size}x$size" ] ||
        fail "$size px icon is $(png_field "$png" 16 4)x$(png_field "$png" 20 4)"
    case $(png_field "$png" 25 1) in 4 | 6) ;; *) fail "$size px icon has no alpha channel" ;; esac
done
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg" || fail "the scalable icon is no SVG"

desktop="$root/usr/share/applications/$app_id.desktop"
desktop-file-validate "$desktop" || fail "desktop entry is not valid"
# The entry starts the installed program and shows the installed icon.
grep -qx 'Exec=horvane' "$desktop" || fail "desktop entry does not start horvane"
grep -qx "Icon=$app_id" "$desktop" || fail "desktop entry does not name the theme icon"
# The window's class, by which the desktop matches the window to the entry.
grep -qx 'StartupWMClass=horvane' "$desktop" || fail "desktop entry does not name the window's class"
grep -qx 'Categories=.*Clock;.*' "$desktop" || fail "desktop entry is not in the clock category"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" || fail "metainfo is not valid"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
    "$root/usr/share/metainfo/$app_id.metainfo.xml" || fail "metainfo does not launch the desktop entry"
zcat "$root/usr/share/man/man1/horvane.1.gz" | grep -q '^\.TH HORVANE 1 ' || fail "man page has no title line"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
    "$root/usr/share/doc/horvane/copyright" || fail "the copyright file is not machine-readable"
# The latest change names the version the package has.
version=$(dpkg-deb -f "$deb" Version)
zcat "$root/usr/share/doc/horvane/changelog.gz" | head -n1 | grep -qF "horvane ($version) " ||
    fail "the changelog's latest entry is not $version: $(zcat "$root/usr/share/doc/horvane/changelog.gz" | head -n1)"
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[[ $maintainer =~ ^[^\<]+\ \<[^@\>\ ]+@[^@\>\ ]+\>$ ]] || fail "the maintainer is no name with an address: $maintainer"

# Debian's own checks of a package: no error and no warning (lintian's
# remark about running as root is no finding about the package).
command -v lintian >/dev/null || fail "lintian is missing (scripts/install-deps.sh test)"
lintian_status=0
lintian "$deb" >"$E2E_TMP/lintian.out" 2>&1 || lintian_status=$?
grep -v '^running with root privileges is not recommended!$' "$E2E_TMP/lintian.out" >"$E2E_TMP/lintian.tags" || true
[ "$lintian_status" = 0 ] && [ ! -s "$E2E_TMP/lintian.tags" ] ||
    fail "lintian (status $lintian_status) reports: $(cat "$E2E_TMP/lintian.out")"

# No display: --version answers and leaves the settings and runtime folders
# (lib.sh's, for a fresh user) as they were.
before=$(find "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" -type f -exec sha256sum {} +; find "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" -mindepth 1)
version_status=0
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    timeout 10 "$root/usr/bin/horvane" --version 2>"$E2E_TMP/version.err") || version_status=$?
[ "$version_status" = 0 ] || fail "--version ended with status $version_status: $(cat "$E2E_TMP/version.err")"
[ "$version" = "Horvane 1.00" ] || fail "--version printed '$version'"
after=$(find "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" -type f -exec sha256sum {} +; find "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" -mindepth 1)
[ "$before" = "$after" ] || fail "--version changed the settings or runtime folders:
$(diff <(echo "$before") <(echo "$after"))"
echo "PASS"
