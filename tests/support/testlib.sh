# SPDX-License-Identifier: GPL-3.0-or-later
# What the shell tests share: the check of their arguments, a work folder of their own, how they
# fail, bounded waits, the processes they start in the background and a virtual X screen of
# their own. A test in tests/NAME/ sources it with
#
#   source "$(dirname "${BASH_SOURCE[0]}")/../support/testlib.sh"

# need_arguments COUNT SYNOPSIS ARGS...: ends the test with status 2 and its usage line unless
# ARGS are COUNT arguments.
need_arguments()
{
    local count=$1 synopsis=$2
    shift 2
    if (($# != count)); then
        echo "usage: $0 $synopsis" >&2
        exit 2
    fi
}

# fail MESSAGE...: tells the failure on standard error and ends the test with status 1, after
# calling on_failure where the test defines it to show more of what went wrong. With
# keep_going=1, the failure is only counted in $failures and the test goes on to its other
# checks: `passed` ends it.
keep_going=0
failures=0
fail()
{
    echo "FAIL: $*" >&2
    if ((keep_going)); then
        failures=$((failures + 1))
        return 0
    fi
    if declare -F on_failure >/dev/null; then
        on_failure
    fi
    exit 1
}

# passed MESSAGE...: the end of a test: status 1 if a failure was counted, else MESSAGE.
passed()
{
    ((failures == 0)) || exit 1
    echo "$*"
}

# poll SECONDS COMMAND...: runs COMMAND until it succeeds, for at most SECONDS.
poll()
{
    local limit=$(($(date +%s%N) + $1 * 1000000000))
    shift
    until "$@"; do
        (($(date +%s%N) < limit)) || return 1
        sleep 0.05
    done
}

# work_folder: makes $work, the test's own folder. When the test ends, even when it is stopped
# (TERM, INT), the processes it started with `background` that still run are stopped, and $work
# is removed with all it holds.
work_folder()
{
    work=$(mktemp -d) || exit 1
    trap end_test EXIT
    trap 'exit 143' TERM INT
}

# background VARIABLE COMMAND...: starts COMMAND in the background and keeps its process id in
# VARIABLE. A test that has waited for the process itself empties VARIABLE: its id may be
# another process's by then.
background_variables=()
background()
{
    local variable=$1
    shift
    "$@" &
    printf -v "$variable" %s "$!"
    background_variables=("$variable" "${background_variables[@]}")
}

# The last started is stopped first: the program before the window manager, both before their
# X screen.
end_test()
{
    local variable
    for variable in "${background_variables[@]}"; do
        [[ -n ${!variable} ]] && kill "${!variable}" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$work"
}

# start_xvfb SECONDS SCREEN [OPTION...]: a virtual X screen of the test's own, SCREEN being
# WIDTHxHEIGHTxDEPTH, with the OPTIONs given to Xvfb. Xvfb picks a free display and writes its
# number once it is ready, which it must be within SECONDS; then exports DISPLAY for it. Sets
# xvfb_pid; needs work_folder.
start_xvfb()
{
    local seconds=$1 screen=$2
    shift 2
    background xvfb_pid Xvfb -displayfd 9 -screen 0 "$screen" -nolisten tcp "$@" \
        9>"$work/display" 2>"$work/xvfb.log"
    poll "$seconds" grep -q . "$work/display" || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
    DISPLAY=":$(head -n 1 "$work/display")"
    export DISPLAY
}
