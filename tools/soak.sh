#!/usr/bin/env bash
# Soak run (not in CI): the bot plays endless runs in one game process for MINUTES
# (default 60) while the game prints its resident memory and object counts every minute.
# Fails if memory still grows over the last half, if any error line appears, or if the
# scene's objects (or live handles) pile up. Extra arguments go to the game.
#   bash tools/soak.sh [MINUTES] [game arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-60}
shift || true
if ! [[ "$minutes" =~ ^[0-9]+$ ]] || [ "$minutes" -lt 2 ]; then
  echo "soak: MINUTES must be a whole number of at least 2 (got \"$minutes\")" >&2
  exit 2
fi
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target knuckleroad >/dev/null
game=build/release/knuckleroad
out=$(mktemp -d "${TMPDIR:-/tmp}/kr_soak.XXXXXX")
echo "soak: $minutes minutes of bot play; output in $out"

env -u DISPLAY -u WAYLAND_DISPLAY "$game" --autoplay --runs 1000000 --seconds 600 --sample-every 60 "$@" \
  >"$out/stdout.jsonl" 2>"$out/stderr.txt" &
pid=$!
# The game leaves at the signal after its current frame, with its summary line.
sleep $((minutes * 60 + 5))
kill -TERM "$pid" 2>/dev/null || true
code=0
wait "$pid" || code=$?

python3 - "$out" "$code" <<'PY'
import json, sys
out, code = sys.argv[1], int(sys.argv[2])
samples, runs, summary = [], [], None
for line in open(f"{out}/stdout.jsonl"):
    line = line.strip()
    if not line.startswith("{"):
        continue
    d = json.loads(line)
    if "sample" in d: samples.append(d["sample"])
    elif "summary" in d: summary = d["summary"]
    elif "run" in d: runs.append(d)
errors = [l.rstrip() for l in open(f"{out}/stderr.txt")
          if l.startswith("[error]") or "runtime error" in l or "AddressSanitizer" in l or "Assertion" in l
          or "check failed" in l.lower()]
print(" minute  frames      run  rss MiB  objects  handles")
for s in samples:
    print(f"{s['wall_s']/60:7.0f} {s['frames']:8d} {s['run']:8d} {s['rss_kib']/1024:8.1f} {s['objects']:8d} {s['handles']:8d}")
fail = []
if code != 0: fail.append(f"the game exited with {code}")
if len(samples) < 2: fail.append(f"only {len(samples)} samples")
else:
    half = samples[len(samples) // 2:]
    first, last = half[0], half[-1]
    grow = last["rss_kib"] - first["rss_kib"]
    # Allocator noise is a few hundred KiB; a leak of a run's worth keeps climbing.
    if grow > max(2048, first["rss_kib"] * 0.02):
        fail.append(f"resident memory grew {grow/1024:.1f} MiB over the last half "
                    f"({first['rss_kib']/1024:.1f} -> {last['rss_kib']/1024:.1f} MiB)")
    head = samples[:len(samples) // 2] or samples[:1]
    for key in ("objects", "handles"):
        before, after = max(s[key] for s in head), max(s[key] for s in half)
        if after > before * 1.25 + 20:
            fail.append(f"{key} piled up: at most {before} in the first half, {after} in the last")
if errors:
    fail.append(f"{len(errors)} error lines, the first: {errors[0]}")
if summary:
    print("summary:", json.dumps(summary))
print(f"{len(runs)} runs reported")
if fail:
    print("soak: FAIL")
    for f in fail: print("  -", f)
    sys.exit(1)
print("soak: pass")
PY
