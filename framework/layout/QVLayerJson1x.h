#pragma once

#include "framework/layout/QVJsonAnimation.h"
#include "framework/layout/QVLayerJson.h"

#include <map>

namespace vellora {

struct PreloadJsonResourceInfo;

/// A layout of the first generation, the one with a "widgetTree". All the game's layouts are of this kind.
class QVLayerJson1x : public QVLayerJson {
public:
    /// Null when the file is missing or malformed.
    static QVLayerJson1x* create(const std::string& file);

    /// Runs `QVLayer::init`, never a subclass's, so a subclass may read its file from its own `init`.
    bool initFromJson(const Json& json, const std::string& file) override;
    /// The common factory, with cascading switched on.
    Node* createJsonNodeByType(const std::string& name, JsonNodeType kind, const std::string& file1 = {},
                               const std::string& file2 = {}, bool horizontal = false) override;

    /// In the order of their names. Whether an animation loops is fixed by the file.
    QVActionTimeline* playAllAnimation(bool stopOthers = false, bool loop = false, Node* node = nullptr,
                                       const OnStarted& onStarted = {}) override;
    QVActionTimeline* playAnimation(const std::string& name, bool stopOthers = false, bool loop = false,
                                    Node* node = nullptr, const OnStarted& onStarted = {}) override;
    void stopAnimation(const std::string& name);
    void stopAllAnimation() override;
    float getAnimationDuration(const std::string& name) const override;
    bool isAnimationLoop(const std::string& name) const;
    bool isAnimationPlaying(const std::string& name) const;

    static JsonNodeType getJsonNodeType(const Json& json);
    /// The "path" of the member `key`; empty when there is none.
    static std::string getJsonOptionsPath(const Json& json, const std::string& key);

    /// Lists what a document needs without building anything; safe on any thread.
    static void parseJsonPreloadRoot(PreloadJsonResourceInfo& info, const Json& json);
    static void parseJsonPreloadNode(const Json& json, PreloadJsonResourceInfo& info, bool sheetMode);

private:
    /// Whether the file's pictures are frames of the sprite sheets that it lists.
    static bool listsSheets(const Json& json);

    Node* createAndReadJsonNode(const Json& json);
    Node* readJsonNode(const Json& json, Node* node);
    Node* readJsonNodeOptions(const Json& options, Node* node, JsonNodeType& kind);
    Node* readKindOptions(const Json& options, Node* node, JsonNodeType kind);
    void readSprite(const Json& options, QVSprite& sprite, const std::string& picture);
    void readButton(const Json& options, QVButton& button);
    Node* readList(const Json& options, JsonNodeType kind);
    Node* readSkeleton(const Json& options);
    const QVJsonAnimation* findAnimation(const std::string& name) const;

    bool m_usesSpriteFrames = false;
    std::map<std::string, QVJsonAnimation> m_animations;
};

} // namespace vellora
