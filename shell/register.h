// Registration of the pack shell: the root class "Ads", every clip class of the shell and
// the shell's sound classes.
#pragma once

#include "runtime/registry.h"

namespace shell {

void registerClasses(rt::Registry& registry);

}  // namespace shell
