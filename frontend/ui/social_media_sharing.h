#pragma once

#include <string>

#include "platform/engine/component.h"

// The share button: offers the game's store address, with a subject, to whichever installed
// apps can take a text. Nothing is awaited or returned.
class SocialMedia_Sharing : public dw::Component {
public:
    std::string AppstoreLink;
    std::string _name;

    void ShareOnAllAppsInstalled();
};
