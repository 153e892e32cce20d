#!/usr/bin/env python3
"""Measures the difficulty curve: plays the level sessions of the Play scene, headless and seeded,
for every stage and level with the bot and the oracle, and the Highscore scene's runs, then prints
a table per stage and level. The same command prints the same table on any machine.

--check turns it into the curve's keeper (make bench): the bot's pass rate must fall level by
level and stay within the goals, or the exit status is 1.
"""

import argparse
import json
import os
import shlex
import statistics
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

STAGES = ["Forrest", "Cardboard"]
LEVELS = 9
PLAYERS = {"bot": "--autoplay", "oracle": "--autoplay=oracle"}
COIN_KINDS = ["Cheese", "MultiplierCoin", "InvincibleCoin", "SlowMotionCoin"]
COIN_SHORT = {"Cheese": "ch", "MultiplierCoin": "mu", "InvincibleCoin": "in", "SlowMotionCoin": "sl"}

# The goals: the first level passed this often at least, the last within this range.
FIRST_LEVEL_PASS = 0.9
LAST_LEVEL_PASS = (0.2, 0.5)
HIGHSCORE_MEDIAN_SECONDS = (60, 300)
# The oracle shows that a level can be passed: in most of its sessions.
ORACLE_PASS = 0.5


def numbers(text):
    """'1-4,7' -> [1, 2, 3, 4, 7]"""
    result = []
    for part in text.split(","):
        low, _, high = part.partition("-")
        result.extend(range(int(low), int(high or low) + 1))
    return result


def play(exe, assets, arguments):
    """One process: the figures it wrote, or None with its complaint when it failed."""
    with tempfile.TemporaryDirectory(prefix="curve-") as folder:
        stats = os.path.join(folder, "stats.json")
        command = [exe, "--headless", "--data-dir", folder, "--stats-json", stats] + arguments
        if assets:
            command += ["--assets", assets]
        done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if done.returncode != 0 or not os.path.exists(stats):
            lines = [l for l in done.stderr.splitlines() if l.strip()] or ["status %d" % done.returncode]
            return None, lines[0].strip()
        with open(stats) as f:
            return json.load(f), None


def whole_runs(pieces):
    """Joins the pieces of a run continued after its end (it goes on where the last one ended)."""
    runs = []
    for piece in pieces:
        if runs and piece.get("startDistance", 0) > 0 and \
                abs(piece["startDistance"] - runs[-1]["distance"]) < 0.5:
            whole = runs[-1]
            whole["score"] += piece["score"]
            whole["gameSeconds"] += piece["gameSeconds"]
            whole["distance"] = piece["distance"]
            whole["end"] = piece["end"]
            whole["longestCombo"] = max(whole["longestCombo"], piece["longestCombo"])
            for field in ("coins", "coinsPassed"):
                for kind, count in piece.get(field, {}).items():
                    whole.setdefault(field, {})[kind] = whole[field].get(kind, 0) + count
        else:
            runs.append(json.loads(json.dumps(piece)))
    return runs


def sessions_of(figures):
    """Each session as (passed in its three runs, passed with an extra run, its run scores)."""
    sessions = []
    for judged in figures.get("sessions", []):
        if judged["extraRun"] and sessions:
            sessions[-1][1] = judged["passed"]
        else:
            sessions.append([judged["passed"], judged["passed"], judged["runs"]])
    return sessions


class Row:
    def __init__(self):
        self.sessions = []
        self.runs = []
        self.failures = []

    def add(self, figures, failure):
        if failure:
            self.failures.append(failure)
            return
        self.sessions += sessions_of(figures)
        self.runs += whole_runs(figures["runs"])

    def pass_rate(self):
        return sum(s[0] for s in self.sessions) / len(self.sessions) if self.sessions else None

    def cells(self):
        if not self.sessions:
            return ["n/a (%s)" % (self.failures[0] if self.failures else "no session")] + [""] * 6
        passed = sum(s[0] for s in self.sessions)
        extra = sum(s[1] for s in self.sessions)
        scores = [score for s in self.sessions for score in s[2][:3]]
        def per_run(field, kind):
            return sum(r.get(field, {}).get(kind, 0) for r in self.runs) / len(self.runs)
        ends = {}
        for run in self.runs:
            ends[run["end"]] = ends.get(run["end"], 0) + 1
        totals = sorted(sum(s[2][:3]) for s in self.sessions)
        return ["%d/%d %3.0f%% (+%d)" % (passed, len(self.sessions),
                                          100.0 * passed / len(self.sessions), extra - passed),
                "%g" % statistics.median(scores),
                "%g / %g / %g" % (totals[len(totals) // 10], statistics.median(totals),
                                  totals[(9 * len(totals)) // 10]),
                "%d" % max(r["longestCombo"] for r in self.runs),
                " ".join("%s %.1f/%.1f" % (COIN_SHORT[k], per_run("coins", k),
                                           per_run("coinsPassed", k)) for k in COIN_KINDS),
                " ".join("%s %d" % (e, n) for e, n in sorted(ends.items())),
                "%d" % len(self.runs)]


def measure(options):
    jobs = []
    for player in options.players:
        for stage in options.stages:
            for level in options.levels:
                for seed in options.seeds:
                    jobs.append(((player, stage, level), [
                        "--scene", "Play", "--unlock-levels", "--level", "%d:%d" % (stage, level),
                        PLAYERS[player], "--seed", str(seed),
                        "--game-seconds", str(options.game_seconds)]))
        if options.highscore_seconds > 0:
            for seed in options.seeds:
                jobs.append(((player, "highscore"), [
                    "--scene", "Highscore", PLAYERS[player], "--seed", str(seed),
                    "--game-seconds", str(options.highscore_seconds)]))
    rows = {}
    with ThreadPoolExecutor(max_workers=options.jobs) as pool:
        results = pool.map(lambda job: play(options.exe, options.assets, job[1]), jobs)
        for (key, _), (figures, failure) in zip(jobs, results):
            rows.setdefault(key, Row()).add(figures, failure)
    return rows


def print_table(rows, options, command):
    print("Measured with: %s\n" % command)
    header = ["stage", "level", "player", "sessions passed (+extra run)", "median run score",
              "session total p10 / p50 / p90",
              "longest combo", "coins per run (taken/passed)", "endings", "runs"]
    lines = [header, ["---"] * len(header)]
    for stage in options.stages:
        for level in options.levels:
            for player in options.players:
                lines.append([STAGES[stage], str(level), player] +
                             rows[(player, stage, level)].cells())
    for line in lines:
        print("| " + " | ".join(line) + " |")
    for player in options.players:
        row = rows.get((player, "highscore"))
        if row is None:
            continue
        if not row.runs:
            print("\nHighscore (%s): n/a (%s)" % (player, row.failures[:1]))
            continue
        lengths = sorted(r["gameSeconds"] for r in row.runs)
        print("\nHighscore runs, %s (Forrest, %d runs): length median %.0f s, quartiles %.0f-%.0f s,"
              " longest %.0f s; median score %g" % (
                  player, len(lengths), statistics.median(lengths),
                  lengths[len(lengths) // 4], lengths[(3 * len(lengths)) // 4], lengths[-1],
                  statistics.median(r["score"] for r in row.runs)))


def check(rows, options):
    """The curve's goals (the bot's, and the oracle's when it played); the complaints, empty when
    all hold."""
    complaints = []
    for stage in options.stages:
        rates = [rows[("bot", stage, level)].pass_rate() for level in options.levels]
        name = STAGES[stage]
        if None in rates:
            complaints.append("%s: a level played no session" % name)
            continue
        if options.levels[0] == 0 and rates[0] < FIRST_LEVEL_PASS:
            complaints.append("%s level 0: %.0f%% < %.0f%%" % (name, 100 * rates[0],
                                                              100 * FIRST_LEVEL_PASS))
        if options.levels[-1] == LEVELS - 1 and not \
                LAST_LEVEL_PASS[0] <= rates[-1] <= LAST_LEVEL_PASS[1]:
            complaints.append("%s level %d: %.0f%% outside %.0f-%.0f%%" % (
                name, LEVELS - 1, 100 * rates[-1], 100 * LAST_LEVEL_PASS[0],
                100 * LAST_LEVEL_PASS[1]))
        for before, after, level in zip(rates, rates[1:], options.levels[1:]):
            if after >= before - options.step:
                complaints.append("%s level %d: %.0f%%, not below level %d's %.0f%%" % (
                    name, level, 100 * after, level - 1, 100 * before))
    for stage in options.stages if "oracle" in options.players else []:
        for level in options.levels:
            rate = rows[("oracle", stage, level)].pass_rate()
            if rate is None or rate < ORACLE_PASS:
                complaints.append("%s level %d: the oracle passes %s of its sessions" % (
                    STAGES[stage], level, "none" if rate is None else "%.0f%%" % (100 * rate)))
    row = rows.get(("bot", "highscore"))
    if row and row.runs:
        median = statistics.median(r["gameSeconds"] for r in row.runs)
        if not HIGHSCORE_MEDIAN_SECONDS[0] <= median <= HIGHSCORE_MEDIAN_SECONDS[1]:
            complaints.append("highscore runs: median %.0f s outside %d-%d s" % (
                (median,) + HIGHSCORE_MEDIAN_SECONDS))
    return complaints


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--exe", default="build/release/mazemouse")
    parser.add_argument("--assets", help="the assets folder (default: the executable's)")
    parser.add_argument("--players", default="bot,oracle", help="bot, oracle or both")
    parser.add_argument("--stages", default="0-1", help="stage numbers, e.g. 0-1")
    parser.add_argument("--levels", default="0-8", help="level numbers, e.g. 0-8 or 0,3")
    parser.add_argument("--seeds", default="1-6",
                        help="one process per seed and level; it plays sessions until its first"
                        " pass, after which the level mode leaves for the levels menu")
    parser.add_argument("--game-seconds", type=int, default=600,
                        help="game time per level process (a session takes 100-150 s)")
    parser.add_argument("--highscore-seconds", type=int, default=900,
                        help="game time per Highscore process; 0 plays none")
    parser.add_argument("--jobs", type=int, default=6, help="processes at once (at most 6)")
    parser.add_argument("--json", help="also write every session and run to this file")
    parser.add_argument("--check", action="store_true",
                        help="exit 1 unless the bot's curve meets the goals")
    parser.add_argument("--step", type=float, default=0.0,
                        help="with --check, how much more than nothing each level's pass rate must fall")
    options = parser.parse_args()
    options.players = options.players.split(",")
    options.stages = numbers(options.stages)
    options.levels = numbers(options.levels)
    options.seeds = numbers(options.seeds)
    options.jobs = max(1, min(options.jobs, 6))
    if any(p not in PLAYERS for p in options.players):
        parser.error("--players takes bot and oracle")
    command = " ".join(shlex.quote(a) for a in [sys.argv[0]] + sys.argv[1:])
    rows = measure(options)
    print_table(rows, options, command)
    if options.json:
        with open(options.json, "w") as f:
            json.dump({"command": command,
                       "rows": [{"key": list(key), "sessions": row.sessions, "runs": row.runs,
                                 "failures": row.failures} for key, row in rows.items()]}, f)
    if options.check:
        complaints = check(rows, options)
        for complaint in complaints:
            print("curve: " + complaint)
        print("curve: %s" % ("FAILED" if complaints else "holds"))
        return 1 if complaints else 0
    return 0


if __name__ == "__main__":
    sys.exit(main())
