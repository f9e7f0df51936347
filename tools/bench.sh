#!/usr/bin/env bash
# The game's speed and memory figures against their goals, in one table:
#   figure | value | goal | pass/fail
# Builds the release benchmarks (installing only what tools/setup.sh installs), runs them
# pinned to two cores with Mesa's llvmpipe on two threads, the drawn figures offscreen
# under a virtual display when there is no display, and exits non-zero when any figure
# misses its goal. About six minutes after the build.
#   bash tools/bench.sh            (KR_BENCH_CPUS=2,3 picks the cores; KR_BUILD_JOBS the build's -j)
# The raw JSON of every benchmark stays in the folder named on the first line.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh >/dev/null
jobs=${KR_BUILD_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target bench_endless_run bench_render bench_scene_switch \
    bench_windowed_memory bench_physics bench_heavy_race >/dev/null
bin=build/release/bench
out=$(mktemp -d "${TMPDIR:-/tmp}/kr_bench.XXXXXX")
echo "bench: raw results in $out"

export LP_NUM_THREADS=2 GALLIUM_DRIVER=llvmpipe
cpus=${KR_BENCH_CPUS:-0,1}
pin=()
if command -v taskset >/dev/null 2>&1 && taskset -c "$cpus" true 2>/dev/null; then
    pin=(taskset -c "$cpus")
else
    echo "bench: not pinned to cores (no taskset, or cores $cpus unavailable)"
fi
# The drawn figures need an X display: the one we have, else a virtual one.
display=()
if [ -z "${DISPLAY:-}" ]; then
    if command -v xvfb-run >/dev/null 2>&1; then
        display=(xvfb-run -a -s "-screen 0 1280x720x24")
    else
        echo "bench: no display and no xvfb-run: the drawn figures will fail"
    fi
fi

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
run() {  # run NAME [args...]: one benchmark binary, its JSON into $out/NAME.json
    run_as "$1" "$@"
}
run_as() {  # run_as RESULT NAME [args...]: the same, its JSON into $out/RESULT.json
    local result=$1 name=$2
    shift 2
    echo "bench: $result"
    "${display[@]}" "${pin[@]}" "$bin/$name" --benchmark_out="$out/$result.json" --benchmark_out_format=json \
        "$@" >"$out/$result.log" 2>&1 || echo "bench: $result exited with $? (see $out/$result.log)"
}
# Three sittings, their median: one sitting of six runs moves by a third with the machine's load.
run bench_endless_run --benchmark_filter=BotPlayed --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
run bench_physics --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_min_time=0.2
run bench_render --benchmark_filter='EndlessModeFrame|EndlessModeGameCars|HeavybikeGameFrame|FillFloor|MainMenuFrame|GarageFrame' --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
run bench_heavy_race --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
# First in its own process, so the start-up counts from the process's start.
run_as bench_render_startup bench_render --benchmark_filter=StartupToFirstMenuFrame
# Shaders compiled for real on the first entry, as on a player's first run.
MESA_SHADER_CACHE_DISABLE=true run bench_scene_switch
run bench_windowed_memory
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

python3 - "$out" "$load_before" "$load_after" "$cpus" "$(nproc)" <<'PY'
import json, os, sys
out, load_before, load_after, cpus, ncpu = sys.argv[1:6]

def results(name):
    path = os.path.join(out, name + ".json")
    try:
        return json.load(open(path))["benchmarks"]
    except (OSError, ValueError, KeyError):
        return []

def find(name, bench, agg="median"):
    """The run of `bench` (its median over repetitions when there are some)."""
    plain = lambda n: "/".join(p for p in n.split("/") if not p.startswith(("iterations:", "repeats:", "min_time:"))
                               and p != "real_time")
    runs = [b for b in results(name) if plain(b.get("run_name", b["name"])) == bench]
    if not runs:
        return None
    if any(b.get("run_type") == "aggregate" for b in runs):
        runs = [b for b in runs if b.get("aggregate_name") == agg] or runs
    if runs[0].get("error_occurred"):
        return {"error": runs[0].get("error_message", "error")}
    return runs[0]

rows = []  # (figure, value text, goal text, ok)
def row(figure, value, goal, ok):
    rows.append((figure, value, goal, ok))

def missing(figure, goal, r):
    why = r.get("error") if r else "not run"
    row(figure, "n/a (" + why + ")", goal, False)

def bot_row(figure, bench, goal_x):
    r = find("bench_endless_run", bench)
    if r and "x_realtime" in r:
        x = r["x_realtime"]
        row(figure, f"{x:.0f}x real time", f">= {goal_x}x", x >= goal_x)
    else:
        missing(figure, f">= {goal_x}x", r)

bot_row("1. headless bot-played endless run (rivals, traffic)", "BM_BotPlayedEndlessRuns", 2500)
bot_row("1b. headless bot-played heavy endless run", "BM_BotPlayedHeavyRuns", 2500)

def frame_row(figure, bench, goal_ms, detail="", p90_goal_ms=None, binary="bench_render"):
    r = find(binary, bench)
    goal = f"median <= {goal_ms} ms" + (f", p90 <= {p90_goal_ms} ms" if p90_goal_ms else "")
    if r and "median_ms" in r:
        m, p90 = r["median_ms"], r["p90_ms"]
        ok = m <= goal_ms and (p90_goal_ms is None or p90 <= p90_goal_ms)
        row(figure, f"median {m:.2f} ms, p90 {p90:.2f} ms{detail}", goal, ok)
        return r
    missing(figure, goal, r)
    return None

busy = find("bench_render", "BM_EndlessModeFrame")
detail = (f"; rival alongside in {100 * busy['rival_alongside_share']:.0f} % of frames, "
          f">= {busy['fewest_cars_ahead']:.0f} cars ahead" if busy and "fewest_cars_ahead" in busy else "")
frame_row("2. endlessMode busy stretch 1280x720, llvmpipe 2 threads", "BM_EndlessModeFrame", 4, detail, 6)
frame_row("2b. heavybikeGame frame 1280x720, llvmpipe 2 threads", "BM_HeavybikeGameFrame", 4)
frame_row("2c. heavy race frame (heavyBikeEnvoirment, bot racing) 1280x720, llvmpipe 2 threads", "BM_HeavyRaceFrame/1", 4,
          binary="bench_heavy_race")
shapes = [(n, find("bench_render", b)) for n, b in (("shells", "BM_EndlessModeFrame400CarShells"),
                                                     ("box cars", "BM_EndlessModeFrame400Cars"))]
detail = "".join(f"; {n} {x['median_ms']:.2f} ms" for n, x in shapes if x and "median_ms" in x)
frame_row("3. the same + 400 of the scene's traffic cars", "BM_EndlessModeFrame400GameCars", 8, detail)
frame_row("3b. endlessMode frame with the gun burst held (tracers, flash, marks, shells)",
          "BM_EndlessModeFrameGunBurst", 4)

r = find("bench_scene_switch", "BM_GarageToEndlessRun")
if r and "first_ms" in r:
    a, b = r["first_press_to_frame_ms"], r["press_to_frame_ms"]
    row("4. garage Endless button -> first frame of the run, held frames included",
        f"first {a:.1f} ms, again {b:.1f} ms ({r['held_frames']:.0f} held loading-bar frames of "
        f"{r['loading_frame_ms']:.1f} ms; window and renderer start-up {r.get('open_ms', float('nan')):.0f} ms)",
        "<= 100 ms both", a <= 100 and b <= 100)
else:
    missing("4. garage Endless button -> first frame of the run, held frames included", "<= 100 ms both", r)

r = find("bench_scene_switch", "BM_RestartRun")
if r and "restart_ms" in r:
    v = r["restart_ms"]
    row("5. Restart -> first drawn countdown frame", f"{v:.1f} ms (p90 {r['restart_p90_ms']:.1f}; "
        f"with the press frame {r['press_to_frame_ms']:.1f})", "<= 17 ms", v <= 17)
else:
    missing("5. Restart -> first drawn countdown frame", "<= 17 ms", r)

r = find("bench_windowed_memory", "BM_WindowedBotPlay")
if r and r.get("rss_mib", -1) > 0:
    mb = r["rss_mib"] * 1.048576
    row("6. resident memory, windowed bot play, 2 min", f"{mb:.0f} MB (peak {r['peak_rss_mib'] * 1.048576:.0f} MB, "
        f"{r['fps']:.0f} fps, {r['restarts']:.0f} restarts)", "<= 150 MB", mb <= 150)
else:
    missing("6. resident memory, windowed bot play, 2 min", "<= 150 MB", r)

ratios = []
for args in ("60/40", "200/40", "60/0", "200/0"):
    w = find("bench_physics", "BM_WrapperStep/" + args)
    d = find("bench_physics", "BM_DirectBulletStep/" + args)
    if w and d and "cpu_time" in w and "cpu_time" in d and d["cpu_time"] > 0:
        ratios.append((w["cpu_time"] / d["cpu_time"], args))
if len(ratios) == 4:
    worst = max(ratios)
    row("7. physics wrapper / raw Bullet (worst case)",
        f"{worst[0]:.2f}x at {worst[1].replace('/', ' bodies, ')} rays (" +
        ", ".join(f"{v:.2f}" for v, _ in ratios) + ")", "<= 1.2x", worst[0] <= 1.2)
else:
    missing("7. physics wrapper / raw Bullet (worst case)", "<= 1.2x", None)

frame_row("8. main menu frame with its showcase", "BM_MainMenuFrame", 4)
frame_row("9. garage frame with its showcase", "BM_GarageFrame", 4)
r = find("bench_render_startup", "BM_StartupToFirstMenuFrame")
if r and "process_first_ms" in r:
    v = r["process_first_ms"]
    row("10. process start -> first drawn main-menu frame", f"{v:.0f} ms (a fresh engine and renderer again: "
        f"{r['first_ms']:.0f} ms)", "<= 150 ms", v <= 150)
else:
    missing("10. process start -> first drawn main-menu frame", "<= 150 ms", r)

head = ("figure", "value", "goal", "pass/fail")
width = [max(len(str(x[i])) for x in [head] + [(f, v, g, "") for f, v, g, _ in rows]) for i in range(3)]
line = lambda f, v, g, p: f"{f:<{width[0]}} | {v:<{width[1]}} | {g:<{width[2]}} | {p}"
print()
print(line(*head))
print("-" * (sum(width) + 9 + 9))
for f, v, g, ok in rows:
    print(line(f, v, g, "pass" if ok else "FAIL"))
growth = []
for n in (0, 100, 400, 1600):
    d, h = (find("bench_render", f"BM_EndlessModeGameCars/{n}/{k}") for k in (1, 0))
    cell = lambda x: f"{x['median_ms']:.2f}" if x and "median_ms" in x else "n/a"
    growth.append(f"{n}: {cell(d)} / {cell(h)}")
print("\ngrowth with the scene's traffic cars, median ms drawn / headless: " + ", ".join(growth))
floor = find("bench_render", "BM_FillFloor/1")
if floor and "median_ms" in floor:
    # What llvmpipe needs on these cores for a clear and one flat full-screen layer: the
    # part of rows 2 and 3 no change of ours can remove.
    print(f"\nllvmpipe floor at 1280x720 (clear + one flat full-screen layer): median {floor['median_ms']:.2f} ms")
print(f"\ncores {cpus} of {ncpu}; load average before {load_before}, after {load_after}")
failed = sum(1 for *_, ok in rows if not ok)
print("bench: all figures meet their goals" if not failed else f"bench: {failed} figure(s) miss their goals")
sys.exit(1 if failed else 0)
PY
