#!/usr/bin/python3
"""The game in a language, looked at as a player sees it: screenshots of every
menu, the help, the About box, a game in progress and the game's end.

Starts a desktop of its own (scripts/vantrel_drive/session.py: Xvfb, openbox,
the accessibility bus) and the game from the build's run folder with
LANGUAGE set. Menus open by clicks on the menu bar; the game is played with
moves typed as four digits (the same in every language): the player's from
`vantrel-engine turn 2`, the computer's replies predicted with `turn 3`, the
search of "beginner ". It plays until a box ends the game.

    scripts/look_in_language.py LANGUAGE [--build build] [--out DIR]

The pictures land in DIR (default BUILD/look-LANGUAGE).
"""
import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from vantrel_drive.game import engine_path, engine_turn, outcome, start_position, view  # noqa: E402
from vantrel_drive.session import Failed, Session, wait_until  # noqa: E402
from vantrel_drive.accessible import find_all, with_role  # noqa: E402
from vantrel_drive.window import GameWindow  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def menu_bar_items(session, game):
    """The middle of each menu bar caption, found by the accessibility bus."""
    pyatspi = game.pyatspi
    bars = find_all(game.app, with_role("menu bar"))
    if not bars:
        raise Failed("no menu bar")
    items = []
    for i in range(bars[0].childCount):
        child = bars[0].getChildAtIndex(i)
        box = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        items.append((child.name, box.x + box.width // 2, box.y + box.height // 2))
    if not items:
        raise Failed("the menu bar has no items")
    return items


def play(session, build, out):
    game = GameWindow(session, session.start_game(os.path.join(build, "run")))
    session.xdotool("windowactivate", "--sync", game.window)
    time.sleep(1)
    session.screenshot("start.png", folder=out)
    for number, (name, x, y) in enumerate(menu_bar_items(session, game), 1):
        session.xdotool("mousemove", str(x), str(y), "click", "1")
        time.sleep(0.7)
        session.screenshot("menu-%d.png" % number, folder=out)
        if number == 1:
            # The level submenu: the fourth item of the Game menu, opened by keys.
            session.xdotool("key", "Down", "Down", "Down", "Down", "Right")
            time.sleep(0.7)
            session.screenshot("menu-1-level.png", folder=out)
        session.xdotool("key", "Escape", "Escape", "Escape")
        time.sleep(0.3)
    # The help (F1) and back to the game.
    game.key("F1")
    time.sleep(1.5)
    session.screenshot("help.png", folder=out)
    session.xdotool("key", "ctrl+w", check=False)
    session.xdotool("windowactivate", "--sync", game.window)
    time.sleep(0.5)

    engine = engine_path(build)
    game.key("ctrl+n")
    board = start_position()
    time.sleep(0.5)
    for number in range(1, 200):
        m = engine_turn(engine, 2, view(board, -1))
        if m is None:
            raise Failed("the player has no move")
        fc, fr, tc, tr = 9 - m[0], 9 - m[1], 9 - m[2], 9 - m[3]
        game.key(*"%d%d%d%d" % (fc, fr, tc, tr))
        board[fc][fr], board[tc][tr] = 0, 1
        if number in (5, 36, 38):
            time.sleep(0.8)
            session.screenshot("move-%d.png" % number, folder=out)
        ended = outcome(board)
        reply = None if ended else engine_turn(engine, 3, board)
        if reply:
            board[reply[0]][reply[1]], board[reply[2]][reply[3]] = 0, -1
        try:
            shown = wait_until("a box", lambda: game.boxes() or None, timeout=1.0)
        except Failed:
            shown = None
        if shown:
            time.sleep(0.5)
            session.screenshot("end.png", folder=out)
            print("the game ended after %d moves: %s" % (number, shown))
            game.key("Return")
            time.sleep(0.5)
            session.screenshot("after-end.png", folder=out)
            return
        if ended:
            raise Failed("the game ended but no box showed")
    raise Failed("no end after 200 moves")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("language")
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--out")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    out = os.path.abspath(args.out or os.path.join(build, "look-" + args.language))
    os.makedirs(out, exist_ok=True)
    with Session(log_dir=out, window_manager=True) as session:
        session.env["LANGUAGE"] = args.language
        play(session, build, out)
    print("pictures in", out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
