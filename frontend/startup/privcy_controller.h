#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace dw {
class Image;
class SceneObject;
} // namespace dw

// The first scene's controller: reports every launch, asks once per installation for the
// player's acceptance of the privacy terms, then goes on to the main menu behind the loading
// picture. There is no way to decline: the dialog stays until the terms are accepted.
class PrivcyController : public dw::Component {
public:
    static constexpr int kLoadingPictures = 5;  // "Loading/1" .. "Loading/5"

    dw::Ref<dw::SceneObject> PrivcyDlg;  // the consent dialog
    dw::Ref<dw::Image> Loading;          // the loading screen's picture; its object is the screen

    // The accept button.
    void Privcy();
    // A link button (the privacy terms, or whatever address the button carries). Only http and
    // https addresses are opened.
    void OpenLink(std::string Linkk);
    // Shows the loading screen and loads the scene in the background, frame by frame.
    dw::Routine LoadingFun(std::string SceneName);

protected:
    void onStart() override;

private:
    static void sendEvent(const char* name);
    static void buttonSound();
};
