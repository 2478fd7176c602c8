#!/usr/bin/env python3
"""Pictures of the suite's windows for the README, taken anew on every run.

Each program starts in a fresh HOME of its own on the X server named by
DISPLAY (scripts/screenshots.sh gives it one under xvfb-run), with a small
sample word book this script writes itself. The programs are driven as the
end-to-end runs drive them (autotests/e2e/e2e.py: the window probe says where
the controls are, xdotool clicks and types), every wait polls with a time
limit, and each picture is cut to its window (import -window <id>).

    screenshots.py --bin DIR --plugins DIR --out DIR [--lang ko|en]

With --lang en the programs speak English (TANDRIL_LANG=en, an English
locale); the texts the script waits for are looked up in the repository's
English catalogues, so it follows their wording as it changes.

Exit status 0 when every picture was taken; otherwise 1, with what failed and
a picture of the whole screen at that moment.
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import types
import xml.etree.ElementTree as ElementTree

sys.dont_write_bytecode = True  # nothing of this run is left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "autotests", "e2e"))
import e2e  # noqa: E402  (the shared driver of the real programs)
from e2e import BOOK_FOLDER, DOVAN, KIMO, TANDRIL, ZEREL, Failure, cp949_lines  # noqa: E402

OBJECT = "오르반 탄드릴 객관식 테스트"
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
CATALOGUES = ["tandril", "zerel", "kimo", "dovan", "common"]


class Texts:
    """The programs' texts in the language of the run: Korean as the sources are, or their English."""

    def __init__(self, lang):
        self.lang = lang
        self.by_context = {}
        if lang == "ko":
            return
        for name in CATALOGUES:
            path = os.path.join(ROOT, name, "translations", f"{name}_en.ts")
            for context in ElementTree.parse(path).getroot().iter("context"):
                for message in context.iter("message"):
                    translation = message.find("translation")
                    forms = [form.text or "" for form in translation.iter("numerusform")]
                    text = forms[-1] if forms else translation.text or ""
                    self.by_context[(context.findtext("name"), message.findtext("source"))] = text

    def __call__(self, context, source):
        if self.lang == "ko":
            return source
        if (context, source) not in self.by_context:
            raise Failure(f"no English for {source!r} in the context {context!r}")
        return self.by_context[(context, source)]

    def environment(self):
        if self.lang == "ko":
            return {}
        return {"TANDRIL_LANG": "en", "LANG": "en_US.UTF-8", "LANGUAGE": "en_US:en"}
TIME_LIMIT = 240  # seconds for all pictures; they take well under a minute

# A small word book of everyday words, the kind a learner starts with.
ENTRIES = [("apple", "사과"), ("banana", "바나나"), ("cherry", "버찌"), ("grape", "포도"),
           ("lemon", "레몬"), ("melon", "멜론"), ("orange", "오렌지"), ("peach", "복숭아"),
           ("pear", "배"), ("strawberry", "딸기"), ("tomato", "토마토"), ("watermelon", "수박")]
ANIMALS = [("cat", "고양이"), ("dog", "개"), ("horse", "말"), ("rabbit", "토끼"), ("tiger", "호랑이")]


def write_book(path, entries, comment="과일 이름"):
    with open(path, "wb") as f:
        f.write(cp949_lines("#author", "오르반", "#comment", comment, *[line for pair in entries for line in pair]))


class Shots:
    def __init__(self, args):
        self.args = args
        self.out = os.path.abspath(args.out)
        self.tr = Texts(args.lang)
        self.works = []
        self.runs = []
        self.taken = []

    def fresh_run(self, name):
        """A run of e2e's kind with a HOME of its own; the word-book folder holds the sample books."""
        # A short work folder, since the programs show their folders' full paths.
        work = tempfile.mkdtemp(prefix=f"{name}-")
        self.works.append(work)
        run = e2e.Run(types.SimpleNamespace(bin=self.args.bin, plugins=self.args.plugins, work=work))
        run.env.update(self.tr.environment())
        self.runs.append(run)
        # The word-book folder is there already, so no first-run notice stands in front; it holds a
        # book of each of the two extensions our books use, and a folder to browse into.
        folder = os.path.join(run.documents, BOOK_FOLDER)
        os.makedirs(folder)
        write_book(os.path.join(folder, "과일 단어장.ots"), ENTRIES)
        write_book(os.path.join(folder, "동물 단어장.txt"), ANIMALS, comment="동물 이름")
        os.makedirs(os.path.join(folder, "영어 기초"))
        return run

    def take(self, program, title, name):
        """Saves the window of that title, cut to its edges, as <out>/<name>.png."""
        window = program.window(title)
        program.focus(window)
        # Let pending paints land: the probe answers from the event loop, so by its next answer
        # the window has had a turn to draw what the last input changed.
        program.snapshot()
        time.sleep(0.3)
        program.snapshot()
        path = os.path.join(self.out, f"{name}.png")
        result = subprocess.run(["import", "-window", window["xid"], "-strip", "-define", "png:compression-level=9",
                                 path], capture_output=True, text=True, timeout=30)
        if result.returncode != 0 or not os.path.isfile(path):
            raise Failure(f"import of {title!r} failed: {result.stderr.strip()}")
        self.taken.append(path)
        print(f"  {path}  ({os.path.getsize(path) // 1024} KiB)")

    def close(self):
        for run in self.runs:
            run.close()
        for work in self.works:
            shutil.rmtree(work, ignore_errors=True)


def tandril_shots(shots):
    run = shots.fresh_run("tandril")
    book = os.path.join(run.documents, BOOK_FOLDER, "과일 단어장.ots")
    tr = shots.tr
    main, test = tr("ShellLogic", TANDRIL), tr("ObjectiveWindow", OBJECT)
    tandril = run.start("tandril", book)
    count = tr("Workspace", "%n개").replace("%n", "12")
    tandril.widget(main, "lvflist", where=lambda w: [r["cells"] for r in w.get("rows", ())] == [[book, count]])
    shots.take(tandril, main, "tandril-test-setup")

    tandril.click(main, "labbutton(0)")  # "시작": the folder browser
    tandril.wait_text(main, "lablabel", tr("ShellLogic", "오르반 탄드릴 시작"))
    tandril.widget(main, "lvfile", where=lambda w: w.get("rowCount", 0) >= 1)
    shots.take(tandril, main, "tandril-start")

    tandril.click(main, "labbutton(1)")  # back to "테스트 준비"
    tandril.wait_text(main, "lablabel", tr("ShellLogic", "오르반 탄드릴 테스트 준비"))
    tandril.click(main, "userbt1(1)")  # "객관식테스트"
    tandril.gone(main)
    tandril.window(test)
    # Answer the first question rightly and wait for the second, so the status line has figures in it.
    asked = tandril.widget(test, "labquestion", where=lambda w: w.get("text", "").startswith("Q1 "))["text"]
    word = dict((meaning, word) for word, meaning in ENTRIES)[asked[len("Q1 "):]]
    choice = next((w for w in e2e.walk(tandril.window(test))
                   if w.get("name", "").startswith("cmdanswer") and w.get("text") == word), None)
    if choice is None:
        raise Failure(f"the objective test does not offer the answer {word!r} to {asked!r}")
    tandril.click(test, choice["name"])
    tandril.widget(test, "labquestion", where=lambda w: w.get("text", "").startswith("Q2 "), timeout=20)
    shots.take(tandril, test, "tandril-objective-test")
    tandril.stop()


def zerel_shots(shots):
    run = shots.fresh_run("zerel")
    title = shots.tr("frmmain", ZEREL)
    zerel = run.start("zerel")
    zerel.window(title)
    zerel.widget(title, "frmstart")  # the welcome page inside the manager
    zerel.widget(title, "lvfile", where=lambda w: w.get("rowCount", 0) >= 1)
    shots.take(zerel, title, "zerel")
    zerel.stop()


def kimo_shots(shots):
    run = shots.fresh_run("kimo")
    title = shots.tr("kimo::frmmain", KIMO)
    kimo = run.start("kimo")
    kimo.window(title)
    kimo.type_into(title, "rtf", "apple 사과\nbanana,바나나\ncherry - 버찌\n")
    shots.take(kimo, title, "kimo")
    kimo.stop()


def dovan_shots(shots):
    run = shots.fresh_run("dovan")
    folder = os.path.join(run.documents, BOOK_FOLDER)
    sources = [os.path.join(folder, "과일 단어장.ots"), os.path.join(folder, "동물 단어장.txt")]
    title = shots.tr("dovan::frmmain", DOVAN)
    dovan = run.start("dovan")
    dovan.window(title)
    for n, source in enumerate(sources, 1):
        dovan.click(title, "cmdAdd")  # "추가(&A)"
        dovan.choose_file(shots.tr("dovan::frmmain", "단어장 열기"), source)
        dovan.widget(title, "lst", where=lambda w: [r["text"] for r in w.get("rows", ())] == sources[:n])
    dovan.type_into(title, "txtPath", os.path.join(folder, "합친 단어장.ots"))
    shots.take(dovan, title, "dovan")
    dovan.stop()


SHOTS = {"tandril": tandril_shots, "zerel": zerel_shots, "kimo": kimo_shots, "dovan": dovan_shots}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", required=True, help="the folder of the four programs")
    parser.add_argument("--plugins", required=True, help="the plugin folder holding generic/libe2eprobe.so")
    parser.add_argument("--out", required=True, help="where the pictures go")
    parser.add_argument("--lang", choices=("ko", "en"), default="ko", help="the language the programs speak (default ko)")
    parser.add_argument("only", nargs="*", metavar="PROGRAM", help=f"programs to picture: {', '.join(SHOTS)} (default: all)")
    args = parser.parse_args()
    unknown = [name for name in args.only if name not in SHOTS]
    if unknown:
        parser.error(f"no pictures of {', '.join(unknown)}; choose among {', '.join(SHOTS)}")
    if not os.environ.get("DISPLAY"):
        sys.exit("screenshots.py: no X display; run it through scripts/screenshots.sh")
    for tool in ("xdotool", "import"):
        if not shutil.which(tool):
            sys.exit(f"screenshots.py: {tool} is not installed")
    if not os.path.isfile(os.path.join(args.plugins, "generic", "libe2eprobe.so")):
        sys.exit(f"screenshots.py: the window probe is not built in {args.plugins}/generic")

    def give_up(signum, _frame):
        raise Failure(f"stopped by signal {signum}" if signum != signal.SIGALRM else
                      f"the pictures took longer than {TIME_LIMIT} s")
    signal.signal(signal.SIGTERM, give_up)
    signal.signal(signal.SIGALRM, give_up)
    signal.alarm(TIME_LIMIT)

    # xvfb-run -a can hand two runs started together the same display (see e2e.private_display).
    server = None
    if not e2e.display_works():
        print(f"the X server on {os.environ['DISPLAY']} refuses this run; starting one of its own")
        server = e2e.private_display()
    os.makedirs(args.out, exist_ok=True)
    shots = Shots(args)
    current = None
    try:
        for current in args.only or SHOTS:
            print(f"{current}:")
            SHOTS[current](shots)
    except Exception as error:  # noqa: BLE001  (every failure is told, with the screen as it was)
        failure = os.path.join(tempfile.gettempdir(), "screenshots-failure.png")
        e2e.screenshot(failure)
        print(f"FAILED in {current}: {error}", file=sys.stderr)
        print(f"the whole screen at the failure: {failure}", file=sys.stderr)
        for run in shots.runs:
            for program in run.programs:
                print(f"log of {program.name}: {program.log.name}", file=sys.stderr)
        # The programs end; their work folders, logs included, stay for a look.
        for run in shots.runs:
            run.close()
        return 1
    finally:
        signal.alarm(0)
        if server:
            server.terminate()
            server.wait(10)
    shots.close()
    print(f"{len(shots.taken)} pictures in {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
