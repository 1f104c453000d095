#pragma once

#include "engine/scene/Node.h"

// The host's own screens. They lie in the director's overlay, above whatever scene is running.

namespace vellora {

struct Message {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
    size_t cancelButton = 0; ///< The one that the back key presses.
};

/// Shows the message and keeps all input from the game until a button is chosen; `onChosen` gets its index.
void showMessageBox(const Message& message, std::function<void(size_t)> onChosen = {});

/// A line that goes away by itself and takes no touches.
void showNotice(const std::string& text);

/// Shows the logo until it is dismissed.
void showLaunchScreen();
void dismissLaunchScreen();

} // namespace vellora
