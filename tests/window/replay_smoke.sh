#!/bin/sh
# A short play in the window (the smoke test's scripted keys, at the window's
# own frame lengths) recorded, then replayed headless and watched in the
# window: each replay ends with the play's summary line and matches it.
# usage: replay_smoke.sh LAPAKRIA FOLDER   (inside an X server: xvfb-run)
bin=$1
dir=$2
rm -rf "$dir" && mkdir -p "$dir" || exit 1
figures() { sed -n 's/^summary: \(sim_seconds=[^ ]* frames=[^ ]*\) wall_seconds=[^ ]* realtime_x=[^ ]* /\1 /p' "$1"; }

"$bin" --smoke-test --data-dir "$dir/play" --record "$dir/play.rec" > "$dir/play.txt" 2>&1 || { cat "$dir/play.txt"; exit 1; }
"$bin" --headless --replay "$dir/play.rec" --data-dir "$dir/headless" > "$dir/headless.txt" 2>&1 || { cat "$dir/headless.txt"; exit 1; }
"$bin" --replay "$dir/play.rec" > "$dir/watched.txt" 2>&1 || { cat "$dir/watched.txt"; exit 1; }

played=$(figures "$dir/play.txt")
echo "played:   $played"
[ -n "$played" ] || { cat "$dir/play.txt"; exit 1; }
for run in headless watched; do
    echo "$run: $(figures "$dir/$run.txt")"
    [ "$(figures "$dir/$run.txt")" = "$played" ] || { cat "$dir/$run.txt"; exit 1; }
    grep -q "^replay: matched its recording" "$dir/$run.txt" || { cat "$dir/$run.txt"; exit 1; }
done
