#pragma once

#include "engine/scene/Layer.h"
#include "framework/nodes/QVNode.h"

namespace vellora {

extern template class QVNode<Layer>;

/// The framework's layer. Its extent, and so its touch area, is that of its framework children, hidden or not; only
/// a layer without any has the extent of its content size.
class QVLayer : public QVNode<Layer> {
public:
    static QVLayer* create() { return make<QVLayer>(); }
    InstanceType getQVInstanceType() const override { return kLayerInstance; }

    /// Switches clipping on. An area in the parent's space stays put while the layer moves.
    void setClipArea(const Rect& area, bool inParentSpace);
    void setClipEnabled(bool enabled) { m_clipEnabled = enabled; }
    bool isClipAreaEnabled() const { return m_clipEnabled; }
    Rect getClipArea() const { return m_clipArea; }

    /// The rectangle of the content size.
    virtual Rect getSelfRectInNode();
    virtual Rect getSelfRectInWorld();
    Rect getContentRectInWorld() override;
    Rect getContentRectInNode() override;
    Size getContentScaleSize() override;

    /// Loading also shows the layer, and unloading hides it; all four reach every framework child.
    void loadSpriteTexture(bool async) override;
    void unloadSpriteTexture() override;
    void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& extra, bool async) override;
    void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) override;

    QVLayer* clone(bool withTouch, bool copyPlain) override;
    void visit(Renderer& renderer, const Mat4& parentTransform) override;

protected:
    /// Lets a subclass put something of its own into the extent before the children are added to it.
    virtual void initContentRectInWorldEdge(float* minX, float* minY, float* maxX, float* maxY);

private:
    bool m_clipEnabled = false;
    bool m_clipInParentSpace = false;
    Rect m_clipArea;
    Rect m_scissor; ///< As last drawn on the screen, in window pixels.
};

} // namespace vellora
