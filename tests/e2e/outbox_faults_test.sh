# The offline queue against the sample back-end's write faults: answers, a session's end and a
# goal change made offline; a sign-out while they wait; a restart; a 503 while the back-end
# restarts and a link that goes again; the goal changed on the phone meanwhile. Each scenario
# ends with a line "<scenario>: delivered once" or "<scenario>: shown to the learner". Mouse
# positions are the window's own (1280x720).
source "$(dirname "$0")/lib.sh"

SHOTS=e2e/outbox_faults
mkdir -p "$ARTIFACTS/$SHOTS"
REQUESTS="$WORK/requests.log"
ANSWERS=/v2/student/question/answers
GOAL=/v2/student/goal
export QT_LOGGING_RULES="morvik.net.debug=true"

shot() { screenshot "$SHOTS/$1" >/dev/null; }
click() { xdotool mousemove --window "$WINDOW" "$1" "$2" click 1; sleep "${3:-0.5}"; }

# Waits up to $3 seconds until the file $1 holds at least $2 lines matching $4.
wait_count() {
  local count
  for _ in $(seq $(($3 * 10))); do
    count=$(grep -c -- "$4" "$1" 2>/dev/null || true)
    [ "${count:-0}" -ge "$2" ] && return 0
    sleep 0.1
  done
  tail -n 30 "$1" >&2
  fail "fewer than $2 lines '$4' in $(basename "$1")"
}

# The back-end on one port throughout; what each run of it applied is kept.
backend_up() {
  [ -f "$WORK/backend.out" ] && cat "$WORK/backend.out" >>"$WORK/backend.earlier"
  start_backend --faults --port "${PORT:-0}" --request-log "$REQUESTS"
  BACKEND_PID=${PIDS[-1]}
  PORT=${BASE_URL##*:}
  PORT=${PORT%/}
}
backend_down() {
  kill "$BACKEND_PID"
  wait "$BACKEND_PID" 2>/dev/null || true
}
applied() { cat "$WORK/backend.earlier" "$WORK/backend.out" 2>/dev/null | grep "^applied " || true; }

# One request to the back-end, as a phone or a test's control does: METHOD PATH [BODY]; done
# once the answer's status line is in.
backend_call() {
  local body=${3:-} status=""
  exec 3<>"/dev/tcp/127.0.0.1/$PORT"
  printf '%s %s HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: %s\r\n\r\n%s' \
    "$1" "$2" "${#body}" "$body" >&3
  IFS= read -r -t 5 status <&3 || true
  exec 3<&-
  [[ "$status" == "HTTP/1.1 2"* ]] || fail "$1 $2 answered '$status'"
}

# The ids of the writes to $1 that Morvik kept for later.
queued_ids() { sed -n "s|.*OfflineReqQueue: Saving request \([^ ]*\) .*$1\$|\1|p" "$WORK"/morvik*.err; }

# Every id of $1 applied exactly once by the back-end.
expect_applied_once() {
  local id count
  for id in $1; do
    count=$(applied | grep -c " $id\$" || true)
    [ "$count" -eq 1 ] || { applied >&2; fail "$2: $id applied $count times"; }
  done
}

# Whether a pixel within 20 pixels of the window's X Y has a colour for which the arithmetic
# test $3 on its r, g and b holds.
colour_near() {
  local position left top colour r g b
  position=$(xdotool getwindowgeometry "$WINDOW" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
  read -r left top <<<"$position"
  for colour in $(import -window root -crop "41x1+$((left + $1 - 20))+$((top + $2))" -depth 8 txt:- 2>/dev/null |
                  grep -o "#[0-9A-F]\{6\}"); do
    r=$((16#${colour:1:2})) g=$((16#${colour:3:2})) b=$((16#${colour:5:2}))
    (( $3 )) && return 0
  done
  return 1
}
FILLED_BUTTON='r < 40 && g > 80 && g < 130 && b > 80 && b < 130'   # the theme's dark teal
UNANSWERED_CARD='r > 140 && r < 200 && g - r < 8 && r - g < 8 && b - r < 8 && r - b < 8'  # grey
button_near() { colour_near "$1" "$2" "$FILLED_BUTTON"; }

# Waits up to $4 seconds until colour_near $1 $2 $3 holds; $5 names what should show.
wait_near() {
  for _ in $(seq $(($4 * 4))); do
    colour_near "$1" "$2" "$3" && return 0
    sleep 0.25
  done
  fail "$5 does not show"
}

# The first start's two dialogs, the notifications' ("Weiter" at 639,507) and then the
# catalogue's ("Fertig" at 639,566): each pressed while it shows (a press during its opening or
# closing is not taken), until the second has gone for two seconds (while a dialog fades in, its
# button does not read as filled yet).
dismiss_start_dialogs() {
  local second="" gone=0
  for _ in $(seq 100); do
    if button_near 639 507; then
      click 639 507 0.4
      gone=0
    elif button_near 639 566; then
      click 639 566 0.4
      second=1
      gone=0
    elif [ -n "$second" ]; then
      gone=$((gone + 1))
      [ "$gone" -ge 10 ] && return 0
      sleep 0.2
    else
      sleep 0.2
    fi
  done
  fail "the start's dialogs stay"
}

# The first choice of the question shown ("1"), "Überprüfen" and "Nächste Frage" (Return),
# which sends the answer.
answer_one() {
  xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
  xdotool key --delay 300 1 Return Return
  sleep 0.8
}

# "Einstellungen", down to its end and "Abmelden", which warns of the writes that wait.
open_sign_out() {
  click 107 688 1.5
  xdotool mousemove --window "$WINDOW" 840 500 click 5 click 5 click 5 click 5 click 5 click 5
  sleep 1
  click 485 603 1
}

backend_up
start_morvik
WINDOW=$(wait_window Morvik)

# Signed in by the sample ticket: "Weiter" until the ticket page's QR card opens its channel.
for _ in $(seq 30); do
  click 639 541 1
  grep -q "^GET /ws/auth/handoff " "$REQUESTS" && break
done
wait_count "$REQUESTS" 1 5 "^GET /ws/auth/handoff "
sleep 1
click 537 361 0.3    # the ticket field
xdotool type --delay 30 "MURB7K2Q94XTL3NA"
click 639 490 0.5    # "Weiter"
wait_count "$REQUESTS" 1 20 "^GET /v2/auth/ticket/"
sleep 1
click 639 602 0.5    # "Jetzt starten"
wait_count "$REQUESTS" 1 30 "^GET /v2/student/learning-resources "
dismiss_start_dialogs

# Practice, the session announced while the back-end is there.
# Each press waits for the page it belongs to: on a loaded machine a page may take seconds.
click 105 263 1      # the drawer's first module
wait_near 767 331 "$UNANSWERED_CARD" 20 "the module's card 'Nie beantwortet'"
click 767 331 1.5    # "Nie beantwortet"
wait_near 1208 669 "$FILLED_BUTTON" 20 "the list's button 'Üben'"
click 1208 669 1.5   # "Üben"
wait_count "$REQUESTS" 1 20 "^POST /v2/student/learning-session "
sleep 1

# Offline: two answers, the session's end and a goal change (module Motorrad added) wait; the
# sign-out warns of the four, and "Warten" keeps the learner signed in.
backend_down
answer_one
answer_one
wait_count "$WORK/morvik.err" 2 20 "Saving request .*$ANSWERS"
click 28 28 1        # the back arrow, and its dialog's "Beenden"
click 639 450 1.5
click 28 28 1
click 80 632 1       # "Ziele"
click 1059 612 1     # the goal card's "Lernziel setzen"
click 714 522 0.5    # Motorrad's switch
wait_count "$WORK/morvik.err" 1 20 "Saving request .*$GOAL"
open_sign_out
shot 01_sign_out_warning
click 609 410 1      # "Warten"
echo "a sign-out with 4 writes waiting: shown to the learner"

# Morvik ends; the back-end comes back behind a gateway whose first answer to a replay is 503
# (Retry-After 2), and the goal has been changed on the phone. Morvik starts again, and 10 s
# later its replay meets the 503; the link goes while the write waits out the Retry-After, so
# that the next attempt finds nothing, and is back for good when the learner waits for the
# writes at the sign-out once more.
kill -9 "$MORVIK_PID"
wait "$MORVIK_PID" 2>/dev/null || true
mv "$WORK/morvik.err" "$WORK/morvik.first.err"
FIRST=$(queued_ids "$ANSWERS" | head -n 1)
backend_up
backend_call POST "/_faults/unavailable?count=1&replays=1&retryAfter=2"
backend_call PATCH "$GOAL" '{"percentage":0.7}'
start_morvik
wait_count "$REQUESTS" 1 40 "^POST $ANSWERS $FIRST [0-9]"
sleep 0.3            # the 503 on its way
backend_down
sleep 2.5            # the attempt after the Retry-After finds no back-end
backend_up
backend_call PATCH "$GOAL" '{"percentage":0.7}'
WINDOW=$(wait_window Morvik)
open_sign_out          # the learner waits for them this time too
click 609 410 1        # "Warten": sent now, and the back-end is back
wait_count "$WORK/morvik.err" 1 30 "Giving up .*$GOAL: stale"
for id in $(queued_ids "$ANSWERS"); do
  for _ in $(seq 100); do applied | grep -q " $id\$" && break; sleep 0.1; done
done
expect_applied_once "$(queued_ids "$ANSWERS") $(queued_ids "/v2/student/learning-session/finish/[^ ]*")" "replay"
echo "a restart with 3 writes waiting: delivered once"
echo "503s while the back-end restarts: delivered once"
# The first write's attempts: the 503's, one while the link was gone (never seen here), the last.
read -r refused last <<<"$(sed -n "s|^POST $ANSWERS $FIRST \([0-9]*\)\$|\1|p" "$REQUESTS" | tail -n 2 | tr '\n' ' ')"
[ $((last - refused)) -ge 2 ] || fail "no attempt counted while the link was gone ($refused, $last)"
echo "a flapping link: delivered once"
sleep 1
shot 02_goal_refused
applied | grep -q "^applied PATCH $GOAL [0-9a-f]" && fail "the older goal was applied over the phone's"
echo "a goal changed on the phone meanwhile: shown to the learner"
grep -q "//" <(awk '{print $2}' "$REQUESTS") && fail "a request at a path with two slashes"
kill -0 "$MORVIK_PID" 2>/dev/null || { tail -n 40 "$WORK/morvik.err" >&2; fail "Morvik ended during the test"; }
kill -9 "$MORVIK_PID"  # nothing left to see of its shutdown, which takes long under the sanitizers
echo "outbox faults test passed: $ARTIFACTS/$SHOTS"
