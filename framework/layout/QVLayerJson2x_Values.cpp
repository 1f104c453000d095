/*
 * Turns single values of a 2.x layout's JSON into engine types: node kinds, positions, sizes,
 * scales, colours, blend modes and text alignments. The numbers of the geometry go through
 * readCut(), which fixes their precision. Absent values get a default or an empty optional instead
 * of an error, so a layout may leave them out.
 */
#include "framework/layout/QVLayerJson2x.h"

#include "engine/render/Blend.h"
#include "engine/text/Label.h"
#include "framework/layout/JsonValues.h"
#include "framework/utils/QVUtils.h"

#include <cmath>

namespace vellora {

JsonNodeType QVLayerJson2x::getJsonNodeType(const Json& json) {
    using enum JsonNodeType;
    // Several names share a kind: panels, plain layers and single nodes all become Layer, and both
    // sprite names become Sprite.
    static constexpr std::pair<std::string_view, JsonNodeType> kKinds[] = {
        {"PanelObjectData", Layer},
        {"LayerObjectData", Layer},
        {"SingleNodeObjectData", Layer},
        {"SpriteObjectData", Sprite},
        {"ZBSpriteObjectData", Sprite},
        {"ButtonObjectData", Button},
        {"TextObjectData", Label},
        {"ZBSkeletonObjectData", Skeleton},
        {"TextBMFontObjectData", BitmapLabel},
        {"ScrollViewObjectData", ScrollView},
        {"ListViewObjectData", ListView},
        {"PageViewObjectData", PageView},
        {"ImageViewObjectData", ImageView},
        {"ParticleObjectData", Particle},
        {"ProjectNodeObjectData", NestedLayout},
        {"GameMapObjectData", TileMap},
    };
    return kindNamed(json["ctype"], kKinds);
}

// Cuts toward zero to two decimals and does not round: 12.349 becomes 1234.9, then 1234, then
// 12.34, while -1.239 becomes -1.23. The fallback is cut in the same way.
float QVLayerJson2x::readCut(const Json& number, float fallback) {
    return std::trunc(number.asFloat(fallback) * 100) / 100;
}

std::string QVLayerJson2x::atlasOf(std::string skeletonFile) {
    QVUtils::replace(skeletonFile, ".json", ".atlas");
    return skeletonFile;
}

Vec2 QVLayerJson2x::parseJsonPosition(const Json& json) {
    return {readCut(json["X"]), readCut(json["Y"])};
}

// An absent size gives nullopt, which the caller can tell from a size of zero.
std::optional<Size> QVLayerJson2x::parseJsonSize(const Json& json) {
    return json.exists() ? std::optional(Size(readCut(json["X"]), readCut(json["Y"]))) : std::nullopt;
}

// A missing axis counts as 1, so the node keeps its natural size along it.
Vec2 QVLayerJson2x::parseJsonScale(const Json& json) {
    return {readCut(json["ScaleX"], 1), readCut(json["ScaleY"], 1)};
}

// The anchor is stored under the same keys as a scale, but a missing axis does not become 1 here.
Vec2 QVLayerJson2x::parseJsonAnchorPoint(const Json& json) {
    return {readCut(json["ScaleX"]), readCut(json["ScaleY"])};
}

Color QVLayerJson2x::parseJsonColor(const Json& json) {
    return readColor(json);
}

std::string QVLayerJson2x::parseJsonFilePath(const Json& json) {
    return json["Path"].asString();
}

// Each half falls back to the premultiplied mode by itself, so a file may name only one of them.
BlendFunc QVLayerJson2x::parseJsonBlendFunc(const Json& json) {
    return BlendFunc::fromNumbers(json["Src"].asInt(static_cast<int>(kBlendPremultiplied.source)),
                                  json["Dst"].asInt(static_cast<int>(kBlendPremultiplied.destination)));
}

// A value that is not a string, such as a missing one, means left; a string other than HT_Center
// means right.
HorizontalAlignment QVLayerJson2x::parseJsonTextHAlignment(const Json& json) {
    using enum HorizontalAlignment;
    return !json.isString() ? Left : json.asString() == "HT_Center" ? Center : Right;
}

VerticalAlignment QVLayerJson2x::parseJsonTextVAlignment(const Json& json) {
    using enum VerticalAlignment;
    return !json.isString() ? Top : json.asString() == "VT_Center" ? Center : Bottom;
}

} // namespace vellora
