/*
 * Collects the names of the pictures, skeletons and nested layouts that a layout needs, without
 * loading any of them. The two layout formats each have a root method that picks the parts of the
 * JSON to read and a node method that recurses through the children. Both report to the same
 * PreloadJsonResourceInfo, whose sets list a repeated name once. Atlases are read as text, because
 * their pages are named there and not in the layout.
 */
#include "framework/layout/PreloadJsonResourceInfo.h"

#include "engine/storage/Json.h"
#include "framework/layout/QVLayerJson1x.h"
#include "framework/layout/QVLayerJson2x.h"
#include "framework/utils/QVUtils.h"

// What each kind of file needs. All of this runs on the preloader's workers.

namespace vellora {

// Layouts may name no picture or one that is not there; both are passed over without a word.
void PreloadJsonResourceInfo::addTexture(const std::string& file) {
    if (!file.empty() && QVUtils::fileExists(file))
        textures.insert(file);
}

// Taken by value because the name is edited in place: "a.fnt" becomes "a.png". The picture must
// therefore lie beside the font under the same name. An empty name stays empty and addTexture
// drops it.
void PreloadJsonResourceInfo::addBitmapFont(std::string fontFile) {
    QVUtils::replace(fontFile, ".fnt", ".png");
    addTexture(fontFile);
}

void PreloadJsonResourceInfo::addSkeleton(const std::string& skeletonFile, const std::string& atlasFile) {
    // The atlas is read before emplace looks for the skeleton, so the pages of a second atlas are
    // listed even though the first atlas stays.
    if (QVLayerJsonPreload::parseAtlasFile(atlasFile, *this))
        skeletons.emplace(skeletonFile, atlasFile);
}

bool QVLayerJsonPreload::parseAtlasFile(const std::string& atlasFile, PreloadJsonResourceInfo& info) {
    const std::string text = QVLayerJson::readJsonFileData(atlasFile);
    bool afterEmptyLine = false;
    // A page name is the line after an empty one. In "\npage.png\nsize: 64,64\n" the first line is
    // empty, "page.png" is listed with the atlas's folder in front, and the size line is ignored.
    // Text after the last line break is not read.
    for (size_t start = 0, end = 0; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = text.substr(start, end - start);
        // With Windows line ends an empty line would otherwise hold '\r' and never count as empty.
        if (line.ends_with('\r'))
            line.pop_back();
        if (afterEmptyLine && !line.empty())
            info.addTexture(QVUtils::getFilePath(atlasFile) + line);
        afterEmptyLine = line.empty();
    }
    return true;
}

void QVLayerJson1x::parseJsonPreloadRoot(PreloadJsonResourceInfo& info, const Json& json) {
    // A layout that lists its sheets gets its pictures from them, so the walk over the nodes then
    // adds skeletons alone. Sheet names are relative to the folder of the requested layout.
    const bool sheetMode = listsSheets(json);
    if (sheetMode)
        for (const Json& picture : json["texturesPng"])
            info.addTexture(QVUtils::getFilePath(info.request.fileName) + picture.asString());
    parseJsonPreloadNode(json["widgetTree"], info, sheetMode);
}

void QVLayerJson1x::parseJsonPreloadNode(const Json& json, PreloadJsonResourceInfo& info, bool sheetMode) {
    const Json& options = json["options"];
    const JsonNodeType kind = getJsonNodeType(json);
    if (kind == JsonNodeType::Skeleton) {
        // The property is JSON stored inside a string, so it is parsed on its own. Broken text
        // gives no object, and both file names must be strings before the skeleton is listed.
        const std::unique_ptr<Json> property = Json::parse(options["customProperty"].asString());
        if (property && (*property)["JsonFile"].isString() && (*property)["AtlasFile"].isString())
            info.addSkeleton((*property)["JsonFile"].asString(), (*property)["AtlasFile"].asString());
    } else if (!sheetMode && kind == JsonNodeType::Sprite) {
        info.addTexture(getJsonOptionsPath(options, "fileNameData"));
    } else if (!sheetMode && kind == JsonNodeType::BitmapLabel) {
        info.addBitmapFont(getJsonOptionsPath(options, "fileNameData"));
    } else if (!sheetMode && kind == JsonNodeType::Button) {
        for (const char* key : {"normalData", "pressedData", "disabledData"})
            info.addTexture(getJsonOptionsPath(options, key));
    }
    for (const Json& child : json["children"])
        parseJsonPreloadNode(child, info, sheetMode);
}

void QVLayerJson2x::parseJsonPreloadRoot(PreloadJsonResourceInfo& info, const Json& json) {
    const Json& content = json["Content"]["Content"];
    parseJsonPreloadNode(content["ObjectData"], info);
    // Animations can switch to pictures that no node shows at the start, so they are searched as
    // well.
    parseJsonPreloadNodeAnimations(content["Animation"]["Timelines"], info);
}

void QVLayerJson2x::parseJsonPreloadNode(const Json& json, PreloadJsonResourceInfo& info, int flag) {
    const JsonNodeType kind = getJsonNodeType(json);
    // Such a sprite or skeleton is skipped together with its children; other kinds with these
    // marks are still walked.
    const bool hasNoPicture = json["EditorOnly"].asBool() || json["LayoutOnly"].asBool();
    if (hasNoPicture && (kind == JsonNodeType::Sprite || kind == JsonNodeType::Skeleton))
        return;

    if (kind == JsonNodeType::Layer || kind == JsonNodeType::Sprite || kind == JsonNodeType::ImageView) {
        parseJsonPreloadNodeFilePath(json, "FileData", info, flag);
    } else if (kind == JsonNodeType::Button) {
        for (const char* key : {"NormalFileData", "PressedFileData", "DisabledFileData"})
            parseJsonPreloadNodeFilePath(json, key, info, flag);
    } else if (kind == JsonNodeType::Skeleton) {
        // The layout names only the skeleton, and the atlas is derived from that name. The check
        // for an empty name is needed here because addSkeleton, unlike addTexture, has none.
        if (const std::string file = parseJsonFilePath(json["JsonFile"]); !file.empty())
            info.addSkeleton(file, atlasOf(file));
    } else if (kind == JsonNodeType::BitmapLabel) {
        info.addBitmapFont(parseJsonFilePath(json["LabelBMFontFile_CNB"]));
    } else if (kind == JsonNodeType::NestedLayout) {
        // Only noted, not opened: the nested layout's own needs are not part of this walk.
        if (const std::string file = parseJsonFilePath(json["FileData"]); !file.empty())
            info.nestedFiles.insert(file);
    }
    for (const Json& child : json["Children"])
        parseJsonPreloadNode(child, info, flag);
}

void QVLayerJson2x::parseJsonPreloadNodeFilePath(const Json& json, const std::string& key,
                                                 PreloadJsonResourceInfo& info, int flag) {
    // A flag other than 0 leaves out the pictures of layers, sprites, image views and buttons,
    // while skeletons, bitmap fonts and nested layouts are still listed.
    if (flag == 0)
        info.addTexture(parseJsonFilePath(json[key]));
}

void QVLayerJson2x::parseJsonPreloadNodeAnimations(const Json& timelines, PreloadJsonResourceInfo& info) {
    for (const Json& timeline : timelines)
        if (timeline["Property"].asString() == "FileData")
            for (const Json& frame : timeline["Frames"])
                info.addTexture(parseJsonFilePath(frame["TextureFile"]));
}

} // namespace vellora
