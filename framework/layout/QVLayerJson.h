#pragma once

#include "framework/nodes/QVLayer.h"

#include <memory>

namespace vellora {

class Json;
class Label;
class ParticleSystem;
class QVActionTimeline;
class QVButton;
class QVScrollLayer;
class QVSkeletonAnimation;
class QVSprite;
class QVSpriteImageView;
class TileMap;

/// The kinds of node in a layout. Those from `ImageView` on occur only in the second generation.
enum class JsonNodeType {
    Unknown,
    Layer,
    Sprite,
    Button,
    Label,
    Skeleton,
    BitmapLabel,
    ScrollView,
    ListView,
    PageView,
    ImageView,
    Particle,
    NestedLayout,
    TileMap,
};

/// A layer built from a layout file, with its nodes found by name.
///
/// Names are compared exactly, and the first node of a name wins. The table only watches its nodes: one that has
/// been freed reads as null.
class QVLayerJson : public QVLayer {
public:
    using OnStarted = std::function<void(QVActionTimeline*)>;

    /// What `setSubNodeOnClick` does to the pressed look.
    enum PressEffect { kKeepEffect = -1, kNoEffect, kDefaultEffect };

    /// Reads a file of either generation; null when it is missing or malformed.
    static QVLayerJson* create(const std::string& file);
    /// False, with a log line, when the file is missing or malformed.
    virtual bool initFromJsonFile(const std::string& file);
    /// Readers call this first: it empties the layer and its table.
    virtual bool initFromJson(const Json& json, const std::string& file);
    const std::string& getJsonFileName() const { return m_jsonFileName; }

    /// Makes the node for an entry of the file; a subclass may give its own for a name. Skeletons, particles and
    /// maps come with their files, and lists with their direction.
    virtual Node* createJsonNodeByType(const std::string& name, JsonNodeType kind, const std::string& file1 = {},
                                       const std::string& file2 = {}, bool horizontal = false);
    /// Called when a node and all its children have been read.
    virtual void readJsonNodeCompleted(const std::string& name, Node* node);

    // Nodes by name. A getter gives null, and reports the content as missing, when no node of its class has the
    // name. Use `findSubNode` to ask for one that may well not be there.

    template <class T = Node>
    T* findSubNode(const std::string& name) const {
        return dynamic_cast<T*>(getSubNodeByIndex(getSubNodeIndexByKey(name)));
    }
    Node* getSubNode(const std::string& name) const;
    QVBase* getSubBase(const std::string& name) const;
    QVSprite* getSubSprite(const std::string& name) const;
    QVSpriteImageView* getSubImageView(const std::string& name) const;
    QVLayer* getSubLayer(const std::string& name) const;
    QVButton* getSubButton(const std::string& name) const;
    Label* getSubLabel(const std::string& name) const;
    QVSkeletonAnimation* getSubSkeleton(const std::string& name) const;
    QVScrollLayer* getSubScrollLayer(const std::string& name) const;
    ParticleSystem* getSubParticle(const std::string& name) const;
    QVLayerJson* getSubLayerJson(const std::string& name) const;
    TileMap* getSubTMXTiledMap(const std::string& name) const;

    // The table, in the order of the file, parents first. The layer itself is not in it.

    int getSubNodeCount() const { return static_cast<int>(m_subNodes.size()); }
    /// -1 for an unknown name.
    int getSubNodeIndexByKey(const std::string& name) const;
    /// Null or empty outside the table.
    Node* getSubNodeByIndex(int index) const;
    std::string getSubKeyByIndex(int index) const;
    /// Empty for a node that is not in the table.
    std::string getSubKeyByNode(const Node* node) const;
    /// These two leave the tree alone; `setSubNode` adds the name if it is new.
    void addSubNode(const std::string& name, Node* node);
    void setSubNode(const std::string& name, Node* node);

    /// Gives `node` the parent, z-order, tag and name of the named one, which is removed. `copyProperties` adds its
    /// position, scale, rotation, opacity and colour.
    void replaceSubNode(const std::string& name, Node* node, bool copyProperties = true);
    /// Takes the named node out of both the tree and the table.
    void removeSubNode(const std::string& name, bool cleanUp = true);
    /// Makes the named framework node a button, and returns it.
    QVBase* setSubNodeOnClick(const std::string& name, TouchCallback onClick, int effect = kKeepEffect,
                              int priority = 0, bool swallow = true);

    // The file's animations. The first generation heeds only `name` and `stopOthers`, and always returns null.

    virtual QVActionTimeline* playAllAnimation(bool stopOthers = false, bool loop = false, Node* node = nullptr,
                                               const OnStarted& onStarted = {}) = 0;
    virtual QVActionTimeline* playAnimation(const std::string& name, bool stopOthers = false, bool loop = false,
                                            Node* node = nullptr, const OnStarted& onStarted = {}) = 0;
    /// Leaves out the tracks that have no keys in the named range.
    virtual QVActionTimeline* playAnimationOnly(const std::string& name, bool stopOthers = false, bool loop = false,
                                                Node* node = nullptr, const OnStarted& onStarted = {});
    /// Leaves out every key outside the named range.
    virtual QVActionTimeline* playAnimationFramesOnly(const std::string& name, bool stopOthers = false,
                                                      bool loop = false, Node* node = nullptr,
                                                      const OnStarted& onStarted = {});
    /// Plays on `node`, with positions counted from where it is.
    virtual QVActionTimeline* playAnimationRelative(Node* node, const std::string& name, bool stopOthers = false,
                                                    bool loop = false, const OnStarted& onStarted = {});
    virtual void stopAllAnimation() = 0;
    /// Seconds; 0 for an unknown name.
    virtual float getAnimationDuration(const std::string& name) const = 0;
    virtual QVActionTimeline* getActionTimeline() const { return nullptr; }

    // Files and documents; safe on any thread.

    /// Empty when the file cannot be read.
    static std::string readJsonFileData(const std::string& file);
    /// Null, with a log line, when the file is missing or malformed.
    static std::unique_ptr<Json> readJsonFromFile(const std::string& file);
    static bool isJson1x(const Json& json);
    /// Null past the end; a negative index is the first child.
    static const Json* Json_getItemAt(const Json& json, int index);
    /// Only the literal `true` is true.
    static bool Json_getBool(const Json& json, const std::string& key, bool fallback);

protected:
    static bool isList(JsonNodeType kind);
    /// Switches cascading on for a node from the factory, which may be null.
    static Node* cascading(Node* node);
    /// Moves the children of a vertical list down if the first one sticks out at the top.
    static void alignListView(Node& list);
    /// Says that the file's node `name` is left out, and gives null.
    std::nullptr_t dropNode(const std::string& name, const char* reason) const;

private:
    struct SubNode {
        std::string key;
        Weak<Node> node;
    };

    template <class T>
    T* expectSubNode(const std::string& name) const;

    std::string m_jsonFileName;
    std::vector<SubNode> m_subNodes;
};

} // namespace vellora
