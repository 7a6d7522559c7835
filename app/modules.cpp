// Registration of every module of the pack: the five games and the shell.
#include "app/app_host.h"
#include "game1/register.h"
#include "game2/register.h"
#include "game3/register.h"
#include "game4/register.h"
#include "game5/register.h"
#include "shell/register.h"
#ifdef ESCAPEPACK_WITH_WINDOW
#include "app/render/render.h"
#endif

namespace app {

void registerModules(rt::Registry& registry) {
    // Games first, so that the shell's table of game classes finds them registered.
    game1::registerClasses(registry);
    game2::registerClasses(registry);
    game3::registerClasses(registry);
    game4::registerClasses(registry);
    game5::registerClasses(registry);
    shell::registerClasses(registry);
}

ShotHandler linkedShotHandler() {
#ifdef ESCAPEPACK_WITH_WINDOW
    return [](rt::Player& player, const std::string& path, std::string& error) {
        return app::renderShot(player, path, error);
    };
#else
    return {};
#endif
}

}  // namespace app
