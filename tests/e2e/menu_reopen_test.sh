#!/usr/bin/env bash
# However the menu was closed, the next right click on the clock opens it
# again: by a chosen item, by Escape, by Escape while a submenu was showing
# and by a click outside.
source "$(dirname "$0")/lib.sh"
CLOCK=$1

start_display openbox
start_clock "$CLOCK"

popup_open() { xdotool search --onlyvisible --class horvane 2>/dev/null | grep -vqx "$CLOCK_WID"; }

close_by() {
    case $1 in
        escape) xdotool key Escape ;;
        escape-in-submenu) xdotool key Down Right; sleep 0.4; xdotool key Escape Escape ;;
        escape-in-nested-submenu)
            xdotool key Down Right; sleep 0.3; xdotool key Down Down Down Right; sleep 0.4
            xdotool key Escape Escape Escape ;;
        escape-in-hovered-submenu)
            # The popup opens at the clock's bottom-left corner; its first
            # item opens a submenu when the pointer rests on it.
            xdotool mousemove $((X + 30)) $((Y + HEIGHT + 12)); sleep 0.8
            xdotool key Escape Escape ;;
        escape-with-pointer-in-submenu)
            xdotool mousemove $((X + 30)) $((Y + HEIGHT + 12)); sleep 0.8
            xdotool mousemove $((X + 260)) $((Y + HEIGHT + 14)); sleep 0.5
            xdotool key Escape Escape ;;
        escape-once-in-hovered-submenu)
            xdotool mousemove $((X + 30)) $((Y + HEIGHT + 12)); sleep 0.8
            xdotool key Escape ; sleep 0.3; xdotool key Escape ;;
        click-outside) xdotool mousemove 900 900 click 1 ;;
        item) xdotool key Down Right Return ;;
    esac
}

for way in escape-with-pointer-in-submenu escape escape-in-hovered-submenu escape-once-in-hovered-submenu escape-in-submenu \
    escape-in-nested-submenu click-outside item escape-in-hovered-submenu; do
    open_menu
    close_by "$way"
    wait_until 5 '! popup_open' || fail "closing the menu by $way left it open"
    sleep 0.3
    window_geometry "$CLOCK_WID"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 4)) click 3
    wait_until 3 popup_open || fail "after closing the menu by $way, a right click did not open it"
    xdotool key Escape
    wait_until 5 '! popup_open' || fail "the menu stayed open"
done
echo "PASS"
