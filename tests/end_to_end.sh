#!/usr/bin/env bash
# Plays the real game, in several ways at once. test.sh runs it once both presets are built.
# With names as arguments it runs only those checks. The tour's pictures stay in build/end-to-end.
set -euo pipefail
source "$(dirname "$0")/../scripts/common.sh"

release=$root/build/release
sanitize=$root/build/sanitize
work=$root/build/end-to-end
# Only a hang takes this many seconds, also on a slow machine.
patience=600
# Where the main menu has it, in pixels of a window 1280 wide; the menu grows and shrinks with the window.
exit_button=(1198 690)
export ALSOFT_DRIVERS=null

campaign() {
    timeout $patience "$release/playtest" campaign --seed 1 | tee "$work/campaign.jsonl"
    tail -n 1 "$work/campaign.jsonl" | grep -Eq '"ending": ?true' || fail "the campaign did not reach the ending"
}

monkey() { timeout $patience "$sanitize/playtest" monkey --seed 1 --frames 10000; }

tour_en() { timeout $patience "$release/playtest" tour --out "$work/tour-en" --language en; }

tour_zh() { timeout $patience "$release/playtest" tour --out "$work/tour-zh" --language zh --size 960x720; }

no_display() {
    local output
    if output=$(env -u ALSOFT_DRIVERS -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER \
        XDG_DATA_HOME="$work/no-display" timeout $patience "$release/duskvale" 2>&1); then
        fail "the game reported success without a display"
    fi
    [[ $output == *"no display"* && $output != *$'\n'* ]] || fail "expected one line about the display, not: $output"
}

real_window() {
    # Xvfb names the free display that it has taken once it is ready.
    local display
    read -r display < <(
        echo $BASHPID >"$work/xvfb.pid"
        exec Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x720x24 3>&1 >&2
    ) || fail "Xvfb did not start"
    trap 'kill "$(<"$work/xvfb.pid")"' EXIT
    export DISPLAY=:$display XDG_DATA_HOME=$work/real-window SDL_VIDEODRIVER=x11

    timeout $patience "$release/duskvale" 2>"$work/complaints.txt" &
    local game=$! window
    # The logo takes no clicks, so clicking the exit button's place until the game ends waits for the menu too.
    while kill -0 $game 2>/dev/null; do
        if window=$(xdotool search --onlyvisible --limit 1 --class duskvale 2>/dev/null); then
            # The window opens smaller than the screen, to leave room for a frame.
            local width
            width=$(xdotool getwindowgeometry --shell "$window" 2>/dev/null | sed -n 's/^WIDTH=//p')
            xdotool mousemove --window "$window" $((exit_button[0] * ${width:-1280} / 1280)) \
                $((exit_button[1] * ${width:-1280} / 1280)) click 1 2>/dev/null || true
        fi
        sleep 0.5
    done
    wait $game || fail "the game ended with status $?: $(<"$work/complaints.txt")"
    [[ -s $XDG_DATA_HOME/duskvale/save.json ]] || fail "the game wrote no save"
}

checks=("$@")
((${#checks[@]} > 0)) || checks=(campaign monkey tour_en tour_zh no_display real_window)
rm -rf "$work"
mkdir -p "$work"

declare -A jobs
for check in "${checks[@]}"; do
    "$check" >"$work/$check.log" 2>&1 &
    jobs[$check]=$!
done

failed=()
for check in "${checks[@]}"; do
    if wait "${jobs[$check]}"; then
        say "passed: $check"
    else
        tail -n 40 "$work/$check.log"
        failed+=("$check")
    fi
done
((${#failed[@]} == 0)) || fail "failed: ${failed[*]}"
