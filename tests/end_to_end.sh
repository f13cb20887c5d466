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

# own_display <name>: starts a display of the check's own, which ends with the check, and has the game use it.
own_display() {
    # Xvfb names the free display that it has taken once it is ready.
    local display
    read -r display < <(
        echo $BASHPID >"$work/$1.xvfb.pid"
        exec Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x720x24 3>&1 >&2
    ) || fail "Xvfb did not start"
    trap "kill \"\$(<'$work/$1.xvfb.pid')\"" EXIT
    export DISPLAY=:$display SDL_VIDEODRIVER=x11
}

# quit_from_menu <process>: clicks the exit button's place until the game ends. The logo takes no clicks, so this
# waits for the menu too.
quit_from_menu() {
    local window width
    while kill -0 "$1" 2>/dev/null; do
        if window=$(xdotool search --onlyvisible --limit 1 --class duskvale 2>/dev/null); then
            # The window opens smaller than the screen, to leave room for a frame.
            width=$(xdotool getwindowgeometry --shell "$window" 2>/dev/null | sed -n 's/^WIDTH=//p')
            xdotool mousemove --window "$window" $((exit_button[0] * ${width:-1280} / 1280)) \
                $((exit_button[1] * ${width:-1280} / 1280)) click 1 2>/dev/null || true
        fi
        sleep 0.5
    done
}

real_window() {
    own_display real-window
    export XDG_DATA_HOME=$work/real-window

    timeout $patience "$release/duskvale" 2>"$work/complaints.txt" &
    local game=$!
    quit_from_menu $game
    wait $game || fail "the game ended with status $?: $(<"$work/complaints.txt")"
    [[ -s $XDG_DATA_HOME/duskvale/save.json ]] || fail "the game wrote no save"
}

# A player's save, which the game must keep as it is whatever ends it: no save of the menu changes its coins.
saved_coins=3348

# money <file>: the permanent coins in a save.
money() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["SaveAllGameGZ"]["money"])' "$1"; }

# start_on_save <folder>: starts the game in a session of its own on a player's save in <folder>, and sets `game` to
# its process once the main menu has saved.
start_on_save() {
    mkdir -p "$1/duskvale"
    local file
    for file in save.json save.json.bak; do
        cp "$root/tests/flow/pinned/save.json" "$1/duskvale/$file"
        touch -d @0 "$1/duskvale/$file"
    done
    XDG_DATA_HOME=$1 setsid "$release/duskvale" 2>"$1/complaints.txt" &
    game=$!
    until [[ -n $(find "$1/duskvale/save.json" -newermt @0) ]]; do
        kill -0 $game 2>/dev/null || fail "the game ended before the menu: $(<"$1/complaints.txt")"
        sleep 0.5
    done
}

# ends_as_closed <folder> <what was done>: the game ends soon, with status 0, its save whole and no draft left.
ends_as_closed() {
    local waited=0 status file
    while kill -0 $game 2>/dev/null; do
        ((waited++ < 120)) || {
            kill $game
            fail "the game lived on for a minute after $2"
        }
        sleep 0.5
    done
    set +e
    wait $game
    status=$?
    set -e
    ((status == 0)) || fail "after $2, the game ended with status $status: $(<"$1/complaints.txt")"
    for file in save.json save.json.bak; do
        [[ $(money "$1/duskvale/$file") == "$saved_coins" ]] || fail "after $2, $file lost the player's coins"
    done
    [[ -z $(find "$1/duskvale" -name '*.tmp-*') ]] || fail "after $2, a draft was left beside the save"
}

# A terminal that closes, in the menu or while the game rests minimised, ends the game as a request to end it does.
hang_up() {
    local game
    SDL_VIDEODRIVER=offscreen start_on_save "$work/hang-up/menu"
    kill -HUP $game
    ends_as_closed "$work/hang-up/menu" "a hang-up in the menu"

    own_display hang-up
    start_on_save "$work/hang-up/minimised"
    minimise
    kill -HUP $game
    ends_as_closed "$work/hang-up/minimised" "a hang-up while minimised"
}

# minimise: takes the game's window off the screen, as a window manager does when it minimises it. Without a window
# manager on the display, only taking the window away (unmapping it) reaches the game.
minimise() {
    local window
    window=$(xdotool search --sync --onlyvisible --limit 1 --class duskvale)
    xdotool windowminimize "$window"
    xdotool windowunmap "$window"
    echo "$window"
}

# Another program takes the game's window away: the game ends as a close does, whether it rests minimised or not.
window_taken() {
    local game window
    own_display window-taken
    c++ -o "$work/destroy_window" "$root/tests/end_to_end/destroy_window.cpp" -lX11

    start_on_save "$work/window-taken/minimised"
    window=$(minimise)
    # The game rests until its window comes back, and then it has gone for good.
    sleep 1
    "$work/destroy_window" "$window"
    ends_as_closed "$work/window-taken/minimised" "its window was destroyed while minimised"

    start_on_save "$work/window-taken/shown"
    "$work/destroy_window" "$(xdotool search --sync --onlyvisible --limit 1 --class duskvale)"
    ends_as_closed "$work/window-taken/shown" "its window was destroyed while shown"
}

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
        [[ $(money "$data/synced/$name") == "$saved_coins" ]] || fail "the synced $name lost its coins"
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
    local data=$work/lock-taken-away
    mkdir -p "$data/duskvale"
    cp "$root/tests/flow/pinned/save.json" "$data/duskvale/save.json"
    own_display lock-taken-away
    export XDG_DATA_HOME=$data

    timeout $patience "$release/duskvale" 2>"$data/first.txt" &
    local first=$! second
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
    quit_from_menu $first
    wait $first || fail "the first copy ended with status $?: $(<"$data/first.txt")"
    kill $second
    wait $second || true
    [[ $(money "$data/duskvale/save.json") == 9999 ]] || fail "the first copy saved over the second's progress"
    grep -q "another copy of the game" "$data/first.txt" || fail "the first copy did not say why: $(<"$data/first.txt")"
}

checks=("$@")
((${#checks[@]} > 0)) || checks=(campaign monkey tour_en tour_zh no_display saves_kept saves_linked lock_taken_away real_window hang_up
    window_taken)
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
