/*
 * Clears both static instance references, so the next scaler or handler created registers as the
 * first.
 */
#include "frontend/ui/class_values.h"

#include "frontend/ui/resolution_scaler.h"
#include "frontend/ui/routine_handler.h"

namespace frontend_ui {

void resetClassValues() {
    ResolutionScaler::instance.reset();
    RoutineHandler::instance.reset();
}

} // namespace frontend_ui
