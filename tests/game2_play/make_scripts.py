#!/usr/bin/env python3
# Writes the runner scripts of this folder: game 2 played as a player plays it, from the
# shell's select screen. The ball board's tile swap is solved here by exchanges with the
# middle tile; the scores are those the virtual clock gives (7 points per counted second)
# and change only when the time a script takes changes.
import os

SCORES = {"win": "777", "exit": "777", "home1": "217", "home2": "273", "home_win": "770"}

# Dial locks: instance, answer frames (a dial needs its answer minus 1 taps), last frame.
LOCKS = {
    "dxws_442": ([4, 5, 3], 22), "dfev_443": ([4, 7, 2], 25), "e5uy7he5td_444": ([12, 10, 4, 7], 20),
    "_4y5r4u75_108": ([3], 20), "wqte_448": ([6, 9, 7], 25), "_777_449": ([8, 5, 7, 10, 6], 23),
    "_7858_451": ([2, 4, 3, 1], 26), "qwf_466": ([10, 6, 8], 18), "_54647y_467": ([6, 1, 5, 4, 3, 2, 1], 15),
    "_64576y_471": ([4, 5, 6], 15),
}
PATH = [1, 2, 3, 8, 13, 18, 19, 20]
DOTS = "Symbol1copy14_453"

L = []
def w(*lines):
    for l in lines: L.extend(l.strip('\n').split('\n'))
def go(hot, label):
    w("tap game/%s" % hot, "wait 250", "expect game label %s" % label)
def down(label): go("Down_btn", label)
def arrow(a, label): go("%s_btn" % a, label)
# The bar as the player sees it: the held items, newest first, four a page.
HELD = []
BAR = {"page": 0}
def arr():
    return "[" + ",".join(map(str, HELD)) + "]"
def expect_held():
    w("expect game.array %s" % arr())
def take(path, flag, item, wait=1200):
    w("tap game/%s" % path, "wait %d" % wait, "expect game.%s true" % flag)
    if item not in HELD: HELD.insert(0, item)
    expect_held()
def gone(item):
    HELD.remove(item)
    bar_fits()
def bar_fits():
    # The layout never scrolls the bar; the player pages back when the last page empties.
    last = max(0, (len(HELD) - 1) // 4)
    while BAR["page"] > last: bar_to(BAR["page"] - 1)
def bar_to(page):
    while BAR["page"] < page:
        w("tap game/pannals/Up_Arr", "wait 550"); BAR["page"] += 1
    while BAR["page"] > page:
        w("tap game/pannals/Down_Arr", "wait 550"); BAR["page"] -= 1
def show(item):
    bar_to(HELD.index(item) // 4)
def dial(inst):
    answers, last = LOCKS[inst]
    w("# dial %s: %s" % (inst, ", ".join(map(str, answers))))
    for k, a in enumerate(answers, 1):
        for _ in range(a - 1): w("tap game/%s/d%d" % (inst, k))
    w("waitfor game/%s frame %d 3000" % (inst, last))
def drag(item, target, check=None, wait=150, uses=True):
    show(item)
    w("drag game/md%d game/%s" % (item, target), "wait %d" % wait)
    if check: w(check)
    if uses and item != 7: gone(item)
def page(item, frame):
    show(item)
    w("tap game/md%d" % item, "expect game.DragClip true", "expect game/panel frame %d" % frame)
def close_panel():
    w("tap game/panel/btn", "expect game/panel frame 1", "expect game.DragClip false")
def draw_path(dots, release_on=None):
    w("press game/%s/d%d" % (DOTS, dots[0]), "frames 1")
    for d in dots[1:]: w("move-to game/%s/d%d" % (DOTS, d), "frames 1")
    w("release game/%s/d%d" % (DOTS, release_on or dots[-1]))
def board_swaps():
    # Slot k shows face k at the end; every exchange involves the middle slot 7.
    f = {1: 4, 2: 6, 3: 5, 4: 2, 5: 1, 6: 3, 7: 7}
    sw = []
    while any(f[k] != k for k in f):
        t = f[7] if f[7] != 7 else next(k for k in range(1, 7) if f[k] != k)
        f[t], f[7] = f[7], f[t]; sw.append(t)
    for i, t in enumerate(sw):
        first, second = (t, 7) if i % 2 == 0 else (7, t)
        w("tap game/pzx/m%d" % first, "tap game/pzx/m%d" % second, "wait 450")
    return sw

def to_first_view():
    w("# Start-up to the host screen, then game 2's play page.")
    for step in ("waitfor shell frame 2 20000", "tap play_btn", "expect shell frame 3", "tap next_btns",
                 "expect shell label main", "tap lmc/m2", "waitfor game frame 2 20000", "wait 150"):
        w(step)
    w("expect game label playpage", "expect game/play_btn visible", "expect game/loadbtn frame 2")
    w("# New game: the instructions page, then go.")
    w("tap game/play_btn", "expect game label instrcutionpage", "expect store quennard empty", "tap game/next_btns",
      "expect game label main", "expect game.once true", "expect game.gametimeStart true", "expect game.total 26",
      "expect sound gameSound playing")
    w("# Door 1 is locked: no arrow leads out of the first room.")
    for a in ("Right", "Left", "Up", "Down"): w("expect game/%s_btn hidden" % a)

def room1():
    w("# ---- the shoe, its stars, the paper, its symbols, the arrow, the coloured arrow, key 5")
    take("shoe", "shoe_taken", 1); w("expect game/shoe hidden")
    take("kn", "knife_taken", 6)
    page(1, 2); w("expect game.shoe_stars_seen true"); close_panel()
    go("m5", "f3"); dial("dxws_442"); gone(1); w("expect game.shoe_stars_used true"); expect_held()
    take("dxws_442/pt1", "paper_taken", 2)
    down("main"); w("expect game/m5.buttonMode false", "expect game/rtyrt5_68 frame 22", "expect game/rtyrt5_68/pt1 hidden")
    page(2, 3); w("tap game/rtyhtgju_192/w1", "expect game.paper_click true", "expect game.symbols_seen true",
                  "waitfor game/rtyhtgju_192 frame 21 2000"); close_panel()
    go("m6", "f4"); dial("dfev_443"); gone(2); expect_held()
    take("dfev_443/pt1", "arrow_taken", 3)
    down("main")
    drag(3, "hh"); w("expect game.arrow_hitted true", "waitfor game/hh frame 25 3000"); expect_held()
    take("hh/pt", "colored_arrow_taken", 4)
    page(4, 4); w("expect game.colored_arrow_seen true"); close_panel()
    go("m4", "f5"); dial("e5uy7he5td_444"); gone(4); expect_held()
    take("e5uy7he5td_444/pt1", "key_taken1", 5)
    down("main")
    w("# ---- door 1: key 5 into its keyhole; the way up to room 2 opens")
    go("m3", "f6"); w("expect game/Up_btn hidden")
    drag(5, "drs1/dd"); w("expect game.key_hitted1 true", "waitfor game/drs1 frame 24 3000", "expect game/Up_btn visible")
    expect_held()
    arrow("Up", "f1")
    w("expect game/Left_btn visible", "expect game/Right_btn hidden")

def room2a(home_in_f13=None):
    w("# ---- the clock clue and the star of lock f8; the calendar and the number clue, two batteries")
    go("m10", "f7"); w("expect game.clock_angle_seen true"); down("f1")
    arrow("Left", "main"); w("expect game/Right_btn visible", "expect game/m3.buttonMode false",
                             "expect game/tytru_49 frame 32")
    go("m2", "f8"); dial("_4y5r4u75_108"); take("_4y5r4u75_108/pt1", "star_taken5", 16)
    down("main"); arrow("Right", "f1")
    go("m15", "f10"); w("expect game.calender_seen true"); down("f1")
    go("m8", "f11"); dial("wqte_448"); take("wqte_448/pt1", "battery_taken1", 7)
    w("expect game.IconCount1 1", "expect game/md7/gtxt text 1")
    down("f1")
    go("m18", "f12"); w("expect game.num_74695_seen true"); down("f1")
    w("# the second battery zooms at the middle and joins the first: one icon, count 2")
    go("m11", "f13"); dial("_777_449"); take("_777_449/pt1", "battery_taken2", 7, 900)
    w("expect game.IconCount1 2", "expect game/md7/gtxt text 2")
    if home_in_f13:
        w("# ---- home from close-up f13 with two batteries held")
        home_continue(17, "f13", ["battery_taken2", "num_74695_used", "key_hitted1", "star_taken5", "colored_arrow_used"], 2,
                      home_in_f13)
        expect_held()
        w("expect game/_777_449 frame 23", "expect game/_777_449/pt1 hidden", "expect game/md7/gtxt text 2",
          "expect game/md7.x 50", "expect game/md7.y 23.375", "expect game/Down_btn visible", "expect game/Left_btn hidden")
    down("f1")

def room2b(home_on_board=None):
    w("# ---- the bin, the chair picture and the chair's cover; the two paper pieces on their board")
    go("m17", "f9"); w("tap game/_4tyerfv_447/w1", "waitfor game/_4tyerfv_447 frame 21 2000")
    take("_4tyerfv_447/pt1", "paper_piece_taken1", 8)
    down("f1")
    go("m7", "f15"); w("expect game.chair_clue_seen true"); down("f1")
    go("m12", "f16"); w("expect game/_7858_451/d1 absent", "tap game/_7858_451/w1", "expect game/_7858_451 frame 2")
    dial("_7858_451"); take("_7858_451/pt1", "paper_piece_taken2", 9)
    down("f1")
    page(8, 5)
    drag(8, "panel/cc", "expect game.paper_piece_hitted1 true"); w("expect game/panel/cc/b1 frame 2")
    drag(9, "panel/cc", "expect game.all_paperpiece_hit true"); w("expect game/panel/cc frame 2"); expect_held()
    if home_on_board:
        w("# ---- home with page 5 still open: the record has the pieces placed but no assembled paper")
        home_continue(5, "f1", ["paper_piece_hitted1", "paper_piece_hitted2", "all_paperpiece_hit"], 2, home_on_board,
                      ["any_paperpiece_hit"])
        w("# the first view of the continued run hands the assembled paper out; the shell's second read keeps it")
        HELD.insert(0, 10)
    else:
        close_panel(); HELD.insert(0, 10)
    w("wait 1200", "expect game.any_paperpiece_hit true", "expect game/md10/cc/b1 frame 2", "expect game/md10/cc/b2 frame 2")
    expect_held()
    w("# ---- the dot path drawn along the paper's path: key 11")
    go("m14", "f17")
    draw_path(PATH); gone(10)
    w("expect game.paper_clue_used true", "wait 800", "expect game/%s frame 1" % DOTS,
      "waitfor game/%s frame 15 3000" % DOTS)
    expect_held()
    take("%s/pt1" % DOTS, "key_taken2", 11)
    down("f1"); w("expect game/_7657_383 frame 2", "expect game/_7657_383/pt1 hidden")
    w("# ---- the knife on the sack: three balls; the knife comes back for its second use")
    go("m16", "f14")
    drag(6, "spx/ss", "expect game.knife_hitted1 true", 800, uses=False); w("expect game/md6 visible"); expect_held()
    w("waitfor game/spx frame 122 8000")
    take("spx/pt1", "ball_taken1", 19)
    take("spx/pt2", "ball_taken2", 20)
    take("spx/pt3", "ball_taken3", 21)
    down("f1"); w("expect game/m16.buttonMode false")
    w("# ---- door 2 in the room view: key 11; the way right opens")
    drag(11, "drs2"); w("expect game.key_hitted2 true", "waitfor game/drs2 frame 25 3000", "expect game/Right_btn visible")
    arrow("Right", "f2")

def room3():
    w("# ---- books, lamp, stool and cap: three stars and the small key")
    go("m19", "f19"); w("tap game/dfghjn_461/w1", "waitfor game/dfghjn_461 frame 16 2000")
    take("dfghjn_461/pt1", "star_taken3", 14)
    down("f2")
    go("m20", "f18"); w("tap game/wt_460/w1", "waitfor game/wt_460 frame 13 2000")
    take("wt_460/pt1", "star_taken4", 15)
    down("f2")
    w("tap game/_547u5_292/w1", "expect game.stull_click true", "waitfor game/_547u5_292 frame 10 2000")
    take("_547u5_292/pt1", "star_taken1", 12)
    w("tap game/hgfjncopy_423/w1", "expect game.cap_click true", "waitfor game/hgfjncopy_423 frame 8 2000")
    take("hgfjncopy_423/pt1", "key_taken3", 26)
    w("expect game/hgfjncopy_423 frame 9")
    w("# ---- the knife's second use: a star; the knife leaves the bar 600 ms later")
    go("m25", "f20")
    drag(6, "pbx", "expect game.knife_hitted2 true", 100, uses=False); expect_held()
    w("wait 550"); HELD.remove(6); expect_held(); bar_fits()
    w("waitfor game/pbx frame 12 2000")
    take("pbx/pt1", "star_taken2", 13)
    down("f2")
    w("# ---- the clock clue and the phone's lock")
    go("m24", "f23"); w("expect game.clock_num_seen true"); down("f2")
    go("m22", "f24"); dial("qwf_466"); take("qwf_466/pt1", "mobile_taken", 17)
    down("f2")
    w("# ---- the five stars on the star board, in any order: a ball")
    go("m21", "f21")
    for item in (14, 12, 16, 13):
        drag(item, "sst", "expect game/sst/s%d frame 2" % (item - 11))
    w("expect game/sst frame 1")
    drag(15, "sst", "expect game.all_stars_hit true"); w("waitfor game/sst frame 14 2000")
    take("sst/pt1", "ball_taken5", 24)
    down("f2")
    w("# ---- the phone: two taps, two batteries, three taps; its letters")
    page(17, 6)
    w("tap game/ph/w1", "expect game/ph frame 2", "tap game/ph/w2", "expect game/ph frame 3")
    drag(7, "panel/ph", "expect game/ph frame 4"); w("expect game.IconCount1 1"); expect_held()
    drag(7, "panel/ph", "expect game/ph frame 5"); gone(7); w("expect game.IconCount1 0"); expect_held()
    w("tap game/ph/w3", "expect game/ph frame 6", "tap game/ph/w4", "expect game/ph frame 7",
      "tap game/ph/w5", "expect game.alpha_welcome_seen true", "waitfor game/ph frame 16 2000")
    close_panel()
    go("m26", "f25"); dial("_54647y_467"); gone(17); expect_held()
    take("_54647y_467/pt1", "tool_taken", 18)
    down("f2"); arrow("Left", "f1")

def room2c():
    w("# ---- the tool on the screw box: colours; lock f27's ball")
    go("m9", "f26"); drag(18, "bgx", "expect game.tool_hitted true")
    w("expect game.tool_colors_seen true", "waitfor game/bgx frame 26 2000")
    down("f1")
    go("m27", "f27"); dial("_64576y_471"); take("_64576y_471/pt1", "ball_taken6", 23)
    down("f1")
    w("# ---- the wall: opened by a tap, then the small key: a ball")
    arrow("Left", "main"); go("m1", "f22")
    w("tap game/wbx/w1", "expect game.wall_click true", "expect game/wbx frame 2")
    drag(26, "wbx", "expect game.key_hitted3 true"); w("waitfor game/wbx frame 31 3000")
    take("wbx/pt1", "ball_taken4", 22)
    down("main"); w("expect game/m1.buttonMode false", "expect game/stfstgdgdfg_115 frame 31"); arrow("Right", "f1")
    w("# ---- the six balls on the ball board, then its tile swap: the exit key")
    go("m13", "f28")
    for item in (22, 19, 24, 21, 23):
        drag(item, "pzx/pp", "expect game/pzx/s%d frame 2" % (item - 18))
    w("expect game/pzx frame 1")
    drag(20, "pzx/pp", "expect game.all_balls_hit true")
    w("expect game/pzx frame 2", "expect game/pzx/m1 frame 4", "expect game/pzx/m7 frame 7"); expect_held()
    board_swaps()
    w("expect game.puzzle_solved true", "waitfor game/pzx frame 21 2000")
    w("# the exit key flies straight to the bar")
    take("pzx/pt1", "key_taken4", 25, 350); w("expect game/called.x -500")
    down("f1"); arrow("Right", "f2")

def ending(score):
    w("# ---- the exit door: key 25; the door opens, the clean-up, 200 ms later the final page")
    go("m23", "f29")
    drag(25, "drs3", "expect game.key_hitted4 true", 100); w("expect game/Down_btn hidden",
      "waitfor game/drs3 frame 50 4000", "expect game.gametimeStart false", "expect store quennard empty",
      "expect game.gameStatus true", "expect sound gameSound stopped", "expect game label f29",
      "wait 150", "expect game label f29", "wait 60", "expect game label finalpages",
      "expect game/total_txt text %s" % score, "expect game.score 0",
      "tap game/again_btn", "expect game label playpage", "expect game/play_btn visible", "expect game/loadbtn frame 2")

def home_continue(frame, label, flags, count, score, unset=()):
    w("# ---- home: the run is saved and the game dropped; the select screen, then continue")
    w("tap game/hm_btn", "expect HomeMc visible", "tap hmeyes_Btn", "wait 300", "expect shell.currentSWF \"null\"",
      "expect sound gameSound stopped",
      "expect store quennard lastFrame %d" % frame, "expect store quennard array %s" % arr(),
      "expect store quennard IconCount1 %d" % count, "expect store quennard score %s" % score)
    for f in flags: w("expect store quennard %s true" % f)
    for f in unset: w("expect store quennard %s false" % f)
    w("tap lmc/m2", "waitfor game frame 2 20000", "wait 150", "expect game/loadbtn frame 1", "expect game/play_btn hidden",
      "wait 2000", "expect game.score 0",
      "tap game/loadbtn", "wait 50", "expect game label %s" % label, "expect game.once true",
      "expect game.gametimeStart true", "expect game.IconCount1 %d" % count, "expect game.score %s" % score,
      "expect sound gameSound playing")
    for f in flags: w("expect game.%s true" % f)
    BAR["page"] = 0

def home_continue_script(out):
    L.clear(); HELD.clear(); BAR["page"] = 0
    to_first_view(); room1(); room2a(SCORES.get("home1", "0"))
    room2b(SCORES.get("home2", "0")); room3(); room2c(); ending(SCORES.get("home_win", "0"))
    open(out, 'w').write("# Game 2 left twice by home, from a close-up with two batteries held and from a room view\n# with both paper pieces on their board and the panel still open, and continued from the\n# play page: the frame, the score, the held items in order, the battery count and the\n# progress come back, the assembled paper is handed out, and the run goes on to the final\n# page.\n" + "\n".join(L) + "\n")

def exit_home_script(out):
    L.clear(); HELD.clear(); BAR["page"] = 0
    to_first_view(); room1(); room2a(); room2b(); room3(); room2c()
    w("# ---- home confirmed in the 200 ms after the exit's clean-up: no final page for the dropped game")
    go("m23", "f29")
    drag(25, "drs3", "expect game.key_hitted4 true", 100)
    w("# the pointer waits over the home button while the door opens",
      "move-to game/hm_btn", "waitfor game/drs3 frame 50 4000", "expect store quennard empty",
      "expect game.gametimeStart false", "tap game/hm_btn", "expect HomeMc visible", "tap hmeyes_Btn", "wait 1000", "expect shell.currentSWF \"null\"",
      "expect store quennard lastFrame 33", "expect store quennard key_hitted4 true",
      "expect store quennard score %s" % SCORES.get("exit", "0"),
      "# continue shows the open exit door, which ends the run again: the final page follows",
      "tap lmc/m2", "waitfor game frame 2 20000", "wait 150", "expect game/loadbtn frame 1", "tap game/loadbtn", "wait 50",
      "expect game label f29", "expect game/drs3 frame 50", "expect store quennard empty", "wait 250",
      "expect game label finalpages", "expect game/total_txt text %s" % SCORES.get("exit", "0"),
      "expect game.gameStatus true", "expect store quennard empty")
    open(out, 'w').write("# Game 2's exit door and home: home confirmed in the 200 ms between the exit's clean-up\n# and the final page drops the game without a final page; continuing the saved run shows the\n# open exit door, which ends the run again with the saved score.\n" + "\n".join(L) + "\n")

def win_script(out):
    L.clear(); HELD.clear(); BAR["page"] = 0
    to_first_view(); room1(); room2a(); room2b(); room3(); room2c(); ending(SCORES.get("win", "0"))
    open(out, 'w').write("# Game 2 from the select screen to the final page, as a player plays it: taps on\n# hotspots, arrows, covers, dials, tiles and the phone, a path drawn over the dots, drags\n# from the bar onto targets in close-ups, room views and panel pages, waits on the virtual\n# clock.\n" + "\n".join(L) + "\n")

SCRIPTS = {"win.script": win_script, "home_continue.script": home_continue_script, "exit_home.script": exit_home_script}

if __name__ == "__main__":
    for name, make in SCRIPTS.items():
        make(os.path.join(os.path.dirname(os.path.abspath(__file__)), name))
