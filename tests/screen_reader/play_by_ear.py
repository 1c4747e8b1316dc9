"""A blind player's whole game, by keys alone, heard through Orca.

Usage: play_by_ear.py TAVREL FOLDER

Starts TAVREL's window under a real screen reader (orca_session.py) and plays as a
player who hears only what Orca says: a 6 x 6 puzzle from "random", read cell by
cell with the cursor keys, solved (by TAVREL's own solver, as a player would think it
through), a mistake made and found by the coach, a hint asked for and put away, the
coach's step taken back, the original puzzle restored with "org", and every cell
filled to "Game Solved"; the screen reader's title and status-line commands on the way.
Each step checks what was said: every changed cell and
every new message heard once, one cell per arrow key, no colon or semicolon in the
texts of the cells and lines, nothing said twice in a row.
"""

import re
import subprocess
import sys
import time

from orca_session import OrcaSession, SessionError

CELL = re.compile(r"^row (\d+), column (\d+), (empty|([01]), (given|yours|hint)(, ringed)?)")
SIZE = 6


class Failure(Exception):
    pass


def check(condition, what, said):
    if not condition:
        raise Failure("%s; heard %r" % (what, said))


def cells_in(said):
    return [m for m in (CELL.match(u) for u in said) if m]


class Player:
    def __init__(self, session):
        self.session = session
        self.row = 0  # the cursor, from 1; 0 before the first arrow key
        self.column = 0
        self.board = {}  # (row, column) -> "0", "1" or "" as last heard

    def press(self, key, expect=None):
        said = self.session.key(key, expect)
        for previous, utterance in zip(said, said[1:]):
            check(previous != utterance, "%s: the same words twice" % key, said)
        for utterance in said:
            if CELL.match(utterance) or re.match(r"^(row|column) \d+, ", utterance):
                check(":" not in utterance and ";" not in utterance, "%s: punctuation in a cell text" % key, said)
        return said

    def hear_cell(self, key, said):
        """The one cell said after key, recorded; it must be the cursor's."""
        found = cells_in(said)
        check(len(found) == 1, "%s: one cell said" % key, said)
        match = found[0]
        check((int(match.group(1)), int(match.group(2))) == (self.row, self.column),
              "%s: the cursor's cell row %d, column %d said" % (key, self.row, self.column), said)
        self.board[(self.row, self.column)] = match.group(4) or ""
        return match

    def go(self, row, column):
        """The cursor to (row, column), one arrow key a cell, each cell heard."""
        while (self.row, self.column) != (row, column):
            if self.row < row:
                key, self.row = "Down", self.row + 1
            elif self.row > row:
                key, self.row = "Up", self.row - 1
            elif self.column < column:
                key, self.column = "Right", self.column + 1
            else:
                key, self.column = "Left", self.column - 1
            said = self.press(key, r"^row %d, column %d, " % (self.row, self.column))
            self.hear_cell(key, said)
        return self.board[(row, column)]

    def type_digit(self, digit):
        said = self.press(str(digit), r"^row %d, column %d, %d, yours" % (self.row, self.column, digit))
        self.hear_cell(str(digit), said)
        return said


def breaks_no_rule_at_once(givens, cell, digit):
    """Whether digit in cell, beside the givens, leaves its row and column without three
    equal digits side by side and without more than half of one digit."""
    board = dict(givens)
    board[cell] = str(digit)
    row, column = cell
    for line in ([board[(row, c)] for c in range(1, SIZE + 1)], [board[(r, column)] for r in range(1, SIZE + 1)]):
        text = "".join(d or "." for d in line)
        if "000" in text or "111" in text or text.count(str(digit)) > SIZE // 2:
            return False
    return True


def solve(tavrel, givens):
    text = "\n".join("".join(givens.get((r, c), "") or "." for c in range(1, SIZE + 1))
                     for r in range(1, SIZE + 1)) + "\n"
    result = subprocess.run([tavrel, "solve", "-"], input=text, capture_output=True, text=True, check=True)
    lines = result.stdout.split()
    solution = lines[lines.index("solution") + 1:]
    return {(r + 1, c + 1): solution[r][c] for r in range(SIZE) for c in range(SIZE)}


def play(session, tavrel):
    player = Player(session)
    session.start_program([tavrel], "tavrel")
    said = session.listen(r"arrow key", 30)
    check(any(u.startswith("Tavrel: ") and "frame" in u for u in said), "the window said as a frame", said)

    # The size and a new puzzle, before the cursor is on the board.
    check("board, 8 by 8." in player.press("shift+g", r"board, 8 by 8"), "the new size", [])
    player.press("shift+g", r"board, 6 by 6")
    said = player.press("r", r"1 solution")
    check(any("medium" in u for u in said), "the level of the new puzzle", said)

    # The screen reader's own commands: the title, and (pressed twice) the status
    # line, which holds the latest news.
    player.press("Insert+KP_Enter", r"^Tavrel: $")
    time.sleep(1)  # else Orca takes the next press for the second of a pair
    player.press("Insert+KP_Enter Insert+KP_Enter", r"1 solution\. medium statusbar")

    # On the board: the board named once, then the cell and its lines.
    said = player.press("Down", r"^row 1, column 1, ")
    player.row = player.column = 1
    check(sum("board, 6 by 6" in u for u in said) == 1, "the board named once", said)
    check(not any("table with" in u for u in said), "the board named once", said)
    player.hear_cell("Down", said)
    check(any(u.startswith("row 1, ") and "column 1, " in u for u in said[1:]), "the lines' counts", said)

    # The puzzle read by ear, row by row, one cell per key.
    for row in range(1, SIZE + 1):
        columns = range(1, SIZE + 1) if row % 2 else range(SIZE, 0, -1)
        for column in columns:
            player.go(row, column)
    givens = dict(player.board)
    check(len(givens) == SIZE * SIZE, "every cell heard", sorted(givens))
    solution = solve(tavrel, givens)

    check(any("play mode" in u for u in player.press("p", r"play mode")), "play mode", [])

    # A mistake that breaks no rule yet, found by the coach and taken back.
    wrong = next(cell for cell in sorted(givens)
                 if givens[cell] == "" and breaks_no_rule_at_once(givens, cell, 1 - int(solution[cell])))
    player.go(*wrong)
    player.type_digit(1 - int(solution[wrong]))
    player.press("c", r"mistake in row %d column %d" % wrong)
    said = player.press("BackSpace", r"^row %d, column %d, empty" % wrong)
    player.hear_cell("BackSpace", said)

    # A hint, put away; the coach's step, taken back.
    player.press("Return", r"^Hint found ")
    # Each of these keys says the cursor's cell, after whatever news it brings.
    player.press("Escape", r"row %d, column %d, " % wrong)
    player.press("c", r"row \d+ column \d+ = [01]")
    player.press("BackSpace", r"row %d, column %d, " % wrong)

    # The original puzzle again: the hint's cells are the player's now, so O asks
    # first and the same key again takes them away. Then every empty cell filled.
    player.press("o", r"press O again to remove your \d+ cells?")
    player.press("o", r"row %d, column %d, empty" % wrong)
    last = None
    for row in range(1, SIZE + 1):
        columns = range(1, SIZE + 1) if row % 2 else range(SIZE, 0, -1)
        for column in columns:
            if givens[(row, column)] == "" and player.go(row, column) == "":
                last = player.type_digit(int(solution[(row, column)]))
    check(last is not None and any("Game Solved" in u for u in last), "the solved text with the last cell", last)


def main():
    tavrel, folder = sys.argv[1], sys.argv[2]
    session = OrcaSession(folder)
    try:
        with session:
            play(session, tavrel)
    except (Failure, SessionError) as failure:
        print("FAILED:", failure)
        print("Heard, in order:")
        for utterance in session.heard[-60:]:
            print("  " + utterance)
        print("Logs in", session.logs)
        return 1
    print("Heard %d utterances, all as expected." % len(session.heard))
    return 0


if __name__ == "__main__":
    sys.exit(main())
