#!/usr/bin/env python3
# Writes the runner scripts of this folder (win, exit_continue, edges): game 5 played as a
# player plays it. The generator keeps the player's view of the bar (the held items, newest
# first, five to a page, and the page shown) so that it pages the bar before it selects an
# item, and checks the held items after every take and use. The sliding puzzle's moves are
# a shortest solution found here by searching its positions; the swap puzzle's by routing each
# face along the tree of its neighbours. The scores are those the virtual clock gives (7 points
# per counted second) and change only when the time a script takes changes.
import collections, os

SCORE_WIN = "1001"
TIMECNT_AT_SCREW = 341
SCORE_EXIT1, SCORE_EXIT2 = "427", "630"

SLIDE_NB = {1: [2, 6], 2: [1, 3, 7], 3: [2, 4, 8], 4: [3, 5, 9], 5: [4, 10], 6: [1, 7], 7: [6, 8, 2], 8: [7, 9, 3],
            9: [8, 10, 4], 10: [9, 5]}
SLIDE_START = (3, 4, 2, 1, 6, 2, 5, 4, 3, 1)
SLIDE_GOAL = (1, 2, 3, 4, 6, 1, 2, 3, 4, 5)
SWAP_NB = {1: [4], 2: [5], 3: [6], 4: [1, 7], 5: [2, 8], 6: [3, 9], 7: [4, 10], 8: [5, 11], 9: [6, 12], 10: [11, 7],
           11: [10, 8, 12], 12: [11, 9]}
SWAP_START = [9, 12, 1, 7, 5, 3, 4, 2, 11, 10, 6, 8]

def solve_slide():
    """The taps of a shortest solution: each tap names the cell whose tile slides into the gap."""
    prev = {SLIDE_START: None}
    q = collections.deque([SLIDE_START])
    while q:
        s = q.popleft()
        if s == SLIDE_GOAL:
            break
        gap = s.index(6) + 1
        for k in SLIDE_NB[gap]:
            t = list(s)
            t[gap - 1], t[k - 1] = t[k - 1], t[gap - 1]
            t = tuple(t)
            if t not in prev:
                prev[t] = (s, k)
                q.append(t)
    taps, s = [], SLIDE_GOAL
    while prev[s]:
        s, k = prev[s]
        taps.append(k)
    return taps[::-1]

def solve_swap():
    """Swaps (first, second) that sort the faces: fix a leaf of the remaining tree at a time."""
    faces = {k: SWAP_START[k - 1] for k in range(1, 13)}
    remaining = set(range(1, 13))
    swaps = []
    def path(src, dst):
        prev = {src: None}
        q = collections.deque([src])
        while q:
            x = q.popleft()
            for y in SWAP_NB[x]:
                if y in remaining and y not in prev:
                    prev[y] = x
                    q.append(y)
        p = [dst]
        while prev[p[-1]] is not None:
            p.append(prev[p[-1]])
        return p[::-1]
    while remaining:
        leaf = min(v for v in remaining if sum(1 for y in SWAP_NB[v] if y in remaining) <= 1)
        src = [k for k in remaining if faces[k] == leaf][0]
        p = path(src, leaf)
        for a, b in zip(p, p[1:]):
            faces[a], faces[b] = faces[b], faces[a]
            swaps.append((a, b))
        remaining.discard(leaf)
    assert all(faces[k] == k for k in faces)
    return swaps

LOCKS = {  # room label, spot, answers, reward frame
    1: ("f1", 2, [8, 7, 10, 3, 5], 3), 2: ("f1", 5, [2, 4, 1, 3], 11), 3: ("f2", 2, [3, 2, 4, 1, 5], 12),
    4: ("f2", 3, [3, 4, 1, 5, 2], 23), 5: ("main", 2, [6, 5, 2, 4], 14), 6: ("f2", 5, [2, 7, 5, 2, 7], 14)}
ROOMS = ["main", "f1", "f2", "f3"]
COUNTED = {7: "IconCount", 9: "GoldCount"}

class Play:
    def __init__(self):
        self.lines = []
        self.array = []   # held items, newest first
        self.count = {7: 0, 9: 0}
        self.page = 0     # bar page shown
        self.room = None
    def w(self, *lines):
        for l in lines:
            self.lines.extend(l.strip("\n").split("\n"))
    def wrapper(self):
        return "Symbol40_40" if self.room == "main" else "Symbol141_257"
    def delay(self):
        return 200 if self.room == "main" else 20
    # ---- bar
    def held(self):
        self.w("expect game.array [%s]" % ",".join(map(str, self.array)))
    def taken(self, item, flight=1200):
        if item in COUNTED and self.count[item] > 0:
            self.count[item] += 1
            self.w("wait 1000", "expect MyVar5.%s %d" % (COUNTED[item], self.count[item]),
                   "expect game/md%d/gtxt text \"%d\"" % (item, self.count[item]))
        else:
            if item in COUNTED:
                self.count[item] = 1
            self.array.insert(0, item)
            self.page = 0
            self.w("wait %d" % flight)
            if item in COUNTED:
                self.w("expect game/md%d/gtxt text \"1\"" % item)
        self.held()
    def take(self, path, flag, item, flight=1200):
        self.w("tap game/%s" % path)
        self.taken(item, flight)
        self.w("expect MyVar5.%s true" % flag)
    def used(self, item):
        if item in COUNTED:
            self.count[item] -= 1
            if self.count[item] == 0:
                self.array.remove(item)
        else:
            self.array.remove(item)
    def select(self, item):
        idx = self.array.index(item)
        want = idx // 5
        while self.page < want:
            self.w("tap game/pannals/mov_up1", "wait 1050")
            self.page += 1
        while self.page > want:
            self.w("tap game/pannals/mov_dwn", "wait 1050")
            self.page -= 1
        self.w("tap game/md%d" % item, "expect game/md%d frame 2" % item)
    def use_until(self, item, path, flag, frame, limit=2000):
        """Uses the item on a target whose animation ends on `frame` of `path`'s clip."""
        self.use(item, path, flag)
        self.w("waitfor game/%s frame %d %d" % (path.rsplit("/", 1)[0], frame, limit), "wait 50")
    def use(self, item, path, flag=None, wait=None):
        self.select(item)
        self.w("tap game/%s" % path)
        if flag:
            self.w("expect MyVar5.%s true" % flag)
        self.used(item)
        if wait:
            self.w("wait %d" % wait)
        self.held()
    # ---- rooms and spots
    def enter(self, label):
        self.room = label
    def right(self):
        nxt = ROOMS[ROOMS.index(self.room) + 1]
        self.w("tap game/Right_btn", "wait 250", "expect game label %s" % nxt)
        self.room = nxt
    def back(self):
        nxt = ROOMS[ROOMS.index(self.room) - 1]
        self.w("tap game/next_bg", "wait 250", "expect game label %s" % nxt)
        self.room = nxt
    def goto(self, label):
        while self.room != label:
            if ROOMS.index(label) > ROOMS.index(self.room):
                self.right()
            else:
                self.back()
    def open(self, spot):
        self.w("tap game/dor/d%d" % spot, "wait %d" % (self.delay() + 30),
               "expect MyVar5.TopCount %d" % spot, "expect MyVar5.HitClip true", "expect game/%s/Down_btn visible" % self.wrapper())
    def close(self):
        self.w("tap game/%s/Down_btn" % self.wrapper(), "wait %d" % (self.delay() + 30),
               "expect MyVar5.HitClip false", "expect MyVar5.TopCount 0", "expect game/%s/Down_btn hidden" % self.wrapper())
    def finished(self, spot):
        """The spot handed out its last reward: closed at once and inert from now on."""
        self.w("expect MyVar5.HitClip false", "expect game/%s/Down_btn hidden" % self.wrapper(),
               "expect game/dor/d%d.buttonMode false" % spot, "expect game/dor/d%d frame 2" % spot)
    def dial(self, lock, solve=True):
        label, spot, answers, reward = LOCKS[lock]
        self.w("# lock %d: %s" % (lock, " ".join(map(str, answers))))
        for k, a in enumerate(answers, 1):
            for _ in range(a - 1):
                self.w("tap game/dor/m%d/d%d" % (spot, k))
        if solve:
            self.w("expect MyVar5.puzzlesolved%d true" % lock, "waitfor game/dor/m%d frame %d 3000" % (spot, reward),
                   "wait 50")
    def lock(self, lock, flag, item):
        label, spot, answers, reward = LOCKS[lock]
        self.goto(label)
        self.open(spot)
        self.dial(lock)
        self.take("dor/m%d/pt1" % spot, flag, item)
        self.finished(spot)

def start(p, label="new game"):
    p.w("# Start-up to the host screen, then game 5's play page.")
    for screen, button in (("frame 2", "play_btn"), ("frame 3", "next_btns")):
        p.w("waitfor shell %s 20000" % screen, "tap %s" % button)
    p.w("expect shell label main", "tap lmc/m5", "waitfor game frame 2 20000", "wait 150",
        "expect game label playpage", "expect game/play_btn visible", "expect game/loadbtn frame 2")
    p.w("""# New game: the instructions page, then go.
tap game/play_btn
expect game label instrcutionpage
expect store brisquel empty
tap game/next_btns
expect game label main
expect game.once true
expect game.gametimeStart true
expect sound gameSound playing
expect game/Right_btn visible
expect game/next_bg hidden
expect game/Left_btn hidden
# every spot of the four rooms is listed
expect MyVar5.MArr1 ["",1,2,3,4,5,6,7]
expect MyVar5.MArr2 ["",1,2,3,4,5,6,7]
expect MyVar5.MArr3 ["",1,2,3,4,5,6]
expect MyVar5.MArr4 ["",1,2,3]""")
    p.enter("main")

def part1(p):
    p.w("# ---- main: the kite, two pieces, the doll box, the two clue views")
    p.take("Symbol151_147/pt1", "kite1_taken", 1)
    p.w("# the take stores the held items at once, with the view's frame", "expect store brisquel array [1]",
        "expect store brisquel lastFrame 4")
    p.take("Symbol149_143/pt1", "piece1_taken", 17)
    p.take("Symbol150_145/pt1", "piece2_taken", 16)
    p.w("tap game/Symbol111_54/mc", "expect MyVar5.open1 true", "waitfor game/Symbol111_54 frame 27 2000")
    p.take("Symbol111_54/pt1", "piece5_taken", 5)
    p.open(1); p.w("expect MyVar5.SwapClue_saw true"); p.close()
    p.open(7); p.w("expect MyVar5.MathClue_saw true"); p.close()
    p.w("tap game/darf_154/cc", "expect game/darf_154 frame 2")
    p.right()
    p.w("# ---- f1: a piece, two dolls, the small cover, the knife, the bundle, the sliding tiles")
    p.take("Symbol152_336/pt1", "piece3_taken", 14)
    p.take("Symbol154_338/pt1", "doll1_taken", 4)
    p.take("Symbol159_341/pt1", "doll3_taken", 3)
    p.open(1); p.w("tap game/dor/m1/mc", "expect MyVar5.open2 true", "expect game/dor/m1 frame 3"); p.close()
    p.open(7); p.take("dor/m7/pt1", "knife_taken", 26); p.finished(7)
    p.w("expect game/dor/m7 frame 3")
    p.open(6); p.use_until(26, "dor/m6/mc1", "knife_hitted", 21)
    p.take("dor/m6/pt1", "cloth1_taken", 27); p.finished(6)
    p.open(4)
    p.w("# the sliding tiles: %d moves" % len(solve_slide()))
    for k in solve_slide():
        p.w("tap game/dor/m4/m%d" % k, "wait 450")
    p.w("expect MyVar5.puzzlesolved7 true", "waitfor game/dor/m4 frame 14 3000", "wait 50")
    p.take("dor/m4/pt1", "icon3_taken", 7); p.finished(4)
    p.right()
    p.w("# ---- f2: a piece, a doll, the box of pieces, the swap tiles")
    p.take("_54g6_350/pt1", "piece4_taken", 20)
    p.take("Symbol155_440/pt1", "doll2_taken", 2)
    p.open(4)
    for child, flag, item in (("pt3", "piece8_taken", 15), ("pt1", "piece10_taken", 11), ("pt4", "piece13_taken", 29),
                              ("pt2", "piece9_taken", 18)):
        p.take("dor/m4/" + child, flag, item)
    p.finished(4)
    p.open(6)
    for a, b in solve_swap():
        p.w("tap game/dor/m6/m%d" % a, "tap game/dor/m6/m%d" % b, "wait 450")
    p.w("expect MyVar5.puzzlesolved8 true", "expect MyVar5.MArr1 [\"\",2,3,4,5,6,7]",
        "waitfor game/dor/m6 frame 13 3000", "wait 50")
    p.take("dor/m6/pt1", "icon4_taken", 7); p.finished(6)

def part2(p):
    p.right()
    p.w("# ---- f3: the clue of lock 5 is part of this view; a piece, the soap, the cover, the tools, the basin",
        "expect MyVar5.butClue_saw true", "expect game/Right_btn hidden", "expect game/next_bg visible")
    p.take("Symbol156_468/pt1", "piece12_taken", 12)
    p.take("Symbol158_470/pt1", "soap_taken", 21)
    p.open(1); p.w("tap game/dor/m1/mc", "expect MyVar5.open3 true", "waitfor game/dor/m1 frame 10 2000", "wait 50"); p.close()
    p.w("expect game/dor/m1 frame 11")
    p.open(2); p.take("dor/m2/pt1", "brush_taken", 24)
    p.w("expect MyVar5.HitClip true", "expect game/dor/m2 frame 2")
    p.take("dor/m2/pt2", "paste_taken", 25); p.finished(2)
    p.open(3); p.use_until(27, "dor/m3/mc1", "cloth1_hitted", 21)
    p.take("dor/m3/pt1", "cloth2_taken", 22); p.finished(3)

def part3(p):
    p.goto("f1")
    p.w("# ---- f1: the cupboard takes the soap, then the clean cloth; lock 1")
    p.open(3)
    p.use_until(21, "dor/m3/mc1", "soap_hitted", 19)
    p.use_until(22, "dor/m3/mc2", "cloth2_hitted", 38)
    p.close()
    p.lock(1, "piece6_taken", 19)
    p.w("expect MyVar5.MArr4 [\"\"]")
    p.goto("main")
    p.w("# ---- main: the dusty panel; lock 5; four dolls on the shelf")
    p.open(6)
    p.use(25, "dor/m6/mc1", "paste_hitted")
    p.w("expect game/dor/m6 frame 3", "tap game/dor/m6/mc", "expect MyVar5.open4 true",
        "waitfor game/dor/m6 frame 20 2000", "wait 50")
    p.use_until(24, "dor/m6/mc2", "brush_hitted", 46, 3000)
    p.close()
    p.lock(5, "gold1_taken", 9)
    p.w("expect MyVar5.GoldCount 1")
    p.open(3)
    for doll in (2, 3, 4, 5):
        p.use(doll, "dor/m3/mc1", "doll%d_hitted" % (doll - 1), 700)
    p.close()
    p.w("expect game/dor/m3/g1/s4 frame 2", "expect game/dor/m3/g1/s5 frame 1")

def part4(p):
    p.goto("f2")
    p.w("# ---- f2: locks 3, 4 and 6")
    p.lock(3, "piece7_taken", 13)
    p.w("expect MyVar5.MArr2 [\"\",1,5]")
    p.lock(4, "icon1_taken", 7)
    p.w("expect MyVar5.MArr1 [\"\",3,4,5,7]")
    p.lock(6, "piece11_taken", 28)
    p.w("expect MyVar5.MArr2 [\"\",5]", "expect MyVar5.MArr1 [\"\",3,4,5]")

def part5(p):
    p.goto("main")
    p.w("# ---- main: the twelve pieces on the picture board give the box; the box gives three coins")
    p.open(5)
    board = "dor/m5/Symbol57_92"
    halves = {11: 1, 13: 1, 15: 1, 18: 1, 19: 1, 29: 1, 12: 2, 14: 2, 16: 2, 17: 2, 20: 2, 28: 2}
    pieces = [i for i in p.array if i in halves]
    for i in pieces[:-1]:
        p.use(i, "%s/mc%d" % (board, halves[i]), None, 1100)
    p.w("expect MyVar5.PieceCount 11")
    last = pieces[-1]
    p.use(last, "%s/mc%d" % (board, halves[last]))
    p.w("waitfor game/%s frame 11 4000" % board, "wait 50", "expect MyVar5.PieceCount 12")
    p.take(board + "/pt1", "box_taken", 10); p.finished(5)
    p.w("expect game/dor/m5 frame 11")
    p.select(10)
    p.w("expect game/panel frame 3", "expect game/panel.x 0",
        "tap game/Symbol88_166/mc", "expect MyVar5.open5 true", "waitfor game/Symbol88_166 frame 36 3000", "wait 50")
    p.take("Symbol88_166/pt3", "gold2_taken", 9)
    p.take("Symbol88_166/pt2", "gold3_taken", 9)
    p.w("# the last coin: the box leaves the bar and the panel closes")
    p.array.remove(10)
    p.take("Symbol88_166/pt1", "gold4_taken", 9)
    p.w("expect game/panel frame 1", "expect game/panel.x 1500", "expect game/md10.x -1500")
    p.w("expect MyVar5.GoldCount 4")

def part6(p):
    p.goto("f2")
    p.w("# ---- f2: four coins on the coin board, one place after the other")
    p.open(1)
    for k in range(1, 5):
        p.use_until(9, "dor/m1/mc%d" % k, "gold%d_hitted" % k, (10, 18, 26, 40)[k - 1], 3000)
    p.w("expect MyVar5.GoldCount 0", "expect game/md9.x 1500")
    p.take("dor/m1/pt1", "icon5_taken", 7)
    p.w("# the board stays open after its icon", "expect MyVar5.HitClip true", "expect game/dor/m1/pt1 hidden")
    p.close()
    p.goto("f1")
    p.w("# ---- f1: lock 2 gives the chocolate; the kite's pocket gives the fifth doll")
    p.lock(2, "choco_taken", 23)
    p.w("expect MyVar5.MArr3 [\"\"]")
    p.select(1)
    p.w("expect game/panel frame 2")
    p.use_until(23, "Symbol117_162/mc1", "choco_hitted", 16)
    p.w("# the doll takes the kite's place in the bar")
    p.array.remove(1)
    p.take("Symbol117_162/pt1", "kite2_taken", 6)
    p.w("expect game/panel frame 1", "expect game/md1.x -1500")

def part7(p):
    p.goto("main")
    p.w("# ---- main: the fifth doll gives an icon; five icons give the screw")
    p.open(3)
    p.use_until(6, "dor/m3/mc1", "doll5_hitted", 15, 3000)
    p.take("dor/m3/pt1", "icon2_taken", 7); p.finished(3)
    p.w("expect MyVar5.IconCount 5")
    p.open(4)
    for k in range(1, 6):
        p.use(7, "dor/m4/mc1", "icon%d_hitted" % k, 500)
        p.w("expect game/dor/m4/s%d frame 11" % k if k < 5 else "waitfor game/dor/m4 frame 12 3000")
    p.w("wait 50", "expect MyVar5.IconCount 0")
    p.w("expect game.gameStatus false")
    p.take("dor/m4/pt1", "screw_taken", 8); p.finished(4)
    p.w("# the screw marks the run finished: the advert countdown stands still",
        "expect game.gameStatus true", "expect game.timeCnt %d" % TIMECNT_AT_SCREW)

def ending(p):
    p.goto("f2")
    p.w("# ---- f2: the screw opens the door; the escape ends on the final page")
    p.w("expect game.timeCnt %d" % TIMECNT_AT_SCREW)
    p.select(8)
    p.w("tap game/Symbol2copy2_428/mc1", "expect MyVar5.screw_hitted true", "expect game/Right_btn hidden")
    p.used(8)
    p.held()
    p.w("waitfor game label finalpages 5000", "expect game.gameStatus true", "expect store brisquel empty",
        "expect sound gameSound stopped", "expect game/total_txt text %s" % SCORE_WIN, "expect game.score 0",
        "expect MyVar5.screw_hitted false", "expect MyVar5.MArr1 [\"\",1,2,3,4,5,6,7]", "expect MyVar5.lastFrame 0",
        "expect game.timeCnt %d" % TIMECNT_AT_SCREW)

def win_script(out):
    p = Play()
    start(p); part1(p); part2(p); part3(p); part4(p); part5(p); part6(p); part7(p); ending(p)
    p.w("# ---- the next button after the fifth game: the select screen's closing frame, no game",
        "tap game/nxtset", "expect lmc frame 2", "expect shell.currentSWF \"null\"")
    write(out, "Game 5 from the select screen to the final page, as a player plays it: taps on hotspots,\n"
          "arrows, covers, dials and tiles, items selected in the bar and tapped onto their targets,\n"
          "waits on the virtual clock; then the next button ends the chain of games.", p)

def exit_and_continue(p, label, flags, spot=0, score=None):
    p.w("# ---- the exit button: save, play page, continue")
    p.w("tap game/dm", "expect game label playpage", "expect game.gametimeStart false",
        "expect game/loadbtn frame 1", "expect game/play_btn hidden",
        "expect store brisquel lastFrame %d" % (4 + ROOMS.index(label)),
        "expect store brisquel array [%s]" % ",".join(map(str, p.array)),
        "expect store brisquel IconCount %d" % p.count[7], "expect store brisquel TopCount %d" % spot)
    if score:
        p.w("expect store brisquel score %s" % score)
    for f in flags:
        p.w("expect store brisquel %s true" % f)
    p.w("wait 3000", "tap game/loadbtn", "wait 50", "expect game label %s" % label, "expect game.once true",
        "expect game.gametimeStart true", "expect sound gameSound playing")
    p.held()
    p.w("expect MyVar5.IconCount %d" % p.count[7], "expect MyVar5.GoldCount %d" % p.count[9])
    for f in flags:
        p.w("expect MyVar5.%s true" % f)
    if spot:
        p.w("expect MyVar5.TopCount %d" % spot, "expect MyVar5.HitClip true", "expect game/dor/m%d frame 2" % spot,
            "expect game/Right_btn hidden", "expect game/next_bg hidden", "expect game/%s/Down_btn visible" % p.wrapper())
    p.page = 0

def exit_continue_script(out):
    p = Play()
    start(p); part1(p)
    p.w("# a close-up open: the swap tiles' solved look with its reward taken is finished; open the box of pieces' neighbour")
    p.back()
    p.open(5)
    p.w("tap game/dor/m5/d1", "tap game/dor/m5/d1")
    exit_and_continue(p, "f1", ["icon3_taken", "icon4_taken", "open2", "SwapClue_saw", "MathClue_saw", "cloth1_taken"], 5,
                      SCORE_EXIT1)
    p.w("# the lock's dials start again at face 1; the spot lists came back",
        "expect game/dor/m5/d1 frame 1", "expect MyVar5.MArr1 [\"\",2,3,4,5,6,7]", "expect MyVar5.MArr2 [\"\",1,2,3,5]",
        "expect MyVar5.MArr3 [\"\",1,2,3,5]", "expect game/dor/d4 frame 2", "expect game/dor/d4.buttonMode false")
    p.close()
    p.right()
    part2(p)
    exit_and_continue(p, "f3", ["butClue_saw", "open3", "cloth2_taken", "brush_taken", "paste_taken"])
    p.w("expect game/dor/m1 frame 11", "expect game/dor/d2 frame 2", "expect game/dor/d1.buttonMode true")
    part3(p)
    p.w("# ---- home from a room view, then continue from the select screen",
        "tap game/hm_btn", "expect HomeMc visible", "tap hmeyes_Btn", "wait 100",
        "expect shell.currentSWF \"null\"", "expect store brisquel lastFrame 4", "expect store brisquel PieceCount 0",
        "expect store brisquel doll4_hitted true", "expect store brisquel score %s" % SCORE_EXIT2,
        "tap lmc/m5", "waitfor game frame 2 20000", "wait 150", "expect game/loadbtn frame 1", "expect game/play_btn hidden",
        "tap game/loadbtn", "wait 50", "expect game label main", "expect game.score %s" % SCORE_EXIT2,
        "expect game.gametimeStart true", "expect MyVar5.GoldCount 1", "expect game/md9/gtxt text \"1\"",
        "expect game/dor/m3/g1/s4 frame 2", "expect game/dor/m2 frame 15", "expect game/dor/d2.buttonMode false",
        "expect game/dor/m6 frame 47")
    p.page = 0
    p.held()
    write(out, "Game 5 left by its exit button with a close-up open and from a room view, continued from the\n"
          "play page each time (the view, the open close-up, the held items, the counters and the\n"
          "progress come back), then left by home and continued from the select screen.", p)

def write(out, header, p):
    text = "".join("# " + l + "\n" for l in header.split("\n")) + "\n".join(p.lines) + "\n"
    open(out, "w").write(text)

if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    assert len(solve_slide()) == 34
    win_script(os.path.join(here, "win.script"))
    exit_continue_script(os.path.join(here, "exit_continue.script"))
