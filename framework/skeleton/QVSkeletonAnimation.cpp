/*
 * Creates and copies skeleton nodes, moves what hangs on them and works out their extent. The
 * factories take data from the cache, from the caller or from files read afresh, and all end in
 * the shared-pointer createWithData, which gives null for null data. What they record in
 * m_skeletonData, m_ownsSkeletonData and the file names decides how clone finds the data again.
 */
#include "framework/skeleton/QVSkeletonAnimation.h"

namespace vellora {

// The header declares this instantiation extern, so one source file has to make it, or linking
// fails.
template class QVNode<SkeletonNode>;

QVSkeletonAnimation* QVSkeletonAnimation::createWithData(QVSkeletonData* data) {
    QVSkeletonAnimation* node = data ? createWithData(data->getData()) : nullptr;
    if (node)
        node->m_skeletonData = data;
    return node;
}

QVSkeletonAnimation* QVSkeletonAnimation::createWithData(std::shared_ptr<const skeleton::Data> data) {
    return data ? autoNew<QVSkeletonAnimation>(std::move(data)) : nullptr;
}

QVSkeletonAnimation* QVSkeletonAnimation::createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                                         float) {
    return createWithData(QVSkeletonDataCache::getInstance()->addSkeletonData(skeletonFile, atlasFile));
}

QVSkeletonAnimation* QVSkeletonAnimation::createWithFile(const std::string& stem, float scale) {
    return createWithFile(stem + ".json", stem + ".atlas", scale);
}

QVSkeletonAnimation* QVSkeletonAnimation::createWithFile(const std::string& skeletonFile, const skeleton::Atlas& atlas,
                                                         float scale) {
    QVSkeletonAnimation* node = createWithData(skeleton::Data::load(skeletonFile, atlas, scale));
    if (node)
        node->m_ownsSkeletonData = true;
    return node;
}

QVSkeletonAnimation* QVSkeletonAnimation::createUncached(const std::string& skeletonFile, const std::string& atlasFile,
                                                         float scale) {
    const std::shared_ptr<const skeleton::Atlas> atlas = skeleton::Atlas::load(atlasFile);
    QVSkeletonAnimation* node = atlas ? createWithFile(skeletonFile, *atlas, scale) : nullptr;
    if (node) {
        node->m_skeletonDataFile = skeletonFile;
        node->m_atlasFile = atlasFile;
    }
    return node;
}

void QVSkeletonAnimation::update(float seconds) {
    // Keeps the node alive to the end of the update, should a call below release it. Bindings come
    // after the skeleton's own update so that they follow the new pose.
    const Handle<Node> held = this;
    SkeletonNode::update(seconds);
    updateBindings();
    if (seconds > 0)
        updateSlotFades(seconds);
}

Rect QVSkeletonAnimation::contentRect() const {
    return getScaleX() == 0 || getScaleY() == 0 ? Rect() : getPose().bounds();
}

Rect QVSkeletonAnimation::getBoundingBox() const {
    if (getRotationX() == 0)
        return SkeletonNode::getBoundingBox();
    return transformRect(getNodeToParentTransform(), contentRect());
}

Rect QVSkeletonAnimation::getContentRectInWorld() {
    // The bounding box is in the parent's space, so the parent's transform leads to the world.
    return getParent() ? transformRect(getParent()->getNodeToWorldTransform(), getBoundingBox()) : getBoundingBox();
}

void QVSkeletonAnimation::setTouchAbleSize(Size size) {
    // A size of 100 by 200 with anchor (0.5, 0) puts the corner at (-50, 0).
    setCustomizeTouchRect({-size.toVec2() * getAnchorPoint(), size}, true);
}

QVSkeletonAnimation* QVSkeletonAnimation::clone(bool withTouch, bool copyPlain) {
    // Cached data is shared through its handle. Failing that, a node with data of its own and a
    // known file goes through the cache by name; as a last resort the copy shares the very data in
    // use.
    QVSkeletonAnimation* copy = createWithData(m_skeletonData);
    if (!copy && m_ownsSkeletonData && !m_skeletonDataFile.empty())
        copy = createWithFile(m_skeletonDataFile, m_atlasFile);
    if (!copy)
        copy = createWithData(getData());
    finishClone(*copy, true, withTouch);
    cloneSubNodes(this, copy, withTouch, copyPlain);
    return copy;
}

QVSkeletonAnimation* QVSkeletonAnimation::cloneWithSkeletonData(bool withProperties, bool withTouch) {
    QVSkeletonAnimation* copy = createWithData(getData());
    finishClone(*copy, withProperties, withTouch);
    return copy;
}

void QVSkeletonAnimation::finishClone(QVSkeletonAnimation& copy, bool withProperties, bool withTouch) const {
    // The names are copied even when properties are not wanted, since they describe the data.
    copy.m_skeletonDataFile = m_skeletonDataFile;
    copy.m_atlasFile = m_atlasFile;
    if (!withProperties)
        return;
    copyProperties(this, &copy, withTouch);
    copy.setOpacity(getOpacity());
    copy.setColor(getColor());
}

} // namespace vellora
