#!/usr/bin/python3
"""Two copies of the game play each other to the end, driven as two people would.

Each copy runs on its own Xvfb screen. Menus, the address dialog, the board
and the message boxes are worked with xdotool (mouse clicks at screen pixels
and keys); status bar texts and message boxes are read through the
accessibility bus (pyatspi, system Python). The moves come from
`vantrel-engine turn DEPTH POSITION`, asked for each side in its own view; the
script keeps the position and, after every move, reads both boards back from
screenshots and compares them with it.

    scripts/two_copies.py [--build build] [--depth 1] [--out DIR]

Needs what scripts/a11y_session.py needs; the program built in BUILD (run
folder and vantrel-engine).
Uses the game's fixed ports 1024 and 1025 on this machine.
"""
import argparse
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from a11y_session import Failed, Session, accessible_application, wait_until  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CLIENT_HEIGHT = 349  # the window's client area: board and status bar, below the menu

WAITING = "Waiting for oponent move "
OUTCOME_BOX = {1: "Congratulation,  You are Winner!!", 2: "Unfortunately,   You are Loser...",
               3: "The Game ends in Draw..."}
OUTCOME_PANEL = {1: "You are Winner Today !!", 2: "You are Loser  Today...", 3: "The Game ends in Draw..."}


# --- Position, in the server's view: 1 the server's pieces, -1 the client's ---

def start_position():
    board = [[0] * 9 for _ in range(9)]
    for c in range(1, 5):
        for r in range(1, 4):
            board[c][r] = 1
    for c in range(5, 9):
        for r in range(6, 9):
            board[c][r] = -1
    return board


def view(board, side):
    """The board as the copy of `side` shows it: its own pieces 1, at the bottom left."""
    if side == 1:
        return [row[:] for row in board]
    return [[0 if c == 0 or r == 0 else -board[9 - c][9 - r] for r in range(9)] for c in range(9)]


def text(board):
    return "".join({1: "W", -1: "B", 0: "."}[board[c][r]] for c in range(1, 9) for r in range(1, 9))


def outcome(own_view):
    """The program's end test after a move, in the mover's view: 0 none, 1 won, 2 lost, 3 draw."""
    def fills(c0, r0, v):
        return all(own_view[c][r] == v for c in range(c0, c0 + 4) for r in range(r0, r0 + 3))
    won, lost = fills(5, 6, 1), fills(1, 1, -1)
    return 3 if won and lost else 1 if won else 2 if lost else 0


def engine_move(engine, depth, board, side):
    """A move for `side` in its own view. The engine moves the side drawn black,
    which is `side` in its opponent's view."""
    out = subprocess.run([engine, "turn", str(depth), text(view(board, -side))], capture_output=True,
                         text=True, check=True, timeout=60).stdout.split()
    if out[0] != "move":
        raise Failed("the engine finds no move for side %d" % side)
    fc, fr, tc, tr = map(int, out[1:5])
    return 9 - fc, 9 - fr, 9 - tc, 9 - tr


# --- One copy of the program on its own screen ---

class Copy:
    def __init__(self, name, session, display, run_dir, out_dir):
        self.name = name
        self.session = session
        self.display = display
        self.out_dir = out_dir
        self.pyatspi = session.accessibility()
        self.app = session.start_game(run_dir, display=display)
        window = wait_until(name + " window", lambda: self.xdotool("search", "--onlyvisible", "--name",
                                                                     "^Vantrel", check=False).split())
        self.window = window[0]
        geometry = dict(line.strip().split(": ", 1) for line in
                        self.xdotool("getwindowgeometry", self.window).splitlines()[1:])
        self.x, self.y = map(int, geometry["Position"].split(" ")[0].split(","))
        width, height = map(int, geometry["Geometry"].split("x"))
        self.menu_height = height - CLIENT_HEIGHT
        self.accessible = wait_until(name + " on the accessibility bus", self.find_application)

    def xdotool(self, *args, check=True):
        return self.session.xdotool(*args, check=check, display=self.display)

    # Input, as a person gives it.
    def click(self, x, y):
        self.xdotool("mousemove", str(x), str(y))
        time.sleep(0.05)
        self.xdotool("click", "1")

    def menu(self, item_below):
        """Opens "Game" and chooses the item `item_below` places down."""
        self.click(self.x + 20, self.y + self.menu_height // 2)
        time.sleep(0.3)
        self.xdotool("key", *(["Down"] * item_below))
        self.xdotool("key", "Return")

    def square_pixel(self, column, row):
        """The middle of a square's picture on the screen."""
        return self.x + 38 * column - 6, self.y + self.menu_height + 336 - 38 * row

    def click_square(self, column, row):
        self.click(*self.square_pixel(column, row))
        time.sleep(0.05)

    # What the person sees.
    def find_application(self):
        return accessible_application(self.pyatspi, self.app.pid)

    def _all(self, role, root=None):
        root = root or self.accessible
        found = []
        stack = [root]
        while stack:
            node = stack.pop()
            if node is None:
                continue
            if node.getRoleName() == role:
                found.append(node)
            stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
        return found

    def panel(self):
        """Status panel 0's text, from its accessible name "Message: TEXT"."""
        self.accessible.clear_cache()
        bars = self._all("status bar")
        return panel_text(bars[0].getChildAtIndex(0).name) if bars else None

    def boxes(self):
        """The message boxes showing: (box, its texts)."""
        self.accessible.clear_cache()
        shown = []
        for box in self._all("dialog") + self._all("alert"):
            texts = [label.name for label in self._all("label", box) if label.name]
            shown.append((box, texts))
        return shown

    def close_box(self):
        """Presses Return on the box, as its OK button is the default."""
        self.xdotool("key", "Return")
        wait_until(self.name + " box to close", lambda: not self.boxes())

    def board(self):
        """The board as the screen shows it, from the middle of each square's picture."""
        pixel = self.session.pixels(self.display)
        shown = [[0] * 9 for _ in range(9)]
        for c in range(1, 9):
            for r in range(1, 9):
                shown[c][r] = classify(pixel_average(pixel, *self.square_pixel(c, r)))
        return shown

    def screenshot(self, name):
        self.session.screenshot(name, display=self.display, folder=self.out_dir)


def panel_text(name):
    """A status panel's text from its accessible name, which leads with the panel's purpose."""
    purpose, _, shown = (name or "").partition(": ")
    return shown if purpose in ("Message", "Square", "Rating") else name


def pixel_average(pixel, x, y):
    total = [0, 0, 0]
    for dy in range(-2, 3):
        for dx in range(-2, 3):
            for k, v in enumerate(pixel(x + dx, y + dy)):
                total[k] += v
    return tuple(v / 25 for v in total)


PIECE_COLOURS = {}  # side -> colour in the middle of its picture, taken at the start


def classify(colour):
    def distance(a, b):
        return sum((x - y) ** 2 for x, y in zip(a, b)) ** 0.5
    side, near = min(((s, distance(colour, c)) for s, c in PIECE_COLOURS.items()), key=lambda t: t[1])
    return side if near < 40 else 0


def calibrate(copy):
    """Takes the piece colours from a screen that shows the starting position."""
    pixel = copy.session.pixels(copy.display)
    PIECE_COLOURS[1] = pixel_average(pixel, *copy.square_pixel(1, 1))
    PIECE_COLOURS[-1] = pixel_average(pixel, *copy.square_pixel(8, 8))
    if copy.board() != start_position():
        raise Failed("the pieces cannot be told from the board on the screen")


def show(board):
    return "\n".join("".join({1: "W", -1: "B", 0: "."}[board[c][r]] for c in range(1, 9))
                     for r in range(8, 0, -1))


# --- The game ---

def expect_panel(copy, expected):
    wait_until('%s panel "%s" (it shows "%s")' % (copy.name, expected, copy.panel()),
               lambda: copy.panel() == expected)


def play(args, session, out_dir):
    build = os.path.abspath(args.build)
    run_dir = os.path.join(build, "run")
    engine = os.path.join(build, "engine", "vantrel-engine")
    server = client = None
    try:
        server = Copy("server", session, session.display, run_dir, out_dir)
        client = Copy("client", session, session.start_display(), run_dir, out_dir)
        calibrate(server)

        print("server: Start as Server")
        server.menu(1)
        expect_panel(server, "Listen....")
        print("client: Connect to Host, 127.0.0.1")
        client.menu(2)
        dialog = wait_until("the address dialog", client.boxes)[0]
        if dialog[0].name != "Adress" or "IP" not in dialog[1]:
            raise Failed("unexpected address dialog: %s %s" % (dialog[0].name, dialog[1]))
        client.xdotool("key", "ctrl+a")
        client.xdotool("type", "--delay", "30", "127.0.0.1")
        client.xdotool("key", "Return")
        expect_panel(client, "Connected!!")
        expect_panel(server, "the server socket should write information to a client socket.")
        for copy in (server, client):
            if copy.boxes():
                raise Failed("%s shows %s" % (copy.name, copy.boxes()[0][1]))

        copies = {1: server, -1: client}
        final_text = {1: "Youre move, make it !", -1: "Youre move, make it!"}
        board = start_position()
        side = 1
        results = {}
        for ply in range(1, args.max_plies + 1):
            mover, other = copies[side], copies[-side]
            fc, fr, tc, tr = engine_move(engine, args.depth, board, side)
            mover.click_square(fc, fr)
            mover.click_square(tc, tr)
            sc, sr, dc, dr = (fc, fr, tc, tr) if side == 1 else (9 - fc, 9 - fr, 9 - tc, 9 - tr)
            board[sc][sr], board[dc][dr] = 0, side
            result = outcome(view(board, side))
            print("%3d %s %d%d -> %d%d%s" % (ply, mover.name, fc, fr, tc, tr,
                                            " : " + OUTCOME_BOX[result] if result else ""))
            if result:
                box = wait_until(mover.name + " outcome box", mover.boxes)
                if OUTCOME_BOX[result] not in box[0][1]:
                    raise Failed("%s shows %s, expected %s" % (mover.name, box[0][1], OUTCOME_BOX[result]))
                mover.screenshot("%s_outcome.png" % mover.name)
                mover.close_box()
                results[mover.name] = result
            expect_panel(mover, WAITING)
            expect_panel(other, final_text[-side])
            for copy, copy_side in ((mover, side), (other, -side)):
                expected = view(board, copy_side)
                wait_until("%s board after ply %d:\n%s" % (copy.name, ply, show(expected)),
                           lambda: copy.board() == expected, timeout=5)
            if len(results) == 2:
                break
            side = -side
        else:
            raise Failed("no end after %d plies" % args.max_plies)

        print("results:", results)
        for copy in (server, client):
            copy.screenshot("%s_end.png" % copy.name)
        print("client: Exit")
        client.menu(5)
        wait_until("the client copy to end", lambda: client.app.poll() is not None)
        expect_panel(server, "We lost Connection!!")
        print("server: Exit")
        server.menu(5)
        wait_until("the server copy to end", lambda: server.app.poll() is not None)
        print("both copies ended; screenshots in", out_dir)
        return 0
    except Failed as failure:
        for copy in (server, client):
            if copy and copy.app.poll() is None:
                copy.screenshot("%s_failure.png" % copy.name)
        print("FAILED:", failure, file=sys.stderr)
        return 1


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--depth", type=int, default=1, help="engine depth for both players (1 finishes)")
    parser.add_argument("--max-plies", type=int, default=400)
    parser.add_argument("--out", help="folder for screenshots (default BUILD/two_copies)")
    args = parser.parse_args()
    out_dir = os.path.abspath(args.out or os.path.join(args.build, "two_copies"))
    try:
        with Session(out_dir) as session:
            return play(args, session, out_dir)
    except Failed as failure:  # the desktop did not start
        print("FAILED:", failure, file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
