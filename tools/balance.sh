#!/usr/bin/env bash
# The balance report: the bot over 20 seeds in every run scene (endless, time, objective
# missions 1-6, light and heavy; knockout rounds 1-5 in each race scene), in parallel processes. Writes
# docs/balance.md (the table) and docs/balance.png (the same as a picture), and names every
# row that is a balance fault: a race or mission the bot never wins, a row in which it
# never dies, or any death in the first 10 s.
#
#   tools/balance.sh [--seeds N] [--jobs N] [--out DIR]
#
# Needs the release build (built here if missing) and gnuplot for the picture (installed
# here from Debian if missing; without it the table is still written).
set -euo pipefail
cd "$(dirname "$0")/.."

SEEDS=20
JOBS=6
OUT=docs
while [ $# -gt 0 ]; do
    case "$1" in
        --seeds) SEEDS=$2; shift 2 ;;
        --jobs) JOBS=$2; shift 2 ;;
        --out) OUT=$2; shift 2 ;;
        *) echo "balance.sh: unknown option $1" >&2; exit 2 ;;
    esac
done

# The race scenes the bot rides, light and heavy.
RACE_SCENES="scene sceneNewEnv heavyBike heavyBikeEnvoirment"
MAX_SECONDS=300  # of play per run: an endless run still alive then ends on "time"
# A mission's cars come within 3 minutes (paired in missions 4-6), but the gun's pace and
# the knock-downs take longer: a mission run may go on twice as long as the others.
MISSION_SECONDS=600

# ---- setup ----
if ! command -v gnuplot >/dev/null 2>&1; then
    echo "balance.sh: installing gnuplot (Debian gnuplot-nox) for the picture" >&2
    (apt-get install -y gnuplot-nox >/dev/null 2>&1 || { apt-get update >/dev/null 2>&1 && apt-get install -y gnuplot-nox >/dev/null 2>&1; }) ||
        echo "balance.sh: gnuplot could not be installed: the table only" >&2
fi
GAME=build/release/knuckleroad
if [ ! -x "$GAME" ]; then
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
    cmake --preset release >/dev/null && cmake --build --preset release -j 4 --target knuckleroad >/dev/null
fi

# ---- the rows: label, scene, level (0: as a fresh store has it) ----
ROWS=$(mktemp)
WORK=$(mktemp -d)
trap 'rm -rf "$ROWS" "$WORK"' EXIT
{
    echo "endless endlessMode 0"
    echo "time endlessMode 1"
    for m in 1 2 3 4 5 6; do echo "mission-$m knockout $m"; done
    echo "heavy-endless heavybikeGame 0"
    echo "heavy-time heavybikeGame 1"
    for m in 1 2 3 4 5 6; do echo "heavy-mission-$m heavybikeGameNew $m"; done
    for s in $RACE_SCENES; do
        for r in 1 2 3 4 5; do echo "$s-round-$r $s $r"; done
    done
} >"$ROWS"

# ---- the runs, JOBS at a time: one JSON line each ----
while read -r label scene level; do
    secs=$MAX_SECONDS
    case "$label" in *mission-*) secs=$MISSION_SECONDS ;; esac
    for seed in $(seq 1 "$SEEDS"); do echo "$label $scene $level $seed $secs"; done
done <"$ROWS" | xargs -P "$JOBS" -L 1 sh -c '
    lv=""; [ "$2" != 0 ] && lv="--level $2"
    '"$GAME"' --autoplay --scene "$1" $lv --seed "$3" --runs 1 --seconds "$4" 2>/dev/null |
        grep "^{\"run\"" | sed "s/^/$0 /" > '"$WORK"'/"$0-$3.line" || true' 

# ---- knockout sessions: ten races from round 1 per seed, on through the cards ----
for s in $RACE_SCENES; do
    for seed in $(seq 1 "$SEEDS"); do echo "$s $seed"; done
done | xargs -P "$JOBS" -L 1 sh -c '
    '"$GAME"' --autoplay --scene "$0" --level 1 --seed "$1" --runs 10 --seconds '"$MAX_SECONDS"' 2>/dev/null |
        grep "^{\"run\"" | sed "s/^/$0 /" > '"$WORK"'/"$0-$1.session" || true'

mkdir -p "$OUT"
cat "$WORK"/*.line >"$WORK/all.txt"
cat "$WORK"/*.session >"$WORK/sessions.txt" 2>/dev/null || true
python3 - "$WORK/all.txt" "$ROWS" "$OUT" "$SEEDS" "$WORK/sessions.txt" "$RACE_SCENES" <<'PY'
import json, math, sys
lines, rows_file, out, seeds = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
sessions_file, race_scenes = sys.argv[5], sys.argv[6].split()
rows = [l.split() for l in open(rows_file) if l.strip()]
runs = {}
for l in open(lines):
    label, js = l.split(" ", 1)
    runs.setdefault(label, []).append(json.loads(js))

def stats(v):
    if not v: return 0.0, 0.0
    m = sum(v) / len(v)
    return m, math.sqrt(sum((x - m) ** 2 for x in v) / len(v))

table, faults, plot = [], [], []
for label, scene, level in rows:
    rs = runs.get(label, [])
    n = len(rs)
    score = stats([r["score"] for r in rs])
    dist = stats([r["distance"] for r in rs])
    bpm = stats([r["blows_landed"] / (r["seconds"] / 60) if r["seconds"] > 0 else 0 for r in rs])
    kd = stats([r["knockdowns_given"] for r in rs])
    hits = sum(r["deaths"]["hits"] for r in rs)
    crash = sum(r["deaths"]["crash"] for r in rs)
    # A race lost after a knock-down by the rivals counts as a death by hits (its end is "lost").
    deaths = sum(1 for r in rs if r["end"] == "death" or r["deaths"]["hits"] + r["deaths"]["crash"] > 0)
    early = sum(1 for r in rs if r["end"] == "death" and r["seconds"] < 10)
    race = scene not in ("endlessMode", "knockout", "heavybikeGame", "heavybikeGameNew")
    mission = scene in ("knockout", "heavybikeGameNew")
    won = sum(1 for r in rs if r["end"] in ("won", "level"))
    wins = f"{won}/{n}" if race else "-"
    cleared = f"{won}/{n}" if mission else "-"
    table.append(f"| {label} | {n} | {score[0]:.0f} ± {score[1]:.0f} | {dist[0]:.0f} ± {dist[1]:.0f} | "
                 f"{bpm[0]:.1f} ± {bpm[1]:.1f} | {kd[0]:.1f} | {hits} / {crash} | {wins} | {cleared} |")
    plot.append((label, score[0], score[1], bpm[0], kd[0], (won / n * 100) if n and (race or mission) else (deaths / n * 100 if n else 0)))
    if n < seeds: faults.append(f"{label}: {seeds - n} of {seeds} runs gave no line")
    if (race or mission) and won == 0: faults.append(f"{label}: the bot never wins")
    # A race too must be losable by a crash or a knock-down, not only by place.
    if deaths == 0: faults.append(f"{label}: the bot never dies")
    if early: faults.append(f"{label}: {early} deaths in the first 10 s")

furthest = {}
for l in open(sessions_file):
    scene, js = l.split(" ", 1)
    r = json.loads(js)
    furthest.setdefault(scene, []).append(r)
sess = ["| race scene | sessions | furthest round (best) | seeds reaching round 5 | rounds won per session (mean) |", "|---|---|---|---|---|"]
for scene in race_scenes:
    rs = furthest.get(scene, [])
    # A session's lines run 1..10; split them where the run number starts again.
    groups, cur = [], []
    for r in rs:
        if r["run"] == 1 and cur: groups.append(cur); cur = []
        cur.append(r)
    if cur: groups.append(cur)
    best = [max((r["round"] for r in g), default=0) for g in groups]
    wins = [sum(1 for r in g if r["end"] == "won") for g in groups]
    sess.append(f"| {scene} | {len(groups)} | {max(best, default=0)} | {sum(1 for b in best if b >= 5)} | "
                f"{(sum(wins) / len(wins)) if wins else 0:.1f} |")
    if max(best, default=0) < 5: faults.append(f"{scene}: no session reaches round 5")

head = ("| run | runs | score | distance (m) | blows landed / min | knock-downs | deaths hits / crash | races won | missions cleared |\n"
        "|---|---|---|---|---|---|---|---|---|")
md = ["# Balance report", "",
      f"The bot over {seeds} seeds per row, one run each (`tools/balance.sh`). Mean ± spread (standard deviation).",
      "Endless and time runs end at death (or after 300 s of play), missions at death, at the gate (cleared) or after 600 s; a race row is one knockout round from its card.", "",
      head] + table + ["", "Knockout sessions: ten races from round 1 per seed, the next round after a win and round 1 after a loss.", ""] + sess + ["", "Balance faults: " + ("none" if not faults else ""), ""] + [f"- {f}" for f in faults] + [
      "", "![balance](balance.png)", ""]
open(f"{out}/balance.md", "w").write("\n".join(md))
with open(f"{out}/balance.dat", "w") as f:
    for i, p in enumerate(plot):
        f.write(f"{i} {p[0]} {p[1]:.1f} {p[2]:.1f} {p[3]:.2f} {p[4]:.2f} {p[5]:.1f}\n")
print("\n".join([head] + table + [""] + sess))
print("faults:", "none" if not faults else "; ".join(faults))
PY

if command -v gnuplot >/dev/null 2>&1; then
    NROWS=$(wc -l <"$ROWS")
    gnuplot <<GP
set terminal pngcairo size 1400,1100 font "sans,10"
set output "$OUT/balance.png"
set multiplot layout 3,1 title "Balance: the bot over $SEEDS seeds per row"
set style fill solid 0.6 border -1
set boxwidth 0.6
set grid ytics
set xtics rotate by -35 left
set xrange [-0.7:$NROWS-0.3]
set bmargin 6
set ylabel "score (mean, spread)"
plot "$OUT/balance.dat" using 1:3:4:xtic(2) with boxerrorbars lc rgb "#3b7dd8" notitle
set ylabel "blows / min, knock-downs"
set boxwidth 0.3
plot "$OUT/balance.dat" using (\$1-0.15):5:xtic(2) with boxes lc rgb "#d8823b" title "blows landed / min", \
     "" using (\$1+0.15):6 with boxes lc rgb "#5aa05a" title "knock-downs"
set boxwidth 0.6
set ylabel "% won / cleared (runs: % died)"
set yrange [0:100]
plot "$OUT/balance.dat" using 1:7:xtic(2) with boxes lc rgb "#8a5ad8" notitle
unset multiplot
GP
    rm -f "$OUT/balance.dat"
    echo "balance.sh: $OUT/balance.md and $OUT/balance.png"
else
    echo "balance.sh: $OUT/balance.md (no picture: gnuplot missing)"
fi
