// Registration of every module linked into this binary. app/CMakeLists.txt defines
// ESCAPEPACK_HAS_<MODULE> for each module target that exists, so the app builds at every
// stage of the pack: before the shell exists, and with any subset of the games.
#include "app/app_host.h"

#if defined(ESCAPEPACK_HAS_SHELL) && __has_include("shell/register.h")
#include "shell/register.h"
#define ESCAPEPACK_REGISTER_SHELL 1
#endif
#if defined(ESCAPEPACK_HAS_GAME1) && __has_include("game1/register.h")
#include "game1/register.h"
#define ESCAPEPACK_REGISTER_GAME1 1
#endif
#if defined(ESCAPEPACK_HAS_GAME2) && __has_include("game2/register.h")
#include "game2/register.h"
#define ESCAPEPACK_REGISTER_GAME2 1
#endif
#if defined(ESCAPEPACK_HAS_GAME3) && __has_include("game3/register.h")
#include "game3/register.h"
#define ESCAPEPACK_REGISTER_GAME3 1
#endif
#if defined(ESCAPEPACK_HAS_GAME4) && __has_include("game4/register.h")
#include "game4/register.h"
#define ESCAPEPACK_REGISTER_GAME4 1
#endif
#if defined(ESCAPEPACK_HAS_GAME5) && __has_include("game5/register.h")
#include "game5/register.h"
#define ESCAPEPACK_REGISTER_GAME5 1
#endif
#if defined(ESCAPEPACK_HAS_RENDER) && __has_include("app/render/render.h")
#include "app/render/render.h"
#define ESCAPEPACK_LINK_RENDER 1
#endif

namespace app {

void registerModules(rt::Registry& registry) {
    // Games first, so that the shell's table of game classes finds them registered.
#ifdef ESCAPEPACK_REGISTER_GAME1
    game1::registerClasses(registry);
#endif
#ifdef ESCAPEPACK_REGISTER_GAME2
    game2::registerClasses(registry);
#endif
#ifdef ESCAPEPACK_REGISTER_GAME3
    game3::registerClasses(registry);
#endif
#ifdef ESCAPEPACK_REGISTER_GAME4
    game4::registerClasses(registry);
#endif
#ifdef ESCAPEPACK_REGISTER_GAME5
    game5::registerClasses(registry);
#endif
#ifdef ESCAPEPACK_REGISTER_SHELL
    shell::registerClasses(registry);
#endif
    (void)registry;
}

ShotHandler linkedShotHandler() {
#ifdef ESCAPEPACK_LINK_RENDER
    return [](rt::Player& player, const std::string& path, std::string& error) {
        return app::renderShot(player, path, error);
    };
#else
    return {};
#endif
}

}  // namespace app
