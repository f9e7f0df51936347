#!/usr/bin/env bash
# Soak run (not in CI): the bot plays runs in one game process for MINUTES (default 60),
# every scene it rides in turn (--rotate: the endless roads of both bikes, the objective
# missions, the races), while the game prints its resident memory, live heap bytes and
# object counts every minute.
# Fails if memory (resident or live heap) still grows over the last half, if the game stalls
# or ends early, if any error line appears, or if the
# scene's objects (or live handles) pile up. Extra arguments go to the game; with --scene
# the soak stays in that one scene.
#   bash tools/soak.sh [MINUTES] [game arguments...]
# With --menus the main menu and the garage are left open instead, each in a window paced
# to real time (bench/bench_menu_soak.cpp; a virtual display when there is none), side by
# side for MINUTES (default 30), under the same checks.
#   bash tools/soak.sh --menus [MINUTES]
set -euo pipefail
cd "$(dirname "$0")/.."
mode=bot
if [ "${1:-}" = --menus ]; then
  mode=menus
  shift
fi
minutes=${1:-$([ "$mode" = menus ] && echo 30 || echo 60)}
shift || true
if ! [[ "$minutes" =~ ^[0-9]+$ ]] || [ "$minutes" -lt 2 ]; then
  echo "soak: MINUTES must be a whole number of at least 2 (got \"$minutes\")" >&2
  exit 2
fi
if [ "$mode" = menus ] && [ $# -gt 0 ]; then
  echo "soak: --menus takes no game arguments (got \"$*\")" >&2
  exit 2
fi
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset release >/dev/null
out=$(mktemp -d "${TMPDIR:-/tmp}/kr_soak.XXXXXX")
codes=()

if [ "$mode" = bot ]; then
  cmake --build --preset release -j "$jobs" --target knuckleroad >/dev/null
  game=build/release/knuckleroad
  rotate=(--rotate)
  for a in "$@"; do [[ "$a" == --scene || "$a" == --scene=* ]] && rotate=(); done
  echo "soak: $minutes minutes of bot play${rotate:+ in every scene the bot rides}; output in $out"

  env -u DISPLAY -u WAYLAND_DISPLAY "$game" --autoplay "${rotate[@]}" --runs 1000000 --seconds 600 --sample-every 60 "$@" \
    >"$out/stdout.jsonl" 2>"$out/stderr.txt" &
  pid=$!
  # The game leaves at the signal after its current frame, with its summary line. A game that
  # ends (or dies) early is not waited for.
  end=$((SECONDS + minutes * 60 + 5))
  while [ "$SECONDS" -lt "$end" ] && kill -0 "$pid" 2>/dev/null; do sleep 2; done
  kill -TERM "$pid" 2>/dev/null || true
  code=0
  wait "$pid" || code=$?
  codes=("$code")
else
  cmake --build --preset release -j "$jobs" --target bench_menu_soak >/dev/null
  echo "soak: the main menu and the garage left open for $minutes minutes; output in $out"
  display=()
  if [ -z "${DISPLAY:-}" ]; then display=(xvfb-run -a -s "-screen 0 1280x720x24"); fi
  # One display for both windows; each soak ends itself after its seconds.
  KR_SOAK_SECONDS=$((minutes * 60)) "${display[@]}" bash -c '
    for b in MainMenuSoak GarageSoak; do
      build/release/bench/bench_menu_soak --benchmark_filter="^BM_$b/" >"$1/$b.out" 2>"$1/$b.txt" &
    done
    code=0
    for job in $(jobs -p); do wait "$job" || code=$?; done
    exit $code' soak "$out" || codes=("$?")
  [ ${#codes[@]} -gt 0 ] || codes=(0)
fi

python3 - "$out" "$mode" "$minutes" "${codes[0]}" <<'PY'
import json, sys
out, mode, minutes, code = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])

def error_lines(path):
    return [l.rstrip() for l in open(path)
            if l.startswith("[error]") or "runtime error" in l or "AddressSanitizer" in l or "Assertion" in l
            or "check failed" in l.lower() or "ERROR OCCURRED" in l]

def rise(points, key):
    """Growth over the points' span from a least-squares line: one high or low sample
    (a scene load caught mid-way) moves it far less than a first-to-last difference."""
    xs = [p["wall_s"] for p in points]
    ys = [p[key] for p in points]
    n, mx, my = len(xs), sum(xs) / len(xs), sum(ys) / len(ys)
    sxx = sum((x - mx) ** 2 for x in xs)
    slope = sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sxx if sxx > 0 else 0.0
    return slope * (xs[-1] - xs[0]), slope * 60

def verdict(what, samples, errors, code):
    """The table of one soak's samples and what is wrong with them."""
    # heap: bytes the game holds from the allocator (live); rss: what the system gave it.
    heap = all(s.get("heap_kib", -1) >= 0 for s in samples) and bool(samples)
    print(f"{what}:")
    print(" minute  frames      run  rss MiB heap MiB  objects  handles")
    for s in samples:
        h = f"{s['heap_kib']/1024:8.2f}" if heap else "       -"
        print(f"{s['wall_s']/60:7.1f} {s['frames']:8d} {s['run']:8d} {s['rss_kib']/1024:8.2f} {h} {s['objects']:8d} {s['handles']:8d}")
    fail = []
    if code != 0: fail.append(f"the game exited with {code}")
    # Samples are taken between frames: a game that stalled or died early stops giving them.
    if len(samples) < 2: fail.append(f"only {len(samples)} samples")
    else:
        gaps = sorted(b["wall_s"] - a["wall_s"] for a, b in zip(samples, samples[1:]))
        every = gaps[len(gaps) // 2]
        if samples[-1]["wall_s"] < minutes * 60 - 2 * every - 10:
            fail.append(f"the last sample is from minute {samples[-1]['wall_s']/60:.1f} of {minutes}: the game stalled or ended early")
        if any(b["frames"] <= a["frames"] for a, b in zip(samples, samples[1:])):
            fail.append("the game stopped running frames between two samples")
    if len(samples) >= 2:
        half = samples[len(samples) // 2:]
        if len(half) < 3: half = samples[-3:]
        # The first minutes fill bounded logs and pools; the last half must be flat. A
        # leak shows as a steady rise (a run's record, a cache entry per run...), allocator
        # noise as a few hundred KiB up or down.
        first = half[0]
        grow, per_min = rise(half, "rss_kib")
        if grow > max(2048, first["rss_kib"] * 0.02):
            fail.append(f"resident memory grew {grow/1024:.1f} MiB over the last half "
                        f"({per_min:.0f} KiB a minute, from {first['rss_kib']/1024:.1f} MiB)")
        if heap:
            live, live_per_min = rise(half, "heap_kib")
            # Live bytes hardly jitter (a few tens of KiB between run phases): a quarter MiB
            # over the half is a leak even where resident memory hides it in free pages.
            if live > max(256, first["heap_kib"] * 0.02):
                fail.append(f"live heap grew {live/1024:.1f} MiB over the last half ({live_per_min:.0f} KiB a minute): a leak")
            elif grow > 2048:
                print(f"note: resident memory rose {grow/1024:.1f} MiB while the live heap stayed flat: fragmentation")
        head = samples[:len(samples) // 2] or samples[:1]
        for key in ("objects", "handles"):
            before, after = max(s[key] for s in head), max(s[key] for s in half)
            if after > before * 1.25 + 20:
                fail.append(f"{key} piled up: at most {before} in the first half, {after} in the last")
    if errors:
        fail.append(f"{len(errors)} error lines, the first: {errors[0]}")
    return [f"{what}: {f}" for f in fail]

fail = []
if mode == "bot":
    samples, runs, summary = [], [], None
    for line in open(f"{out}/stdout.jsonl"):
        line = line.strip()
        if not line.startswith("{"):
            continue
        d = json.loads(line)
        if "sample" in d: samples.append(d["sample"])
        elif "summary" in d: summary = d["summary"]
        elif "run" in d: runs.append(d)
    scenes = sorted({r["scene"] for r in runs})
    fail += verdict("bot play", samples, error_lines(f"{out}/stderr.txt"), code)
    if summary:
        print("summary:", json.dumps(summary))
    print(f"{len(runs)} runs reported, in " + (", ".join(f'"{s}"' for s in scenes) or "no scene"))
else:
    # Each menu soak's stderr: its sample lines, "SCENE {"sample":...}", among the log.
    for name in ("MainMenuSoak", "GarageSoak"):
        samples, scene = [], name
        for line in open(f"{out}/{name}.txt"):
            at = line.find(' {"sample"')
            if at > 0:
                scene = line[:at]
                samples.append(json.loads(line[at + 1:])["sample"])
        errors = error_lines(f"{out}/{name}.txt") + error_lines(f"{out}/{name}.out")
        fail += verdict(f'"{scene}" left open', samples, errors, code)
if fail:
    print("soak: FAIL")
    for f in fail: print("  -", f)
    sys.exit(1)
print("soak: pass")
PY
