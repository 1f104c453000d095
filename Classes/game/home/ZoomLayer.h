#pragma once

#include "framework/layout/QVLayerJson1x.h"

namespace vellora {

/// A layout larger than the window that the player drags, flings and pinches, and that always covers the view.
class ZoomLayer : public QVLayerJson1x {
public:
    /// Also centres the layer in the window.
    bool initFromJsonFile(const std::string& file) override;

    /// Whether the layer would cover the view at that position and scale.
    bool checkLayerInView(Vec2 position, float scale) const;
    /// One zoom step to a new distance between the fingers; false when it would uncover the view.
    bool scaleNodeFromZoom(float distance);
    /// The bounds of the position of the layer's middle, at the present scale.
    float getMaxXFromScale() const { return m_visibleOrigin.x + halfSize().x; }
    float getMinXFromScale() const { return m_winSize.width - m_visibleOrigin.x - halfSize().x; }
    float getMaxYFromScale() const { return m_visibleOrigin.y + halfSize().y; }
    float getMinYFromScale() const { return m_winSize.height - m_visibleOrigin.y - halfSize().y; }

    bool doEventTouchAble(Node* node, QVTouchEvent* event) override;
    bool doEventWillMoveTo(Node* node, QVTouchEvent* event) override;
    void doEventTouchEnded(Node* node, QVTouchEvent* event) override;
    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;

private:
    Vec2 halfSize() const { return (getContentSize() * getScale()).center(); }
    /// Puts each coordinate that is out of bounds `margin` inside them.
    Vec2 broughtInside(Vec2 position, float margin) const;
    void springBack(Vec2 drag);
    void fling(Vec2 drag, int64_t milliseconds);
    void glideTo(Vec2 position);
    const Touch* secondFinger(const Touches& touches) const;
    void zoomAbout(Vec2 pivot, float distance);

    Size m_winSize;
    Vec2 m_visibleOrigin{0, 0};
    bool m_outOfView = false;   ///< The last step of the drag was refused.
    double m_pinchDistance = 0; ///< At the previous step of the pinch; 0 before the first.
};

} // namespace vellora
