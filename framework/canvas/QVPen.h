#pragma once

#include "engine/nodes/Sprite.h"

#include <cstdint>

namespace vellora {

class RenderTarget;

/// A pen's stamp. The renderer copies what it queues, so one sprite serves for all of a pen's stamps.
using QVPenSprite = Sprite;

/// Paints into the open render target, in that target's units, by stamping a brush picture along lines and curves.
/// Each drawing call is a line of its own, except between `beginDrawContinuousLine` and `endDrawContinuousLine`.
class QVPen : public Node {
public:
    /// Null when the brush cannot be loaded.
    static QVPen* create(const std::string& brushFile) { return make<QVPen>(brushFile); }
    using Node::init;
    bool init(const std::string& brushFile);
    /// A plain pen with this one's brush, sizes, colour, opacity, rotation, blending and step.
    virtual QVPen* clone() const;
    virtual bool isDoublePen() const { return false; }
    const std::string& getPenImageFileName() const { return m_brushFile; }

    // The stamp

    /// The brush's scale.
    virtual void setPenSize(float size);
    virtual float getPenSize() const { return m_stamp->getScale(); }
    /// Gives every stamp a scale of its own between the two.
    void setRandomPenSize(float min, float max);
    /// The longer side of a stamp.
    int getPenTextureSize() const;
    /// The distance between stamps; ignored unless above 0.
    virtual void setDrawStep(int step);
    int getDrawStep() const { return m_drawStep; }
    void setPenOpacity(uint8_t opacity) { m_stamp->setOpacity(opacity); }
    uint8_t getPenOpacity() const { return m_stamp->getOpacity(); }
    void setPenRotate(float degrees) { m_stamp->setRotation(degrees); }
    float getPenRotation() const { return m_stamp->getRotation(); }
    /// Turns every stamp by up to `range` degrees either way.
    void setRandomPenRotate(bool random, int range);
    /// Turns the stamps the way that the line runs.
    void setPenAutoRotate(bool follows) { m_autoRotate = follows; }
    bool isPenAutoRotate() const { return m_autoRotate; }
    void setPenBlendMode(const BlendFunc& blend) { m_stamp->setBlendFunc(blend); }
    BlendFunc getPenBlendMode() const { return m_stamp->getBlendFunc(); }
    void setPenEraserMode(bool erases) { setPenBlendMode(erases ? kBlendErase : kBlendPremultiplied); }
    void setAntiAliasTexParameters() { m_stamp->getTexture()->setSmooth(true); }

    // Colour

    void setPenColor(Color color) { m_stamp->setColor(color); }
    Color getPenColor() const { return m_stamp->getColor(); }
    /// The colours that the random and the smooth mode choose from.
    void setPenColorArray(std::vector<Color> colors) { m_colors = std::move(colors); }
    void setRandomPenColorEveryPoint(bool random) { m_randomColors = random; }
    bool isRandomPenColorEveryPoint() const { return m_randomColors; }
    /// Shades round the list from a random place, `steps` stamps from one colour to the next.
    void setSmoothPenColorEveryPoint(bool smooth, int steps);
    bool isSmoothPenColorEveryPoint() const { return m_smoothColors; }
    /// One of the list, or without a list any colour.
    Color getPenRandomColor() const;
    /// Takes a random colour, or in the smooth mode a random place in the round.
    virtual void randomPenColor();
    void randomSmoothPenColor();
    /// Moves one stamp on in the round; white without a list.
    Color getNextSmoothPenColor();
    /// Goes to the place `step` stamps after a colour of the list.
    void setSmoothPenColor(int64_t index, int64_t step);
    /// Remembers and brings back the colour and the place in the round.
    virtual void backupPenColor();
    virtual void restorePenColor();

    // Drawing

    virtual void drawLine(Vec2 from, Vec2 to);
    virtual void drawBezier(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to);
    virtual void drawQuadraticBezier(Vec2 from, Vec2 control, Vec2 to);
    /// A curve through the points, closed if the last is the first. Tension 0 rounds each corner by its angle.
    virtual void drawSmoothLine(const std::vector<Vec2>& points, float tension);
    /// In between, every drawing call goes on from the last stamp.
    virtual void beginDrawContinuousLine();
    virtual void endDrawContinuousLine();
    bool isDrawContinuousLine() const { return m_continuous; }
    /// A target that the pen opens by itself during a continuous line; it does not hold it.
    void setDrawContinuousLineRender(RenderTarget* target);
    /// Drawing calls between these two make one line.
    void beginDraw();
    void endDraw();
    /// The same without opening the pen's own target.
    void beginDrawStep();
    void endDrawStep() { --m_nesting; }

private:
    /// A place in the round of smooth colours.
    struct Shade {
        int index = 0;
        int step = 0;
    };

    void _drawBezier(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to);
    void _drawQuadraticBezier(Vec2 from, Vec2 control, Vec2 to);
    void stampTowards(Vec2 lineStart, Vec2 target);
    void _visitSprite(Vec2 position, Vec2 from, Vec2 towards);
    Color currentShade() const;

    std::string m_brushFile;
    Handle<QVPenSprite> m_stamp;
    int m_drawStep = 1;
    float m_minSize = 1;
    float m_maxSize = 1;
    bool m_randomRotation = false;
    int m_rotationRange = 0;
    bool m_autoRotate = false;

    std::vector<Color> m_colors;
    bool m_randomColors = false;
    bool m_smoothColors = false;
    int m_smoothSteps = 1;
    Shade m_shade;
    Shade m_savedShade;
    Color m_savedColor = kBlack;

    Vec2 m_lastStamp{0, 0};
    bool m_firstPoint = false;        ///< The next stamp begins a new line.
    bool m_autoRotatePending = false; ///< The line's first stamp is waiting for a direction.
    bool m_continuous = false;
    int m_nesting = 0; ///< Goes negative when a line is ended that was not begun.
    Weak<RenderTarget> m_lineTarget;
};

/// Paints every line with two brushes, each into a target of its own, so that the second always lies on top.
/// Only size and step reach the second brush.
class QVPenDouble : public QVPen {
public:
    /// The opacity is the first brush's. Null when either cannot be loaded.
    static QVPenDouble* create(const std::string& brushFile, uint8_t opacity, const std::string& secondBrushFile) {
        return make<QVPenDouble>(brushFile, opacity, secondBrushFile);
    }
    using QVPen::init;
    bool init(const std::string& brushFile, uint8_t opacity, const std::string& secondBrushFile);

    bool isDoublePen() const override { return true; }
    void setPenRender(RenderTarget* first, RenderTarget* second);
    void setPenSize(float size) override;
    void setDrawStep(int step) override;
    void drawLine(Vec2 from, Vec2 to) override;
    void drawBezier(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to) override;
    void drawQuadraticBezier(Vec2 from, Vec2 control, Vec2 to) override;
    void beginDrawContinuousLine() override;
    void endDrawContinuousLine() override;

private:
    Handle<QVPen> m_inner;
};

} // namespace vellora
