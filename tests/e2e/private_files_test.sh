# Started once in a fresh home under a permissive umask, Morvik leaves what it keeps of the
# learner (preferences, offline write queue, response cache, picture and map-tile caches)
# readable by the user alone.
source "$(dirname "$0")/lib.sh"

umask 022
start_backend
start_morvik
wait_window Morvik >/dev/null

data="$XDG_DATA_HOME/Morvik"
# The queue's database is opened by the first replay, ten seconds after the start.
for _ in $(seq 300); do
  [ -f "$data/offline_requests.db" ] && break
  sleep 0.1
done
[ -f "$data/offline_requests.db" ] || fail "no offline_requests.db after 30 s"

expect_mode() {
  local mode
  mode=$(stat -c %a "$2")
  [ "$mode" = "$1" ] || fail "$2 has mode $mode, not $1"
}

expect_mode 700 "$data"
expect_mode 700 "$data/Morvik"
expect_mode 600 "$data/Morvik/preferences.json"
for file in "$data"/offline_requests.db*; do expect_mode 600 "$file"; done
cache="$XDG_CACHE_HOME/Morvik/http_cache"
expect_mode 700 "$cache"
while IFS= read -r -d '' entry; do
  if [ -d "$entry" ]; then expect_mode 700 "$entry"; else expect_mode 600 "$entry"; fi
done < <(find "$cache" -mindepth 1 -print0)
# The picture and tile caches, and the cache folder of ours that holds them and Qt's own.
expect_mode 700 "$XDG_CACHE_HOME/Morvik"
for key in imageCache tileCache; do
  for _ in $(seq 100); do
    [ -f "$XDG_CACHE_HOME/Morvik/$key.db" ] && break
    sleep 0.1
  done
  expect_mode 700 "$XDG_CACHE_HOME/Morvik/$key"
  for file in "$XDG_CACHE_HOME/Morvik/$key".db*; do expect_mode 600 "$file"; done
  while IFS= read -r -d '' entry; do expect_mode 600 "$entry"; done < <(find "$XDG_CACHE_HOME/Morvik/$key" -type f -print0)
done
echo "private files test passed"
