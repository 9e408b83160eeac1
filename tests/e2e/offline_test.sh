# A signed-in learner studies on without the back-end: answers given while it is away wait in
# the offline queue, a start without it opens the home page from the response cache, and once
# it is back every answer reaches it once, at a single-slash address. Mouse positions are the
# window's own (1280x720); the question screen takes its answers by key ("1", Return).
source "$(dirname "$0")/lib.sh"

SHOTS="$ARTIFACTS/e2e/offline"
mkdir -p "$SHOTS"
REQUESTS="$WORK/requests.log"
ANSWERS_PATH="/v2/student/question/answers"
export QT_LOGGING_RULES="morvik.net.debug=true"

shot() { screenshot "e2e/offline/$1" >/dev/null; }
click() { xdotool mousemove --window "$WINDOW" "$1" "$2" click 1; sleep "${3:-2}"; }
keys() { xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true; xdotool key --delay 300 "$@"; sleep 1; }

# Waits up to $3 seconds (default 30) until the file $1 holds at least $2 lines matching $4.
wait_count() {
  local count
  for _ in $(seq $((${3:-30} * 5))); do
    count=$(grep -c -- "$4" "$1" 2>/dev/null || true)
    [ "${count:-0}" -ge "$2" ] && return 0
    sleep 0.2
  done
  tail -n 30 "$1" >&2
  fail "fewer than $2 lines '$4' in $(basename "$1")"
}

posted_answers() { grep -c "^POST $ANSWERS_PATH " "$REQUESTS" 2>/dev/null || true; }

# Answers the question shown with its first choice and goes on, which sends the answer.
answer_one() {
  keys 1 Return
  keys Return
}

# The same by mouse, where a dialog took the keys: the first choice, then the button below the
# three choices of the sample's first question ("Überprüfen", then "Nächste Frage").
answer_first_by_mouse() {
  click 964 230 1
  click 964 440 1
  click 964 440 2
}

# Ends the session by the back arrow and its dialog's "Beenden", back on the question list
# (pictured as $1), whose back arrow leads to the home page with the session's result.
leave_session() {
  click 28 28 3
  click 639 450 4
  shot "$1"
  click 28 28 4
}

# From the home page: the first module, its questions never answered, practice.
open_practice() {
  click 74 263 3     # the drawer's first module
  click 767 331 3    # "Nie beantwortet"
  click 1208 669 4   # "Üben"
}

backend_up() {
  start_backend --port "${PORT:-0}" --request-log "$REQUESTS"
  BACKEND_PID=${PIDS[-1]}
  PORT=${BASE_URL##*:}
  PORT=${PORT%/}
}

backend_up
start_morvik
WINDOW=$(wait_window Morvik)
sleep 3
shot 01_welcome

# Signed in by typing the sample ticket.
# "Weiter", once the welcome has come in (a loaded machine takes its time), until the ticket
# page's QR card opens its channel.
for _ in $(seq 10); do
  click 639 541 3
  grep -q "^GET /ws/auth/handoff " "$REQUESTS" && break
done
wait_count "$REQUESTS" 1 5 "^GET /ws/auth/handoff "
sleep 3
click 537 361 1      # the ticket field
xdotool type --delay 80 "MURB7K2Q94XTL3NA"
shot 02_ticket
click 639 490 4      # "Weiter"
wait_count "$REQUESTS" 1 20 "^GET /v2/auth/ticket/"
sleep 2
shot 03_confirm
click 639 602 6      # "Jetzt starten"
wait_count "$REQUESTS" 1 30 "^GET /v2/student/learning-resources "
sleep 3
shot 04_home
click 639 507 2      # the notifications' dialog: "Weiter"
click 639 566 2      # the catalogue's dialog: "Fertig"

# Two answers while the back-end is there.
open_practice
wait_count "$REQUESTS" 1 20 "^POST /v2/student/learning-session "
sleep 2
shot 05_question
answer_one
answer_one
wait_count "$REQUESTS" 2 20 "^POST $ANSWERS_PATH "
shot 06_two_answers

# The back-end goes; two more answers wait in the queue.
kill "$BACKEND_PID"
wait "$BACKEND_PID" 2>/dev/null || true
answer_one
answer_one
wait_count "$WORK/morvik.err" 2 20 "Saving request .*$ANSWERS_PATH"
wait_count "$WORK/morvik.err" 1 20 "the back-end cannot be reached"
leave_session 07_offline_list
shot 08_offline_notice

# Morvik ends and starts again, the back-end still away: the home page from the cache.
kill "$MORVIK_PID"
wait "$MORVIK_PID" 2>/dev/null || true
mv "$WORK/morvik.err" "$WORK/morvik.first.err"
start_morvik
WINDOW=$(wait_window Morvik)
wait_count "$WORK/morvik.err" 1 30 "the back-end cannot be reached"
sleep 4
shot 09_home_from_cache
grep -q "the start stopped" "$WORK/morvik.err" && fail "the start stopped without the back-end"
open_practice
shot 10a_session_dialog
click 639 517 2      # the session could not be announced: "Weiter"
shot 10b_question
answer_first_by_mouse
wait_count "$WORK/morvik.err" 1 20 "Saving request .*$ANSWERS_PATH"
shot 10_learnt_offline

# The back-end is back on its port: the session's end reaches it, the queue follows and the
# notice goes.
backend_up
leave_session 11_list
wait_count "$WORK/morvik.err" 1 40 "the back-end answers again"
for _ in $(seq 150); do
  [ "$(posted_answers)" -ge 5 ] && break
  sleep 0.2
done
shot 12_back_online

[ "$(posted_answers)" -eq 5 ] || { cat "$REQUESTS" >&2; fail "the back-end holds $(posted_answers) answer posts, not 5"; }
ids=$(grep "^POST $ANSWERS_PATH " "$REQUESTS" | awk '{print $3}' | sort | uniq | wc -l)
[ "$ids" -eq 5 ] || fail "$ids distinct answer posts, not 5"
grep -q "//" <(awk '{print $2}' "$REQUESTS") && fail "a request at a path with two slashes"
echo "offline test passed: $SHOTS"
