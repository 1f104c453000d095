/*
 * Applies the options of one node in a first-generation layout. Control enters at
 * readJsonNodeOptions, which settles the kind, lets readKindOptions fill in the given node or
 * build a new one, then applies the options common to all kinds and registers the result by name.
 * Lists and skeletons are built here because their factory call needs values from the options. The
 * pictures of sprites and buttons depend on m_usesSpriteFrames, so that flag must hold its final
 * value before the first node is read.
 */
#include "framework/layout/QVLayerJson1x.h"

#include "engine/text/Label.h"
#include "framework/layout/JsonValues.h"
#include "framework/nodes/QVButton.h"
#include "framework/skeleton/QVSkeletonAnimation.h"
#include "framework/widgets/QVScrollLayer.h"

#include <cmath>

namespace vellora {
namespace {

constexpr float kDefaultFontSize = 20;
constexpr int kVerticalDirection = 1;

Size sizeOf(const Json& options) {
    return {options["width"].asFloat(), options["height"].asFloat()};
}

// A missing "ignoreSize" counts as true, so "width" and "height" take effect only where the file
// says false outright.
bool hasOwnSize(const Json& options) {
    return !options["ignoreSize"].asBool(true);
}

/// The alignments are numbered alike: start, centre, end.
template <class Alignment>
Alignment readAlignment(const Json& json) {
    // The clamp keeps the cast inside the three alignments: 7 becomes 2, the end, and -1 becomes
    // 0, the start. A missing number gives 1, the centre.
    return static_cast<Alignment>(std::clamp(json.asInt(1), 0, 2));
}

// Callers run this after the picture, or the font and text, so an explicit size is the last one
// applied.
void readTintAndSize(const Json& options, Node& node) {
    node.setColor(readColor(options, "color"));
    node.setOpacity(readByte(options["opacity"]));
    if (hasOwnSize(options))
        node.setContentSize(sizeOf(options));
}

void readPanel(const Json& options, QVLayer& panel) {
    // A panel takes its size whatever "ignoreSize" says. It must be set before clipping, as the
    // clip rectangle is asked of the panel itself.
    panel.setContentSize(sizeOf(options));
    if (options["clipAble"].asBool())
        panel.setClipArea(panel.getSelfRectInNode(), false);
}

void readLabel(const Json& options, Label& label) {
    const Size area(options["areaWidth"].asFloat(), options["areaHeight"].asFloat());
    // Both sides must be non-zero: 200 by 0 leaves the dimensions alone, while 120.7 by 40.2 gives
    // 120 by 40.
    if (area.width != 0 && area.height != 0)
        label.setDimensions({std::trunc(area.width), std::trunc(area.height)});
    // The text colour is forced opaque, so transparency comes from "opacity" alone.
    label.setTextColor(withAlpha(readColor(options, "color"), 255));
    label.setOpacity(readByte(options["opacity"]));
    label.setHorizontalAlignment(readAlignment<HorizontalAlignment>(options["hAlignment"]));
    label.setVerticalAlignment(readAlignment<VerticalAlignment>(options["vAlignment"]));

    // Without a "fontName" the label keeps its present font file, and only if that is empty too
    // does the system font get the size. A size of 18.9 is cut to 18.
    const FontSettings font{options["fontName"].asString(label.getFont().file),
                            std::trunc(options["fontSize"].asFloat(kDefaultFontSize))};
    if (font.file.empty())
        label.setSystemFontSize(font.size);
    else
        label.setFont(font);
    label.setText(options["text"].asString(label.getText()));
}

void readBitmapLabel(const Json& options, Label& label) {
    if (const std::string font = QVLayerJson1x::getJsonOptionsPath(options, "fileNameData"); !font.empty())
        label.setBitmapFont(font);
    label.setText(options["text"].asString());
    readTintAndSize(options, label);
}

// The fallbacks for scale, anchor and visibility are not zero: a node that gives none of them is
// shown at full scale, anchored at its middle.
void readCommonOptions(const Json& options, Node& node) {
    node.setLocalZOrder(options["ZOrder"].asInt());
    node.setPosition(options["x"].asFloat(), options["y"].asFloat());
    node.setScale(options["scaleX"].asFloat(1), options["scaleY"].asFloat(1));
    node.setAnchorPoint({options["anchorPointX"].asFloat(0.5f), options["anchorPointY"].asFloat(0.5f)});
    node.setRotation(options["rotation"].asFloat());
    node.setTag(options["tag"].asInt());
    node.setVisible(options["visible"].asBool(true));
}

} // namespace

// The returned node may differ from the one passed in, so the caller must go on with the result.
// `kind` is handed back for the same reason: it can be changed here.
Node* QVLayerJson1x::readJsonNodeOptions(const Json& options, Node* node, JsonNodeType& kind) {
    const std::string name = options["name"].asString();
    kind = getJsonNodeType(options);
    // The root has to stay this layer. A root that calls itself a list would otherwise be replaced
    // by a new node; as Unknown it matches no branch of readKindOptions and comes back unchanged.
    if (node == this && kind != JsonNodeType::Layer)
        kind = JsonNodeType::Unknown;
    node = readKindOptions(options, node, kind);
    if (!node)
        return dropNode(name, "its options describe no node that can be made");

    // This has to follow readKindOptions, since a list or skeleton does not exist before it.
    readCommonOptions(options, *node);
    if (auto* skeleton = dynamic_cast<QVSkeletonAnimation*>(node); skeleton && hasOwnSize(options))
        skeleton->setTouchAbleSize(sizeOf(options));
    // Saved once the options are applied, so the saved state holds the file's values and not the
    // defaults.
    if (QVBase* base = convertToQVBase(node))
        base->saveCurrentProperties();
    if (node != this) {
        addSubNode(name, node);
        node->setName(name);
    }
    return node;
}

// Lists and skeletons ignore `node` and return a new one. For the rest, class and kind must agree;
// on a mismatch the node comes back untouched and still receives the common options. A null node
// fails each cast and is returned as null.
Node* QVLayerJson1x::readKindOptions(const Json& options, Node* node, JsonNodeType kind) {
    if (isList(kind))
        return readList(options, kind);
    if (kind == JsonNodeType::Skeleton)
        return readSkeleton(options);

    // The node was made for the class named outside the options, or by a subclass, so it may be of any class.
    if (auto* panel = dynamic_cast<QVLayer*>(node); panel && kind == JsonNodeType::Layer)
        readPanel(options, *panel);
    else if (auto* sprite = dynamic_cast<QVSprite*>(node); sprite && kind == JsonNodeType::Sprite)
        readSprite(options, *sprite, getJsonOptionsPath(options, "fileNameData"));
    else if (auto* button = dynamic_cast<QVButton*>(node); button && kind == JsonNodeType::Button)
        readButton(options, *button);
    else if (auto* label = dynamic_cast<Label*>(node); label && kind == JsonNodeType::Label)
        readLabel(options, *label);
    else if (label && kind == JsonNodeType::BitmapLabel)
        readBitmapLabel(options, *label);
    return node;
}

// The picture is a parameter because sprites and buttons keep it under different keys. With an
// empty one nothing is loaded, but flips, tint and size still apply.
void QVLayerJson1x::readSprite(const Json& options, QVSprite& sprite, const std::string& picture) {
    if (!picture.empty() && m_usesSpriteFrames)
        sprite.initWithSpriteFrameName(picture);
    else if (!picture.empty())
        sprite.initWithFile(picture);
    sprite.setFlippedX(options["flipX"].asBool());
    sprite.setFlippedY(options["flipY"].asBool());
    readTintAndSize(options, sprite);
}

void QVLayerJson1x::readButton(const Json& options, QVButton& button) {
    const std::string normal = getJsonOptionsPath(options, "normalData");
    button.setNormalFileName(normal);
    readSprite(options, button, normal);
    if (const std::string pressed = getJsonOptionsPath(options, "pressedData"); !pressed.empty()) {
        button.setSelectedFileName(pressed);
        button.noClickMoveEffect();
    }
    if (const std::string disabled = getJsonOptionsPath(options, "disabledData"); !disabled.empty())
        button.setDisabledFileName(disabled);
    // Both members must be strings, or the button gets no title. An empty string passes this test.
    if (options["fontName"].isString() && options["text"].isString())
        button.setTitle(options["text"].asString(), options["fontName"].asString(),
                        options["fontSize"].asFloat(kDefaultFontSize), readColor(options, "textColor"));
}

Node* QVLayerJson1x::readList(const Json& options, JsonNodeType kind) {
    // Only a "direction" of 1 is vertical; 0 or 2 gives a horizontal list. The factory needs to
    // know this at creation.
    const bool horizontal = options["direction"].asInt() != kVerticalDirection;
    Node* node = createJsonNodeByType(options["name"].asString(), kind, {}, {}, horizontal);
    if (auto* list = dynamic_cast<QVScrollLayer*>(node)) {
        list->setContentSize(sizeOf(options));
        if (options["editorClipAble"].asBool())
            list->setClipArea({}, false);
        // Page views share the class of the other lists and differ by this flag.
        list->pageMode = kind == JsonNodeType::PageView;
    }
    return node;
}

Node* QVLayerJson1x::readSkeleton(const Json& options) {
    // "customProperty" is a string that itself contains a JSON document. `property` only refers to
    // the parsed tree, so `document` must live as long as it is used. Text that does not parse
    // falls back to the absent value, fails the checks below and yields null, which drops the
    // node.
    const std::unique_ptr<Json> document = Json::parse(options["customProperty"].asString());
    const Json& property = document ? *document : Json::absent();
    if (!property["JsonFile"].isString() || !property["AtlasFile"].isString())
        return nullptr;
    Node* node = createJsonNodeByType(options["name"].asString(), JsonNodeType::Skeleton,
                                      property["JsonFile"].asString(), property["AtlasFile"].asString());
    if (auto* skeleton = dynamic_cast<QVSkeletonAnimation*>(node)) {
        skeleton->setSkin(property["Skin"].asString());
        if (const std::string clip = property["Animation"].asString(); !clip.empty())
            skeleton->playAnimation(clip, property["AniLoop"].asBool(), 0);
    }
    return node;
}

} // namespace vellora
