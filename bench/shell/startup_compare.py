#!/usr/bin/env python3
"""Start-up time and peak memory of tandril beside KWordQuiz and Parley, in one run.

Each program is started as a process in a home of its own, timed from the
start until its main window is mapped and the process has gone idle (no CPU
time used for IDLE_MS), and its peak resident memory (VmHWM, with that of its
child processes) is read at that moment; then it is ended. Runs of the
programs alternate, so that all of them see the same machine; the medians are
compared as ratios, tandril's median over each other program's.

Cases: an empty workspace, and a 10000-entry word book named on the command
line (for KWordQuiz and Parley the same entries as one KVTML 2 vocabulary
file, written here from the format's public description).

A bare Qt 6 window (bench/shell/bare_window.cpp, built as
shell_bare_window) is measured the same way when it is there: no Qt program
can start faster than it, so it shows how much of tandril's time is its own.

--baseline names a second tandril (a copy of the program from before a
change) to measure in the same alternating runs, as "baseline", with its
ratios beside the others'.

Needs an X server and xwininfo (x11-utils). KWordQuiz and Parley are the
Debian packages kwordquiz and parley, used only as programs to start and
measure; one that is not installed is left out of the run with a note:

    xvfb-run -a -s "-screen 0 1280x1024x24" \
        python3 bench/shell/startup_compare.py --build build --runs 7
"""

import argparse
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from xml.sax.saxutils import escape

POLL_S = 0.005
IDLE_MS = 400
TIMEOUT_S = 60
ENTRIES = 10000


def write_word_book(path):
    lines = []
    for i in range(1, ENTRIES + 1):
        lines += [f"word{i}", f"뜻{i}"]
    with open(path, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp949"))


def write_kvtml(path):
    # KVTML 2: identifiers name the two columns; each entry holds one
    # translation per identifier; a lesson lists the entries it contains.
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!DOCTYPE kvtml PUBLIC "kvtml2.dtd" "http://edu.kde.org/kvtml/kvtml2.dtd">',
           '<kvtml version="2.0">',
           '<information><generator>startup_compare</generator><title>bench</title></information>',
           '<identifiers>',
           '<identifier id="0"><name>Column 1</name><locale>en</locale></identifier>',
           '<identifier id="1"><name>Column 2</name><locale>ko</locale></identifier>',
           '</identifiers>', '<entries>']
    for i in range(ENTRIES):
        out.append(f'<entry id="{i}"><translation id="0"><text>{escape(f"word{i + 1}")}</text></translation>'
                   f'<translation id="1"><text>{escape(f"뜻{i + 1}")}</text></translation></entry>')
    out += ['</entries>', '<lessons><container><name>Lesson 1</name>']
    out += [f'<entry id="{i}"/>' for i in range(ENTRIES)]
    out += ['</container></lessons>', '</kvtml>']
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def peak_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def children(pid):
    found = []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as f:
                    if int(f.read().rsplit(")", 1)[1].split()[1]) == pid:
                        found.append(int(entry))
            except OSError:
                pass
    return found


def window_shown(title_part):
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    for line in tree.splitlines():
        m = re.match(r'\s*(0x[0-9a-f]+) "(.*)": .*?(\d+)x(\d+)[+-]', line)
        if m and title_part in m.group(2) and int(m.group(3)) > 100 and int(m.group(4)) > 100:
            info = subprocess.run(["xwininfo", "-id", m.group(1)], capture_output=True, text=True).stdout
            if "IsViewable" in info:
                return True
    return False


def viewable_top_windows():
    """Titles of the mapped top-level windows larger than a tooltip (the X server has no window manager)."""
    tree = subprocess.run(["xwininfo", "-root", "-children"], capture_output=True, text=True).stdout
    titles = []
    for line in tree.splitlines():
        m = re.match(r'\s*(0x[0-9a-f]+) "(.*)": .*?(\d+)x(\d+)[+-]', line)
        if m and int(m.group(3)) > 100 and int(m.group(4)) > 100:
            info = subprocess.run(["xwininfo", "-id", m.group(1)], capture_output=True, text=True).stdout
            if "IsViewable" in info:
                titles.append(m.group(2))
    return titles


def forget_document_locks(home):
    # KDE's vocabulary programs lock an open document in XDG_DATA_HOME/stalefiles; a run ended by a
    # signal leaves its lock behind, and the next start would ask about it instead of loading the file.
    shutil.rmtree(os.path.join(home, ".local", "share", "stalefiles"), ignore_errors=True)


def measure(command, title_part, home):
    forget_document_locks(home)
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local/share"), XDG_CACHE_HOME=os.path.join(home, ".cache"),
               XDG_RUNTIME_DIR=os.path.join(home, "run"),
               # tandril as a Korean desktop starts it, whatever this machine's locale ("env
               # TANDRIL_LANG=en" in a command measures the English one).
               TANDRIL_LANG="ko")
    env.pop("QT_QPA_PLATFORM", None)
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    start = time.monotonic()
    log = open(os.path.join(home, "last-run.log"), "w+b")
    proc = subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        shown = None
        while shown is None:
            if proc.poll() is not None:
                log.seek(0)
                tail = log.read().decode(errors="replace").strip().splitlines()[-8:]
                raise RuntimeError(f"{command[0]} ended early with status {proc.returncode}:\n  " + "\n  ".join(tail))
            if window_shown(title_part):
                shown = time.monotonic() - start
            elif time.monotonic() - start > TIMEOUT_S:
                raise RuntimeError(f"{command[0]} showed no window")
            else:
                time.sleep(POLL_S)
        last_ticks, last_change = cpu_ticks(proc.pid), time.monotonic()
        while (time.monotonic() - last_change) * 1000 < IDLE_MS:
            time.sleep(POLL_S)
            ticks = cpu_ticks(proc.pid)
            if ticks != last_ticks:
                last_ticks, last_change = ticks, time.monotonic()
        idle = max(shown, last_change - start)
        # A question standing in front of the main window would be measured in its place.
        windows = viewable_top_windows()
        if len(windows) != 1:
            raise RuntimeError(f"{command[0]}: expected its main window alone, found {windows}")
        peak = peak_kib(proc.pid) + sum(peak_kib(c) for c in children(proc.pid))
        return shown, idle, peak
    finally:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
        log.close()


def prepare_tandril_home(home):
    # A second run: the folders exist, so no first-run message stands in front.
    docs = os.path.join(home, "Documents")
    os.makedirs(os.path.join(docs, "오르반 탄드릴 단어장"), exist_ok=True)


# The programs tandril is measured against: name, the title part of their main window.
PEERS = (("kwordquiz", "KWordQuiz"), ("parley", "Parley"))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(here, "..", "..", "build"), help="the build folder")
    parser.add_argument("--tandril", help="the program (default: <build>/bin/tandril)")
    for name, _ in PEERS:
        parser.add_argument(f"--{name}", default=shutil.which(name) or f"/usr/bin/{name}")
    parser.add_argument("--baseline", help="another tandril to measure beside it, e.g. the build before a change")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--languages", action="store_true",
                        help="measure tandril in Korean and in English (TANDRIL_LANG) beside each other too")
    args = parser.parse_args()
    args.tandril = args.tandril or os.path.join(args.build, "bin", "tandril")
    bare = os.path.join(args.build, "bench", "bin", "shell_bare_window")
    bare = bare if os.access(bare, os.X_OK) else None
    if not os.environ.get("DISPLAY"):
        sys.exit("needs an X server: run it under xvfb-run")
    for tool, name in ((args.tandril, "tandril"), (shutil.which("xwininfo"), "xwininfo")) + \
            (((args.baseline, "the baseline"),) if args.baseline else ()):
        if not tool or not os.access(tool, os.X_OK):
            sys.exit(f"{name} not found")
    peers = []
    for name, title in PEERS:
        program = getattr(args, name)
        if os.access(program, os.X_OK):
            peers.append((name, title, program))
        else:
            print(f"{name} not found ({program}); left out (Debian package {name})")
    if not peers:
        sys.exit("neither KWordQuiz nor Parley is installed: nothing to compare with")

    work = tempfile.mkdtemp(prefix="startup_compare.")
    book = os.path.join(work, "단어장 10000.ots")
    vocab = os.path.join(work, "vocabulary-10000.kvtml")
    write_word_book(book)
    write_kvtml(vocab)
    cases = [
        ("empty workspace", {"tandril": [args.tandril], **{name: [program] for name, _, program in peers}}),
        ("10000 entries", {"tandril": [args.tandril, book], **{name: [program, vocab] for name, _, program in peers}}),
    ]
    programs = {"tandril": ("탄드릴5", os.path.join(work, "home-tandril"))}
    programs.update({name: (title, os.path.join(work, f"home-{name}")) for name, title, _ in peers})
    if args.baseline:
        programs["baseline"] = ("탄드릴5", os.path.join(work, "home-baseline"))
        prepare_tandril_home(programs["baseline"][1])
        cases[0][1]["baseline"] = [args.baseline]
        cases[1][1]["baseline"] = [args.baseline, book]
    if args.languages:
        # env execs tandril in its own place, so the process measured is tandril's.
        for lang, title in (("ko", "탄드릴5"), ("en", "Tandril 5")):
            name = f"tandril {lang}"
            programs[name] = (title, os.path.join(work, f"home-{lang}"))
            prepare_tandril_home(programs[name][1])
            cases[0][1][name] = ["env", f"TANDRIL_LANG={lang}", args.tandril]
            cases[1][1][name] = ["env", f"TANDRIL_LANG={lang}", args.tandril, book]
    if bare:
        programs["bare Qt"] = ("탄드릴 비교용", os.path.join(work, "home-bare"))
        for _, commands in cases:
            commands["bare Qt"] = [bare]
    prepare_tandril_home(programs["tandril"][1])
    for _, home in programs.values():
        os.makedirs(home, exist_ok=True)

    print(f"{args.runs} runs each, medians; window = main window mapped, idle = no CPU for {IDLE_MS} ms; "
          "ratio = tandril / the other program")
    for case, commands in cases:
        results = {name: [] for name in commands}
        # One warm-up each: configuration files and caches of a second start.
        for name, command in commands.items():
            measure(command, *programs[name])
        for _ in range(args.runs):
            for name, command in commands.items():
                results[name].append(measure(command, *programs[name]))
        med = {k: [statistics.median(r[i] for r in v) for i in range(3)] for k, v in results.items()}
        print(f"\n{case}")
        for name in commands:
            shown, idle, peak = med[name]
            print(f"  {name:10} window {shown * 1000:6.0f} ms   idle {idle * 1000:6.0f} ms   peak {peak / 1024:6.1f} MiB")
        t = med["tandril"]
        others = [name for name, _, _ in peers] + (["baseline"] if args.baseline else [])
        for name in others + (["bare Qt"] if "bare Qt" in med else []):
            k = med[name]
            print(f"  tandril / {name:10} window {t[0] / k[0]:4.2f}x   idle {t[1] / k[1]:4.2f}x   "
                  f"peak {t[2] / k[2]:4.2f}x")
        if args.languages:
            e, k = med["tandril en"], med["tandril ko"]
            print(f"  English / Korean      window {e[0] / k[0]:4.2f}x   idle {e[1] / k[1]:4.2f}x   "
                  f"peak {e[2] / k[2]:4.2f}x")
    shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
