#pragma once

#include "engine/core/Object.h"
#include "engine/render/TextureRegion.h"

#include <string>
#include <unordered_map>

namespace vellora {

/// One picture of a sprite sheet, which may have been stored without its transparent margins.
class SpriteFrame : public Object {
public:
    /// An untrimmed rectangle of a texture; null without a texture.
    static SpriteFrame* create(Texture* texture, const Rect& rect);

    SpriteFrame(TextureRegion region, Vec2 offset, Size fullSize);

    const TextureRegion& region() const { return m_region; }
    /// The left and bottom margins that were cut off.
    Vec2 offset() const { return m_offset; }
    /// The size with the margins.
    Size fullSize() const { return m_fullSize; }

private:
    TextureRegion m_region;
    Vec2 m_offset;
    Size m_fullSize;
};

/// The frames of the sprite sheets loaded so far, by name. Game thread only.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    /// Adds a sheet's frames; the picture defaults to the one the sheet names. False, with a log line, on failure.
    bool addSheet(const std::string& sheetFile, const std::string& pictureFile = {});

    /// Adds one frame, in place of any of that name.
    void add(const std::string& name, SpriteFrame* frame);

    /// The frame of that name, or null.
    SpriteFrame* find(const std::string& name) const;

    /// Forgets the frames that nothing else holds.
    void removeUnused();
    void clear() { m_frames.clear(); }

private:
    std::unordered_map<std::string, Handle<SpriteFrame>> m_frames;
};

} // namespace vellora
