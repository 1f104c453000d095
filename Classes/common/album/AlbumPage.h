#pragma once

#include "engine/core/Color.h"

// What the photo saver and the album's pages do alike.

namespace vellora {

class Node;

/// The clip in which the princess's skeleton is a dress form, and how often a pony on a page does something.
constexpr const char* kDressFormClip = "aniDiy";
constexpr float kPagePonySeconds = 3;
constexpr float kPagePetScale = 0.4f;
/// Of what cannot be tapped just now.
constexpr Color kAlbumGrey{128, 128, 128};

/// Puts a page in the middle of the window, as high as it.
void centreInWindow(Node& page);
/// Adds a node where the placeholder is, and hides that.
void standInFor(Node& placeholder, Node* node);
/// Closes the modal dialog that the page is the content of.
void closeDialogOf(const Node& page);

} // namespace vellora
