# shellcheck shell=bash
# Sourced by the scripts that show a window on X: a virtual X server (Xvfb) of the script's
# own, which nobody else on the machine can reach and which ends with the script.

# Starts Xvfb with one screen, waits until it accepts clients, and exports DISPLAY and
# XAUTHORITY for it. WORK is a folder of the script's own for the server's files, SCREEN the
# screen as WIDTHxHEIGHTxDEPTH; further options go to Xvfb.
#   kolbenhub_start_virtual_display WORK SCREEN [XVFB OPTIONS...]
kolbenhub_start_virtual_display() {
    local work=$1 screen=$2
    shift 2
    local limit=10 # seconds
    kolbenhub_install_missing xvfb xauth
    # Nobody else on the machine may reach the display and move its pointer. The server takes
    # every cookie of its file, whatever display the entry names; the display's number is known
    # only once the server runs.
    local cookie
    cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    touch "$work/xvfb.auth" "$work/xvfb.client-auth" # else xauth says it makes them
    xauth -q -f "$work/xvfb.auth" add :0 . "$cookie"
    # -displayfd: the server takes a free display number and writes it out once it accepts
    # clients. Through a pipe the wait ends with that line, or at once when the server ends.
    mkfifo "$work/xvfb.display"
    Xvfb -displayfd 3 -auth "$work/xvfb.auth" -screen 0 "$screen" -nolisten tcp "$@" \
        3>"$work/xvfb.display" >"$work/xvfb.log" 2>&1 &
    kolbenhub_at_exit kolbenhub_stop_process "$!"
    local number=
    read -r -t "$limit" number <"$work/xvfb.display" || true
    if [[ ! $number =~ ^[0-9]+$ ]]; then
        echo "Xvfb did not start within $limit s" >&2
        sed 's/^/  Xvfb: /' "$work/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=:$number XAUTHORITY=$work/xvfb.client-auth
    xauth -q add "$DISPLAY" . "$cookie"
}
