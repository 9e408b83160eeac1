# A start in a fresh home leaves a desktop entry that handles nuvra:// links, xdg-mime names it
# as the scheme's handler, and xdg-open hands a link through it to the running instance.
source "$(dirname "$0")/lib.sh"

command -v xdg-mime >/dev/null || fail "xdg-utils is not installed (scripts/install-deps)"
start_backend
start_morvik
wait_window Morvik >/dev/null

entry="$XDG_DATA_HOME/applications/morvik-nuvra.desktop"
for _ in $(seq 100); do
  [ -f "$entry" ] && [ "$(xdg-mime query default x-scheme-handler/nuvra 2>/dev/null)" = "morvik-nuvra.desktop" ] && break
  sleep 0.1
done
[ -f "$entry" ] || { cat "$WORK/morvik.err" >&2; fail "no desktop entry at $entry"; }
grep -qx 'MimeType=x-scheme-handler/nuvra;' "$entry" || fail "the entry handles no nuvra:// links"
grep -qx 'NoDisplay=true' "$entry" || fail "the entry shows in the menus"
grep -qx "Exec=$(readlink -f "$MORVIK") %u" "$entry" || { cat "$entry" >&2; fail "the entry does not start this Morvik with %u"; }
[ "$(xdg-mime query default x-scheme-handler/nuvra)" = "morvik-nuvra.desktop" ] || fail "xdg-mime names another handler"

# xdg-open starts a second Morvik through the entry, which hands the link over and ends.
env -u BROWSER -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION timeout 30 xdg-open "nuvra://frage/101" \
  >"$WORK/open.out" 2>"$WORK/open.err" || { cat "$WORK/open.err" >&2; fail "xdg-open failed"; }
wait_for_line "$WORK/morvik.err" "app link received: nuvra://frage/101"
kill -0 "$MORVIK_PID" || fail "the first instance ended"
echo "scheme registration test passed"
