/*
 * Stores the installed front end as a bare pointer, null until one is set.
 */
#include "gameplay/front_end_interface.h"

namespace gameplay {
namespace {
FrontEndInterface* g_frontEnd = nullptr;
} // namespace

void setActiveFrontEnd(FrontEndInterface* frontEnd) { g_frontEnd = frontEnd; }

FrontEndInterface* activeFrontEnd() { return g_frontEnd; }

} // namespace gameplay
