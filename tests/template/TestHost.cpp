/*
 * Creates the chosen game on its first frame, enters it on frame 2 and hands it out through
 * currentSWF. ListenerFun then hooks the host's handlers onto whichever buttons the current page
 * has, so it has to run again when the page changes; pressing again_btn does so itself.
 */
#include "tests/template/TestHost.h"

#include "runtime/player.h"

namespace tpltest {

TestHost::TestHost() { fields().add("listenerCalls", listenerCalls); }

void TestHost::frameScript(int frame) {
    if (frame != 1 || !player()) return;
    stop();
    auto game = player()->create(gameClass, "game");
    if (!game) return;
    // Held before the game is added and entered, so code run on entry already finds it through
    // currentSWF. The sources below read game_ at call time and give null once it is dropped.
    game_ = game;
    rt::Player* p = player();
    p->setAnchor("game", [this]() -> rt::Clip* { return game_.get(); });
    p->setFieldSource("game", [this]() -> rt::FieldMap* { return game_ ? &game_->fields() : nullptr; });
    p->setFieldSource("host", [this] { return &fields(); });
    rt::Clip* g = addChild(game);
    rt::Player::enterNew(g);
    g->gotoAndStop(2);
}

contract::HostedGame* TestHost::currentSWF() const { return dynamic_cast<contract::HostedGame*>(game_.get()); }

tpl::DocumentGame* TestHost::doc() const { return dynamic_cast<tpl::DocumentGame*>(game_.get()); }

void TestHost::dropGame() {
    if (!game_) return;
    game_->stop();
    removeChild(game_.get());
    // Comes last, because removeChild still needs the pointer.
    game_.reset();
}

void TestHost::ListenerFun() {
    ++listenerCalls;
    tpl::DocumentGame* g = doc();
    if (!g) return;
    if (auto* go = g->child("next_btns")) {
        go->on(rt::Event::Click, "host.nxtpage", [this](const rt::PointerEvent&) {
            // The game is looked up again at the click, since it may have been dropped since.
            if (auto* r = doc()) {
                r->timeCnt = 480;
                r->gametimeStart = true;
                r->gotoAndStop(std::string_view("main"));
            }
        }, this);
    }
    if (auto* load = g->child("loadbtn"); load && g->currentFrame() == 2 && load->currentFrame() == 1) {
        load->on(rt::Event::Click, "host.loadbtn_fun", [this](const rt::PointerEvent&) {
            if (auto* r = doc()) {
                r->gametimeStart = true;
                r->loadFun();
                r->GoFun();
            }
        }, this);
    }
    if (auto* again = g->child("again_btn"); again && g->currentLabel() == "finalpages")
        again->on(rt::Event::Press, "host.playNow", [this](const rt::PointerEvent&) { ListenerFun(); }, this);
}

}  // namespace tpltest
