/*
 * Builds the node tree of a second-generation layout from its parsed document, then prepares its
 * timeline. createAndReadJsonNode and readJsonNode call each other down the tree: a node is made,
 * its options are read, and then its children are built and attached. A reader may replace a node
 * or drop it, so each step goes on with the node returned by the one before.
 */
#include "framework/layout/QVLayerJson2x.h"

#include "engine/nodes/TileMap.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/storage/Json.h"
#include "framework/layout/QVActionTimeline.h"
#include "framework/nodes/QVSpriteImageView.h"
#include "framework/widgets/QVScrollLayer.h"

namespace vellora {

QVLayerJson2x* QVLayerJson2x::create(const std::string& file) {
    auto* layer = autoNew<QVLayerJson2x>();
    return layer->initFromJsonFile(file) ? layer : nullptr;
}

// Particles and tile maps are loaded from `file1` at once, so their path must be known at
// creation. A nested layout is made empty and reads its file later, with its options.
Node* QVLayerJson2x::createJsonNodeByType(const std::string& name, JsonNodeType kind, const std::string& file1,
                                          const std::string& file2, bool horizontal) {
    switch (kind) {
    case JsonNodeType::ImageView:
        return cascading(make<QVSpriteImageView>());
    case JsonNodeType::Particle:
        return cascading(ParticleSystem::create(file1));
    case JsonNodeType::NestedLayout:
        return cascading(make<QVLayerJson2x>());
    case JsonNodeType::TileMap:
        return cascading(TileMap::create(file1));
    default:
        return cascading(QVLayerJson::createJsonNodeByType(name, kind, file1, file2, horizontal));
    }
}

bool QVLayerJson2x::initFromJson(const Json& json, const std::string& file) {
    if (!QVLayer::init() || !QVLayerJson::initFromJson(json, file))
        return false;
    const Json& content = json["Content"]["Content"];
    // The root object describes this layer itself, so no node is made for it. The tree must stand
    // before the timeline is put on its first frame below.
    readJsonNode(content["ObjectData"], this);
    m_timeline = QVActionTimeline::createActionTimeline(content);
    if (m_timeline) {
        m_timeline->setTag(kTimelineTag);
        m_timeline->gotoFrame(this, 0);
    }
    return true;
}

Node* QVLayerJson2x::createAndReadJsonNode(const Json& json) {
    const JsonNodeType kind = getJsonNodeType(json);
    if (kind == JsonNodeType::Unknown)
        return nullptr;
    const std::string name = json["Name"].asString();
    // These kinds need a path or a direction from their options at creation, so null is passed and
    // their reader makes the node.
    const bool madeFromOptions = isList(kind) || kind == JsonNodeType::Skeleton || kind == JsonNodeType::Particle ||
                                 kind == JsonNodeType::TileMap;
    Node* node = readJsonNode(json, madeFromOptions ? nullptr : createJsonNodeByType(name, kind));
    // By now the node's own children are attached, but the node has not yet been added to its
    // parent.
    if (node)
        readJsonNodeCompleted(name, node);
    return node;
}

Node* QVLayerJson2x::readJsonNode(const Json& json, Node* node) {
    constexpr int kZStep = 10;
    const JsonNodeType kind = getJsonNodeType(json);
    node = readJsonNodeOptions(json, node, kind);
    if (!node)
        return nullptr;

    int z = 0;
    for (const Json& element : json["Children"]) {
        Node* child = createAndReadJsonNode(element);
        if (!child)
            continue;
        // The step is taken only for children that were made: if the second of three is dropped,
        // the others get 10 and 20.
        node->addChild(child, z += kZStep);
        // Saved again after addChild, because that call has just set the z order.
        if (QVBase* base = convertToQVBase(child))
            base->saveCurrentProperties();
        // The list's children were attached in the recursive call, so it can take them over only
        // now. Its clip setting is read back and passed on, to be kept.
        if (auto* list = dynamic_cast<QVScrollLayer*>(child))
            list->initWithSubNodes(list->isClipAreaEnabled());
    }
    // A root named as a list view is still this plain layer, so it is not aligned. For other list
    // views this runs before the parent calls initWithSubNodes.
    if (kind == JsonNodeType::ListView && node != this)
        alignListView(*node);
    return node;
}

Node* QVLayerJson2x::readJsonNodeOptions(const Json& json, Node* node, JsonNodeType kind) {
    // Only the root can get here with an unknown kind, as createAndReadJsonNode stops at such
    // children. It skips its options, but its children are still read.
    if (kind == JsonNodeType::Unknown)
        return node;
    // Whatever the file calls its root, that is this layer.
    if (node != this || kind == JsonNodeType::Layer)
        node = readKindOptions(json, node, kind);
    if (!node)
        return nullptr;
    const std::string name = json["Name"].asString();
    node->setName(name);
    // Registration waits for this call, since an override may return another node or null.
    node = readJsonNodeOptionsGeneral(json, node, kind);
    if (node && node != this)
        addSubNode(name, node);
    return node;
}

// Readers that take a name instead of a node create the node themselves. Kinds without a case go
// to the scroll layer reader.
Node* QVLayerJson2x::readKindOptions(const Json& json, Node* node, JsonNodeType kind) {
    const std::string name = json["Name"].asString();
    switch (kind) {
    case JsonNodeType::Layer:
        return readJsonNodeOptionsLayer(json, node);
    case JsonNodeType::Sprite:
        return readJsonNodeOptionsSprite(json, node);
    case JsonNodeType::Button:
        return readJsonNodeOptionsButton(json, node);
    case JsonNodeType::Label:
        return readJsonNodeOptionsLabel(json, node);
    case JsonNodeType::Skeleton:
        return readJsonNodeOptionsSkeleton(json, name);
    case JsonNodeType::BitmapLabel:
        return readJsonNodeOptionsBMFont(json, node);
    case JsonNodeType::ImageView:
        return readJsonNodeOptionsImageView(json, node);
    case JsonNodeType::Particle:
        return readJsonNodeOptionsParticle(json, name);
    case JsonNodeType::NestedLayout:
        return readJsonNodeOptionsLayerJson(json, node);
    case JsonNodeType::TileMap:
        return readJsonNodeOptionsTMXTiledMap(json, name);
    default:
        return readJsonNodeOptionsScrollLayer(json, name, kind);
    }
}

} // namespace vellora
