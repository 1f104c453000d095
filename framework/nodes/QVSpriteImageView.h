#pragma once

#include "framework/nodes/QVSprite.h"

namespace vellora {

class NineSliceSprite;

/// A sprite whose picture stretches to its content size, as a whole or in nine slices. It always loads at once, and
/// a missing picture leaves it empty.
class QVSpriteImageView : public QVSprite {
public:
    static QVSpriteImageView* create(const std::string& file, bool premultipliedAlpha = true);

    bool init() override;
    bool initWithFile(const std::string& file, bool premultipliedAlpha = true) override;
    bool initWithFile(const std::string& file, const Rect& rect, bool premultipliedAlpha = true) override;

    bool isScale9Enabled() const { return m_scale9Enabled; }
    void setScale9Enabled(bool enabled);
    Rect getCapInsets() const { return m_capInsets; }
    void setCapInsets(const Rect& insets);
    /// On, the first size that is set outlasts both later sizes and new pictures.
    void keepContentSize(bool keep) { m_keepContentSize = keep; }
    void setContentSize(Size size) override;

    /// The blend function and the grey look belong to the picture: a new one is drawn normally again.
    void setBlendFunc(const BlendFunc& blend) override;
    void setGrayEnabled(bool gray, bool recursive = true) override;

    using QVSprite::loadSpriteTexture;
    void loadSpriteTexture(bool async) override;
    void loadLazySpriteTexture() override;
    QVSpriteImageView* clone(bool withTouch, bool copyPlain) override;

protected:
    virtual bool loadTextureAfter(const std::string& file);
    void asyncLoadCallback(Texture*) override {}

private:
    void initScale9Sprite();
    void refreshScale9Sprite();
    bool hasStoredSize() const { return m_storedSize != Size(); }

    NineSliceSprite* m_picture = nullptr; ///< A child of the protected node.
    bool m_scale9Enabled = false;
    bool m_keepContentSize = false;
    Rect m_capInsets;
    Size m_storedSize;
};

} // namespace vellora
