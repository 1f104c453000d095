#pragma once

// Pulling an item out of a list. The item stays in its frame and keeps the touch; what follows the finger is a copy,
// which the item holds as its user object.

namespace vellora {

class Node;
class QVScrollLayer;
class QVSprite;

/// Adds a copy of the item to `stage`, just where the item is and without its pressed look.
QVSprite* copyItemTo(QVSprite* item, Node* stage, int z);
/// Pauses and disables the list, and gives the item such a copy, with its position and scale saved.
QVSprite* pullItemOut(QVSprite* item, QVScrollLayer* list, Node* stage, int z);
/// The copy that is being dragged; null when the item has not been pulled out.
QVSprite* pulledCopy(const Node* item);
/// Takes the copy from the item and lets the list settle, still disabled; null when there is no copy.
QVSprite* letGoOfCopy(Node* item, QVScrollLayer* list);
/// After a miss: the copy flies to its saved position and scale with a sound, and goes; then the list is enabled.
void flyBackToList(QVSprite* copy, QVScrollLayer* list);

} // namespace vellora
