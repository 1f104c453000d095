/*
 * Holds what both generations of layout share: picking the reader for a document, decoding
 * pictures ahead, making the plain nodes, and default answers for what a generation does not
 * offer. create chooses the class by the document, decodes the pictures and then calls the virtual
 * initFromJson, where the subclass builds the tree. The base initFromJson only resets the layer,
 * so a reader has to call it before adding nodes.
 */
#include "framework/layout/QVLayerJson.h"

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/text/Label.h"
#include "framework/layout/PreloadJsonResourceInfo.h"
#include "framework/layout/QVLayerJson1x.h"
#include "framework/layout/QVLayerJson2x.h"
#include "framework/nodes/QVButton.h"
#include "framework/skeleton/QVSkeletonAnimation.h"
#include "framework/widgets/QVScrollLayer.h"

namespace vellora {
namespace {

Node* createSkeleton(const std::string& skeletonFile, const std::string& atlasFile) {
    QVSkeletonData* cached = QVSkeletonDataCache::getInstance()->getSkeletonData(skeletonFile);
    if (!cached)
        return QVSkeletonAnimation::createWithFile(skeletonFile, atlasFile);
    // Creating from cached data passes no file names, so both are set by hand afterwards.
    QVSkeletonAnimation* node = QVSkeletonAnimation::createWithData(cached);
    node->setSkeletonDataFile(skeletonFile);
    node->setAtlasFile(atlasFile);
    return node;
}

/// Decodes the layout's pictures several at a time, before its nodes ask for them one by one.
void decodePicturesOf(const Json& json, const std::string& file) {
    PreloadJsonResourceInfo listed;
    listed.request.fileName = file;
    if (QVLayerJson::isJson1x(json))
        QVLayerJson1x::parseJsonPreloadRoot(listed, json);
    else
        QVLayerJson2x::parseJsonPreloadRoot(listed, json);
    const std::vector<std::string> pictures(listed.textures.begin(), listed.textures.end());
    Director::instance().textures().loadAll(pictures);
}

} // namespace

QVLayerJson* QVLayerJson::create(const std::string& file) {
    const std::unique_ptr<Json> json = readJsonFromFile(file);
    if (!json)
        return nullptr;
    QVLayerJson* layer =
        isJson1x(*json) ? static_cast<QVLayerJson*>(autoNew<QVLayerJson1x>()) : autoNew<QVLayerJson2x>();
    decodePicturesOf(*json, file);
    return layer->initFromJson(*json, file) ? layer : nullptr;
}

// Unlike create, this does not choose a class by the document: the object it is called on reads
// the file, whichever generation that is.
bool QVLayerJson::initFromJsonFile(const std::string& file) {
    const std::unique_ptr<Json> json = readJsonFromFile(file);
    if (!json)
        return false;
    decodePicturesOf(*json, file);
    return initFromJson(*json, file);
}

bool QVLayerJson::initFromJson(const Json&, const std::string& file) {
    m_jsonFileName = file;
    // A layer can be read into again. Names left from an earlier file would win over new ones,
    // because the first node of a name counts.
    removeAllChildren();
    m_subNodes.clear();
    return true;
}

// The name is unused here and serves overriding subclasses. The files matter only to skeletons,
// and the direction only to the three list kinds, which share their classes.
Node* QVLayerJson::createJsonNodeByType(const std::string&, JsonNodeType kind, const std::string& file1,
                                        const std::string& file2, bool horizontal) {
    switch (kind) {
    case JsonNodeType::Layer:
        return QVLayer::create();
    case JsonNodeType::Sprite:
        return QVSprite::create();
    case JsonNodeType::Button:
        return QVButton::create();
    case JsonNodeType::Label:
    case JsonNodeType::BitmapLabel:
        return Label::create();
    case JsonNodeType::Skeleton:
        return createSkeleton(file1, file2);
    case JsonNodeType::ScrollView:
    case JsonNodeType::ListView:
    case JsonNodeType::PageView:
        return horizontal ? static_cast<Node*>(make<QVHScrollLayer>()) : make<QVVScrollLayer>();
    default:
        // Besides Unknown, this covers image views, particles, nested layouts and maps, which a
        // subclass has to make itself.
        return nullptr;
    }
}

void QVLayerJson::readJsonNodeCompleted(const std::string&, Node*) {}

bool QVLayerJson::isList(JsonNodeType kind) {
    return kind == JsonNodeType::ScrollView || kind == JsonNodeType::ListView || kind == JsonNodeType::PageView;
}

// Null passes through, so a factory call can be wrapped without a check.
Node* QVLayerJson::cascading(Node* node) {
    if (node) {
        node->setCascadeColorEnabled(true);
        node->setCascadeOpacityEnabled(true);
    }
    return node;
}

void QVLayerJson::alignListView(Node& list) {
    if (dynamic_cast<QVHScrollLayer*>(&list) || list.getChildren().empty())
        return;
    const Node& first = *list.getChildren().front();
    // Only the first child is measured, as the topmost one. At y 180 with height 60 and anchor 0.5
    // its top is 210; in a list 200 high it overshoots by 10, and every child moves down by 10.
    const float top = first.getPositionY() + first.getContentSize().height * (1 - first.getAnchorPoint().y);
    const float overshoot = top - list.getContentSize().height;
    if (overshoot <= 0)
        return;
    for (Node* child : list.getChildren()) {
        child->setPositionY(child->getPositionY() - overshoot);
        // The position saved earlier does not include this shift, so it is saved again.
        if (QVBase* base = convertToQVBase(child))
            base->saveCurrentPosition();
    }
}

// Returning nullptr_t lets a caller log and leave in one return statement, whatever pointer type
// it gives.
std::nullptr_t QVLayerJson::dropNode(const std::string& name, const char* reason) const {
    Log::warning("Layout", m_jsonFileName + ": \"" + name + "\" is left out: " + reason);
    return nullptr;
}

// Unless a subclass overrides them, this and the next two play nothing and never call onStarted.
QVActionTimeline* QVLayerJson::playAnimationOnly(const std::string&, bool, bool, Node*, const OnStarted&) {
    return nullptr;
}

QVActionTimeline* QVLayerJson::playAnimationFramesOnly(const std::string&, bool, bool, Node*, const OnStarted&) {
    return nullptr;
}

QVActionTimeline* QVLayerJson::playAnimationRelative(Node*, const std::string&, bool, bool, const OnStarted&) {
    return nullptr;
}

// An empty file and an unreadable one give the same result.
std::string QVLayerJson::readJsonFileData(const std::string& file) {
    return Files::instance().read(file).value_or(std::string());
}

std::unique_ptr<Json> QVLayerJson::readJsonFromFile(const std::string& file) {
    if (Files::instance().exists(file))
        return Json::load(file);
    Log::missing("file", file);
    return nullptr;
}

// Everything without this entry counts as second generation, even a document that is neither.
bool QVLayerJson::isJson1x(const Json& json) {
    return json["widgetTree"].exists();
}

// The result points into `json`, so it must not outlive the document.
const Json* QVLayerJson::Json_getItemAt(const Json& json, int index) {
    const Json& item = json.at(index > 0 ? index : 0);
    return item.exists() ? &item : nullptr;
}

bool QVLayerJson::Json_getBool(const Json& json, const std::string& key, bool fallback) {
    return json[key].asBool(fallback);
}

} // namespace vellora
