# A page at rest costs almost nothing: a learner signs in by the sample ticket, and her goal tab
# (the home page's first), once it has come in, takes under a tenth of one core's time over ten
# seconds, counted from /proc/PID/stat, under Mesa's software renderer, which CI and remote
# desktops draw with. Mouse positions are the window's own (1280x720).
source "$(dirname "$0")/lib.sh"

REQUESTS="$WORK/requests.log"
mkdir -p "$ARTIFACTS/e2e/idle_cpu"
MEASURED_SECONDS=10
MOST_PERCENT=10

click() { xdotool mousemove --window "$WINDOW" "$1" "$2" click 1; }

# Waits up to $2 seconds until the request log holds a line matching $1.
wait_request() {
  for _ in $(seq $(($2 * 10))); do
    grep -q -- "$1" "$REQUESTS" 2>/dev/null && return 0
    sleep 0.1
  done
    screenshot e2e/idle_cpu/no_request >/dev/null
  fail "no request '$1'"
}

# The process's user and system time so far, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$MORVIK_PID/stat"; }

start_backend --request-log "$REQUESTS"
start_morvik
WINDOW=$(wait_window Morvik)

# "Weiter" once the welcome has come in, until the ticket page opens its QR card's channel.
for _ in $(seq 40); do
  click 639 541
  sleep 0.5
  grep -q "^GET /ws/auth/handoff " "$REQUESTS" && break
done
wait_request "^GET /ws/auth/handoff " 5
sleep 2            # the page's parts fade in
click 537 361      # the ticket field
sleep 0.5
xdotool type --delay 40 "MURB7K2Q94XTL3NA"
click 639 490      # "Weiter"
wait_request "^GET /v2/auth/ticket/" 20
for _ in $(seq 40); do
  sleep 0.5
  click 639 602    # "Jetzt starten"
  grep -q "^GET /v2/student/learning-resources " "$REQUESTS" && break
done
wait_request "^GET /v2/student/learning-resources " 5
sleep 2
click 639 507      # the notifications' dialog: "Weiter"
sleep 1
click 639 566      # the catalogue's dialog: "Fertig"
sleep 3            # the gauge and the waves come in (1.5 s each)
screenshot e2e/idle_cpu/goal_tab >/dev/null

before=$(cpu_ticks)
sleep "$MEASURED_SECONDS"
after=$(cpu_ticks)
percent=$(awk -v t="$((after - before))" -v hz="$(getconf CLK_TCK)" -v s="$MEASURED_SECONDS" \
  'BEGIN { printf "%.1f", t / hz / s * 100 }')
echo "the goal tab at rest: $percent % of one core over $MEASURED_SECONDS s"
awk -v p="$percent" -v most="$MOST_PERCENT" 'BEGIN { exit !(p < most) }' ||
  fail "the goal tab at rest took $percent % of one core (at most $MOST_PERCENT %)"
