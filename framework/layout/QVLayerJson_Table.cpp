/*
 * Keeps the table that maps a layout's node names to its nodes and offers typed lookups, changes
 * and click set-up on top of it. The table is a plain list in the order of adding, and an entry's
 * index is its place in that list. Typed getters share expectSubNode(), which logs a name that is
 * unknown or of another kind. An entry can outlive its node, so a known name may still give null.
 */
#include "framework/layout/QVLayerJson.h"

#include "engine/core/Log.h"
#include "engine/nodes/TileMap.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Label.h"
#include "framework/nodes/QVButton.h"
#include "framework/skeleton/QVSkeletonAnimation.h"
#include "framework/widgets/QVScrollLayer.h"

#include <algorithm>

namespace vellora {

// An unknown name gives index -1, which getSubNodeByIndex() turns into null, and the cast of null
// stays null, so one path serves all cases. The log tells a node of the wrong kind from a name
// that has no entry.
template <class T>
T* QVLayerJson::expectSubNode(const std::string& name) const {
    const int index = getSubNodeIndexByKey(name);
    Node* node = getSubNodeByIndex(index);
    T* typed = dynamic_cast<T*>(node);
    // A node that the game has removed since is no fault of the file.
    if (index < 0 || (node && !typed))
        Log::missing("node", name + (node ? " (of that kind) in " : " in ") + m_jsonFileName);
    return typed;
}

// Logs when the name is unknown; to test for an optional node quietly, use getSubNodeIndexByKey().
Node* QVLayerJson::getSubNode(const std::string& name) const {
    return expectSubNode<Node>(name);
}

QVBase* QVLayerJson::getSubBase(const std::string& name) const {
    return expectSubNode<QVBase>(name);
}

QVSprite* QVLayerJson::getSubSprite(const std::string& name) const {
    return expectSubNode<QVSprite>(name);
}

QVSpriteImageView* QVLayerJson::getSubImageView(const std::string& name) const {
    return expectSubNode<QVSpriteImageView>(name);
}

QVLayer* QVLayerJson::getSubLayer(const std::string& name) const {
    return expectSubNode<QVLayer>(name);
}

QVButton* QVLayerJson::getSubButton(const std::string& name) const {
    return expectSubNode<QVButton>(name);
}

Label* QVLayerJson::getSubLabel(const std::string& name) const {
    return expectSubNode<Label>(name);
}

QVSkeletonAnimation* QVLayerJson::getSubSkeleton(const std::string& name) const {
    return expectSubNode<QVSkeletonAnimation>(name);
}

QVScrollLayer* QVLayerJson::getSubScrollLayer(const std::string& name) const {
    return expectSubNode<QVScrollLayer>(name);
}

ParticleSystem* QVLayerJson::getSubParticle(const std::string& name) const {
    return expectSubNode<ParticleSystem>(name);
}

QVLayerJson* QVLayerJson::getSubLayerJson(const std::string& name) const {
    return expectSubNode<QVLayerJson>(name);
}

TileMap* QVLayerJson::getSubTMXTiledMap(const std::string& name) const {
    return expectSubNode<TileMap>(name);
}

// Gives -1 for an unknown name, and the first entry when a name was added more than once.
int QVLayerJson::getSubNodeIndexByKey(const std::string& name) const {
    const auto entry = std::ranges::find(m_subNodes, name, &SubNode::key);
    return entry == m_subNodes.end() ? -1 : static_cast<int>(entry - m_subNodes.begin());
}

Node* QVLayerJson::getSubNodeByIndex(int index) const {
    return index >= 0 && index < getSubNodeCount() ? m_subNodes[index].node.get() : nullptr;
}

std::string QVLayerJson::getSubKeyByIndex(int index) const {
    return index >= 0 && index < getSubNodeCount() ? m_subNodes[index].key : std::string();
}

std::string QVLayerJson::getSubKeyByNode(const Node* node) const {
    const auto entry = std::ranges::find_if(m_subNodes, [node](const SubNode& each) { return each.node == node; });
    // The null test matters because a null argument would otherwise match an entry whose node is
    // gone and return its key.
    return node && entry != m_subNodes.end() ? entry->key : std::string();
}

// Appends without looking for the same name, so a duplicate stays hidden behind the first entry in
// lookups by name.
void QVLayerJson::addSubNode(const std::string& name, Node* node) {
    m_subNodes.push_back({name, node});
}

// Reuses the entry of a known name, so its index stays the same.
void QVLayerJson::setSubNode(const std::string& name, Node* node) {
    if (const int index = getSubNodeIndexByKey(name); index >= 0)
        m_subNodes[index].node = node;
    else
        addSubNode(name, node);
}

// Puts the node in the old one's place in both the table and the scene. Name, z-order and tag
// always carry over; position, scale, rotation, opacity and colour only with copyProperties;
// others, such as visibility, do not. Nothing changes if either node is missing, both are the
// same, or the old one has no parent.
void QVLayerJson::replaceSubNode(const std::string& name, Node* node, bool copyProperties) {
    const Handle<Node> old = getSubNode(name);
    if (!old || !node || old == node || !old->getParent())
        return;
    // Keeps the node alive between leaving its former parent and joining the new one.
    const Handle<Node> held = node;
    node->removeFromParent(false);
    node->setName(old->getName());
    if (copyProperties) {
        node->setPosition(old->getPosition());
        node->setScale(old->getScale());
        node->setRotation(old->getRotation());
        node->setOpacity(old->getOpacity());
        node->setColor(old->getColor());
    }
    setSubNode(name, node);
    // The old node leaves last, because its parent, z-order and tag are read from it here.
    old->getParent()->addChild(node, old->getLocalZOrder(), old->getTag());
    old->removeFromParent();
}

void QVLayerJson::removeSubNode(const std::string& name, bool cleanUp) {
    const int index = getSubNodeIndexByKey(name);
    if (index < 0)
        return;
    // Fetched before the erase, after which the same index means the next entry. Later entries
    // move down by one, so indexes kept elsewhere go stale.
    Node* node = getSubNodeByIndex(index);
    m_subNodes.erase(m_subNodes.begin() + index);
    if (node)
        node->removeFromParent(cleanUp);
}

// An effect other than the two constants leaves the node's present click effect as it is. Returns
// null, with a log entry from the lookup, if the name has no fitting node.
QVBase* QVLayerJson::setSubNodeOnClick(const std::string& name, TouchCallback onClick, int effect, int priority,
                                       bool swallow) {
    QVBase* base = getSubBase(name);
    if (!base)
        return nullptr;
    base->setOnClick(std::move(onClick));
    if (effect == kNoEffect)
        base->noClickMoveEffect();
    else if (effect == kDefaultEffect)
        base->defaultClickMoveEffect();
    base->setTouchSwallowsTouches(swallow);
    base->setTouchPriority(priority);
    return base;
}

} // namespace vellora
