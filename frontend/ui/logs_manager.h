#pragma once

#include "platform/engine/component.h"

// The diagnostic log's switch: when created, turns the whole log on or off by enableLogs.
class LogsManager : public dw::Component {
public:
    bool enableLogs = true;

protected:
    void onCreate() override;
};
