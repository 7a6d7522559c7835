#!/usr/bin/env python3
# Writes the runner scripts of this folder (win, exit_continue, edges, door_home): game 1
# played as a player plays it. The swap sequences of the two swap puzzles are found here by
# routing each face along a shortest path of the neighbour graph; the scores are those the
# virtual clock gives (7 points per counted second) and change only when the time a script
# takes changes.
import collections, itertools, os

SCORE_WIN = "560"
SCORE_EXIT1, SCORE_EXIT2 = "203", "357"
SCORE_EDGES = "126"
def round_nb():
    n = {}
    idf = lambda s, r: 5*s + r
    for s in range(8):
        for r in range(1,6):
            l = []
            if r > 1: l.append(idf(s, r-1))
            if r < 5: l.append(idf(s, r+1))
            l.append(idf((s+7)%8, r)); l.append(idf((s+1)%8, r))
            if r == 5: l.append(41)
            n[idf(s,r)] = l
    n[41] = [5,10,15,20,25,30,35,40]
    return n
oval = {1:[2],2:[1,6,3,7],3:[2,4],4:[3,5,7,8],5:[4],6:[2,9],7:[2,4,9,11],8:[7,4,11],9:[6,7,12,10],10:[9,11],11:[7,8,10,13],12:[9],13:[11]}
def undirected(nb):
    u = collections.defaultdict(set)
    for a, l in nb.items():
        for b in l: u[a].add(b); u[b].add(a)
    return u
def order(nb, a, b):
    return (a, b) if b in nb[a] else (b, a)
def bfs(u, src, dst, blocked):
    prev = {src: None}; q = collections.deque([src])
    while q:
        x = q.popleft()
        if x == dst: break
        for y in sorted(u[x]):
            if y not in prev and (y not in blocked or y == dst):
                prev[y] = x; q.append(y)
    if dst not in prev: return None
    p = [dst]
    while prev[p[-1]] is not None: p.append(prev[p[-1]])
    return p[::-1]
def solve_round():
    nb = round_nb(); u = undirected(nb)
    faces = {k: 6 for k in range(1, 42)}
    for k in range(1, 6): faces[k] = 6 - k
    goal = {6:5, 15:1, 18:3, 29:2, 37:4}
    swaps = []
    fixed = set()
    for perm in itertools.permutations(goal.items()):
        f = dict(faces); sw = []; fixed = set(); ok = True
        for tile, face in perm:
            src = [k for k, v in f.items() if v == face][0]
            blocked = set(k for k, v in f.items() if v != 6) | fixed
            blocked.discard(src)
            p = bfs(u, src, tile, blocked - {tile})
            if p is None: ok = False; break
            for a, b in zip(p, p[1:]):
                f[a], f[b] = f[b], f[a]; sw.append(order(nb, a, b))
            fixed.add(tile)
        if ok and (not swaps or len(sw) < len(swaps)):
            swaps = sw; final = f
    assert all(final[t] == fc for t, fc in goal.items())
    return swaps
def solve_oval():
    nb = oval; u = undirected(nb)
    goal = dict(zip(range(1,14), [5,13,3,8,6,1,2,12,9,7,11,10,4]))
    f = {k: k for k in range(1,14)}
    remaining = set(range(1,14)); sw = []
    while remaining:
        # pick a non-cut vertex of remaining graph: one whose removal keeps it connected
        for v in sorted(remaining):
            rest = remaining - {v}
            if not rest: break
            start = next(iter(rest)); seen = {start}; q=[start]
            while q:
                x=q.pop()
                for y in u[x]:
                    if y in rest and y not in seen: seen.add(y); q.append(y)
            if seen == rest: break
        src = [k for k in remaining if f[k] == goal[v]][0]
        p = bfs(u, src, v, set(range(1,14)) - remaining)
        for a, b in zip(p, p[1:]):
            f[a], f[b] = f[b], f[a]; sw.append(order(nb, a, b))
        remaining.discard(v)
    assert all(f[k] == goal[k] for k in goal)
    return sw

LOCKS = {"_87ukymhj_279":[8,6,10,4,11],"plimuikmj_282":[4,6,3,7,5],"_87ukyjil_288":[10,2,5,8,6,14,10,4],
"plimijkm_292":[2,4,1,3],"plimkuhjm_299":[7,6,8,5],"plimu7ykji_300":[3,1,4,2],"plimujykm_301":[3,2,4,1]}
L = []
def w(*lines):
    for l in lines: L.extend(l.strip('\n').split('\n') if '\n' in l else [l])
def go(hot, label):
    w("tap game/%s" % hot, "wait 50", "expect game label %s" % label)
def down(label):
    w("tap game/Down_btn", "wait 50", "expect game label %s" % label)
def arrow(a, label):
    w("tap game/%s_btn" % a, "wait 50", "expect game label %s" % label)
def take(path, flag, arr=None, wait=1200):
    w("tap game/%s" % path, "wait %d" % wait, "expect game.%s true" % flag)
    if arr is not None: w("expect game.array %s" % arr)
def dial(inst):
    w("# dial %s: %s" % (inst, ", ".join(map(str, LOCKS[inst]))))
    for k, a in enumerate(LOCKS[inst], 1):
        for _ in range(a - 1): w("tap game/%s/d%d" % (inst, k))
    w("waitfor game/%s frame 4 2000" % inst)
def drag(item, target, check=None, wait=150):
    w("drag game/md%d game/%s" % (item, target), "wait %d" % wait)
    if check: w(check)
def swaps(inst, sw):
    for a, b in sw: w("tap game/%s/m%d" % (inst, a), "tap game/%s/m%d" % (inst, b), "wait 450")

def to_first_view():
    w("""# Start-up to the host screen, then game 1's play page.
waitfor shell frame 2 20000
tap play_btn
expect shell frame 3
tap next_btns
expect shell label main
tap lmc/m1
waitfor game frame 2 20000
wait 150
expect game label playpage
expect game/play_btn visible
expect game/loadbtn frame 2
# New game: the instructions page, then go.
tap game/play_btn
expect game label instrcutionpage
expect store varnholt empty
tap game/next_btns
expect game label main
expect game.once true
expect game.gametimeStart true
expect sound bgSound playing
expect game/Right_btn visible
expect game/Left_btn hidden""")

def chain1():
    w("# ---- towel, tap, wet towel, towel box, lock f6, opener, green, lock f9")
    arrow("Right", "f1")
    go("m17", "f3"); take("pt", "towel_taken", "[1]")
    down("f1"); w("expect game/tw hidden", "expect game/m17.buttonMode false", "expect game/m15.buttonMode true")
    go("m15", "f4")
    w("# the towel on the closed tap flies back")
    drag(1, "tap", "expect game.towel_hitted false", 300); w("expect game.array [1]")
    w("tap game/tap/w1", "waitfor game/tap label s1 2000", "expect game.tap_on true")
    drag(1, "tap"); w("waitfor game/tap frame 35 3000", "expect game.towel_hitted true", "expect game.array []")
    w("tap game/tap/w2", "expect game.tap_off true", "expect game/tap/ww hidden")
    take("tap/pt", "wet_towel_taken", "[2]")
    down("f1"); arrow("Left", "main")
    go("m8", "f5")
    drag(2, "tbx/tb"); w("waitfor game/tbx frame 5 2000", "expect game.num_64829_seen true", "expect game.array []")
    down("main"); arrow("Right", "f1"); arrow("Right", "f2")
    go("m25", "f6"); dial("_87ukymhj_279"); w("expect game.num_64829_used true")
    take("_87ukymhj_279/pt1", "opener_taken", "[3]")
    down("f2"); w("expect game/dfdxvxvxcv_237 frame 4", "expect game/dfdxvxvxcv_237/pt1 hidden")
    go("m19", "f7")
    drag(3, "btx"); w("waitfor game/btx frame 35 3000", "expect game.opener_hitted true")
    take("btx/pt1", "green_taken", "[4]")
    down("f2")
    go("m22", "f8")
    drag(4, "ctx", "expect game/ctx frame 2"); w("expect game.length_seen true")
    down("f2"); arrow("Left", "f1")
    go("m11", "f9"); dial("plimuikmj_282")
    take("plimuikmj_282/pt1", "weight_taken1", "[5]")
    down("f1")

def chain2():
    w("# ---- the weights 6, 7, 8 and the scale")
    go("m16", "f10"); w("tap game/plimukmyji_283/w1", "expect game.basin_click true")
    take("plimukmyji_283/pt", "weight_taken2", "[6,5]")
    down("f1"); arrow("Left", "main")
    go("m7", "f11"); w("tap game/plimiukj_284/w1"); take("plimiukj_284/pt", "weight_taken3", "[7,6,5]")
    down("main")
    go("m4", "f12"); w("tap game/plimu7tkyjki_285/w1"); take("plimu7tkyjki_285/pt", "weight_taken4", "[8,7,6,5]")
    down("main"); arrow("Right", "f1"); arrow("Right", "f2")
    go("m20", "f13")
    w("# weight 7 before weight 8 flies back")
    drag(7, "bbx", "expect game/bbx frame 1", 300); w("expect game.array [8,7,6,5]")
    drag(8, "bbx"); w("waitfor game/bbx label w2 1000", "expect game.weight_hitted4 true")
    drag(7, "bbx"); w("waitfor game/bbx label w4 1000")
    drag(6, "bbx"); w("waitfor game/bbx label w6 1000")
    drag(5, "bbx"); w("waitfor game/bbx frame 18 1000", "expect game.weight_hitted1 true", "expect game.array []")
    take("bbx/pt1", "bell_taken1", "[9]"); w("expect game.IconCount1 1", "expect game/md9/gtxt text 1")
    down("f2")

def chain3():
    w("# ---- the cloth, the eight-dial lock, the leaves, the fourth bell, the holder")
    arrow("Left", "f1")
    go("m10", "f14"); w("tap game/plimroommm_287/w1", "expect game.cloth_click true", "expect game.num_alpha_seen true")
    down("f1"); arrow("Left", "main")
    go("m2", "f15"); dial("_87ukyjil_288")
    take("_87ukyjil_288/pt1", "bell_taken2", "[9]", 900); w("expect game.IconCount1 2", "expect game/md9/gtxt text 2")
    down("main"); arrow("Right", "f1"); arrow("Right", "f2")
    go("m18", "f16"); w("tap game/plimumjk_289/w1"); take("plimumjk_289/pt1", "bell_taken3", "[9]", 900)
    down("f2")
    go("m28", "f17"); take("pt1", "bell_taken4", "[9]", 900); w("expect game.IconCount1 4")
    down("f2"); w("expect game/dp hidden", "expect game/m28 exists")
    go("m24", "f18")
    for b in range(1, 4):
        drag(9, "ebx", "expect game/ebx frame %d" % (b + 1), 200)
        w("expect game.IconCount1 %d" % (4 - b), "expect game/md9 visible")
    drag(9, "ebx", None, 200)
    w("waitfor game/ebx frame 12 2000", "expect game.bell_hitted4 true", "expect game.bell_angle_seen true",
      "expect game.IconCount1 0", "expect game.array []")
    take("ebx/pt", "fishfood_taken", "[10]")
    down("f2")
    w("# the holder's hotspot stays armed until the angle clue is used too", "expect game/m24.buttonMode true",
      "expect game/plimsfsddghfhh_254 frame 12", "expect game/plimsfsddghfhh_254/pt hidden")

def chain4():
    w("# ---- fish food, lock f21, knife, flowers, lock f28")
    go("m23", "f20")
    drag(10, "fbx"); w("waitfor game/fbx frame 105 6000", "expect game.round_colours_seen true")
    down("f2"); arrow("Left", "f1"); arrow("Left", "main")
    go("m3", "f21"); dial("plimijkm_292"); take("plimijkm_292/pt1", "knife_taken", "[11]")
    down("main")
    go("m9", "f22"); drag(11, "kbx"); w("waitfor game/kbx frame 3 1000", "expect game.springs_num_seen true")
    down("main")
    go("m29", "f23"); w("expect game.flowers_count_seen true")
    down("main"); arrow("Right", "f1"); arrow("Right", "f2")
    w("expect game/m24.buttonMode false")
    go("m21", "f28"); dial("plimkuhjm_299"); take("plimkuhjm_299/pt1", "rose_taken", "[15]")
    down("f2")
    go("m26", "f24")
    for i in range(5): w("tap game/plimythnkjm_294/d1")
    for i in range(6): w("tap game/plimythnkjm_294/d2")
    w("expect game.flowers_count_used true", "waitfor game/plimythnkjm_294 frame 4 2000", "expect game.designs_seen true")
    down("f2")
    go("m27", "f26"); w("tap game/plimyutikl_297/w1", "waitfor game/plimyutikl_297 frame 7 2000")
    take("plimyutikl_297/pt", "paper_taken", "[13,15]")
    down("f2"); arrow("Left", "f1")
    go("m12", "f29"); dial("plimu7ykji_300"); take("plimu7ykji_300/pt1", "blue_taken", "[16,13,15]")
    down("f1")
    go("m14", "f30"); dial("plimujykm_301"); take("plimujykm_301/pt1", "red_taken", "[17,16,13,15]")
    down("f1")
    go("m13", "f25"); take("bt", "boat_taken", "[12,17,16,13,15]")
    down("f1"); w("expect game/ts hidden")

def chain5():
    w("# ---- the boat's page and the circular puzzle")
    arrow("Left", "main")
    w("# every hotspot of the first room is retired but the circular puzzle's and the plant's")
    for h in ("m2", "m3", "m4", "m5", "m7", "m8", "m9", "m29"): w("expect game/%s.buttonMode false" % h)
    w("expect game/m1.buttonMode true", "expect game/m6.buttonMode true", "tap game/m3", "wait 50", "expect game label main")
    go("m1", "f27")
    w("tap game/md12", "expect game.DragClip true", "expect game/panel frame 2",
      "tap game/feghrtjkm_128/w1", "expect game.boat_click true", "expect game.round_puzzle_seen true",
      "tap game/panel/btn", "expect game.DragClip false", "expect game/panel frame 1")
    swaps("rrx", solve_round())
    w("waitfor game/rrx frame 4 2000", "expect game.round_puzzle_used true", "expect game.array [17,16,13,15]")
    take("rrx/pt", "peacockgreen_taken", "[14,17,16,13,15]")
    down("main")
    w("# ---- the plant, the oval, the paper's page and the oval puzzle")
    w("tap game/m6", "wait 50", "expect game label main", "expect game.plant_click true", "expect game/pm frame 2")
    go("m6", "f31")
    for item, slot in ((17, 1), (16, 2), (15, 3)):
        drag(item, "pzx", "expect game/pzx/r%d frame 2" % slot)
    w("expect game/pzx frame 1")
    drag(14, "pzx", "expect game.all_shapes_hit true"); w("expect game/pzx frame 2", "expect game.array [13]")
    w("tap game/md13", "expect game/panel frame 3", "tap game/fhmnj_130/w1", "expect game.oval_puzzle_seen true",
      "tap game/panel/btn", "expect game/panel frame 1")
    w("# tile 7 does not list 8: 7 stays selected; leaving and coming back starts afresh",
      "tap game/pzx/m7", "tap game/pzx/m8", "wait 450", "expect game/pzx.temp \"m7\"", "expect game/pzx/m7 frame 7",
      "expect game/pzx/m8 frame 8")
    down("main"); go("m6", "f31")
    w("expect game/pzx frame 2", "expect game/pzx.temp \"null\"", "expect game/pzx/r1 absent")
    w("# tile 8 lists 7: they swap",
      "tap game/pzx/m8", "tap game/pzx/m7", "wait 450", "expect game/pzx/m7 frame 8", "expect game/pzx/m8 frame 7")
    w("# the paper's page restarts the oval puzzle on screen",
      "tap game/md13", "expect game/panel frame 3", "expect game/pzx/m7 frame 7", "tap game/panel/btn")
    swaps("pzx", solve_oval())

def ending():
    w("# ---- the escape: the door opens, 1000 ms later the final page")
    w("waitfor game label f32 2000", "expect game.oval_puzzle_used true", "expect game.array []",
      "expect game/dm absent", "expect game/Down_btn hidden",
      "waitfor game/drs frame 19 2000", "expect game.gametimeStart false",
      "wait 900", "expect game label f32", "wait 150", "expect game label finalpages",
      "expect game.gameStatus true", "expect store varnholt empty", "expect sound bgSound stopped",
      "expect game/total_txt text %s" % SCORE_WIN, "expect game.score 0",
      "tap game/again_btn", "expect game label playpage", "expect game/play_btn visible", "expect game/loadbtn frame 2")


def exit_continue(frame, label, arr, count, flags, score):
    w("# ---- the exit button: save, play page, wait there, continue")
    w("tap game/dm", "wait 50", "expect game label playpage", "expect game.gametimeStart false",
      "expect game/loadbtn frame 1", "expect game/loadbtn visible", "expect game/play_btn hidden",
      "expect store varnholt lastFrame %d" % frame, "expect store varnholt array %s" % arr,
      "expect store varnholt IconCount1 %d" % count, "expect store varnholt score %s" % score)
    for f in flags: w("expect store varnholt %s true" % f)
    w("wait 3000", "expect game.score 0")
    w("tap game/loadbtn", "wait 50", "expect game label %s" % label, "expect game.once true",
      "expect game.gametimeStart true", "expect game.array %s" % arr, "expect game.IconCount1 %d" % count,
      "expect game.score %s" % score, "expect sound bgSound playing")
    for f in flags: w("expect game.%s true" % f)
    if arr != "[]":
        first = arr.strip('[]').split(',')[0]
        w("expect game/md%s.x 50" % first, "expect game/md%s.y 23.375" % first)

def win_script(out):
    L.clear()
    to_first_view(); chain1(); chain2(); chain3(); chain4(); chain5(); ending()
    open(out, 'w').write("# Game 1 from the select screen to the final page, as a player plays it: taps on\n# hotspots, arrows, covers, dials and tiles, drags from the bar onto the targets, waits\n# on the virtual clock.\n" + "\n".join(L) + "\n")

def exit_continue_script(out):
    L.clear()
    to_first_view(); chain1(); chain2()
    # chain 3 up to the leaves opened, the third bell still lying there
    arrow("Left", "f1")
    go("m10", "f14"); w("tap game/plimroommm_287/w1", "expect game.num_alpha_seen true")
    down("f1"); arrow("Left", "main")
    go("m2", "f15"); dial("_87ukyjil_288")
    take("_87ukyjil_288/pt1", "bell_taken2", "[9]", 900)
    down("main"); arrow("Right", "f1"); arrow("Right", "f2")
    go("m18", "f16"); w("tap game/plimumjk_289/w1", "expect game.leaves_click true")
    exit_continue(20, "f16", "[9]", 2, ["leaves_click", "bell_taken1", "bell_taken2", "weight_hitted1", "num_alpha_used", "green_hitted"], SCORE_EXIT1)
    w("# the uncovered leaves still offer the third bell")
    w("expect game/plimumjk_289 frame 2", "expect game/plimumjk_289/pt1 visible")
    take("plimumjk_289/pt1", "bell_taken3", "[9]", 900); w("expect game.IconCount1 3")
    down("f2")
    go("m28", "f17"); take("pt1", "bell_taken4", "[9]", 900)
    down("f2")
    go("m24", "f18")
    for b in range(1, 5): drag(9, "ebx", None, 200)
    w("waitfor game/ebx frame 12 2000")
    take("ebx/pt", "fishfood_taken", "[10]")
    down("f2")
    # chain 4 up to the blue, then exit from the room view
    go("m23", "f20"); drag(10, "fbx"); w("waitfor game/fbx frame 105 6000")
    down("f2"); arrow("Left", "f1"); arrow("Left", "main")
    go("m3", "f21"); dial("plimijkm_292"); take("plimijkm_292/pt1", "knife_taken", "[11]")
    down("main")
    go("m9", "f22"); drag(11, "kbx"); w("waitfor game/kbx frame 3 1000")
    down("main")
    go("m29", "f23"); down("main"); arrow("Right", "f1"); arrow("Right", "f2")
    go("m21", "f28"); dial("plimkuhjm_299"); take("plimkuhjm_299/pt1", "rose_taken", "[15]")
    down("f2")
    go("m26", "f24")
    for i in range(5): w("tap game/plimythnkjm_294/d1")
    for i in range(6): w("tap game/plimythnkjm_294/d2")
    w("waitfor game/plimythnkjm_294 frame 4 2000")
    down("f2")
    go("m27", "f26"); w("tap game/plimyutikl_297/w1", "waitfor game/plimyutikl_297 frame 7 2000")
    take("plimyutikl_297/pt", "paper_taken", "[13,15]")
    down("f2"); arrow("Left", "f1")
    go("m12", "f29"); dial("plimu7ykji_300"); take("plimu7ykji_300/pt1", "blue_taken", "[16,13,15]")
    down("f1")
    exit_continue(5, "f1", "[16,13,15]", 0, ["blue_taken", "designs_seen", "flowers_count_used", "paper_taken", "rose_taken", "knife_hitted"], SCORE_EXIT2)
    w("expect game/plimwedrewfsf_173 frame 4", "expect game/plimwedrewfsf_173/pt1 hidden", "expect game/ts visible")
    w("expect game/md13.y 110.125", "expect game/md15.y 196.875")
    go("m14", "f30"); dial("plimujykm_301"); take("plimujykm_301/pt1", "red_taken", "[17,16,13,15]")
    down("f1")
    go("m13", "f25"); take("bt", "boat_taken", "[12,17,16,13,15]")
    down("f1")
    chain5(); 
    w("waitfor game label finalpages 5000", "expect store varnholt empty")
    open(out, 'w').write("# Game 1 left twice by its exit button, from a close-up and from a room view, and\n# continued from the play page: the frame, the score, the held items in order, the bell\n# count and the progress come back, and the run goes on to the final page.\n" + "\n".join(L) + "\n")

def edges_script(out):
    L.clear()
    to_first_view()
    w("# ---- circular puzzle without its clue: neighbours, a swap, leaving restores the start faces")
    go("m1", "f27")
    w("expect game/rrx/m5 frame 1", "expect game/rrx/m41 frame 6",
      "tap game/rrx/m5", "expect game/rrx.temp m5", "tap game/rrx/m41", "wait 450",
      "expect game/rrx/m5 frame 6", "expect game/rrx/m41 frame 1", "expect game/rrx.temp \"null\"",
      "expect game/rrx/m5.x 0", "expect game/rrx/m5.y -50",
      "# the centre does not list tile 1",
      "tap game/rrx/m41", "tap game/rrx/m1", "wait 450",
      "expect game/rrx/m1 frame 5", "expect game/rrx/m41 frame 1", "expect game/rrx.temp m41", "expect game/rrx.secondclip \"null\"")
    down("main"); go("m1", "f27")
    w("expect game/rrx/m5 frame 1", "expect game/rrx/m41 frame 6", "expect game/rrx.temp \"null\"")
    down("main")
    w("# ---- the boat's page restarts the circular puzzle on screen")
    arrow("Right", "f1"); go("m13", "f25"); take("bt", "boat_taken", "[12]")
    down("f1"); arrow("Left", "main"); go("m1", "f27")
    w("tap game/rrx/m1", "tap game/rrx/m6", "wait 450", "expect game/rrx/m6 frame 5", "expect game/rrx/m1 frame 6",
      "tap game/md12", "expect game/panel frame 2", "expect game/rrx/m6 frame 6", "expect game/rrx/m1 frame 5",
      "tap game/feghrtjkm_128/w1", "expect game.round_puzzle_seen true", "expect game/feghrtjkm_128 frame 2",
      "tap game/panel/btn", "expect game/panel frame 1", "expect game.DragClip false")
    down("main")
    w("# ---- the eight-dial lock before its clue: the answer does nothing")
    go("m2", "f15")
    for k, a in enumerate(LOCKS["_87ukyjil_288"], 1):
        for _ in range(a - 1): w("tap game/_87ukyjil_288/d%d" % k)
    w("wait 300", "expect game/_87ukyjil_288 frame 1", "expect game.num_alpha_used false",
      "# a dial on its last frame stays there")
    for _ in range(3): w("tap game/_87ukyjil_288/d6")
    w("expect game/_87ukyjil_288/d6 frame 16")
    down("main")
    arrow("Right", "f1"); go("m10", "f14"); w("tap game/plimroommm_287/w1", "expect game.num_alpha_seen true"); down("f1")
    w("expect game/plimsfddxfdg_201 frame 2")
    arrow("Left", "main")
    w("# ---- solved, then left during its 200 ms wait: the next visit shows the open lock")
    go("m2", "f15")
    for k, a in enumerate(LOCKS["_87ukyjil_288"], 1):
        for _ in range(a - 1): w("tap game/_87ukyjil_288/d%d" % k)
    w("expect game.num_alpha_used true", "expect game/_87ukyjil_288 frame 1")
    down("main")
    w("wait 300", "expect game/fghfghfgj_89 frame 4", "expect game/fghfghfgj_89/pt1 visible", "expect game/m2 exists",
      "expect game/fghfghfgj_89.buttonMode true")
    w("# the twin shows the reward but does not give it: a tap on it opens its close-up, as m2 does",
      "tap game/fghfghfgj_89", "wait 50", "expect game label f15", "expect game.bell_taken2 false")
    w("expect game/_87ukyjil_288 frame 4", "expect game/_87ukyjil_288/pt1 visible")
    take("_87ukyjil_288/pt1", "bell_taken2", "[9,12]"); w("expect game.IconCount1 1", "expect game/md9/gtxt text 1")
    down("main")
    w("expect game/fghfghfgj_89/pt1 hidden")
    w("# the bell taken, m2 opens nothing more, and neither does its twin",
      "expect game/m2.buttonMode false", "expect game/fghfghfgj_89.buttonMode false",
      "tap game/fghfghfgj_89", "wait 100", "expect game label main")
    w("# ---- a bell dragged out of the drag box or dropped on nothing keeps its count")
    w("press game/md9", "expect game.IconCount1 0", "move-to 1022 300", "wait 100", "release-at 1022 300", "wait 200",
      "expect game.IconCount1 1", "expect game/md9 visible")
    drag(9, "m4", "expect game.IconCount1 1", 200)
    w("# ---- the flowers count: before the flowers clue the right counts do nothing")
    arrow("Right", "f1"); arrow("Right", "f2")
    go("m26", "f24")
    for i in range(5): w("tap game/plimythnkjm_294/d1")
    for i in range(6): w("tap game/plimythnkjm_294/d2")
    w("wait 300", "expect game.flowers_count_used false", "expect game/plimythnkjm_294 frame 1")
    down("f2"); arrow("Left", "f1"); arrow("Left", "main")
    go("m29", "f23"); w("expect game.flowers_count_seen true"); down("main")
    arrow("Right", "f1"); arrow("Right", "f2")
    w("# a sixth tap on d1 blocks the visit")
    go("m26", "f24")
    for i in range(6): w("tap game/plimythnkjm_294/d1")
    for i in range(6): w("tap game/plimythnkjm_294/d2")
    w("wait 300", "expect game.flowers_count_used false")
    down("f2")
    w("# solved and left during the 200 ms wait: the designs clue is still given")
    go("m26", "f24")
    for i in range(6): w("tap game/plimythnkjm_294/d2")
    for i in range(5): w("tap game/plimythnkjm_294/d1")
    w("expect game.flowers_count_used true", "expect game.designs_seen false")
    down("f2")
    w("expect game/asfsfdf_261 frame 4", "expect game.designs_seen true", "wait 300", "expect game label f2")
    go("m26", "f24"); w("expect game/plimythnkjm_294 frame 4")
    down("f2")
    w("# ---- the board ignores every tap while its reveal plays")
    go("m27", "f26")
    w("tap game/plimyutikl_297/w1", "expect game.board_click true", "tap game/Down_btn", "wait 50",
      "expect game label f26", "waitfor game/plimyutikl_297 frame 7 2000")
    take("plimyutikl_297/pt", "paper_taken", "[13,9,12]")
    w("tap game/plimyutikl_297/pt", "wait 100", "expect game.array [13,9,12]")
    down("f2")
    w("expect game/plimsfdgfh_273 frame 7", "expect game/plimsfdgfh_273/pt hidden", "expect game/m27.buttonMode false")
    w("# ---- the exit button on a room view, then continue returns there")
    exit_continue(6, "f2", "[13,9,12]", 1, ["designs_seen", "flowers_count_used", "num_alpha_used", "boat_click", "paper_taken"], SCORE_EDGES)
    open(out, 'w').write("# Game 1's edge cases played through the pack: swap neighbours and resets, drags that\n# miss or leave the drag box, a lock answered before its clue, a lock and the flowers count\n# left during their 200 ms wait, and the exit button on a room view.\n" + "\n".join(L) + "\n")

def door_home_script(out):
    L.clear()
    to_first_view(); chain1(); chain2(); chain3(); chain4(); chain5()
    w("# ---- home confirmed while the door waits its 1000 ms: no final page for a dropped game")
    w("waitfor game label f32 2000", "waitfor game/drs frame 19 2000", "wait 300",
      "tap game/hm_btn", "expect HomeMc visible", "tap hmeyes_Btn", "wait 1500",
      "expect shell.currentSWF \"null\"", "expect store varnholt lastFrame 36", "expect store varnholt oval_puzzle_used true",
      "# continue shows the escape again: the door opens and the final page follows",
      "tap lmc/m1", "waitfor game frame 2 20000", "wait 150", "expect game/loadbtn frame 1", "tap game/loadbtn", "wait 50",
      "expect game label f32", "expect game/dm absent", "waitfor game/drs frame 19 2000", "wait 900", "expect game label f32",
      "wait 150", "expect game label finalpages", "expect store varnholt empty", "expect game.gameStatus true")
    open(out, 'w').write("# Game 1's escape door and home: home confirmed during the door's 1000 ms wait drops the\n# game without a final page; continuing the saved run shows the escape again and ends it.\n" + "\n".join(L) + "\n")

if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    win_script(os.path.join(here, "win.script"))
    exit_continue_script(os.path.join(here, "exit_continue.script"))
    edges_script(os.path.join(here, "edges.script"))
    door_home_script(os.path.join(here, "door_home.script"))
