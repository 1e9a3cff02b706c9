#!/usr/bin/python3
"""The game as installed: `cmake --install` into scratch folders, then the
installed launcher started from an unrelated folder on its own Xvfb screen.

Checks, in order:
- a DESTDIR install lays out every file where it belongs, and the launcher,
  desktop entry and man page name the prefix, never the DESTDIR;
- an install under a scratch prefix does the same for that prefix;
- both installed commands print the project version, which is the Debian
  package's version, and refuse an unknown option with status 2 and no window;
- the desktop entry and the metainfo carry every language of desktop/po:
  each translated key of the entry, and every translatable element of the
  metainfo once for each language;
- the game record's MIME type is installed, and the desktop entry and the
  metainfo name the type it defines;
- the launcher hands a game record named relative to the caller's folder on
  as an absolute path, and options as they are;
- the desktop entry, the metainfo, the MIME type and the man pages pass their
  validators;
- the installed launcher, started from an empty folder, opens the window with
  no error box, and the board shows the starting position composed from the
  installed pictures exactly;
- with one picture removed from the installed data folder, the game shows the
  "Cannot open file" box under the caption "Vantrel" and then opens.

    installed_game.py --build BUILD --source SOURCE --version X.Y.Z --layout NAME=DIR...
        --app-id ID --icon-sizes N... --pictures NAME=FILE... --run-time-files FILE...

The build hands over the facts it owns (application id, icon sizes, the files
read at run time). Needs what scripts/vantrel_drive needs, desktop-file-utils,
appstream, shared-mime-info and groff. Starts and ends its own Xvfb, session bus and accessibility bus.
"""
import argparse
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from vantrel_drive.accessible import accessible_application, box_texts  # noqa: E402
from vantrel_drive.game import CLIENT_HEIGHT, SQUARE, square_top_left  # noqa: E402
from vantrel_drive.session import Failed, Session, stop, wait_until  # noqa: E402
from vantrel_drive.window import exact_caption, find_windows, window_geometry  # noqa: E402

WAIT = 20.0
MAIN_CAPTION = "Vantrel   "
BOX_CAPTION = "Vantrel"
DESKTOP_TRANSLATED = ["Name", "GenericName", "Comment", "Keywords"]
# The metainfo's translatable elements (desktop/po/its/vantrel-metainfo.its)
# by tag: the name, summary and developer, the paragraphs and list items of
# the description and of each release's, the screenshot captions and the
# keywords.
METAINFO_TRANSLATED = ["name", "summary", "developer_name", "p", "li", "caption", "keyword"]
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
MIME_NS = "{http://www.freedesktop.org/standards/shared-mime-info}"


def check(condition, what):
    if not condition:
        raise Failed(what)


def run(args, **kwargs):
    return subprocess.run(args, capture_output=True, text=True, timeout=WAIT * 3, **kwargs)


# --- The installed tree ---

class Layout:
    def __init__(self, dirs, root, prefix):
        self.dirs = dirs
        self.root = root      # where the files are: DESTDIR + prefix, or the prefix
        self.prefix = prefix  # what the installed files must name

    def path(self, kind, *names):
        return os.path.join(self.root, self.dirs[kind], *names)

    def named(self, kind, *names):
        return os.path.join(self.prefix, self.dirs[kind], *names)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    check(head[:8] == b"\x89PNG\r\n\x1a\n", path + " is not a PNG")
    return struct.unpack(">II", head[16:24])


def check_tree(layout, run_dir, destdir, facts):
    games = layout.path("games")
    for command in ("vantrel", "vantrel-engine"):
        check(os.access(os.path.join(games, command), os.X_OK), "no executable " + command + " in " + games)
    check(os.access(layout.path("program", "vantrel"), os.X_OK), "the game's program is not installed")
    generated = sorted(name for name in os.listdir(run_dir) if name != "vantrel")
    for name in sorted(set(facts.run_time_files) | set(generated)):
        check(os.path.isfile(layout.path("data", name)), name + " is not in the data folder")
    share = layout.path("share")
    for size in facts.icon_sizes:
        icon = os.path.join(share, "icons/hicolor/%dx%d/apps/%s.png" % (size, size, facts.app_id))
        check(os.path.isfile(icon), "no %d-pixel icon" % size)
        check(png_size(icon) == (size, size), "the %d-pixel icon is %s" % (size, png_size(icon)))
    desktop = os.path.join(share, "applications", facts.app_id + ".desktop")
    metainfo = os.path.join(share, "metainfo", facts.app_id + ".metainfo.xml")
    mime = os.path.join(share, "mime", "packages", facts.app_id + ".xml")
    manuals = [layout.path("man", "man6", page) for page in ("vantrel.6", "vantrel-engine.6")]
    for f in [desktop, metainfo, mime] + manuals:
        check(os.path.isfile(f), f + " is not installed")

    # Installed files name installed folders, never where they were staged.
    launcher = open(os.path.join(games, "vantrel")).read()
    check("cd '%s'" % layout.named("data") in launcher, "the launcher does not change to the data folder:\n" + launcher)
    check("exec '%s' \"$@\"" % layout.named("program", "vantrel") in launcher, "the launcher does not start the game:\n" + launcher)
    entry = open(desktop).read()
    check("\nExec=%s %%f\n" % layout.named("games", "vantrel") in entry, "the desktop entry starts something else:\n" + entry)
    check_mime_type(entry, metainfo, mime)
    check(layout.named("data") in open(manuals[0]).read(), "vantrel(6) does not name the data folder")
    check_translations(entry, metainfo, facts.languages)
    if destdir:
        for f in (os.path.join(games, "vantrel"), desktop, metainfo, *manuals):
            check(destdir not in open(f).read(), f + " names the DESTDIR")


def check_mime_type(entry, metainfo, mime):
    """The one type the MIME package defines is the one the desktop entry opens and the metainfo provides."""
    types = [t.get("type") for t in ElementTree.parse(mime).getroot().iter(MIME_NS + "mime-type")]
    check(types == ["application/x-vantrel-game"], "the MIME package defines %s" % types)
    check("\nMimeType=%s;\n" % types[0] in entry, "the desktop entry does not open %s:\n%s" % (types[0], entry))
    provided = [m.text for m in ElementTree.parse(metainfo).getroot().iter("mediatype")]
    check(provided == types, "the metainfo provides %s" % provided)


def check_launcher_arguments(layout, folder):
    """The installed launcher's own lines, with a stand-in for the program that tells where it runs and what it got."""
    stand_in = os.path.join(folder, "stand-in")
    with open(stand_in, "w") as f:
        f.write('#!/bin/sh\npwd\nprintf "%s\\n" "$@"\n')
    os.chmod(stand_in, 0o755)
    launcher = open(layout.path("games", "vantrel")).read()
    program = "'%s'" % layout.path("program", "vantrel")
    check(program in launcher, "the launcher does not start " + program)
    copy = os.path.join(folder, "launcher")
    with open(copy, "w") as f:
        f.write(launcher.replace(program, "'%s'" % stand_in))
    args = ["game.vantrel", "--level", "/saved/a b.vantrel", "sub/two words.vantrel", "-"]
    result = run(["/bin/sh", copy] + args, cwd=folder)
    expected = [os.path.realpath(layout.path("data")), os.path.join(folder, "game.vantrel"), "--level",
                "/saved/a b.vantrel", os.path.join(folder, "sub/two words.vantrel"), "-"]
    got = result.stdout.splitlines()
    got[:1] = [os.path.realpath(p) for p in got[:1]]
    check(result.returncode == 0 and got == expected,
          "the launcher, given %s, ran the game with %r (status %d, %r)" % (args, got, result.returncode, result.stderr))


def linguas(source):
    """The languages of the desktop entry and the metainfo, as desktop/po/LINGUAS names them."""
    with open(os.path.join(source, "desktop", "po", "LINGUAS")) as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]


def check_translations(entry, metainfo, languages):
    keys = {}
    for line in entry.splitlines():
        key, sep, value = line.partition("=")
        if sep and not line.startswith("#"):
            keys[key] = value
    for key in DESKTOP_TRANSLATED:
        check(keys.get(key), "the desktop entry has no %s" % key)
        for lang in languages:
            value = keys.get("%s[%s]" % (key, lang))
            check(value, "the desktop entry has no %s[%s]" % (key, lang))
            if key == "Keywords":
                check(value.endswith(";"), "Keywords[%s] does not end with ';': %r" % (lang, value))
    # Beside every English element, one in each language, in the same place.
    root = ElementTree.parse(metainfo).getroot()
    seen = set()
    for parent in root.iter():
        for tag in METAINFO_TRANSLATED:
            children = parent.findall(tag)
            english = [c for c in children if XML_LANG not in c.attrib]
            if not english:
                continue
            seen.add(tag)
            for lang in languages:
                translated = [c for c in children if c.get(XML_LANG) == lang and "".join(c.itertext()).strip()]
                check(len(translated) == len(english),
                      "the metainfo's <%s> has %d <%s> in English and %d with xml:lang=\"%s\""
                      % (parent.tag, len(english), tag, len(translated), lang))
    check(seen == set(METAINFO_TRANSLATED), "the metainfo has no <%s>" % "> or <".join(sorted(set(METAINFO_TRANSLATED) - seen)))


def check_validators(source, root):
    result = run(["bash", os.path.join(source, "scripts", "validate_install.sh"), root])
    check(result.returncode == 0, "validators:\n" + result.stdout + result.stderr)


def check_commands(layout, version):
    # No display at all: both must answer without a window.
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    for command in ("vantrel", "vantrel-engine"):
        path = layout.path("games", command)
        for option in ("--version", "-v"):
            result = run([path, option], env=env)
            check(result.returncode == 0 and result.stdout == "%s %s\n" % (command, version),
                  "%s %s: status %d, %r %r" % (command, option, result.returncode, result.stdout, result.stderr))
        result = run([path, "--help"], env=env)
        check(result.returncode == 0 and result.stdout.startswith("Usage: " + command) and not result.stderr,
              "%s --help: status %d, %r" % (command, result.returncode, result.stdout))
    # One game record opens; two are refused before any window.
    for args in (["--frobnicate"], ["-x"], ["one.vantrel", "two.vantrel"], ["--version", "extra"]):
        result = run([layout.path("games", "vantrel")] + args, env=env)
        check(result.returncode == 2 and result.stdout == "" and result.stderr.startswith("vantrel: "),
              "vantrel %s: status %d, %r %r" % (" ".join(args), result.returncode, result.stdout, result.stderr))


# --- Pictures ---

def read_bmp(path):
    """A 24- or 32-bit uncompressed BMP as rows of (r, g, b), top row first."""
    data = open(path, "rb").read()
    check(data[:2] == b"BM", path + " is not a BMP")
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    check(bits in (24, 32) and compression in (0, 3), "%s: %d bits, compression %d" % (path, bits, compression))
    step = bits // 8
    stride = (width * step + 3) & ~3
    rows = []
    for y in range(abs(height)):
        start = offset + (abs(height) - 1 - y if height > 0 else y) * stride
        rows.append([(data[start + x * step + 2], data[start + x * step + 1], data[start + x * step])
                     for x in range(width)])
    return rows


def starting_position(data_dir, pictures):
    """The board as the game draws it at start, from the installed pictures:
    every piece is (square AND mask) OR piece on the board picture."""
    board = read_bmp(os.path.join(data_dir, pictures["Board"]))
    sides = {1: (pictures["WhitePiece"], pictures["WhiteMask"]), -1: (pictures["BlackPiece"], pictures["BlackMask"])}
    pictures = {side: (read_bmp(os.path.join(data_dir, p)), read_bmp(os.path.join(data_dir, m)))
                for side, (p, m) in sides.items()}
    squares = [(c, r, 1) for c in range(1, 5) for r in range(1, 4)] + \
              [(c, r, -1) for c in range(5, 9) for r in range(6, 9)]
    for column, row, side in squares:
        piece, mask = pictures[side]
        left, top = square_top_left(column, row)
        for y in range(SQUARE):
            for x in range(SQUARE):
                b, m, p = board[top + y][left + x], mask[y][x], piece[y][x]
                board[top + y][left + x] = tuple((b[i] & m[i]) | p[i] for i in range(3))
    return board


# --- The installed game on a screen ---

class Game:
    """The installed launcher, started as a player starts it: from a folder of his."""

    def __init__(self, session, launcher, folder):
        self.session = session
        self.pyatspi = session.accessibility()
        self.process = session.start_game(folder, program=launcher)

    def shown(self, caption):
        check(self.process.poll() is None, "the game ended with status %s" % self.process.returncode)
        return find_windows(self.session, exact_caption(caption))

    def box_texts(self):
        """The labels of every dialog or alert the game shows, through the accessibility bus."""
        app = accessible_application(self.pyatspi, self.process.pid)
        return (box_texts(app) or None) if app is not None else None

    def close(self):
        stop(self.process)


def check_starts_clean(session, launcher, folder, data_dir, pictures):
    game = Game(session, launcher, folder)
    try:
        window = wait_until("the main window", lambda: game.shown(MAIN_CAPTION))[0]
        # The create step, where a missing picture would show its box, is over
        # before the window is shown.
        check(not game.shown(BOX_CAPTION), "an error box is showing")
        x, y, _, height = window_geometry(session, window)
        top = y + height - CLIENT_HEIGHT
        expected = starting_position(data_dir, pictures)

        wrong = []

        def board_drawn():
            pixel = session.pixels()
            wrong[:] = [(px, py) for py in range(330) for px in range(330)
                        if pixel(x + px, top + py) != expected[py][px]]
            return not wrong
        try:
            wait_until("the starting position on the board", board_drawn, timeout=5)
        except Failed:
            raise Failed("the board differs from the installed pictures at %d pixels, the first at %s"
                         % (len(wrong), wrong[0]))
    finally:
        game.close()


def check_missing_picture(session, launcher, folder, data_dir, name):
    os.remove(os.path.join(data_dir, name))
    game = Game(session, launcher, folder)
    try:
        wait_until("the error box", lambda: game.shown(BOX_CAPTION))
        texts = wait_until("the error box's text", game.box_texts)
        check("Cannot open file %s." % name in texts, "the box says %r" % texts)
        check(not game.shown(MAIN_CAPTION), "the window opened before the box was closed")
        session.xdotool("key", "--window", game.shown(BOX_CAPTION)[0], "Return", check=False)
        wait_until("the main window after the box", lambda: game.shown(MAIN_CAPTION))
    finally:
        game.close()


def changelog_version(source):
    first = open(os.path.join(source, "debian", "changelog")).readline()
    return re.match(r"vantrel \(([^)]+)\)", first).group(1)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--version", required=True, help="the CMake project version")
    parser.add_argument("--layout", nargs="+", required=True,
                        help="games=DIR program=DIR data=DIR share=DIR man=DIR, relative to the prefix")
    parser.add_argument("--app-id", required=True)
    parser.add_argument("--icon-sizes", nargs="+", type=int, required=True)
    parser.add_argument("--pictures", nargs="+", required=True, help="NAME=FILE for each picture the game loads")
    parser.add_argument("--run-time-files", nargs="+", required=True)
    args = parser.parse_args()
    dirs = dict(item.split("=", 1) for item in args.layout)
    pictures = dict(item.split("=", 1) for item in args.pictures)
    args.languages = linguas(args.source)
    check(changelog_version(args.source) == args.version,
          "debian/changelog is at %s, the project at %s" % (changelog_version(args.source), args.version))
    run_dir = os.path.join(args.build, "run")

    scratch = tempfile.mkdtemp(prefix="vantrel-install-")
    try:
        # Staged under a DESTDIR: the files must still name the real prefix.
        destdir = os.path.join(scratch, "stage")
        prefix = "/usr"
        result = run(["cmake", "--install", args.build, "--prefix", prefix], env=dict(os.environ, DESTDIR=destdir))
        check(result.returncode == 0, "DESTDIR install failed:\n" + result.stderr)
        check_tree(Layout(dirs, destdir + prefix, prefix), run_dir, destdir, args)

        # Installed under a prefix of its own, to be started from there.
        prefix = os.path.join(scratch, "prefix")
        result = run(["cmake", "--install", args.build, "--prefix", prefix])
        check(result.returncode == 0, "prefix install failed:\n" + result.stderr)
        layout = Layout(dirs, prefix, prefix)
        check_tree(layout, run_dir, None, args)
        check_validators(args.source, prefix)
        check_commands(layout, args.version)

        caller = os.path.join(scratch, "caller")
        os.mkdir(caller)
        check_launcher_arguments(layout, caller)
        elsewhere = os.path.join(scratch, "elsewhere")
        os.mkdir(elsewhere)
        launcher = layout.path("games", "vantrel")
        with Session() as session:
            check_starts_clean(session, launcher, elsewhere, layout.path("data"), pictures)
            check_missing_picture(session, launcher, elsewhere, layout.path("data"), pictures["BlackSelected"])
        print("installed game: all checks passed")
        return 0
    except Failed as failure:
        print("installed game: " + str(failure), file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
