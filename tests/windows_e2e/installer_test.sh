#!/usr/bin/env bash
# The installer under Wine: a silent install (/S) puts horvane.exe with its
# DLLs and plugins into Program Files with a Start-menu entry; the installed
# program answers --version; the silent uninstall takes it all away again.
source "$(dirname "$0")/lib.sh"

installer=$(ls "$BUILD"/horvane-*-win64.exe)
folder="$WINEPREFIX/drive_c/Program Files/Horvane"
"$WINE_RUN" "$installer" /S >"$E2E_TMP/install.log" 2>&1 || fail "the installer failed: $(cat "$E2E_TMP/install.log")"
for file in horvane.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6Network.dll libstdc++-6.dll \
    platforms/qwindows.dll imageformats/qjpeg.dll tls/qschannelbackend.dll Uninstall.exe; do
    [ -f "$folder/$file" ] || fail "not installed: $file"
done
start_menu_entry() { find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Horvane.lnk' | head -n1; }
wait_until "$LIMIT" '[ -n "$(start_menu_entry)" ]' || fail "no Start-menu entry"
shortcut=$(start_menu_entry)

version=$("$WINE_RUN" "C:\\Program Files\\Horvane\\horvane.exe" --version 2>/dev/null | tr -d '\r')
[ "$version" = "Horvane 1.00" ] || fail "the installed program says '$version'"

# The uninstaller copies itself away and runs from there: wait for it to finish.
"$WINE_RUN" "C:\\Program Files\\Horvane\\Uninstall.exe" /S >"$E2E_TMP/uninstall.log" 2>&1 ||
    fail "the uninstaller failed: $(cat "$E2E_TMP/uninstall.log")"
wait_until "$LIMIT" '[ ! -e "$folder" ] && [ ! -e "$shortcut" ]' ||
    fail "left behind: $(cd "$folder" 2>/dev/null && find . -type f | head)$(ls "$shortcut" 2>/dev/null)"
echo PASS
