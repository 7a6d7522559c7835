#!/usr/bin/env python3
# Writes the runner scripts win.script and home_continue.script of this folder: game 4 played
# as a player plays it, from a new game through every room, lock and puzzle to the final
# page, and the same run left by home with the soap box's close-up half filled, continued and
# played on to the end. The generator keeps the bar as the player sees it (the held items,
# newest first, five to a page) and pages it before it taps an icon on another page. The
# sliding tiles and the turning blocks are solved here: the turning blocks by a breadth-first
# search (a shortest solution), the sliding tiles one picture after the other, each by a
# breadth-first search of where it and the two gaps can go. The scores in the scripts follow
# from the time each script takes (7 points per counted second).
import collections, os

HERE = os.path.dirname(os.path.abspath(__file__))
# The scores the final page shows (the time home leaves the game does not count).
SCORE_WIN = SCORE_CONTINUE = "1393"

# ---------------------------------------------------------------- puzzles

SLIDE_NB = {1: [5], 2: [8], 3: [17], 4: [20], 5: [1, 6, 9], 6: [5, 7, 10], 7: [6, 8, 11], 8: [7, 2, 12],
            9: [5, 10, 13], 10: [6, 9, 11, 14], 11: [7, 10, 12, 15], 12: [8, 11, 16], 13: [9, 14, 17],
            14: [10, 13, 15, 18], 15: [11, 14, 16, 19], 16: [12, 15, 20], 17: [3, 13, 18], 18: [14, 17, 19],
            19: [15, 18, 20], 20: [4, 16, 19]}
SLIDE_START = [0, 4, 3, 2, 1, 5, 5, 6, 9, 9, 6, 7, 7, 8, 5, 8, 6, 8, 7, 6, 7]
BLANK = 9


def slide_stage(board, faces, fixed):
    """Shortest moves bringing each face of `faces` to the slot of its number, the slots in
    `fixed` left alone; a move (a, b) slides the picture at a into the gap at b."""
    s0 = (tuple(board.index(f, 1) for f in faces), frozenset(i for i in range(1, 21) if board[i] == BLANK))
    goal = tuple(faces)
    prev = {s0: None}
    q = collections.deque([s0])
    while q:
        s = q.popleft()
        at, gaps = s
        if at == goal:
            break
        for b in sorted(gaps):
            for a in SLIDE_NB[b]:
                if a in fixed or a in gaps:
                    continue
                n = (tuple(b if p == a else p for p in at), frozenset((gaps - {b}) | {a}))
                if n not in prev:
                    prev[n] = (s, (a, b))
                    q.append(n)
    path = []
    while prev[s] is not None:
        s, m = prev[s]
        path.append(m)
    return path[::-1]


def solve_slide():
    board = SLIDE_START[:]
    moves, fixed = [], set()
    for faces in ((1, 2), (3,), (4,)):
        for a, b in slide_stage(board, faces, fixed):
            assert board[b] == BLANK and board[a] != BLANK and b in SLIDE_NB[a]
            board[a], board[b] = BLANK, board[a]
            moves.append((a, b))
        fixed |= set(faces)
    assert board[1:5] == [1, 2, 3, 4]
    return moves


TURNS = [((1, 4, 5, 2), (2, 1, 4, 5)), ((2, 5, 6, 3), (3, 2, 5, 6)), ((4, 7, 8, 5), (5, 4, 7, 8)),
         ((5, 8, 9, 6), (6, 5, 8, 9)), ((7, 10, 11, 8), (8, 7, 10, 11)), ((8, 11, 12, 9), (9, 8, 11, 12))]
BLOCK_START = (0, 4, 2, 3, 2, 1, 4, 3, 4, 1, 1, 2, 3)
BLOCK_GOAL = (0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4)


def solve_blocks():
    def turn(s, k):
        rot, frm = TURNS[k]
        t = list(s)
        for i in range(4):
            t[rot[i]] = s[frm[i]]
        return tuple(t)
    prev = {BLOCK_START: None}
    q = collections.deque([BLOCK_START])
    while q:
        s = q.popleft()
        if s == BLOCK_GOAL:
            break
        for k in range(6):
            n = turn(s, k)
            if n not in prev:
                prev[n] = (s, k + 1)
                q.append(n)
    path, s = [], BLOCK_GOAL
    while prev[s] is not None:
        s, k = prev[s]
        path.append(k)
    return path[::-1]


# ---------------------------------------------------------------- the player

COUNTED = {1: "RoundCount", 12: "GoldencupCount", 14: "ArrowCount"}
PER_PAGE = 5


class Player:
    def __init__(self):
        self.lines = []
        self.held = []      # newest first, as the bar shows them
        self.page = 0       # the bar's page shown
        self.count = {1: 0, 12: 0, 14: 0}

    def w(self, *lines):
        for l in lines:
            self.lines.extend(l.split("\n"))

    def note(self, text):
        self.w("# " + text)

    def expect_held(self):
        self.w("expect game.array [%s]" % ",".join(map(str, self.held)))

    # ---- moves
    def arrow(self, name, label):
        self.w("tap game/%s_btn" % name, "wait 100", 'expect game label "%s"' % label)

    def door(self, path, label):
        self.w("tap game/%s" % path, "wait 100", 'expect game label "%s"' % label)

    # ---- close-ups
    def open(self, n, wait=0):
        self.w("tap game/mv%d" % n)
        if wait:
            self.w("wait %d" % wait)
        self.w("expect game/mv%d frame 2" % n, "expect MyVar4.downPressed true")

    def close(self, n):
        self.w("tap game/mv%d/MClip1/Down_btn" % n, "expect game/mv%d frame 1" % n, "expect MyVar4.downPressed false")

    def finished(self, n, ms=3000):
        self.w('waitfor game/mv%d label "a4" %d' % (n, ms))

    # ---- the bar
    def to_page(self, page):
        while self.page < page:
            self.w("tap game/pannals/mov_up1", "wait 2000")
            self.page += 1
        while self.page > page:
            self.w("tap game/pannals/mov_dwn", "wait 2000")
            self.page -= 1

    def select(self, item):
        self.to_page(self.held.index(item) // PER_PAGE)
        self.w("tap game/md%d" % item, "expect game/md%d frame 2" % item)

    def view(self, item, page):
        self.to_page(self.held.index(item) // PER_PAGE)
        self.w("tap game/md%d" % item, "expect game/panel frame %d" % page)

    def close_panel(self):
        self.w("tap game/panel/btn", "expect game/panel frame 1")

    def taken(self, item):
        """An item joins the bar: the bar slides back to its first page first (2 s), then the
        icon zooms in (0.8 s, 0.3 s for the arrows)."""
        zoom = 400 if item == 14 else 900
        self.w("wait %d" % ((2100 if self.page else 0) + zoom))
        self.page = 0
        self.held.insert(0, item)

    def take(self, path, item):
        self.w("tap game/%s" % path)
        if item in COUNTED:
            had = self.count[item]
            self.count[item] += 1
            if had > 0:
                # One more piece: a highlight, after the bar's slide back when needed.
                self.w("wait %d" % (2100 if self.page else 900))
                self.page = 0
            else:
                self.taken(item)
            self.w("expect MyVar4.%s %d" % (COUNTED[item], self.count[item]))
        else:
            self.taken(item)
        self.expect_held()

    def used(self, item):
        """The selected item (or one piece of it) was used up."""
        if item in COUNTED:
            self.count[item] -= 1
            if self.count[item] > 0:
                return
        self.held.remove(item)

    def removed(self, item):
        self.held.remove(item)

    def use_on(self, item, path):
        self.select(item)
        self.w("tap game/%s" % path)
        self.used(item)

    # ---- puzzles
    def dials(self, n, answers, flag):
        for k, a in enumerate(answers, 1):
            for _ in range(a - 1):
                self.w("tap game/mv%d/MClip1/d%d" % (n, k))
        self.w("expect MyVar4.%s true" % flag, "wait 300", 'expect game/mv%d label "a3"' % n,
               "expect MyVar4.downPressed false")
        self.finished(n)


LOCKS = {
    "Flower": (4, [3, 2, 5, 4]), "Direction": (3, [3, 2, 3, 3, 2, 3]), "Star": (1, [9, 7, 7, 9]),
    "Book": (12, [4, 3, 1, 2]), "Line": (21, [8, 8, 8, 5]), "Arrow": (24, [10, 5, 8, 3]),
    "Color": (25, [4, 2, 3, 1]), "Soap": (27, [7, 2, 9, 7, 6, 10]), "Dot": (29, [11, 4, 2, 6]),
    "Apple": (32, [10, 3, 1, 7, 1, 2, 1, 1]), "Paper": (34, [6, 10, 4, 2, 9]), "ColorFlower": (31, [2, 4, 3, 5, 1]),
}


def lock(p, name, removes=None):
    n, answers = LOCKS[name]
    p.note("The %s lock: %s." % (name, " ".join(map(str, answers))))
    p.open(n)
    p.dials(n, answers, name + "Done")
    if removes:
        p.removed(removes)
        p.expect_held()


def clue(p, n, flag):
    p.open(n)
    p.w("expect MyVar4.%s true" % flag)
    p.close(n)


def start(p):
    p.w("""waitfor shell frame 2 30000
tap play_btn
tap next_btns
waitfor shell label "main" 5000
tap shell/lmc/m4
waitfor game label "playpage" 30000
wait 200
expect shell.currentSWF NHouseMc4
expect game/loadbtn frame 2
tap game/play_btn
expect game label "instrcutionpage"
tap game/next_btns
expect game label "main"
expect game.gametimeStart true""")


def first_part(p):
    p.note("main: the cupboard's round, the ColorFlower clue.")
    p.w("tap game/quor465_64/open1door", 'waitfor game/quor465_64 label "a3" 1000', "expect MyVar4.open1 true")
    p.take("quor465_64/round3", 1)
    clue(p, 5, "ColorFlowerClue")
    p.arrow("Left", "f7")
    p.note("f7: its round, the Flower clue, the ColorFlower lock and its knife.")
    p.take("round5", 1)
    clue(p, 33, "FlowerClue")
    lock(p, "ColorFlower")
    p.w("expect MyVar4.mv5Done true")
    p.take("mv31/knife", 20)
    p.w("expect MyVar4.mv31Done true")
    p.arrow("Right", "main")
    p.arrow("Right", "f1")
    p.note("f1: the Apple clue, a round and the book, the ball path and its toy.")
    clue(p, 6, "AppleClue")
    p.take("round4", 1)
    p.take("book1", 7)
    ball_path(p)
    p.take("mv7/toy1", 24)
    p.w("expect MyVar4.mv7Done true")
    p.arrow("Left", "main")
    p.arrow("Left", "f7")
    lock(p, "Apple")
    p.w("expect MyVar4.mv6Done true")
    p.take("mv32/key1", 17)
    p.take("mv32/paper3", 21)
    p.w("expect MyVar4.mv32Done true")
    p.arrow("Right", "main")
    lock(p, "Flower")
    p.w("expect MyVar4.mv33Done true")
    p.take("mv4/round1", 1)
    p.take("mv4/round2", 1)
    p.w("expect MyVar4.mv4Done true")
    p.arrow("Right", "f1")
    p.note("The rounds board: five rounds, one a tap.")
    p.open(9)
    for k in range(1, 6):
        p.use_on(1, "mv9/MClip1")
        p.w("expect MyVar4.round%d_hitted true" % k, "expect MyVar4.RoundCount %d" % p.count[1], "wait 400")
    p.expect_held()
    p.w("expect MyVar4.Rounds_hitted true")
    p.finished(9)
    p.take("mv9/wood1", 2)
    p.w("expect MyVar4.mv9Done true")
    p.note("The key door to f2.")
    p.open(8)
    p.use_on(17, "mv8/MClip1")
    p.w("expect MyVar4.key1_hitted true")
    p.finished(8)
    p.expect_held()
    p.door("mv8/door1", "f2")
    p.note("The clue pages of wood 1, the book and paper 3.")
    for item, page, flag in ((2, 6, "WoodClue"), (7, 7, "BookClue"), (21, 4, "LineClue")):
        p.view(item, page)
        p.w("expect MyVar4.%s true" % flag)
        p.close_panel()
    p.note("f2: the Star clue, the Book lock and paper 2, the cloth cupboard.")
    clue(p, 11, "StarClue")
    lock(p, "Book", removes=7)
    p.take("mv12/paper2", 9)
    p.w("tap game/quor797_301/door1", "wait 400", "expect game/quor797_301 frame 10")
    p.take("quor797_301/cloth1", 15)
    p.w("expect game/quor797_301 label \"a5\"")
    p.arrow("Left", "f1")
    p.arrow("Left", "main")
    p.arrow("Left", "f7")
    p.note("The wood pieces: 5, 3, 8, 10; their door to f3.")
    p.open(30)
    for piece in (5, 3, 8, 10):
        p.w("tap game/mv30/MClip1/c%d" % piece)
    p.removed(2)
    p.w("expect MyVar4.WoodDone true")
    p.expect_held()
    p.finished(30)
    p.door("mv30/door1", "f3")
    p.note("f3: the ball, the Direction and Symbol clues, the cloth on the dusty picture.")
    p.take("ball1", 5)
    clue(p, 16, "DirectionClue")
    clue(p, 15, "SymbolClue")
    p.use_on(15, "quor804_350/box1")
    p.w("expect MyVar4.cloth1_hitted true", 'waitfor game/quor804_350/box1 label "a3" 2000', "expect MyVar4.TimeClue true")
    p.expect_held()
    p.arrow("Left", "f7")
    p.arrow("Right", "main")
    lock(p, "Direction")
    p.w("expect MyVar4.mv16Done true")
    p.take("mv3/paper1", 6)
    p.view(6, 10)
    p.w("expect MyVar4.PaperClue true")
    p.close_panel()
    lock(p, "Star")
    p.w("expect MyVar4.mv11Done true")
    p.take("mv1/laserpen", 3)
    p.arrow("Left", "f7")
    lock(p, "Paper", removes=6)
    p.take("mv34/cellotape", 8)
    p.note("The cellotape's page: its lid, its lock, the tape piece.")
    p.view(8, 3)
    p.w("tap game/panel/box1/open2door", "expect MyVar4.open2 true", "tap game/panel/lock2", "expect MyVar4.lock2open true")
    p.w("tap game/panel/box1/cellotapepiece")
    p.removed(8)
    p.taken(10)
    p.w("wait 200", "expect game/panel frame 1")
    p.expect_held()
    p.note("Paper 2's page: the tape piece, its lock, the fingerprint.")
    p.view(9, 2)
    p.use_on(10, "panel/box/box1")
    p.w("expect MyVar4.cellotapepiece_hitted true", "tap game/panel/lock1", "tap game/panel/box/box1/fingerprint1")
    p.removed(9)
    p.taken(11)
    p.w("wait 200", "expect game/panel frame 1")
    p.expect_held()
    p.note("The ball's page: the knife cuts it, its lock, symbol 1; the knife comes back.")
    p.view(5, 8)
    p.use_on(20, "panel/box/box1")
    p.w("expect MyVar4.knife1_hitted true", 'waitfor game/panel/box/box1 label "a3" 2000', "tap game/panel/lock3")
    p.to_page(0)
    p.w("tap game/panel/box/box1/symbolicon1")
    p.removed(5)
    p.taken(22)
    p.w("wait 600")
    p.held.insert(0, 20)
    p.w("expect MyVar4.knife_1_hitted true", "expect game/panel frame 1")
    p.expect_held()
    p.arrow("Right", "main")
    p.arrow("Right", "f1")
    p.door("mv8/door1", "f2")
    p.note("f2: the laser pen on the box, its machine.")
    p.use_on(3, "Clip3/box1")
    p.w("expect MyVar4.laserpen_hitted true", 'waitfor game/Clip3/box1 label "a3" 3000')
    p.take("Clip3/box1/machine1", 4)
    p.note("The symbol slide: 8, 3, 2.")
    p.open(13, 1300)
    for taps in (7, 2, 1):
        for _ in range(taps):
            p.w("tap game/mv13/MClip1/rotbtn")
        p.w("tap game/mv13/MClip1/r1", "wait 500")
        if taps != 1:
            p.w("wait 300")
    p.w("expect MyVar4.SymbolDone true", "expect MyVar4.mv15Done true")
    p.finished(13)
    p.take("mv13/symbolicon2", 28)
    p.note("The scanner door: the machine, then the fingerprint; the way to f4.")
    p.open(10)
    p.use_on(4, "mv10/MClip1")
    p.w("wait 400", "expect MyVar4.machine1_hitted true", 'expect game/mv10/MClip1/machine1 label "a3"')
    p.use_on(11, "mv10/MClip1")
    p.w("expect MyVar4.fingerprint1_hitted true")
    p.finished(10)
    p.expect_held()
    p.door("mv10/door1", "f4")
    p.note("f4: the Board clue, the soap clue under the knife, the Color clue, the Line lock.")
    clue(p, 17, "BoardClue")
    p.open(18)
    p.w("tap game/mv18/MClip1/box1/open4door", "expect MyVar4.open4 true")
    p.use_on(20, "mv18/MClip1/box1")
    p.w("expect MyVar4.knife2_hitted true", 'waitfor game/mv18/MClip1/box1 label "a4" 2000', "expect MyVar4.SoapClue true")
    p.close(18)
    p.expect_held()
    p.open(19)
    p.w("tap game/mv19/open3door", "expect MyVar4.ColorClue true")
    p.close(19)
    lock(p, "Line", removes=21)
    p.take("mv21/toykey", 23)
    p.note("The toy's page: the toy key, its lock, symbols 3 and 4.")
    p.view(24, 5)
    p.use_on(23, "panel/box/box1")
    p.w("expect MyVar4.toykey_hitted true", 'waitfor game/panel/box/box1 label "a3" 2000', "tap game/panel/lock4")
    p.w("tap game/panel/box/box1/symbolicon3")
    p.taken(29)
    p.w("tap game/panel/box/box1/symbolicon4")
    p.removed(24)
    p.taken(30)
    p.w("wait 200", "expect game/panel frame 1")
    p.expect_held()
    p.arrow("Left", "f2")
    p.arrow("Left", "f1")
    p.arrow("Left", "main")
    sliding_tiles(p)
    p.door("mv2/door1", "f6")
    p.note("f6: the colour board (red, yellow, yellow, blue, blue, blue) and its icons.")
    p.open(26)
    for b in (1, 3, 3, 2, 2, 2):
        p.w("tap game/mv26/MClip1/d%d" % b)
    p.w("expect MyVar4.BoardDone true")
    p.finished(26)
    p.take("mv26/icon1", 18)
    p.take("mv26/icon2", 19)
    p.arrow("Right", "f5")
    p.note("f5: the clock (4, 5, 8 and round to 2) and its pipe, the Color lock.")
    p.open(23)
    for taps in (3, 1, 3, 6):
        for _ in range(taps):
            p.w("tap game/mv23/MClip1/c1")
    p.w("expect MyVar4.TimeDone true")
    p.finished(23)
    p.take("mv23/pipe1", 16)
    lock(p, "Color")
    p.w("expect MyVar4.mv19Done true")
    p.take("mv25/goldencup1", 12)
    p.take("mv25/goldencup2", 12)
    p.take("mv25/wood2", 13)
    p.view(13, 9)
    p.w("expect MyVar4.DotClue true")
    p.close_panel()
    p.arrow("Left", "f6")
    lock(p, "Dot", removes=13)
    for k in range(1, 5):
        p.take("mv29/arrow%d" % k, 14)
    p.w("expect MyVar4.ArrowTakeCount 4", "expect MyVar4.mv29Done true")
    p.arrow("Left", "main")
    p.arrow("Left", "f7")
    p.door("mv30/door1", "f3")
    p.note("The arrow target: four hits, the Arrow clue; closing it gives the arrows back.")
    p.open(14)
    for k in range(1, 5):
        p.use_on(14, "mv14/MClip1")
        p.w("expect MyVar4.arrow%d_hitted true" % k, "wait 300")
    p.w('waitfor game/mv14/MClip1 frame 29 1000', "expect MyVar4.ArrowClue true", "expect MyVar4.ArrowCount 0")
    p.expect_held()
    p.close(14)
    p.taken(14)
    p.count[14] = 4
    p.w("expect MyVar4.ArrowCount 4")
    p.expect_held()
    p.arrow("Left", "f7")
    p.arrow("Right", "main")
    p.door("mv2/door1", "f6")
    p.arrow("Right", "f5")
    lock(p, "Arrow", removes=14)
    p.count[14] = 0
    p.w("expect MyVar4.mv14Done true")
    p.take("mv24/goldencup3", 12)
    p.take("mv24/goldencup4", 12)
    p.arrow("Left", "f6")
    p.arrow("Left", "main")
    p.arrow("Right", "f1")
    p.door("mv8/door1", "f2")
    p.door("mv10/door1", "f4")
    p.note("The pipe box and its two golden cups.")
    p.open(20)
    p.use_on(16, "mv20/MClip1")
    p.w("expect MyVar4.pipe1_hitted true")
    p.finished(20)
    p.expect_held()
    p.take("mv20/goldencup5", 12)
    p.take("mv20/goldencup6", 12)
    p.arrow("Left", "f2")
    p.arrow("Left", "f1")
    p.arrow("Left", "main")
    p.door("mv2/door1", "f6")
    p.note("The soap box: six golden cups, one a tap.")
    p.open(27)


def cup(p, k):
    p.use_on(12, "mv27/MClip1")
    p.w("expect MyVar4.goldencup%d_hitted true" % k, "expect MyVar4.GoldencupCount %d" % p.count[12], "wait 400")
    # The sixth turns the face to its dials.
    if k < 6:
        p.w('expect game/mv27/MClip1/goldencup%d label "a3"' % k)


def second_part(p, cups_from):
    for k in range(cups_from, 7):
        cup(p, k)
    p.w("expect MyVar4.Goldencups_hitted true", 'expect game/mv27/MClip1 label "a2"')
    p.expect_held()
    n, answers = LOCKS["Soap"]
    p.note("Its dials: 7 2 9 7 6 10.")
    p.dials(n, answers, "SoapDone")
    p.w("expect MyVar4.mv18Done true")
    p.take("mv27/icon3", 25)
    p.take("mv27/icon4", 26)
    p.note("The turning blocks: the four icons, then the blocks turned.")
    p.open(28)
    for item, slot in ((18, 1), (19, 2), (25, 3), (26, 4)):
        p.use_on(item, "mv28/MClip1")
        p.w("wait 400", "expect MyVar4.icon%d_hitted true" % slot)
    p.w("expect MyVar4.Icons_hitted true", 'expect game/mv28/MClip1 label "a2"')
    p.expect_held()
    for k in solve_blocks():
        p.w("tap game/mv28/MClip1/r%d" % k, "wait 550")
    p.w("expect MyVar4.RotateDone true")
    p.finished(28)
    p.take("mv28/key2", 27)
    p.w("expect MyVar4.mv28Done true")
    p.arrow("Left", "main")
    p.arrow("Right", "f1")
    p.door("mv8/door1", "f2")
    p.door("mv10/door1", "f4")
    p.note("The exit door: the lock frame pulled down, key 2 in the slot, the escape.")
    p.open(22)
    p.w("press-at 342 160", "move-to 342 220", "move-to 342 260", "release-at 342 260",
        "expect MyVar4.lockFrameDone true", 'expect game/mv22/MClip1 label "a2"')
    p.use_on(27, "mv22/MClip1/box1")
    p.w("expect MyVar4.key2_hitted true", 'waitfor game/mv22 label "a3" 2000', "expect game.gameStatus true")
    p.expect_held()
    p.w('waitfor game label "finalpages" 10000')


def ball_path(p):
    p.note("The ball path: each arm in turn, the gates turned for it.")
    p.open(7)
    rotor = lambda r: p.w("tap game/mv7/MClip1/r%d" % r, "wait 500")
    def arm(inner, end):
        p.w("press game/mv7/MClip1/b1", "move-to game/mv7/MClip1/b%d" % inner, "move-to game/mv7/MClip1/b%d" % end,
            "release game/mv7/MClip1/b%d" % end, "expect game/mv7/MClip1/b%d frame 1" % end,
            "press game/mv7/MClip1/b%d" % end, "move-to game/mv7/MClip1/b%d" % inner, "move-to game/mv7/MClip1/b1",
            "release game/mv7/MClip1/b1")
    rotor(1); rotor(1)
    arm(2, 3)
    rotor(1); rotor(2)
    arm(4, 5)
    rotor(1); rotor(2)
    arm(6, 7)
    rotor(1); rotor(2)
    p.w("press game/mv7/MClip1/b1", "move-to game/mv7/MClip1/b8", "move-to game/mv7/MClip1/b9", "release game/mv7/MClip1/b9")
    p.w("expect MyVar4.MoveDone true")
    p.finished(7)
    p.w("expect MyVar4.Move_Done true")


def sliding_tiles(p):
    p.note("The sliding tiles: the four symbols into their slots, then the tiles slid.")
    p.open(2)
    for item, slot in ((29, 1), (22, 2), (30, 3), (28, 4)):
        p.use_on(item, "mv2/MClip1")
        p.w("wait 400", "expect MyVar4.symbolicon%d_hitted true" % slot)
    p.w("expect MyVar4.Symbolicons_hitted true", 'expect game/mv2/MClip1 label "a2"')
    p.expect_held()
    for a, b in solve_slide():
        p.w("tap game/mv2/MClip1/m%d" % a, "tap game/mv2/MClip1/m%d" % b, "wait 450")
    p.w("expect MyVar4.SwapDone true", "expect MyVar4.mv2Done true")
    p.finished(2)


def final_page(p, score):
    p.w('expect game/total_txt text "%s"' % score, "expect store tollimer empty", "expect sound bgSound stopped", "expect game.score 0",
        "tap game/again_btn", 'expect game label "playpage"', "expect game/play_btn visible", "expect game/loadbtn frame 2")


def win():
    p = Player()
    p.note("Game 4 from a new game to its final page: every room, lock, prop and puzzle in an order")
    p.note("a player can follow, with the bar paged as a player pages it. Written by make_scripts.py.")
    start(p)
    first_part(p)
    second_part(p, 1)
    final_page(p, SCORE_WIN)
    return p.lines


def home_continue():
    p = Player()
    p.note("Game 4 played as in win.script up to the soap box, left by home with its close-up open and")
    p.note("three golden cups in; continued: the view, the open close-up with its filled slots, the")
    p.note("held items in order, the counters and the progress come back, and the run goes on to the")
    p.note("final page. Written by make_scripts.py.")
    start(p)
    first_part(p)
    for k in (1, 2, 3):
        cup(p, k)
    held = p.held[:]
    p.w("tap game/hm_btn", "expect HomeMc visible", "tap hmeyes_Btn", 'expect shell.currentSWF "null"',
        "expect store tollimer lastFrame 10", "expect store tollimer TopCount 27", "expect store tollimer downPressed true",
        "expect store tollimer cframe 10", "expect store tollimer GoldencupCount 3",
        "expect store tollimer goldencup3_hitted true", "expect store tollimer goldencup4_hitted false",
        "expect store tollimer array [%s]" % ",".join(map(str, held)))
    p.w("tap shell/lmc/m4", 'waitfor game label "playpage" 30000', "wait 200", "expect game/play_btn hidden",
        "expect game/loadbtn frame 1", "tap game/loadbtn", 'expect game label "f6"', "expect game/mv27 frame 2",
        "expect MyVar4.downPressed true", "expect game/Right_btn hidden", "expect game/Left_btn hidden")
    for k in (1, 2, 3):
        p.w('expect game/mv27/MClip1/goldencup%d label "a3"' % k)
    p.w('expect game/mv27/MClip1/goldencup4 label "a1"', "expect game/md12/txt/stext text \"3\"",
        "expect MyVar4.GoldencupCount 3", "expect MyVar4.SwapDone true", "expect MyVar4.Rounds_hitted true",
        "expect MyVar4.knife2_hitted true", "expect MyVar4.ArrowDone true", "expect MyVar4.mv14Done true")
    p.page = 0
    p.expect_held()
    second_part(p, 4)
    final_page(p, SCORE_CONTINUE)
    return p.lines


def write(name, lines):
    with open(os.path.join(HERE, name), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    write("win.script", win())
    write("home_continue.script", home_continue())
