/*
 * Reads first-generation documents into nodes and runs their animations. initFromJson adds the
 * sprite sheets, reads the widget tree with the layer itself as its root, and reads the animations
 * last, because they look up their nodes by name. createAndReadJsonNode and readJsonNode call each
 * other down the tree. Animations are kept by name and have no timeline object, which is why the
 * play methods return null.
 */
#include "framework/layout/QVLayerJson1x.h"

#include "engine/core/Log.h"
#include "engine/nodes/SpriteFrame.h"
#include "framework/layout/JsonValues.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/QVScrollLayer.h"

namespace vellora {

QVLayerJson1x* QVLayerJson1x::create(const std::string& file) {
    auto* layer = autoNew<QVLayerJson1x>();
    return layer->initFromJsonFile(file) ? layer : nullptr;
}

JsonNodeType QVLayerJson1x::getJsonNodeType(const Json& json) {
    using enum JsonNodeType;
    // "ImageView" becomes a plain sprite here; the enum's own ImageView kind belongs to the second
    // generation.
    static constexpr std::pair<std::string_view, JsonNodeType> kKinds[] = {
        {"Panel", Layer},           {"ImageView", Sprite},        {"Button", Button},
        {"Label", Label},           {"ZBSkeletonView", Skeleton}, {"LabelBMFont", BitmapLabel},
        {"ScrollView", ScrollView}, {"ListView", ListView},       {"PageView", PageView},
    };
    return kindNamed(json["classname"], kKinds);
}

std::string QVLayerJson1x::getJsonOptionsPath(const Json& json, const std::string& key) {
    return json[key]["path"].asString();
}

// Entry i of one list belongs to entry i of the other. Lists of different lengths cannot be
// paired, so the layout then counts as having no sheets.
bool QVLayerJson1x::listsSheets(const Json& json) {
    return json["textures"].size() > 0 && json["textures"].size() == json["texturesPng"].size();
}

Node* QVLayerJson1x::createJsonNodeByType(const std::string& name, JsonNodeType kind, const std::string& file1,
                                          const std::string& file2, bool horizontal) {
    return cascading(QVLayerJson::createJsonNodeByType(name, kind, file1, file2, horizontal));
}

bool QVLayerJson1x::initFromJson(const Json& json, const std::string& file) {
    if (!QVLayer::init() || !QVLayerJson::initFromJson(json, file))
        return false;

    m_usesSpriteFrames = listsSheets(json);
    const std::string folder = QVUtils::getFilePath(file);
    // The sheets go in before the tree is read, so that their frames are there when the nodes are
    // made.
    for (size_t i = 0; m_usesSpriteFrames && i < json["textures"].size(); ++i)
        SpriteFrameCache::instance().addSheet(folder + json["textures"].at(i).asString(),
                                              folder + json["texturesPng"].at(i).asString());

    readJsonNode(json["widgetTree"], this);

    m_animations.clear();
    for (const Json& animation : json["animation"]["actionlist"])
        if (animation["name"].isString() && animation["actionnodelist"].size() > 0)
            m_animations.insert_or_assign(animation["name"].asString(), QVJsonAnimation(animation, *this));
    return true;
}

Node* QVLayerJson1x::createAndReadJsonNode(const Json& json) {
    const JsonNodeType kind = getJsonNodeType(json);
    // An element of unknown class is left out together with its children.
    if (kind == JsonNodeType::Unknown)
        return nullptr;
    const std::string name = json["options"]["name"].asString();
    // Skeletons need their files and lists their direction, which are in the options, so null is
    // passed and readJsonNodeOptions has to supply the node.
    const bool madeFromOptions = kind == JsonNodeType::Skeleton || isList(kind);
    Node* node = readJsonNode(json, madeFromOptions ? nullptr : createJsonNodeByType(name, kind));
    // The children are in place by now, but the node itself has no parent yet and its position
    // still lacks the parent's anchor shift. The root gets no such call, as initFromJson reads it
    // directly.
    if (node)
        readJsonNodeCompleted(name, node);
    return node;
}

Node* QVLayerJson1x::readJsonNode(const Json& json, Node* node) {
    JsonNodeType kind = JsonNodeType::Unknown;
    node = readJsonNodeOptions(json["options"], node, kind);
    if (!node)
        return nullptr;

    for (const Json& element : json["children"]) {
        Node* child = createAndReadJsonNode(element);
        if (!child)
            continue;
        node->addChild(child);
        // The file counts positions from the parent's anchor point, the engine from its lower left
        // corner. In a parent of 200 by 100 with anchor (0.5, 0.5), a child at (10, -20) lands at
        // (110, 30). The position is saved only after this, so that the saved one includes the
        // shift.
        child->setPosition(child->getPosition() + node->getAnchorPointInPoints());
        if (QVBase* base = convertToQVBase(child))
            base->saveCurrentPosition();
        // The list's own children were read and aligned inside createAndReadJsonNode, so it is set
        // up with its full content. It gets its current clip setting back.
        if (auto* list = dynamic_cast<QVScrollLayer*>(child))
            list->initWithSubNodes(list->isClipAreaEnabled());
    }
    // This has to follow the loop, since it measures the first child and moves all of them.
    if (kind == JsonNodeType::ListView)
        alignListView(*node);
    return node;
}

// The queries below turn null into 0 or false. The pointer leads into m_animations, which
// initFromJson clears, so it must not be kept across a new read.
const QVJsonAnimation* QVLayerJson1x::findAnimation(const std::string& name) const {
    const auto entry = m_animations.find(name);
    return entry == m_animations.end() ? nullptr : &entry->second;
}

QVActionTimeline* QVLayerJson1x::playAllAnimation(bool stopOthers, bool, Node*, const OnStarted&) {
    // Whether an animation repeats is fixed by its "loop" entry, and the flag passed here is
    // ignored. With `stopOthers`, a node that several animations share keeps only the action of
    // the last one played.
    for (const auto& entry : m_animations)
        playAnimation(entry.first, stopOthers, true);
    return nullptr;
}

QVActionTimeline* QVLayerJson1x::playAnimation(const std::string& name, bool stopOthers, bool, Node*,
                                               const OnStarted&) {
    if (m_animations.contains(name))
        m_animations.at(name).playAnimation(stopOthers);
    else
        Log::missing("animation", name + " in " + getJsonFileName());
    return nullptr;
}

// An unknown name is passed over silently here, while playAnimation logs it.
void QVLayerJson1x::stopAnimation(const std::string& name) {
    if (m_animations.contains(name))
        m_animations.at(name).stopAnimation();
}

void QVLayerJson1x::stopAllAnimation() {
    for (auto& entry : m_animations)
        entry.second.stopAnimation();
}

float QVLayerJson1x::getAnimationDuration(const std::string& name) const {
    const QVJsonAnimation* animation = findAnimation(name);
    return animation ? animation->getDuration() : 0;
}

bool QVLayerJson1x::isAnimationLoop(const std::string& name) const {
    const QVJsonAnimation* animation = findAnimation(name);
    return animation && animation->isLoop();
}

bool QVLayerJson1x::isAnimationPlaying(const std::string& name) const {
    const QVJsonAnimation* animation = findAnimation(name);
    return animation && animation->isAnimationPlaying();
}

} // namespace vellora
