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

# runs <status variable> <seconds> <command>...: the game's status after so many seconds of play, 124 if it still ran.
runs() {
    local -n result=$1
    set +e
    SDL_VIDEODRIVER=offscreen timeout "$2" "${@:3}"
    result=$?
    set -e
}

# What stands in the way of a save is told, and the game plays on: no signal ends it, no save goes where the player
# did not ask, and a folder's name is shown as it stands.
saves_kept() {
    local data=$work/saves-kept status
    mkdir -p "$data/small" "$data/pipe/duskvale/save.json.bak/inside" "$data/<color=#00ff00>green/duskvale/save.json.bak/x"
    # The first start saves at once, beyond the limit on a file's size.
    runs status 8 env XDG_DATA_HOME="$data/small" prlimit --fsize=1000 -- "$release/duskvale" 2>"$data/small.txt"
    ((status == 124)) || fail "with a limit on a file's size, the game ended with status $status: $(<"$data/small.txt")"
    grep -q "Saving failed" "$data/small.txt" || fail "a save beyond the limit was not told: $(<"$data/small.txt")"
    [[ -z $(find "$data/small" -name '*.tmp-*') ]] || fail "a draft was left beside the save"

    # Standard error is a pipe that nobody reads any more when the game first tells that a copy is damaged.
    set +e
    XDG_DATA_HOME="$data/pipe" SDL_VIDEODRIVER=offscreen timeout 8 "$release/duskvale" 2>&1 >/dev/null | true
    status=${PIPESTATUS[0]}
    set -e
    ((status == 124)) || fail "with standard error closed, the game ended with status $status"

    runs status 8 env XDG_DATA_HOME="$data/<color=#00ff00>green" "$release/duskvale" 2>"$data/markup.txt"
    grep -qF "<color=#00ff00>green/duskvale" "$data/markup.txt" || fail "the folder was not shown as it is named: $(<"$data/markup.txt")"

    # A user with neither a home nor a data folder that is absolute saves nowhere, least of all where the game starts.
    if ((EUID == 0)); then
        mkdir -p "$data/started-here"
        chmod 777 "$data/started-here"
        (cd "$data/started-here" && runs status 8 env -u HOME XDG_DATA_HOME=relative \
            setpriv --reuid=54321 --regid=54321 --clear-groups "$release/duskvale" 2>"$data/nowhere.txt")
        grep -q "no folder for saves" "$data/nowhere.txt" || fail "a game without a folder did not say so: $(<"$data/nowhere.txt")"
        [[ -z $(ls -A "$data/started-here") ]] || fail "a game without a folder saved where it was started"
    fi
}

# money <file>: the permanent coins in a save.
money() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["SaveAllGameGZ"]["money"])' "$1"; }

# A save and its copy linked into a synced folder are saved where the links lead, and stay links.
saves_linked() {
    local data=$work/saves-linked status
    mkdir -p "$data/duskvale" "$data/synced"
    # Written on one line, so that the game's own writing shows where it went.
    python3 -c 'import json, sys; json.dump(json.load(open(sys.argv[1])), open(sys.argv[2], "w"))' \
        "$root/tests/flow/pinned/save.json" "$data/synced/save.json"
    cp "$data/synced/save.json" "$data/synced/save.json.bak"
    ln -s ../synced/save.json "$data/duskvale/save.json"
    ln -s ../synced/save.json.bak "$data/duskvale/save.json.bak"
    runs status 8 env XDG_DATA_HOME="$data" "$release/duskvale" 2>"$data/told.txt"
    ((status == 124)) || fail "with linked saves, the game ended with status $status: $(<"$data/told.txt")"
    local name
    for name in save.json save.json.bak; do
        [[ -L $data/duskvale/$name ]] || fail "$name is no longer a link"
        (($(wc -l <"$data/synced/$name") > 1)) || fail "the game did not save into the synced $name"
        [[ $(money "$data/synced/$name") == 3348 ]] || fail "the synced $name lost its coins"
    done
}

# await_file <path>: whether the file appears within a minute.
await_file() {
    local tries
    for ((tries = 0; tries < 600; ++tries)); do
        [[ ! -e $1 ]] || return 0
        sleep 0.1
    done
    return 1
}

# A copy whose lock file was taken away saves nothing over what a second copy saved meanwhile.
lock_taken_away() {
    local display data=$work/lock-taken-away
    mkdir -p "$data/duskvale"
    cp "$root/tests/flow/pinned/save.json" "$data/duskvale/save.json"
    read -r display < <(
        echo $BASHPID >"$work/lock-xvfb.pid"
        exec Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x720x24 3>&1 >&2
    ) || fail "Xvfb did not start"
    trap 'kill "$(<"$work/lock-xvfb.pid")"' EXIT
    export DISPLAY=:$display XDG_DATA_HOME=$data

    SDL_VIDEODRIVER=x11 timeout $patience "$release/duskvale" 2>"$data/first.txt" &
    local first=$! second window
    # The main menu saves as it opens: a copy of the game is in the main menu once the save's copy is written.
    await_file "$data/duskvale/save.json.bak" || fail "the first copy of the game did not save"
    rm "$data/duskvale/save.json.lock"
    python3 -c 'import json, sys; s = json.load(open(sys.argv[1])); s["SaveAllGameGZ"]["money"] = 9999
json.dump(s, open(sys.argv[1], "w"))' "$data/duskvale/save.json"
    rm "$data/duskvale/save.json.bak"
    SDL_VIDEODRIVER=offscreen timeout $patience "$release/duskvale" 2>"$data/second.txt" &
    second=$!
    await_file "$data/duskvale/save.json.bak" || fail "the second copy of the game did not save"
    [[ $(money "$data/duskvale/save.json") == 9999 ]] || fail "the second copy of the game did not save"

    # The first copy quits from the menu, which saves.
    while kill -0 $first 2>/dev/null; do
        if window=$(xdotool search --onlyvisible --limit 1 --class duskvale 2>/dev/null); then
            local width
            width=$(xdotool getwindowgeometry --shell "$window" 2>/dev/null | sed -n 's/^WIDTH=//p')
            xdotool mousemove --window "$window" $((exit_button[0] * ${width:-1280} / 1280)) \
                $((exit_button[1] * ${width:-1280} / 1280)) click 1 2>/dev/null || true
        fi
        sleep 0.5
    done
    wait $first || fail "the first copy ended with status $?: $(<"$data/first.txt")"
    kill $second
    wait $second || true
    [[ $(money "$data/duskvale/save.json") == 9999 ]] || fail "the first copy saved over the second's progress"
    grep -q "another copy of the game" "$data/first.txt" || fail "the first copy did not say why: $(<"$data/first.txt")"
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
((${#checks[@]} > 0)) || checks=(campaign monkey tour_en tour_zh no_display saves_kept saves_linked lock_taken_away real_window)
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
