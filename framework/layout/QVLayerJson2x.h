#pragma once

#include "framework/layout/QVLayerJson.h"

namespace vellora {

enum class HorizontalAlignment;
enum class VerticalAlignment;
struct BlendFunc;
struct PreloadJsonResourceInfo;

/// A layout of the second generation: a tree under "Content", "Content", "ObjectData", with one timeline. It may nest
/// other such files. Each play runs a copy of the timeline, and returns it.
class QVLayerJson2x : public QVLayerJson {
public:
    /// The action tag of the running copies.
    static constexpr int kTimelineTag = 32019;

    /// Null when the file is missing or malformed.
    static QVLayerJson2x* create(const std::string& file);

    bool initFromJson(const Json& json, const std::string& file) override;
    /// The common factory with the four further kinds, and cascading switched on.
    Node* createJsonNodeByType(const std::string& name, JsonNodeType kind, const std::string& file1 = {},
                               const std::string& file2 = {}, bool horizontal = false) override;

    /// With a `node`, every track drives that one instead of the layout's own.
    QVActionTimeline* playAllAnimation(bool stopOthers = false, bool loop = false, Node* node = nullptr,
                                       const OnStarted& onStarted = {}) override;
    QVActionTimeline* playAnimation(const std::string& name, bool stopOthers = false, bool loop = false,
                                    Node* node = nullptr, const OnStarted& onStarted = {}) override;
    QVActionTimeline* playAnimationOnly(const std::string& name, bool stopOthers = false, bool loop = false,
                                        Node* node = nullptr, const OnStarted& onStarted = {}) override;
    QVActionTimeline* playAnimationFramesOnly(const std::string& name, bool stopOthers = false, bool loop = false,
                                              Node* node = nullptr, const OnStarted& onStarted = {}) override;
    virtual QVActionTimeline* playAnimationFramesOnly(const std::string& name, bool stopOthers, bool loop, Node* node,
                                                      const OnStarted& onStarted, bool framesOnly);
    QVActionTimeline* playAnimationRelative(Node* node, const std::string& name, bool stopOthers = false,
                                            bool loop = false, const OnStarted& onStarted = {}) override;
    void stopAllAnimation() override { stopAllActionsByTag(kTimelineTag); }
    float getAnimationDuration(const std::string& name) const override;
    /// The file's own timeline, which never runs; null when it has none.
    QVActionTimeline* getActionTimeline() const override { return m_timeline; }
    /// Runs an untagged copy for the timeline of an enclosing layout, in place of the previous one.
    QVActionTimeline* runInnerTimeline();

    static JsonNodeType getJsonNodeType(const Json& json);
    /// Value objects. Their numbers are cut to two decimals.
    static Vec2 parseJsonPosition(const Json& json);
    static std::optional<Size> parseJsonSize(const Json& json);
    static Vec2 parseJsonScale(const Json& json);
    static Vec2 parseJsonAnchorPoint(const Json& json);
    static Color parseJsonColor(const Json& json);
    /// Empty when there is none.
    static std::string parseJsonFilePath(const Json& json);
    static BlendFunc parseJsonBlendFunc(const Json& json);
    /// Any text but that of the centre means the right, or the bottom.
    static HorizontalAlignment parseJsonTextHAlignment(const Json& json);
    static VerticalAlignment parseJsonTextVAlignment(const Json& json);

    /// Lists what a document needs without building anything; safe on any thread. A flag leaves out plain pictures.
    static void parseJsonPreloadRoot(PreloadJsonResourceInfo& info, const Json& json);
    static void parseJsonPreloadNode(const Json& json, PreloadJsonResourceInfo& info, int flag = 0);
    static void parseJsonPreloadNodeFilePath(const Json& json, const std::string& key, PreloadJsonResourceInfo& info,
                                             int flag);
    static void parseJsonPreloadNodeAnimations(const Json& timelines, PreloadJsonResourceInfo& info);

protected:
    // Each reader gives the node to use, which may be another one, or null to drop it.

    virtual Node* readJsonNodeOptionsGeneral(const Json& json, Node* node, JsonNodeType kind);
    virtual Node* readJsonNodeOptionsLayer(const Json& json, Node* node);
    virtual Node* readJsonNodeOptionsSprite(const Json& json, Node* node);
    virtual Node* readJsonNodeOptionsImageView(const Json& json, Node* node);
    virtual Node* readJsonNodeOptionsButton(const Json& json, Node* node);
    virtual Node* readJsonNodeOptionsParticle(const Json& json, const std::string& name);
    virtual Node* readJsonNodeOptionsSkeleton(const Json& json, const std::string& name);
    virtual Node* readJsonNodeOptionsLabel(const Json& json, Node* node);
    virtual Node* readJsonNodeOptionsBMFont(const Json& json, Node* node);
    virtual Node* readJsonNodeOptionsScrollLayer(const Json& json, const std::string& name, JsonNodeType kind);
    virtual Node* readJsonNodeOptionsTMXTiledMap(const Json& json, const std::string& name);
    virtual Node* readJsonNodeOptionsLayerJson(const Json& json, Node* node);

private:
    static float readCut(const Json& number, float fallback = 0);
    static std::string atlasOf(std::string skeletonFile);

    Node* createAndReadJsonNode(const Json& json);
    Node* readJsonNode(const Json& json, Node* node);
    Node* readJsonNodeOptions(const Json& json, Node* node, JsonNodeType kind);
    Node* readKindOptions(const Json& json, Node* node, JsonNodeType kind);
    QVActionTimeline* copyTimeline(bool stopOthers);
    QVActionTimeline* run(QVActionTimeline* copy, const std::string& name, bool loop, Node* node,
                          const OnStarted& onStarted);

    Handle<QVActionTimeline> m_timeline;
    Weak<QVActionTimeline> m_innerCopy;
    std::vector<std::string> m_nestedIn; ///< The files through which this one was reached.
};

} // namespace vellora
