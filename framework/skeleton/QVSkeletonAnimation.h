#pragma once

#include "framework/nodes/QVNode.h"
#include "framework/skeleton/QVSkeletonDataCache.h"
#include "skeleton/SkeletonNode.h"

namespace vellora {

class Image;

extern template class QVNode<SkeletonNode>;

/// The framework's skeleton: a character that can be touched, wear pictures in its slots and carry other nodes.
///
/// An unknown clip, bone or slot changes nothing, gives a neutral answer and is reported as missing content; ask
/// `getAnimation`, `findBone` or `findSlot` about one that may well not be there.
class QVSkeletonAnimation : public QVNode<SkeletonNode> {
public:
    using TrackEntry = skeleton::TrackEntry;

    /// Where a slot's picture lies.
    struct SlotInfo {
        Vec2 anchor{0, 0};   ///< Where the bone is within the picture, as a share of its size.
        Vec2 position{0, 0}; ///< Of the bone, plus the node's own position.
        Size size;
        float rotation = 0; ///< The bone's own, anticlockwise.
    };

    /// Each gives null without usable data.
    static QVSkeletonAnimation* createWithData(QVSkeletonData* data);
    static QVSkeletonAnimation* createWithData(std::shared_ptr<const skeleton::Data> data);
    /// These two go through the cache, and so ignore the scale.
    static QVSkeletonAnimation* createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                               float scale = 1);
    static QVSkeletonAnimation* createWithFile(const std::string& stem, float scale = 1);
    /// These two read data of their own, at that scale.
    static QVSkeletonAnimation* createWithFile(const std::string& skeletonFile, const skeleton::Atlas& atlas,
                                               float scale = 1);
    static QVSkeletonAnimation* createUncached(const std::string& skeletonFile, const std::string& atlasFile,
                                               float scale = 1);
    explicit QVSkeletonAnimation(std::shared_ptr<const skeleton::Data> data) : QVNode(std::move(data)) {}

    InstanceType getQVInstanceType() const override { return kSkeletonInstance; }
    /// The file names are empty unless they were set, or the node came from `createUncached`.
    const std::string& getSkeletonDataFile() const { return m_skeletonDataFile; }
    void setSkeletonDataFile(const std::string& file) { m_skeletonDataFile = file; }
    const std::string& getAtlasFile() const { return m_atlasFile; }
    void setAtlasFile(const std::string& file) { m_atlasFile = file; }
    bool isOwnsSkeletonData() const { return m_ownsSkeletonData; }

    // Clips

    /// Replaces what the track plays. It undoes reverse play, but not a pause.
    TrackEntry* playAnimation(const std::string& name, bool loop = false, int track = 0);
    /// Plays after what the track holds.
    TrackEntry* addAnimation(const std::string& name, bool loop = false, int track = 0, float delay = 0);
    /// Plays backwards on track 0; all other tracks run backwards too.
    TrackEntry* playAnimationReverse(const std::string& name, bool loop = false);
    void stopAnimation(int track) { clearTrack(track); }
    void stopAllAnimation() { clearTracks(); }
    void pauseAllAnimation() { setTimeScale(0); }
    void resumeAllAnimation(float timeScale = 1) { setTimeScale(timeScale); }
    /// A null entry is harmless.
    void pauseAnimation(TrackEntry* entry) { resumeAnimation(entry, 0); }
    void resumeAnimation(TrackEntry* entry, float timeScale = 1);
    void seekAnimation(TrackEntry* entry, float seconds);
    /// Whether the track is empty or its clip has played through once.
    bool isSkeletonAniCompleted(int track) const;
    bool isAnimationLoop(int track) const;
    /// Empty when the track is.
    std::string getPlayingAnimationName(int track) const;
    /// The clip last started on the track, also after its end.
    std::string getAnimationName(int track) const;
    /// Null for an unknown name.
    const skeleton::Clip* getAnimation(const std::string& name) const { return getData()->findClip(name); }
    const skeleton::Event* getEvent(const std::string& name) const { return getData()->findEvent(name); }
    /// When the clip first fires the event, with that text if one is given; -1 when it never does.
    float getAnimationEventTime(const std::string& animation, const std::string& event,
                                const std::optional<std::string>& text = std::nullopt, int timeline = -1) const;
    void setAnimationMix(const std::string& from, const std::string& to, float seconds) { setMix(from, to, seconds); }
    /// Between every two of the clips, both ways.
    void setAnimationMix(const std::vector<std::string>& names, float seconds);

    // Bones and slots. Positions are in this node's space, with the root bone's position added once more.

    Vec2 getBonePosition(const std::string& bone);
    Vec2 getBonePosition(const skeleton::Bone& bone);
    Vec2 getBoneWorldPosition(const std::string& bone) { return convertToWorldSpace(getBonePosition(bone)); }
    Vec2 getSlotPosition(const std::string& slot);
    Vec2 getSlotPosition(const skeleton::Slot& slot) { return getBonePosition(*slot.bone); }
    Vec2 getSlotWorldPosition(const std::string& slot) { return convertToWorldSpace(getSlotPosition(slot)); }
    Vec2 getSlotAnchorPoint(const std::string& slot) { return getSlotInfo(slot).anchor; }
    Vec2 getSlotAnchorPoint(const skeleton::Slot& slot) { return getSlotInfo(slot).anchor; }
    SlotInfo getSlotInfo(const std::string& slot);
    SlotInfo getSlotInfo(const skeleton::Slot& slot);

    /// 0 to 255.
    void setSlotOpacity(const std::string& slot, int opacity);
    int getSlotOpacity(const std::string& slot);
    /// Replaces the slot's fade; without a duration, or anything to fade, it does nothing at all.
    void slotFadeTo(const std::string& slot, float seconds, int opacity);
    void slotFadeIn(const std::string& slot, float seconds) { slotFadeTo(slot, seconds, 255); }
    void slotFadeOut(const std::string& slot, float seconds) { slotFadeTo(slot, seconds, 0); }
    void stopSlotFadeTo(const std::string& slot) { stopSlotFadeTo(findSlot(slot)); }
    void stopSlotFadeTo(const skeleton::Slot* slot);
    void clearSlotFadeTo() { m_slotFades.clear(); }

    // Pictures in slots

    /// Shows a picture in the place and size of the slot's setup attachment, or else of its present one. A picture
    /// that cannot be loaded, or an empty name, leaves the slot empty.
    void setSlotTexture(const std::string& slot, const std::string& image, const std::string& pageFormat = "RGBA8888",
                        bool flipY = false);
    void setSlotTexture(const std::string& slot, Texture* texture, bool flipY = false);
    /// The same with only a part of a picture in memory, in its pixels from the top left, as large as the box holds it
    /// unstretched: centred across, with its top at the box's top. An empty part is the whole picture, and an empty
    /// picture leaves the slot empty.
    void setSlotTexturePart(const std::string& slot, const Image& image, const Rect& part);
    /// Leaves the slot empty.
    void clearSlotTexture(const std::string& slot);
    /// Paints over an attachment's region in its atlas page, and so for every node of this skeleton. An empty name is
    /// the slot's own attachment, and a null image clears the region. False when the image is smaller than it.
    bool setSlotAttachmentTexture(const std::string& slot, const std::string& attachment, const Image* image);
    bool setSlotAttachmentTexture(const std::string& slot, const std::string& attachment, const std::string& file);

    // Carried nodes. They may be anywhere in the scene, and are only watched.

    /// False when the bone is unknown.
    bool bindNodeToBone(Node* node, const std::string& bone, Vec2 offset = {0, 0}, bool followRotation = false,
                        float rotationOffset = 0, bool followScale = false, float scaleFactor = 1);
    /// Follows the centre of a picture; an empty name is the slot's own. False when there is no such picture.
    bool bindNodeToSlotAttachment(Node* node, const std::string& slot, const std::string& attachment = {},
                                  bool followRotation = false, bool followScale = false, Vec2 offset = {0, 0},
                                  float rotationOffset = 0, float scaleFactor = 1);
    /// Removes the node's first binding.
    void removeBindNode(Node* node);

    // The rest of a framework node. Its extent is that of the pictures shown.

    Rect getBoundingBox() const override;
    Size getContentScaleSize() override { return getBoundingBox().size(); }
    Rect getContentRectInWorld() override;
    Rect getContentRectInNode() override { return contentRect(); }
    /// Sets a custom touch rectangle of that size around the anchor.
    void setTouchAbleSize(Size size);
    /// A clone starts in the setup pose, without skin, clips or slot pictures.
    QVSkeletonAnimation* clone(bool withTouch, bool copyPlain) override;
    /// The same without children, and without keeping the data in the cache.
    virtual QVSkeletonAnimation* cloneWithSkeletonData(bool withProperties, bool withTouch);
    void loadSpriteTexture(bool) override {}
    void unloadSpriteTexture() override {}
    void loadSpriteTextureAddSuffix(const std::string&, const std::string&, bool) override {}
    void loadSpriteTextureRemoveSuffix(const std::string&, bool) override {}
    void update(float seconds) override;

protected:
    void onAnimationStateEvent(int track, skeleton::TrackEvent kind, const skeleton::Event* event,
                               int loopCount) override;

private:
    /// A picture put into a slot at run time; the attachment holds its texture.
    using SlotImageRecord = skeleton::SharedAttachment;
    struct BoneBinding {
        Weak<Node> node;
        const skeleton::Bone* bone;
        Vec2 offset;
        bool followRotation;
        float rotationOffset;
        bool followScale;
        float scaleFactor;
        skeleton::Placement attachment; ///< Of the picture that is followed, in the bone's space.
    };
    struct SlotFade {
        skeleton::Slot* slot;
        float speed; ///< Alpha a second.
        float targetAlpha;
    };

    Rect contentRect() const;
    void finishClone(QVSkeletonAnimation& copy, bool withProperties, bool withTouch) const;
    skeleton::Bone* requireBone(const std::string& name);
    skeleton::Slot* requireSlot(const std::string& name);
    skeleton::Affine rootTransform() const;
    skeleton::SharedAttachment chooseRegion(const std::string& slot, const std::string& attachment);
    void showPicture(const std::string& slot, const std::string& image, const std::string& pageFormat, bool flipY,
                     const Rect& part);
    void showTexture(const std::string& slot, Texture* texture, bool flipY, const Rect& part);
    void disposeSlotAttachment(skeleton::Slot& slot);
    void updateBindings();
    void updateSlotFades(float seconds);

    std::string m_skeletonDataFile;
    std::string m_atlasFile;
    bool m_ownsSkeletonData = false;
    Handle<QVSkeletonData> m_skeletonData;
    const skeleton::Bone* m_rootBone = findBone("root");
    std::vector<SlotImageRecord> m_slotAttachments;
    std::vector<BoneBinding> m_boneBindings;
    std::vector<SlotFade> m_slotFades;
    std::map<int, std::string> m_trackAnimationNames;
};

} // namespace vellora
