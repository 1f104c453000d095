/*
 * Turns the options of second-generation nodes into settings, with one reader for each group of
 * kinds and a general one that runs after it. The readers build on each other: a button is first
 * read as an image view, which is first read as a sprite, and a scroll layer passes through the
 * layer reader. Each returns the node to go on with, so callers must cast that result again rather
 * than keep the old pointer. Null drops the node together with its children.
 */
#include "framework/layout/QVLayerJson2x.h"

#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/NineSliceSprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Label.h"
#include "framework/layout/JsonValues.h"
#include "framework/nodes/QVButton.h"
#include "framework/skeleton/QVSkeletonAnimation.h"
#include "framework/widgets/QVScrollLayer.h"

#include <cmath>

namespace vellora {
namespace {

// The values of "ComboBoxIndex" that give a fill; with another value, such as 0, the panel has
// none.
enum Background { kSingleColor = 1, kGradient };

float fontSizeOf(const Json& json) {
    return static_cast<float>(json["FontSize"].asInt(14));
}

// Ignores any alpha in the file. Text, outline and shadow colours go through here.
Rgba opaqueColor(const Json& json) {
    return withAlpha(readColor(json), 255);
}

Rect capInsetsOf(const Json& json) {
    return {json["Scale9OriginX"].asFloat(), json["Scale9OriginY"].asFloat(), json["Scale9Width"].asFloat(),
            json["Scale9Height"].asFloat()};
}

/// A panel's fill; null when it has none.
Node* backgroundColorOf(const Json& json, Size size) {
    const uint8_t opacity = readByte(json["BackColorAlpha"]);
    Node* fill = nullptr;
    if (json["ComboBoxIndex"].asInt() == kSingleColor)
        fill = ColorLayer::create(readColor(json["SingleColor"]), opacity);
    else if (json["ComboBoxIndex"].asInt() == kGradient)
        fill = GradientLayer::create(readColor(json["FirstColor"]), opacity, readColor(json["EndColor"]), opacity,
                                     QVLayerJson2x::parseJsonScale(json["ColorVector"]));
    if (fill) {
        fill->setContentSize(size);
        // The caller places the fill by its middle. With the anchor ignored, a 200 by 100 fill put
        // at (100, 50) would have its corner there instead.
        fill->setAnchorIgnoredForPosition(false);
    }
    return fill;
}

/// A panel's picture; null when it has none.
Node* backgroundPictureOf(const Json& json, Size size) {
    const std::string file = QVLayerJson2x::parseJsonFilePath(json["FileData"]);
    if (file.empty())
        return nullptr;
    // A plain picture keeps its own size; only a nine-slice one is stretched to the panel.
    if (!json["Scale9Enable"].asBool())
        return Sprite::create(file);
    NineSliceSprite* picture = NineSliceSprite::create(file);
    if (picture) {
        picture->setContentSize(size);
        picture->setCapInsets(capInsetsOf(json));
    }
    return picture;
}

// The presence of a string "CallBackName" is what makes a node clickable; its text is not read
// here. The touch rectangle is built from the content size at this moment, so the reader for the
// kind must have set the size before.
void readTouchOptions(const Json& json, QVBase& base) {
    base.setUserString(json["UserData"].asString());
    if (!json["CallBackName"].isString())
        return;
    base.setTouchSwallowsTouches(true);
    base.setClickAble(true);
    base.noClickMoveEffect();
    base.setCustomizeTouchRect({{0, 0}, base.nodeInstance()->getContentSize()}, true);
}

} // namespace

Node* QVLayerJson2x::readJsonNodeOptionsGeneral(const Json& json, Node* node, JsonNodeType kind) {
    constexpr float kSameSkew = 0.25f;
    node->setTag(json["Tag"].asInt(Node::kNoTag));
    node->setAnchorPoint(parseJsonAnchorPoint(json["AnchorPoint"]));
    // A layer with an anchor other than (0, 0) must have it honoured, or the position would still
    // refer to its corner.
    if (kind == JsonNodeType::Layer && node->getAnchorPoint() != Vec2(0, 0))
        node->setAnchorIgnoredForPosition(false);
    node->setPosition(parseJsonPosition(json["Position"]));
    const Vec2 scale = parseJsonScale(json["Scale"]);
    node->setScale(scale.x, scale.y);
    node->setRotation(readCut(json["Rotation"]));
    // Either skew member replaces the plain rotation on both axes, and a missing one counts as 0.
    if (json["RotationSkewX"].exists() || json["RotationSkewY"].exists()) {
        const Vec2 skew(readCut(json["RotationSkewX"]), readCut(json["RotationSkewY"]));
        node->setRotationX(skew.x);
        // Nearly equal angles are made equal, giving a pure rotation: 30 and 30.2 differ by less
        // than 0.25, so both become 30, while 30 and 31 stay as they are.
        node->setRotationY(std::abs(skew.x - skew.y) < kSameSkew ? skew.x : skew.y);
    }
    // The label reader has already used "CColor" as the text colour, so it is not applied a second
    // time as a tint.
    if (kind != JsonNodeType::Label)
        node->setColor(parseJsonColor(json["CColor"]));
    node->setVisible(json["VisibleForFrame"].asBool(true));
    node->setOpacity(readByte(json["Alpha"]));

    const int actionTag = json["ActionTag"].asInt();
    if (QVBase* base = convertToQVBase(node)) {
        base->setAnimationActionTag(actionTag);
        readTouchOptions(json, *base);
    } else {
        // A node without a QVBase has no field for the tag, so the number itself is stored in the
        // pointer. It is not an address and must never be dereferenced.
        node->setUserData(reinterpret_cast<void*>(intptr_t{actionTag}));
    }
    return node;
}

Node* QVLayerJson2x::readJsonNodeOptionsLayer(const Json& json, Node* node) {
    auto* layer = dynamic_cast<QVLayer*>(node);
    if (!layer)
        return node;
    // Without a "Size" the layer keeps its content size, while the clip area and backgrounds work
    // with a zero size.
    const std::optional<Size> given = parseJsonSize(json["Size"]);
    const Size size = given.value_or(Size());
    if (given)
        layer->setContentSize(size);
    if (json["ClipAble"].asBool())
        layer->setClipArea({{0, 0}, size}, false);
    // The fill is added before the picture, and both have the same z order. Either may be null.
    for (Node* background : {backgroundColorOf(json, size), backgroundPictureOf(json, size)}) {
        if (!background)
            continue;
        background->setAnchorPoint(kAnchorMiddle);
        background->setPosition(size.center());
        // The protected node keeps backgrounds apart from the layer's ordinary children. The
        // scroll layer reader relies on them being there when it locks the background.
        layer->getProtectedNode()->addChild(background, 0, QVScrollLayer::kLockedBackgroundTag);
    }
    return node;
}

// An "EditorOnly" node is dropped, and its children are never read. A "LayoutOnly" one is replaced
// by a bare node that still gets the general options and its children; the image view and button
// readers then find that their casts fail and pass it on. "EditorOnly" wins if both are set.
Node* QVLayerJson2x::readJsonNodeOptionsSprite(const Json& json, Node* node) {
    if (json["EditorOnly"].asBool())
        return nullptr;
    if (json["LayoutOnly"].asBool())
        return Node::create();
    if (auto* sprite = dynamic_cast<QVSprite*>(node)) {
        if (const std::string file = parseJsonFilePath(json["FileData"]); !file.empty())
            sprite->initWithFile(file);
        sprite->setFlippedX(json["FlipX"].asBool());
        sprite->setFlippedY(json["FlipY"].asBool());
        sprite->setBlendFunc(parseJsonBlendFunc(json["BlendFunc"]));
    }
    return node;
}

Node* QVLayerJson2x::readJsonNodeOptionsImageView(const Json& json, Node* node) {
    node = readJsonNodeOptionsSprite(json, node);
    if (auto* view = dynamic_cast<QVSpriteImageView*>(node)) {
        // The size is set after the sprite reader has loaded the picture, so the file's value is
        // the last one applied.
        if (const std::optional<Size> size = parseJsonSize(json["Size"]))
            view->setContentSize(*size);
        if (json["Scale9Enable"].asBool()) {
            view->setCapInsets(capInsetsOf(json));
            view->setScale9Enabled(true);
        }
    }
    return node;
}

Node* QVLayerJson2x::readJsonNodeOptionsButton(const Json& json, Node* node) {
    node = readJsonNodeOptionsImageView(json, node);
    auto* button = dynamic_cast<QVButton*>(node);
    if (!button)
        return node;
    const std::string normal = parseJsonFilePath(json["NormalFileData"]);
    // A "NormalFileData" picture replaces the one that the sprite reader may have loaded from
    // "FileData". Without it that picture stays.
    if (!normal.empty()) {
        button->initWithFile(normal);
        button->setNormalFileName(normal);
    }
    if (const std::string disabled = parseJsonFilePath(json["DisabledFileData"]); !disabled.empty())
        button->setDisabledFileName(disabled);
    if (const std::string pressed = parseJsonFilePath(json["PressedFileData"]); !pressed.empty()) {
        button->setSelectedFileName(pressed);
        // The click movement is turned off here only if the pressed picture really differs from a
        // given normal one. With the same file for both, the press would not show in the picture.
        if (!normal.empty() && pressed != normal)
            button->noClickMoveEffect();
    }

    const std::string text = json["ButtonText"].asString();
    // A title with a font file is set in one call. Otherwise the text goes first, and size and
    // colour are set on that title.
    if (const std::string font = parseJsonFilePath(json["FontResource"]); !font.empty()) {
        button->setTitle(text, font, fontSizeOf(json), parseJsonColor(json["TextColor"]));
    } else {
        button->setTitle(text);
        button->setTitleFontSize(fontSizeOf(json));
        button->setTitleColor(parseJsonColor(json["TextColor"]));
    }
    // A button without a "DisplayState" is enabled.
    button->setEnabled(json["DisplayState"].asBool(true), true);
    return node;
}

Node* QVLayerJson2x::readJsonNodeOptionsLabel(const Json& json, Node* node) {
    auto* label = dynamic_cast<Label*>(node);
    if (!label)
        return node;
    // "Size" counts only together with "IsCustomSize"; otherwise the label's dimensions are left
    // alone.
    if (const std::optional<Size> size = parseJsonSize(json["Size"]); size && json["IsCustomSize"].asBool())
        label->setDimensions(*size);
    label->setHorizontalAlignment(parseJsonTextHAlignment(json["HorizontalAlignmentType"]));
    label->setVerticalAlignment(parseJsonTextVAlignment(json["VerticalAlignmentType"]));
    if (const std::string font = parseJsonFilePath(json["FontResource"]); !font.empty()) {
        label->setFont({font, fontSizeOf(json)});
        // An outline is applied only with a font file, so "OutlineEnabled" has no effect on a
        // system font. The shadow below applies to both.
        if (json["OutlineEnabled"].asBool())
            label->enableOutline(opaqueColor(json["OutlineColor"]), json["OutlineSize"].asInt(1));
    } else {
        label->setSystemFontSize(fontSizeOf(json));
    }
    if (json["ShadowEnabled"].asBool())
        label->enableShadow(opaqueColor(json["ShadowColor"]),
                            {json["ShadowOffsetX"].asInt(2), json["ShadowOffsetY"].asInt(-2)});
    label->setTextColor(opaqueColor(json["CColor"]));
    label->setText(json["LabelText"].asString());
    return node;
}

// No colour is set here: the general reader leaves out only the other label kind, so it tints
// bitmap labels with "CColor".
Node* QVLayerJson2x::readJsonNodeOptionsBMFont(const Json& json, Node* node) {
    if (auto* label = dynamic_cast<Label*>(node)) {
        if (const std::string font = parseJsonFilePath(json["LabelBMFontFile_CNB"]); !font.empty())
            label->setBitmapFont(font);
        label->setText(json["LabelText"].asString());
    }
    return node;
}

Node* QVLayerJson2x::readJsonNodeOptionsScrollLayer(const Json& json, const std::string& name, JsonNodeType kind) {
    // Scroll views keep their direction under another key than the other lists. Only the exact
    // text "Vertical" gives a vertical list; other text or none gives a horizontal one.
    const Json& direction = json[kind == JsonNodeType::ScrollView ? "ScrollDirectionType" : "DirectionType"];
    Node* node =
        readJsonNodeOptionsLayer(json, createJsonNodeByType(name, kind, {}, {}, direction.asString() != "Vertical"));
    if (auto* list = dynamic_cast<QVScrollLayer*>(node)) {
        // This must follow the layer reader, which puts a background, if there is one, in the
        // protected node. Without that node there is nothing to lock.
        if (list->hasProtectedNode())
            list->lockLayerJsonBackground();
        list->pageMode = kind == JsonNodeType::PageView;
    }
    return node;
}

Node* QVLayerJson2x::readJsonNodeOptionsSkeleton(const Json& json, const std::string& name) {
    if (json["EditorOnly"].asBool())
        return nullptr;
    if (json["LayoutOnly"].asBool())
        return Node::create();
    const std::string file = parseJsonFilePath(json["JsonFile"]);
    // The file names only the skeleton, so the atlas path is derived from it. With an empty path
    // no creation is tried and the node is dropped below.
    Node* node = file.empty() ? nullptr : createJsonNodeByType(name, JsonNodeType::Skeleton, file, atlasOf(file));
    if (auto* skeleton = dynamic_cast<QVSkeletonAnimation*>(node)) {
        skeleton->setSkin(json["Skin"].asString());
        // "AutoPlay" and "Loop" both default to true, so a skeleton that names just a clip starts
        // at once and repeats.
        if (const std::string clip = json["Animation"].asString(); !clip.empty() && json["AutoPlay"].asBool(true))
            skeleton->playAnimation(clip, json["Loop"].asBool(true), 0);
    }
    return node ? node : dropNode(name, "its skeleton cannot be loaded");
}

Node* QVLayerJson2x::readJsonNodeOptionsParticle(const Json& json, const std::string& name) {
    Node* node = createJsonNodeByType(name, JsonNodeType::Particle, parseJsonFilePath(json["FileData"]));
    // Set after the particles are created from their own file, so the layout's blend function has
    // the last word.
    if (auto* particles = dynamic_cast<ParticleSystem*>(node))
        particles->setBlendFunc(parseJsonBlendFunc(json["BlendFunc"]));
    return node ? node : dropNode(name, "its particles cannot be loaded");
}

// The map needs its path at creation, so the reader makes the node itself. Position, scale and the
// like follow in the general reader.
Node* QVLayerJson2x::readJsonNodeOptionsTMXTiledMap(const Json& json, const std::string& name) {
    Node* node = createJsonNodeByType(name, JsonNodeType::TileMap, parseJsonFilePath(json["FileData"]));
    return node ? node : dropNode(name, "its map cannot be loaded");
}

Node* QVLayerJson2x::readJsonNodeOptionsLayerJson(const Json& json, Node* node) {
    auto* nested = dynamic_cast<QVLayerJson2x*>(node);
    const std::string file = parseJsonFilePath(json["FileData"]);
    if (!nested || file.empty())
        return node;
    // The chain must be complete before initFromJsonFile, which reads deeper layouts at once.
    // Being copied for each nested layer, it lets the same file appear twice side by side.
    nested->m_nestedIn = m_nestedIn;
    nested->m_nestedIn.push_back(getJsonFileName());
    // If A nests B and B nests A, the inner layer gets the chain A, B, finds A in it and is not
    // loaded, which ends the recursion. That layer stays in the tree, empty, and still gets its
    // general options. A file that nests itself directly is caught too, as its own name was just
    // added.
    if (std::ranges::find(nested->m_nestedIn, file) == nested->m_nestedIn.end())
        nested->initFromJsonFile(file);
    else
        dropNode(file, "it nests itself");
    return node;
}

} // namespace vellora
