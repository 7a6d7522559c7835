#!/usr/bin/env python3
# Writes the runner scripts of this folder: game 3 played as a player plays it. The writer
# keeps the bar as the game does (held items newest first, four slots a page, the roses
# counted on one icon) and pages the bar to the icon it presses; the tile swap's sequence is
# found here by a search over the tiles' faces. Scores are those the virtual clock gives
# (7 points per counted second); they change only when the time a script takes changes.
import collections, os

SCORES = {"win": "952", "home1": "308", "home2": "385", "home3": "1008", "home": "1043"}  # the scores the virtual clock gives each run

# ---------------------------------------------------------------- the puzzles' data
LOCKS = {  # instance: (dial prefix, answer frames)
    "Symbol11copy5_368": ("d", [2, 4, 3, 5]),
    "Symbol33_412": ("p", [5, 6, 2, 4, 3]),
    "Symbol40_413": ("p", [6, 9, 4, 10, 7]),
    "rbx": ("p", [4, 2, 3, 6]),
    "Symbol49_416": ("p", [3, 5, 2, 6, 4]),
    "Symbol51_417": ("p", [6, 9, 18, 19, 20]),
    "hbx": ("p", [4, 2, 8, 6]),
    "Symbol69_420": ("p", [3, 6, 4, 5, 2]),
    "Symbol76copy_425": ("p", [10, 9, 6, 4, 7]),
}
LAST = {"Symbol11copy5_368": 15, "Symbol33_412": 16, "Symbol40_413": 15, "rbx": 16, "Symbol49_416": 15,
        "Symbol51_417": 15, "hbx": 17, "Symbol69_420": 18, "Symbol76copy_425": 17}
TILE_NB = {1: [5, 6, 3], 2: [3, 7], 3: [1, 2, 4], 4: [3, 9], 5: [1, 6], 6: [1, 5], 7: [2, 8], 8: [7, 9], 9: [4, 8]}
TILE_START = {1: 3, 2: 5, 3: 9, 4: 7, 5: 1, 6: 8, 7: 2, 8: 4, 9: 6}
ROMAN = ["m1", "m6", "m4", "m5", "m2", "m3", "m6", "m3", "m1", "m4"]
BOMB = [4, 5, 2, 3]
SLIDE_X, SLIDE_Y = 560, 300       # the sliding blocks' place in close-up "f7"
SLIDE_ARROW = {2: (-50, 160)}      # arrow r2 (right) in the puzzle's coordinates

def tile_swaps():
    """Shortest swap sequence (tile pairs, first tile listing the second) to faces 1..9."""
    start = tuple(TILE_START[k] for k in range(1, 10))
    goal = tuple(range(1, 10))
    edges = sorted({tuple(sorted((a, b))) for a, l in TILE_NB.items() for b in l})
    prev = {start: None}
    q = collections.deque([start])
    while q:
        s = q.popleft()
        if s == goal: break
        for a, b in edges:
            t = list(s); t[a - 1], t[b - 1] = t[b - 1], t[a - 1]; t = tuple(t)
            if t not in prev: prev[t] = (s, (a, b)); q.append(t)
    out = []
    s = goal
    while prev[s] is not None:
        s, e = prev[s]
        out.append(e)
    out.reverse()
    return [(a, b) if b in TILE_NB[a] else (b, a) for a, b in out]

# ---------------------------------------------------------------- the writer
class Run:
    def __init__(self):
        self.lines = []
        self.array = []   # held items, newest first, as the game keeps them
        self.roses = 0
        self.page = 0     # the bar's page

    def w(self, *lines):
        for l in lines: self.lines.extend(l.split("\n"))

    def text(self): return "\n".join(self.lines) + "\n"

    def arr(self): return "[" + ",".join(map(str, self.array)) + "]"

    def check_bar(self):
        self.w("expect game.array %s" % self.arr(), "expect game.IconCount1 %d" % self.roses)

    # ---- moves (game 3 moves at once: no wait)
    def go(self, hot, label): self.w("tap game/%s" % hot, "expect game label %s" % label)
    def down(self, label): self.w("tap game/Down_btn", "expect game label %s" % label)
    def arrow(self, a, label): self.w("tap game/%s_btn" % a, "expect game label %s" % label)

    # ---- the bar
    def page_to(self, item):
        want = self.array.index(item) // 4
        while self.page < want:
            self.w("tap game/pannals/Up_Arr", "wait 600"); self.page += 1
        while self.page > want:
            self.w("tap game/pannals/Down_Arr", "wait 600"); self.page -= 1

    def taken(self, item):
        if item == 2:
            self.roses += 1
            if self.roses == 1: self.array.insert(0, 2)
        elif item not in self.array:
            self.array.insert(0, item)

    def take(self, path, flag, item, wait=1200):
        self.w("tap game/%s" % path, "wait %d" % wait, "expect game.%s true" % flag)
        self.taken(item)
        self.check_bar()

    def removed(self, item):
        self.array = [i for i in self.array if i != item]

    def open_page(self, item, page):
        self.page_to(item)
        self.w("tap game/md%d" % item, "expect game/panel frame %d" % page, "expect game.DragClip true")

    def close_page(self):
        self.w("tap game/panel/btn", "expect game/panel frame 1", "expect game.DragClip false")

    def read_card(self, item, page, cls, clue):
        self.open_page(item, page)
        self.w("tap game/%s/w1" % cls, "expect game.%s true" % clue)
        self.close_page()

    def open_and_take(self, item, page, cls, last, reward, flag, gift):
        """Opens the page of `item`, opens its cover, takes `gift` (the item leaves the bar)."""
        self.open_page(item, page)
        self.w("tap game/%s/w1" % cls)
        if last > 2: self.w("waitfor game/%s frame %d 2000" % (cls, last))
        self.removed(item)
        self.take("%s/%s" % (cls, reward), flag, gift)
        self.w("expect game/panel frame %d" % page, "expect game/%s/%s hidden" % (cls, reward))
        self.close_page()

    def drag(self, item, target, wait=150):
        self.page_to(item)
        self.w("drag game/md%d game/%s" % (item, target), "wait %d" % wait)

    # ---- puzzles
    def dial(self, inst, cover=True):
        prefix, answers = LOCKS[inst]
        if cover: self.w("tap game/%s/w1" % inst)
        self.w("# %s: %s" % (inst, " ".join(map(str, answers))))
        for k, a in enumerate(answers, 1):
            for _ in range(a - 1): self.w("tap game/%s/%s%d" % (inst, prefix, k))
        self.w("waitfor game/%s frame %d 3000" % (inst, LAST[inst]))

    def lock(self, hot, closeup, inst, used, reward, flag, item, back, cover=True):
        """Opens a lock's close-up, turns its dials to the answer, takes its reward, goes back."""
        self.go(hot, closeup); self.dial(inst, cover)
        if used: self.removed(used)
        self.take("%s/%s" % (inst, reward), flag, item)
        self.down(back)

    def tiles(self):
        for a, b in tile_swaps():
            self.w("tap game/Symbol82_427/m%d" % a, "tap game/Symbol82_427/m%d" % b, "wait 450")

    def slide(self, block, frames=115):
        """Selects a block and holds the right arrow until it stops at its contact."""
        ax, ay = SLIDE_ARROW[2]
        self.w("tap game/Symbol7_370/m%d" % block, "press game/Symbol7_370/r2", "frames %d" % frames,
               "release-at %d %d" % (SLIDE_X + ax, SLIDE_Y + ay))

# ---------------------------------------------------------------- the parts of a run
def to_first_view(r):
    r.w("""# Start-up to the host screen, then game 3's play page.
waitfor shell frame 2 20000
tap play_btn
tap next_btns
expect shell label main
tap lmc/m3
waitfor game frame 2 20000
wait 150
expect game label playpage
expect game/loadbtn frame 2
# New game: the instructions page, then go.
tap game/play_btn
expect game label instrcutionpage
expect store morvadine empty
tap game/next_btns
expect game label main
expect game.once true
expect game.gametimeStart true
expect sound gameSound playing
# Until the door is open only room "main" and its close-ups can be reached.
expect game/Right_btn hidden
expect game/Left_btn hidden""")

def door(r):
    r.w("# ---- the net's line, the screw lock, the wood box, the basket, the sock")
    r.go("m2", "f4"); r.w("expect game.screw_line_seen true"); r.down("main")
    r.go("m4", "f6"); r.dial("Symbol11copy5_368"); r.w("expect game.screw_line_used true")
    r.take("Symbol11copy5_368/pt1", "screw_taken", 1)
    r.down("main"); r.w("expect game/m4.buttonMode false", "expect game/eresrfsdfdf_88 frame 15")
    r.go("m5", "f18"); r.w("tap game/Symbol73copy_424/w1", "waitfor game/Symbol73copy_424 frame 15 2000")
    r.take("Symbol73copy_424/pt1", "paper_taken1", 6)
    r.down("main")
    r.go("m6", "f23"); r.w("tap game/Symbol84_429/w1", "waitfor game/Symbol84_429 frame 6 2000")
    r.take("Symbol84_429/pt1", "rose_btn_taken1", 2)
    r.w("expect game/md2/gtxt text 1", "expect game/Symbol84_429 frame 10")
    r.down("main")
    r.w("# the sock stands in room main: its round paper can be taken",
        "tap game/Symbol71_46/w1", "expect game.sock_clicked true", "waitfor game/Symbol71_46 frame 8 2000")
    r.take("Symbol71_46/pt1", "round_paper_taken1", 12)
    r.w("expect game/Symbol71_46 frame 12")
    r.w("# ---- the screwdriver takes the net's four screws in turn; the door opens")
    r.go("m2", "f4")
    for k in range(1, 5):
        r.drag(1, "wbx", 700 if k < 4 else 100)
        r.w("expect game.net_hitted%d true" % k, "expect game/wbx/n%d label sw" % k if k < 4 else "expect game.all_net_removed true")
    r.w("waitfor game label f5 3000", "expect game.door_opened true", "waitfor game/drs frame 15 3000",
        "expect game/Right_btn visible", "wait 1000")
    r.check_bar()
    r.arrow("Right", "f1")

def screwbox_tiles(r):
    r.w("# ---- the screw box takes the screwdriver's fifth use; the soft paper; the tile swap")
    r.go("m11", "f24")
    r.drag(1, "sbx", 800); r.removed(1)
    r.w("expect game.screw_hitted true", "waitfor game/sbx frame 30 3000")
    r.check_bar()
    r.take("sbx/pt2", "soft_paper_taken", 5)
    r.read_card(5, 5, "Symbol44_132", "dots_count_seen")
    r.down("f1")
    r.go("m10", "f22"); r.tiles()
    r.w("waitfor game/Symbol82_427 frame 16 3000", "expect game.triangle_puzzle_solved true")
    r.take("Symbol82_427/pt1", "paper_roll", 24)
    r.take("Symbol82_427/pt2", "key_taken", 25)
    r.down("f1"); r.w("expect game/m10.buttonMode false")
    r.read_card(24, 14, "Symbol83_162", "num_58396_seen")

def rooms_2_3(r):
    r.w("# ---- room 3: the lined door, the number box")
    r.arrow("Right", "f2")
    r.go("m15", "f17"); r.w("tap game/Symbol72_423/w1", "waitfor game/Symbol72_423 frame 14 2000")
    r.take("Symbol72_423/pt1", "round_paper_taken2", 13)
    r.down("f2")
    r.go("m21", "f19"); r.w("tap game/Symbol75copy_329/w1", "expect game.numbers_seen true",
                            "waitfor game/Symbol75copy_329 frame 15 2000")
    r.take("Symbol75copy_329/pt1", "paper_taken5", 10)
    r.down("f2")
    r.w("# ---- room 4: the cap, the key box, the box and its bag")
    r.arrow("Right", "f3")
    r.go("m16", "f16"); r.w("tap game/Symbol85_428/w1", "waitfor game/Symbol85_428 frame 16 2000")
    r.take("Symbol85_428/pt1", "round_paper_taken3", 14)
    r.w("expect game/Symbol85_428 label ss")
    r.down("f3")
    r.go("m20", "f21")
    r.drag(25, "kbx"); r.removed(25)
    r.w("expect game.key_hitted true", "waitfor game/kbx frame 27 3000")
    r.check_bar()
    r.w("# the second rose only zooms: the count goes to 2")
    r.take("kbx/pt1", "rose_btn_taken2", 2, 900)
    r.w("expect game/md2/gtxt text 2")
    r.take("kbx/pt2", "paper_taken4", 9)
    r.down("f3"); r.w("expect game/m20.buttonMode false")
    r.go("m18", "f25"); r.w("tap game/Symbol87_431/w1", "waitfor game/Symbol87_431 frame 15 2000")
    r.take("Symbol87_431/pt1", "bag_taken", 18)
    r.down("f3")
    r.open_and_take(18, 8, "cgxcgxcgresxcvyhcvhcvhSymbol34_146", 11, "pt1", "paper_taken3", 8)

def drum_colours(r):
    r.w("# ---- the drum lock (paper roll), the colours lock (blue paper)")
    r.arrow("Left", "f2"); r.arrow("Left", "f1"); r.arrow("Left", "main")
    r.lock("m3", "f10", "Symbol40_413", 24, "pt2", "blue_paper_taken", 23, "main")
    r.read_card(23, 13, "Symbol78copy_160", "colours_byvrg_seen")
    r.arrow("Right", "f1")
    r.lock("m12", "f15", "Symbol69_420", 23, "pt2", "round_paper_taken4", 15, "f1")

def holders(r):
    r.w("# ---- the four round papers on their holder: the full round")
    r.open_page(15, 6)
    for item in (15, 14, 13, 12):
        r.drag(item, "panel/ss"); r.removed(item)
        r.w("expect game.round_paper_hitted%d true" % (item - 11))
    r.w("expect game.all_round_papers_hitted true", "expect game/panel/ss frame 2")
    r.take("panel/ss/pt1", "full_round_taken", 28)
    r.close_page(); r.check_bar()
    r.w("# ---- papers 1, 3, 4, 5 on the five-papers holder; closing the page hands it out")
    r.open_page(8, 4)
    for item in (8, 9, 10, 6):
        r.drag(item, "panel/cc"); r.removed(item)
        r.w("expect game.paper_hitted%d true" % (item - 5))
    r.close_page(); r.array.insert(0, 11)
    r.w("expect MyVar3.my_papers_hit true", "expect game/md11/cc/b1 visible", "expect game/md11/cc/b2 hidden")
    r.check_bar()

def dots_to_red(r):
    r.w("# ---- both roses on the dots lock, then its dials (soft paper)")
    r.arrow("Right", "f2")
    r.go("m13", "f11")
    r.drag(2, "rbx", 450); r.roses -= 1
    r.w("expect game/rbx/r1 frame 2", "expect game/rbx frame 1", "expect game/md2/gtxt text 1")
    r.drag(2, "rbx", 450); r.roses -= 1; r.removed(2)
    r.w("expect game.all_roses_hitted true", "expect game/rbx frame 2")
    r.check_bar()
    r.dial("rbx", cover=False); r.removed(5)
    r.take("rbx/pt1", "paper_taken2", 7)
    r.take("rbx/pt2", "yellow_paper_taken", 19)
    r.down("f2")
    r.open_page(11, 4)
    r.drag(7, "panel/cc"); r.removed(7)
    r.w("expect game.all_papers_hitted true", "expect game/panel/cc frame 2")
    r.close_page()
    r.w("expect game/md11/cc/b2 visible")
    r.check_bar()
    r.read_card(19, 9, "Symbol56_150", "arrows_clue_seen")
    r.w("# ---- the arrows lock (full round, yellow paper), letters (brown), faces (gold), red boxes (sandle)")
    r.arrow("Left", "f1")
    r.go("m8", "f14")
    r.drag(28, "hbx"); r.removed(28)
    r.w("expect game.full_round_hitted true", "expect game/hbx frame 2")
    r.dial("hbx"); r.removed(19)
    r.take("hbx/pt2", "brown_paper_taken", 20)
    r.down("f1")
    r.read_card(20, 10, "Symbol67_153", "alpha_first_seen")
    r.arrow("Right", "f2")
    r.lock("m14", "f13", "Symbol51_417", 20, "pt2", "gold_paper_taken", 17, "f2")
    r.read_card(17, 7, "Symbol53_144", "men_faces_seen")
    r.arrow("Left", "f1")
    r.lock("m9", "f12", "Symbol49_416", 17, "pt2", "sandle_paper_taken", 21, "f1")
    r.read_card(21, 11, "Symbol74copy2_156", "red_dots_seen")
    r.arrow("Right", "f2"); r.arrow("Right", "f3")
    r.lock("m17", "f20", "Symbol76copy_425", 21, "pt2", "rose_paper_taken", 22, "f3")
    r.read_card(22, 12, "Symbol77copy_158", "color_nums_seen")

def roman_balls_blocks(r):
    r.w("# ---- the roman board (the five papers), the balls lock, the sliding blocks")
    r.arrow("Left", "f2"); r.arrow("Left", "f1"); r.arrow("Left", "main")
    r.go("m1", "f8")
    for i, b in enumerate(ROMAN, 1):
        r.w("tap game/rmb/%s" % b)
        if i % 2 == 0: r.w("expect game/rmb/s%d frame 2" % (i // 2))
    r.removed(11)
    r.w("expect game.roman_paper_solved true", "wait 300", "expect game/rmb frame 2")
    r.check_bar()
    r.down("main")
    r.arrow("Right", "f1"); r.arrow("Right", "f2"); r.arrow("Right", "f3")
    r.go("m19", "f9"); r.dial("Symbol33_412", cover=False)
    r.take("Symbol33_412/pt2", "puzzle_paper_taken", 4)
    r.down("f3")
    r.read_card(4, 3, "Symbol18_114", "puzzle_clue_seen")
    r.arrow("Left", "f2"); r.arrow("Left", "f1")
    r.go("m7", "f7")
    for block in (3, 2, 1, 6, 5, 4, 9, 8, 7):
        r.slide(block)
    r.removed(4)
    r.w("expect game.puzzle_solved true", "waitfor game/Symbol7_370 frame 14 3000")
    r.take("Symbol7_370/pt1", "safeguard_taken", 3)
    r.down("f1"); r.w("expect game/m7.buttonMode false")

def cutter_to_bomb(r):
    """The page closes by its button only; room 4 offers the cutter, and the bomb's icon opens
    the page again over room main, where the cutter is dropped on it."""
    r.close_page()
    r.arrow("Right", "f1"); r.arrow("Right", "f2"); r.arrow("Right", "f3")
    r.w("expect game/tc frame 2")
    r.take("tc", "cutter_taken", 27)
    r.w("expect game/tc hidden")
    r.open_page(26, 15)
    r.w("expect game label main", "expect game/bomb label ff")
    r.drag(27, "panel/bomb", 100); r.removed(27)

def bomb(r):
    r.w("# ---- the safeguard case gives the bomb; the bomb page opens over room main")
    r.open_and_take(3, 2, "Symbol13_111", 2, "pt1", "timebomb_taken", 26)
    r.open_page(26, 15)
    r.w("expect game label main", "expect game/bomb/rr frame 1")
    r.w("# lift the cover and enter the code; a room arrow beside the open page reaches nothing",
        "tap game/Right_btn", "expect game label main", "expect game/panel frame 15",
        "tap game/bomb/w1", "expect game.bomb_arrow_clicked true")
    for k, n in enumerate(BOMB, 1):
        for _ in range(n): r.w("tap game/bomb/d%d" % k)
    r.removed(22)
    r.w("expect game.color_nums_used true", "waitfor game/bomb label ff 2000", "expect game.text_seen true",
        "expect game/bomb/ss frame 2")
    r.check_bar()
    cutter_to_bomb(r)
    r.w("expect game.cutter_hitted true", "expect game/bomb label bb")

def ending(r, score):
    r.w("waitfor game/bomb frame 38 5000", "expect game.gameStatus true", "expect store morvadine empty",
        "expect sound gameSound stopped", "expect game.gametimeStart false", "wait 900", "expect game label main",
        "wait 200", "expect game label finalpages", "expect game/total_txt text %s" % score,
        "expect MyVar3.my_papers_hit false", "expect game.bg_mut false",
        "tap game/again_btn", "expect game label playpage", "expect game/play_btn visible", "expect game/loadbtn frame 2")

def win_script(out):
    r = Run()
    to_first_view(r); door(r); screwbox_tiles(r); rooms_2_3(r); drum_colours(r); holders(r); dots_to_red(r)
    roman_balls_blocks(r); bomb(r); ending(r, SCORES.get("win", "0"))
    open(out, "w").write("# Game 3 from the select screen to the final page, as a player plays it: taps on\n"
                         "# hotspots, arrows, covers, dials, tiles, buttons and blocks, drags from the bar onto\n"
                         "# the targets and the panel's pages, waits on the virtual clock.\n" + r.text())

def home_and_continue(r, label, frame, flags, checks=(), score="0", hand_out=None):
    """Home (confirmed) saves and drops the game; the select button and continue bring it back."""
    r.w("# ---- home: the run is saved and the game dropped; continue brings it back",
        "tap game/hm_btn", "expect HomeMc visible", "tap hmeyes_Btn", "wait 1500", 'expect shell.currentSWF "null"',
        "expect store morvadine lastFrame %d" % frame, "expect store morvadine array %s" % r.arr(),
        "expect store morvadine IconCount1 %d" % r.roses, "expect store morvadine score %s" % score)
    for f in flags: r.w("expect store morvadine %s true" % f)
    if hand_out: r.array.insert(0, hand_out)
    r.w("tap lmc/m3", "waitfor game frame 2 20000", "wait 150", "expect game label playpage",
        "expect game/loadbtn frame 1", "expect game/play_btn hidden", "expect game.score 0",
        "tap game/loadbtn", "expect game label %s" % label, "expect game.once true", "expect game.gametimeStart true",
        "expect sound gameSound playing", "expect game.score %s" % score)
    r.page = 0
    for c in checks: r.w(c)
    for f in flags: r.w("expect game.%s true" % f)

def home_continue_script(out):
    r = Run()
    to_first_view(r); door(r); screwbox_tiles(r); rooms_2_3(r)
    # a room view, ten items held, two roses on one icon, the bar on its first page
    home_and_continue(r, "f3", 7, ["paper_taken3", "bag_clicked", "key_hitted", "rose_btn_taken2", "door_opened",
                                   "screw_hitted", "num_58396_seen", "numbers_seen", "round_paper_taken1"],
                      ["expect game/md2/gtxt text 2", "expect game/md8.y 48.75", "expect game/md8.x 50",
                       "expect game/Symbol85_428 absent", "expect game/sdszfdfg_338 frame 17", "expect game/tc frame 1"],
                      SCORES.get("home1", "0"))
    r.check_bar()
    drum_colours(r)
    r.w("# ---- the round papers, then papers 3 and 4 placed with the five-papers page left open")
    r.open_page(15, 6)
    for item in (15, 14, 13, 12):
        r.drag(item, "panel/ss"); r.removed(item)
    r.take("panel/ss/pt1", "full_round_taken", 28)
    r.close_page()
    r.open_page(8, 4)
    for item in (8, 9):
        r.drag(item, "panel/cc"); r.removed(item)
    r.w("expect MyVar3.my_papers_hit false", "expect game.DragClip true")
    # the first view hands the holder out (no flight); the shell's second read keeps it
    home_and_continue(r, "f1", 5, ["paper_hitted3", "paper_hitted4", "full_round_taken", "colours_byvrg_used"],
                      ["expect MyVar3.my_papers_hit true", "expect game/panel frame 1", "expect game.DragClip false",
                       "expect game/md11/cc/b3 visible", "expect game/md11/cc/b4 visible", "expect game/md11/cc/b1 hidden",
                       "expect game/md11.y 48.75"], SCORES.get("home2", "0"), 11)
    r.check_bar()
    r.open_page(11, 4)
    for item in (10, 6):
        r.drag(item, "panel/cc"); r.removed(item)
    r.close_page()
    r.w("# closing the page again hands out nothing more")
    r.check_bar()
    dots_to_red(r)
    roman_balls_blocks(r)
    r.open_and_take(3, 2, "Symbol13_111", 2, "pt1", "timebomb_taken", 26)
    r.w("# ---- the bomb page open for ten red steps, then home: the red dial's frame is saved")
    r.open_page(26, 15)
    r.w("expect game/bomb/rr frame 1", "wait 12100", "expect game/bomb/rr frame 11", "expect game.cf 11")
    home_and_continue(r, "main", 4, ["timebomb_taken", "puzzle_solved", "color_nums_seen"],
                      ["expect game.cf 11", "expect game/panel frame 1"], SCORES.get("home3", "0"))
    r.open_page(26, 15)
    r.w("expect game/bomb/rr frame 11", "wait 1250", "expect game/bomb/rr frame 12")
    r.w("tap game/bomb/w1")
    for k, n in enumerate(BOMB, 1):
        for _ in range(n): r.w("tap game/bomb/d%d" % k)
    r.removed(22)
    r.w("waitfor game/bomb label ff 2000")
    cutter_to_bomb(r)
    ending(r, SCORES.get("home", "0"))
    open(out, "w").write("# Game 3 left three times by home and continued from the play page: a room view with ten\n"
                         "# items and two roses held, the five-papers page left open with two papers placed (the\n"
                         "# holder is handed out on continue and stays), and the bomb page open after ten red\n"
                         "# steps (the red dial resumes at its frame); the run then goes on to the final page.\n"
                         + r.text())

def edges_script(out):
    r = Run()
    to_first_view(r)
    r.w("# ---- the screw lock before its clue: the right dials do nothing; leaving shows the cover again")
    r.go("m4", "f6")
    r.w("tap game/Symbol11copy5_368/w1", "expect game/Symbol11copy5_368 frame 2")
    prefix, answers = LOCKS["Symbol11copy5_368"]
    for k, a in enumerate(answers, 1):
        for _ in range(a - 1): r.w("tap game/Symbol11copy5_368/d%d" % k)
    r.w("wait 300", "expect game/Symbol11copy5_368 frame 2", "expect game.screw_line_used false")
    r.down("main"); r.go("m4", "f6")
    r.w("expect game/Symbol11copy5_368 frame 1", "expect game/Symbol11copy5_368/w1.buttonMode true")
    r.down("main")
    r.go("m2", "f4"); r.w("expect game.screw_line_seen true"); r.down("main")
    r.w("# solved, then left during the 200 ms wait: the next visit shows the open lock and its reward")
    r.go("m4", "f6"); r.w("tap game/Symbol11copy5_368/w1")
    for k, a in enumerate(answers, 1):
        for _ in range(a - 1): r.w("tap game/Symbol11copy5_368/d%d" % k)
    r.w("expect game.screw_line_used true", "expect game/Symbol11copy5_368/d1.buttonMode false")
    r.w("tap game/Down_btn", "expect game label main", "wait 300", "expect game/eresrfsdfdf_88 frame 15",
        "expect game/eresrfsdfdf_88/pt1 visible", "expect game/m4.buttonMode true",
        "# the twin shows the screwdriver but does not give it: a tap on it opens its close-up, as m4 does",
        "tap game/eresrfsdfdf_88", "wait 100", "expect game label f6", "expect game.screw_taken false")
    r.w("expect game/Symbol11copy5_368 frame 15")
    r.take("Symbol11copy5_368/pt1", "screw_taken", 1)
    r.down("main")
    r.w("# ---- the basket: opened and left, it offers its rose again without the animation")
    r.go("m6", "f23"); r.w("tap game/Symbol84_429/w1", "waitfor game/Symbol84_429 frame 6 2000")
    r.down("main"); r.go("m6", "f23"); r.w("expect game/Symbol84_429 frame 6", "expect game/Symbol84_429/pt1 visible")
    r.take("Symbol84_429/pt1", "rose_btn_taken1", 2)
    r.down("main")
    r.w("# ---- the sock opened and left shows its paper at once ('ff')",
        "tap game/Symbol71_46/w1", "waitfor game/Symbol71_46 frame 8 2000")
    r.go("m2", "f4"); r.down("main")
    r.w("expect game/Symbol71_46 label ff", "expect game/Symbol71_46/pt1 visible")
    r.w("# ---- the screwdriver: while it waits to come back every bar press only plays Button")
    r.go("m2", "f4")
    r.drag(1, "wbx", 100)
    r.w("expect game.net_hitted1 true", "expect game.coomonboo true", "press game/md2", "release game/md2",
        "expect game.IconCount1 1", "expect game/md2 visible", "expect game.DragClip false", "wait 700",
        "expect game.coomonboo false", "expect game/md1 visible")
    r.w("# a drop anywhere on the net takes the next screw: 2, 3, 4 in turn")
    for k in range(2, 5):
        r.drag(1, "wbx/n1", 700 if k < 4 else 100)
        r.w("expect game.net_hitted%d true" % k)
    r.w("waitfor game label f5 3000", "expect game/Right_btn hidden", "waitfor game/drs frame 15 3000",
        "expect game/Right_btn visible", "wait 1000")
    r.check_bar()
    r.down("main")
    r.w("# the door is open: main shows its right arrow, the net's hotspot is retired",
        "expect game/Right_btn visible", "expect game/m2.buttonMode false", "expect game/Symbol10_96 frame 15",
        "expect game/Symbol8_99 frame 11", "tap game/m2", "expect game label main")
    r.w("# ---- the bar pages: down does nothing on the first page, four up presses reach the fifth",
        "tap game/pannals/Down_Arr", "wait 600", "expect game/pannals/content.y 0")
    for p in range(1, 5):
        r.w("tap game/pannals/Up_Arr", "wait 600", "expect game/pannals/content.y %d" % (-390 * p))
    r.w("tap game/pannals/Up_Arr", "wait 600", "expect game/pannals/content.y -1560",
        "# a slide holds the input: a hotspot tapped during it does nothing",
        "tap game/pannals/Down_Arr", "tap game/m1", "expect game label main", "wait 600",
        "expect game/pannals/content.y -1170")
    for p in (2, 1, 0):
        r.w("tap game/pannals/Down_Arr", "wait 600", "expect game/pannals/content.y %d" % (-390 * p))
    r.arrow("Right", "f1")

    r.w("# ---- the tile swap: only a first tile's neighbours swap with it; leaving starts afresh")
    r.go("m10", "f22")
    r.w("expect game/Symbol82_427/m1 frame 3", "tap game/Symbol82_427/m1", 'expect game/Symbol82_427.temp "m1"',
        "tap game/Symbol82_427/m2", "tap game/Symbol82_427/m1", "wait 450", 'expect game/Symbol82_427.temp "m1"',
        "expect game/Symbol82_427/m2 frame 5", "tap game/Symbol82_427/m5", "wait 450",
        "expect game/Symbol82_427/m1 frame 1", "expect game/Symbol82_427/m5 frame 3", 'expect game/Symbol82_427.temp "null"')
    r.down("f1"); r.go("m10", "f22")
    r.w("expect game/Symbol82_427/m1 frame 3", "expect game/Symbol82_427/m5 frame 1")
    r.tiles()
    r.w("waitfor game/Symbol82_427 frame 16 3000")
    r.take("Symbol82_427/pt2", "key_taken", 25)
    r.down("f1")
    r.w("# one reward left: the hotspot stays; the room's twin offers the paper roll",
        "expect game/m10.buttonMode true", "expect game/eeertgrdtgdf_300/pt2 hidden")
    r.take("eeertgrdtgdf_300/pt1", "paper_roll", 24)
    r.w("expect game/eeertgrdtgdf_300/pt1 hidden")
    r.arrow("Left", "main"); r.arrow("Right", "f1")
    r.w("expect game/m10.buttonMode false")

    r.w("# ---- the sliding blocks: a block against a wall does not move; all on their marks without the",
        "# clue does nothing; the skip button solves at once")
    r.go("m7", "f7")
    r.w("tap game/Symbol7_370/m1", 'expect game/Symbol7_370.mc "m1"', "expect game/Symbol7_370/m1.x -180",
        "press game/Symbol7_370/r4", "frames 10", "release game/Symbol7_370/r4", "expect game/Symbol7_370/m1.x -180",
        "expect game/Symbol7_370.stepping false",
        "# block 2 to the left stops against block 1",
        "tap game/Symbol7_370/m2", "press game/Symbol7_370/r4", "frames 10", "release game/Symbol7_370/r4",
        "expect game/Symbol7_370/m2.x -108")
    for block in (3, 2, 1, 6, 5, 4, 9, 8, 7):
        r.slide(block)
    r.w("expect game/Symbol7_370/m1.x 36", "expect game/Symbol7_370/m7.x 36", "expect game/Symbol7_370/m9.x 180",
        "expect game.puzzle_solved false", "expect game/Symbol7_370 frame 1",
        "# a release away from the puzzle is not heard: the block goes on to its contact",
        "tap game/Symbol7_370/m7", "press game/Symbol7_370/r4", "move-to 980 560", "release-at 980 560",
        "expect game/Symbol7_370.stepping true", "frames 120", "expect game/Symbol7_370.stepping false",
        "expect game/Symbol7_370/m7.x -180",
        "tap game/Symbol7_370/skipBtn", "expect game.puzzle_solved true", "expect game/Symbol7_370/m1.buttonMode false",
        "waitfor game/Symbol7_370 frame 14 3000")
    r.down("f1")
    r.w("# the safeguard taken from the room's twin retires the hotspot", "expect game/m7.buttonMode true")
    r.take("Symbol7copy5_280/pt1", "safeguard_taken", 3)
    r.arrow("Left", "main"); r.arrow("Right", "f1"); r.w("expect game/m7.buttonMode false")

    r.w("# ---- the screw box takes the screwdriver's fifth use")
    r.go("m11", "f24"); r.drag(1, "sbx", 800); r.removed(1)
    r.w("waitfor game/sbx frame 30 3000"); r.take("sbx/pt2", "soft_paper_taken", 5); r.down("f1")

    r.w("# ---- the key box does nothing before the key; its rose is the second: two on one icon")
    r.arrow("Right", "f2"); r.arrow("Right", "f3")
    r.go("m20", "f21")
    r.w("tap game/kbx", "wait 100", "expect game/kbx frame 1")
    r.drag(25, "kbx"); r.removed(25)
    r.w("waitfor game/kbx frame 27 3000")
    r.take("kbx/pt1", "rose_btn_taken2", 2, 900)
    r.down("f3")
    r.w("# one reward left: the hotspot stays armed, the paper offered on the next entry",
        "expect game/m20.buttonMode true", "expect game/esfrsfg_335/pt1 hidden", "expect game/esfrsfg_335/pt2 visible")
    r.go("m20", "f21"); r.w("expect game/kbx frame 27", "expect game/kbx/pt1 hidden")
    r.take("kbx/pt2", "paper_taken4", 9)
    r.down("f3")
    r.w("# a rose pressed with two held: one in hand, the icon stays; a miss gives it back")
    r.page_to(2)
    r.w("press game/md2", "expect game.IconCount1 1", "expect game/md2 visible", "move-to game/m16",
        "release game/m16", "wait 450", "expect game.IconCount1 2", "expect game/md2/gtxt text 2")
    r.arrow("Left", "f2")
    r.w("# ---- the dots lock: one rose shows and keeps it locked; the second unlocks its dials at once")
    r.go("m13", "f11")
    r.drag(2, "rbx", 450); r.roses -= 1
    r.w("expect game/rbx/r1 frame 2", "expect game/rbx/r2 frame 1", "expect game/rbx frame 1", "expect game/md2 visible")
    r.down("f2"); r.w("expect game/afdsfdff_315 frame 1", "expect game/afdsfdff_315/r1 frame 2")
    r.go("m13", "f11"); r.w("expect game/rbx/r1 frame 2")
    r.drag(2, "rbx", 450); r.roses -= 1; r.removed(2)
    r.w("expect game/rbx frame 2", "expect game/rbx/p1.buttonMode true", "expect game/md2.x 1500")
    r.check_bar()
    r.down("f2")

    r.w("# ---- papers: a paper with none placed opens the empty holder; another paper is dragged onto it")
    r.open_page(9, 4)
    r.w("expect game/panel/cc/b4 frame 1")
    r.drag(9, "panel/cc"); r.removed(9)
    r.w("expect game/panel/cc/b4 frame 2", "expect game.paper_hitted4 true")
    r.close_page(); r.array.insert(0, 11)
    r.w("# closing the page hands out the holder at once, with the object sound and no flight",
        "expect red/NHouseMc3.mouseChildren true", "expect sound object played", "expect game/md11/cc/b4 visible",
        "expect game/md11/cc/b1 hidden")
    r.check_bar()
    r.open_page(11, 4); r.close_page()
    r.w("# closing it again gives nothing more")
    r.check_bar()

    r.w("# ---- the safeguard case: the bomb taken, the safeguard leaves the bar while the page stays")
    r.open_page(3, 2)
    r.w("tap game/Symbol13_111/w1")
    r.removed(3)
    r.take("Symbol13_111/pt1", "timebomb_taken", 26)
    r.w("expect game/panel frame 2", "expect game/Symbol13_111/pt1 hidden",
        "# the bomb pressed with this page open is dragged, and misses")
    r.drag(26, "panel/Symbol13_111", 450)
    r.w("expect game/panel frame 2", "expect game.DragClip true")
    r.check_bar()
    r.close_page()
    r.w("# ---- the bomb page opens over room main; its red dial steps every 1.2 s")
    r.open_page(26, 15)
    r.w("expect game label main", "expect game/bomb/rr frame 1", "wait 1150", "expect game/bomb/rr frame 1",
        "wait 100", "expect game/bomb/rr frame 2", "wait 10800", "expect game/bomb/rr frame 11")
    r.close_page()
    r.w("wait 2400", "expect game.cf 11")
    r.open_page(26, 15)
    r.w("expect game/bomb/rr frame 11",
        "# the shell's sound panel pauses the play timers but not the bomb",
        "tap game/mute_btn", "wait 600", "expect game.gametimePause true", "wait 2400",
        "expect game/bomb/rr frame 13", "tap cls", "wait 600")
    r.w("# the colour buttons: a count past its target cannot come back until the page is shown again",
        "tap game/bomb/w1", "expect game/bomb frame 2")
    for k, n in enumerate(BOMB, 1):
        for _ in range(n + (1 if k == 1 else 0)): r.w("tap game/bomb/d%d" % k)
    r.w("expect game/bomb/d1.count 5", "wait 300", "expect game.color_nums_used false", "expect game/bomb frame 2")
    r.close_page(); r.open_page(26, 15)
    r.w("expect game/bomb frame 2", "expect game/bomb/d1.count 0",
        "# the right presses before the rose paper's card was read: not accepted")
    for k, n in enumerate(BOMB, 1):
        for _ in range(n): r.w("tap game/bomb/d%d" % k)
    r.w("wait 300", "expect game.color_nums_used false", "expect game/bomb frame 2")
    r.close_page()
    r.w("expect game.cf 15", "wait 2500", "expect game.cf 15")
    open(out, "w").write("# Game 3's edge cases played through the pack: a lock before its clue and left during its\n"
                         "# wait, the screwdriver's press lock and the net in turn, the bar's five pages, the tile\n"
                         "# swap's neighbours, walls and marks of the sliding blocks and the skip, the twins' rewards,\n"
                         "# the roses and the paper holder, the safeguard case and the bomb page's dial and buttons.\n"
                         + r.text())

if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    win_script(os.path.join(here, "win.script"))
    home_continue_script(os.path.join(here, "home_continue.script"))
    edges_script(os.path.join(here, "edges.script"))
