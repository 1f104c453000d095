#pragma once

#include "engine/nodes/Sprite.h"
#include "framework/nodes/QVNode.h"

namespace vellora {

extern template class QVNode<Sprite>;

/// The framework's sprite. It remembers its picture's name, so it can load late, swap by suffix and clone itself.
class QVSprite : public QVNode<Sprite> {
public:
    /// What a sprite shows while it is not loaded.
    static constexpr const char* kPlaceholderFile = "base/none.png";

    static QVSprite* create() { return make<QVSprite>(); }
    /// Null when the picture cannot be loaded.
    static QVSprite* create(const std::string& file, bool premultipliedAlpha = true);
    static QVSprite* spriteWithFile(const std::string& file) { return create(file); }
    /// Shows the placeholder until `loadSpriteTexture`.
    static QVSprite* spriteWithoutLoad(const std::string& file);
    /// Null without the frame.
    static QVSprite* createWithSpriteFrame(SpriteFrame* frame);
    static QVSprite* createWithSpriteFrameName(const std::string& name);
    /// An empty sprite that takes the names it is given as those of sprite frames.
    static QVSprite* createWithSpriteFrame();
    static QVSprite* createWithTexture(Texture* texture, const std::string& name = {});

    InstanceType getQVInstanceType() const override { return kSpriteInstance; }

    /// Each loads at once, and resets anchor, flips and blend function; false when the picture is missing.
    virtual bool initWithFile(const std::string& file, bool premultipliedAlpha = true);
    virtual bool initWithFile(const std::string& file, const Rect& rect, bool premultipliedAlpha = true);
    virtual bool initWithSpriteFrameName(const std::string& name);
    bool initWithSpriteFrame(SpriteFrame* frame) override;

    /// The file or frame that the sprite shows or will load; empty for a nameless texture.
    const std::string& getSpriteFileName() const { return m_fileName; }
    void setSpriteFileName(const std::string& file) { m_fileName = file; }
    /// True from the moment that a load is asked for.
    bool isSpriteLoaded() const { return m_loaded; }

    /// Loads the remembered picture unless it is loaded. Anchor, flips, colour and opacity stay.
    void loadSpriteTexture(bool async) override;
    /// The same for another picture.
    void loadSpriteTexture(const std::string& file, bool async = false, bool premultipliedAlpha = true);
    /// Keeps a literal from being taken for the flag of the first form.
    void loadSpriteTexture(const char* file) { loadSpriteTexture(std::string(file)); }
    /// Shows the placeholder; the name stays.
    virtual void loadLazySpriteTexture();
    void unloadSpriteTexture() override;
    /// Swaps "a/b.png" for "a/b<suffix><extra>.png", and back.
    void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& extra, bool async) override;
    void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) override;
    /// Also swaps to the disabled picture, if there is one.
    void setEnabled(bool enabled, bool recursive = true) override;

    /// The content size times the x scale.
    Size getContentScaleSize() override;
    Rect getContentRectInWorld() override;
    Rect getContentRectInNode() override;
    /// A plain `QVSprite`, unless a subclass overrides this.
    QVSprite* clone(bool withTouch, bool copyPlain) override;

protected:
    /// The end of a load by name; null keeps the present picture.
    virtual void asyncLoadCallback(Texture* texture);
    virtual void asyncLoadFailCallback() {}

    std::string m_fileName;
    bool m_loaded = true;

private:
    void keepingLook(const std::function<void()>& changePicture);
    void swapTo(const std::string& file, bool async);

    bool m_frameMode = false;
};

} // namespace vellora
