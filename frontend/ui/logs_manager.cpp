/*
 * Applies enableLogs once, at creation; changing the field later does not by itself switch the
 * log.
 */
#include "frontend/ui/logs_manager.h"

#include "platform/engine/log.h"

void LogsManager::onCreate() { dw::log::setEnabled(enableLogs); }
