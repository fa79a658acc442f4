#!/usr/bin/env python3
"""Plays the levels with the bot and with the bot that never steers, from fresh data folders, and prints
a Markdown table of what each earned (the README's table of the levels).

    scripts/level_results.py [--levels 21] [--seed 1] [--game build/release/noodle-runner]
"""

import argparse
import json
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent


def play(game, levels, seed, mode):
    with tempfile.TemporaryDirectory() as data:
        command = [str(game), "--headless", "--autoplay", *([mode] if mode else []), "--upgrade",
                   "--levels", str(levels), "--seed", str(seed), "--data-dir", data]
        run = subprocess.run(command, capture_output=True, text=True, check=False)
    if run.returncode != 0:
        sys.exit(f"{' '.join(command)} failed ({run.returncode}):\n{run.stderr}")
    return [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--levels", type=int, default=21)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--game", default=str(ROOT / "build" / "release" / "noodle-runner"))
    args = parser.parse_args()
    bot = play(args.game, args.levels, args.seed, None)
    straight = play(args.game, args.levels, args.seed, "straight")
    print("| level | scene | bot: seconds | tier | eaten | k | coins | never steers: seconds | tier | eaten | k | coins |")
    print("|---:|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
    for a, b in zip(bot, straight):
        row = [a["level"], a["scene"]]
        for r in (a, b):
            row += [f'{r["seconds"]:.1f}', r["tier"], r["eaten"], r["k"], f'{r["coins"]:.0f}']
        print("| " + " | ".join(str(c) for c in row) + " |")
    total = lambda runs: sum(r["coins"] for r in runs)
    print(f"\nCoins over the {len(bot)} levels: {total(bot):.0f} with the bot, {total(straight):.0f} without steering.")


if __name__ == "__main__":
    main()
