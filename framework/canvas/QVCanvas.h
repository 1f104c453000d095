#pragma once

#include "engine/render/Image.h"
#include "framework/nodes/QVLayer.h"

#include <array>

namespace vellora {

class QVPen;
class RenderTarget;
class Sprite;
class Texture;

enum class CanvasUndoType { Cleared, Pushed, Undone, PushedDroppingOldest };

/// A picture that a pen paints into, from the canvas's own touches or from those that a scene passes on.
/// Until it has a size and a pen, nothing is drawn.
class QVCanvas : public QVLayer {
public:
    using DrawCallback = std::function<void(QVCanvas*, const Touch&)>;
    using UndoCallback = std::function<void(QVCanvas*, CanvasUndoType)>;

    static QVCanvas* create(float width, float height);
    QVCanvas();
    ~QVCanvas() override;
    bool init() override;

    /// Keeps the picture in the middle, and resets the rectangle that a stroke must begin in.
    void setCanvasSize(int width, int height);
    Size getCanvasSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    void setPen(QVPen* pen);
    QVPen* getPen() const { return m_pen; }

    // The picture

    RenderTarget* getRender() const { return m_render; }
    Sprite* getCanvasSprite() const;
    /// Top row first.
    Image getCanvasImageNew() const;
    /// Bottom row first, into an image of the canvas's size; false for any other.
    bool readCanvasImage(Image& image) const;
    /// Fills it with a colour of shares from 0 to 1.
    void clear(float red, float green, float blue, float alpha);
    /// Fills it with one of the listed colours, or without a list with any.
    void clearWithRandomColor();
    void setRandomCanvasColorArray(std::vector<Color> colors) { m_randomColors = std::move(colors); }
    /// Gives the target this picture, centred, and a copy of the pen.
    void cloneTo(QVCanvas* target) const;
    QVCanvas* clone(bool withCallbacks, bool copyPlainNodes) override;

    // Drawing by hand: the pen's four calls belong between `beginDraw` and `endDraw`.

    void beginDraw();
    void beginDrawWithClear(float red, float green, float blue, float alpha);
    void endDraw();
    void drawPoint(Vec2 point) { drawLine(point, point); }
    void drawLine(Vec2 from, Vec2 to);
    void drawBezier(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to);
    void drawSmoothLine(const std::vector<Vec2>& points, float tension);
    /// Moves the sprite to the position and prints it into the picture.
    void drawSprite(Sprite* sprite, Vec2 position);
    /// Nodes visited between these two are drawn into the picture.
    void beginRenderVisit();
    void endRenderVisit(bool unused = false);
    /// Starts a stroke. False shows the stroke's own target even when no stroke mode or double pen needs it.
    void beginContinuousLine(bool direct);
    /// Ends the stroke: with true as the stroke modes say, with false by merging it as it is.
    void endContinuousLine(bool finish);

    // Drawing by touch

    /// `enabled` is for the canvas's own listener. A temporary stroke vanishes at its end, a smooth one is then
    /// redrawn as a curve, and with `beginOnly` a stroke is just its first stamp.
    void setTouchDrawEnabled(bool enabled, bool temporary = false, bool smooth = false, bool beginOnly = false);
    bool isTouchDrawEnabled() const { return m_settings.enabled; }
    /// Lets a stroke begin outside the drawing rectangle.
    void setTouchDrawOutside(bool allowed) { m_settings.outside = allowed; }
    /// Replaces the drawing rectangle, which is in the canvas's space.
    void setCustomizeTouchRect(const Rect& rect) { m_settings.drawingRect = rect; }
    /// From the finger to the pen, in the canvas's space or the world's.
    void setTouchDrawOffset(Vec2 offset, bool inNodeSpace = true);
    Vec2 getTouchDrawOffset() const { return m_settings.offset; }
    void setTouchDrawFlipY(bool flipped) { m_settings.flipY = flipped; }
    bool isTouchDrawFlipY() const { return m_settings.flipY; }
    /// Before and after a stroke's first stamp, after each move, and at its end.
    void setOnTouchDrawBegan(DrawCallback callback) { m_onDraw.began = std::move(callback); }
    void setOnTouchDrawBeganAfter(DrawCallback callback) { m_onDraw.beganAfter = std::move(callback); }
    void setOnTouchDrawing(DrawCallback callback) { m_onDraw.moved = std::move(callback); }
    void setOnTouchDrawEnd(DrawCallback callback) { m_onDraw.ended = std::move(callback); }

    /// The steps of a stroke, for a scene that takes the touches itself. Moves draw even when no stroke is begun.
    void doTouchBegan(const Touch& touch);
    void doTouchMoved(const Touch& touch);
    void doTouchEnded(const Touch& touch);
    bool isTouchDrawing() const { return m_touchDrawing; }
    /// The last smooth stroke as recorded, and its key points.
    const std::vector<Vec2>& getTouchDrawPoints() const { return m_strokePoints; }
    const std::vector<Vec2>& getTouchDrawSmoothPoints() const { return m_keyPoints; }
    /// Reduces a stroke to its ends and the points where it turns.
    static void computeBezierCurveKeyPoint(const std::vector<Vec2>& stroke, std::vector<Vec2>& keyPoints);

    // Undo

    /// On, keeps the picture from before each of the last `limit` strokes, starting with `history` (bottom row first).
    void setEnableUndo(bool enable, int64_t limit = 1, std::vector<Image> history = {});
    bool isEnableUndo() const { return m_undoEnabled; }
    bool isUndoAble() const { return !m_history.empty(); }
    int getUndoSize() const { return static_cast<int>(m_history.size()); }
    /// Keeps the present picture, while undo is on.
    void pushUndo();
    /// Goes back to the last picture kept; false when there is none.
    bool undo();
    void clearUndo(bool notify);
    /// Switches undo off.
    void releaseUndoTextures() { setEnableUndo(false); }
    void setOnUndoChanged(UndoCallback callback) { m_onDraw.undoChanged = std::move(callback); }

    // Render targets

    /// Whether all canvases and pens queue their stamps (the default) or draw each at once.
    static void setUseRenderQueueMode(bool queued) { s_useRenderQueueMode = queued; }
    static bool isUseRenderQueueMode() { return s_useRenderQueueMode; }
    /// Opens a target in that mode; closing it makes it a queued one again.
    static void beginRender(RenderTarget& target);
    static void endRender(RenderTarget& target);
    /// Remakes the picture's target, upright unless `flip` is false, and the stroke's.
    void recreateRender(bool flip);
    /// The stroke's target and a double pen's two: made if missing, or made anew.
    void createTempRender();
    void recreateTempRender();
    void createPenRender();
    void recreatePenRender();

    void onEnter() override;
    void onExit() override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

protected:
    virtual void doEventUndoChanged(CanvasUndoType type);

private:
    struct Settings {
        bool enabled = false;
        bool temporary = false;
        bool smooth = false;
        bool beginOnly = false;
        bool outside = false;
        bool flipY = false;
        bool offsetInNodeSpace = true;
        Vec2 offset{0, 0};
        Rect drawingRect;
    };
    struct DrawCallbacks {
        DrawCallback began, beganAfter, moved, ended;
        UndoCallback undoChanged;
    };

    void _createRender(Handle<RenderTarget>& slot, int z, bool visible);
    void replacePicture(Texture* bottomRowFirst, bool flip = true);
    static void print(RenderTarget& target, Texture* bottomRowFirst, Vec2 corner = {0, 0}, bool flip = true);
    bool isDoubleStroke() const;
    void clearStroke();
    void redrawStrokeSmoothly();
    void endPenLine();
    Vec2 touchPoint(const Touch& touch) const;
    void drawTo(Vec2 point);
    void report(DrawCallback callback, const Touch& touch);
    void endOwnStroke(const Touch& touch);

    static inline bool s_useRenderQueueMode = true;

    int m_width = 0;
    int m_height = 0;
    Handle<RenderTarget> m_render;
    Handle<RenderTarget> m_strokeRender;
    std::array<Handle<RenderTarget>, 2> m_penRenders;
    Handle<RenderTarget> m_openRender; ///< Between `beginDraw` and `endDraw`.
    Handle<QVPen> m_pen;
    std::vector<Color> m_randomColors;

    Settings m_settings;
    DrawCallbacks m_onDraw;
    bool m_touchDrawing = false;
    std::optional<Touch> m_ownTouch; ///< The touch whose stroke the canvas's own listener began.
    Vec2 m_lastPoint{0, 0};
    std::vector<Vec2> m_strokePoints;
    std::vector<Vec2> m_keyPoints;

    bool m_undoEnabled = false;
    int64_t m_undoLimit = 1;
    std::vector<Image> m_history;
};

} // namespace vellora
