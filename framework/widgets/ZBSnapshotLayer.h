#pragma once

#include "framework/nodes/QVLayer.h"

namespace vellora {

class QVButton;
class Sprite;
class Texture;

/// Shows a screenshot in a frame, with a close button and a row of further buttons, and takes every touch meanwhile.
/// The back key is reported as a click on the close button, without an event.
class ZBSnapshotLayer : public QVLayer {
public:
    /// A hidden layer; null when the frame's picture is missing.
    static ZBSnapshotLayer* create(TouchCallback onClick) { return make<ZBSnapshotLayer>(std::move(onClick)); }
    using QVLayer::init;
    bool init(TouchCallback onClick);
    void setOnButtonClick(TouchCallback callback) { m_onButtonClick = std::move(callback); }

    /// `ZBToolbar::kCloseTag` makes it the close button; any other tag appends it to the row. A row button that is
    /// hidden when the layer first enters the stage stays hidden.
    QVButton* addButton(const std::string& file, int tag, float scale = 1, float x = 0, float y = 0,
                        const std::string& selectedSuffix = {}, const std::string& selectedExtra = {},
                        int touchPriority = 0);

    /// Captures a node, or takes a file, as the last screenshot and shows it.
    void snapShow(Node* node, const Rect& rect, bool cameraEffect, bool frameSize);
    void snapShow(Node* node, bool cameraEffect, bool frameSize) { snapShow(node, Rect(), cameraEffect, frameSize); }
    void snapShow(const std::string& file, bool cameraEffect);
    /// Does nothing without a texture.
    void show(Texture* texture, bool cameraEffect);
    /// `withCallback` reports a click on the close button.
    void hide(bool withCallback);
    /// Flashes, and only then shows the picture and its buttons.
    void playCameraEffect();
    void setControlVisibleEnabled(bool on);

    /// The frame's scale across a portrait screen, and up a landscape one.
    void setScaleToWidth(float scale) { m_scaleToWidth = scale; }
    void setScaleToHeight(float scale) { m_scaleToHeight = scale; }
    /// Null until something has been shown.
    Sprite* getSnapshotSprite() const { return m_picture; }

    void onEnter() override;

private:
    /// The frame's picture is megabytes, and most rooms are left without a photo: it is read on the first show.
    void makeBackground();
    void layOutPortrait();
    void layOutLandscape();
    void layOutRow();
    void shrinkToScreen();
    void onCameraEffectEnded() { setControlVisibleEnabled(true); }
    void onButtonClick(Node* node, QVTouchEvent* event);

    float m_scaleToWidth = 0; ///< 0 until set, or fitted to the screen when the frame is made
    float m_scaleToHeight = 0;
    bool m_hasEntered = false;
    Handle<Sprite> m_background;
    Handle<Sprite> m_picture;
    Handle<Sprite> m_flash;
    Handle<QVButton> m_closeButton;
    std::vector<Handle<QVButton>> m_row;
    TouchCallback m_onButtonClick;
};

} // namespace vellora
