/*
 * Keeps the pictures of sprite sheets under their names. Adding a sheet reads its property list,
 * loads one texture and makes a frame for each entry, all sharing that texture. Lookups hand out
 * plain pointers, while the table itself holds a counted reference to each frame, and that count
 * is what tells unused frames from those still in use.
 */
#include "engine/nodes/SpriteFrame.h"

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"

namespace vellora {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    return texture ? autoNew<SpriteFrame>(TextureRegion{texture, rect}, Vec2(0, 0), rect.size()) : nullptr;
}

SpriteFrame::SpriteFrame(TextureRegion region, Vec2 offset, Size fullSize)
    : m_region(std::move(region)), m_offset(offset), m_fullSize(fullSize) {}

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSheet(const std::string& sheetFile, const std::string& pictureFile) {
    const Value sheet = PropertyList::load(sheetFile);
    // This check and the one on the texture come before the first frame is stored, so a sheet that
    // fails leaves the table as it was.
    if (sheet["frames"].type() != Value::Type::Dictionary) {
        Log::error("SpriteFrameCache", sheetFile + " is not a sprite sheet");
        return false;
    }
    // The picture named in the sheet is looked for in the sheet's own folder; a file passed in is
    // used as given.
    Texture* texture = Director::instance().textures().load(
        pictureFile.empty() ? Files::folderOf(sheetFile) + sheet["picture"].asString() : pictureFile);
    if (!texture)
        return false;

    for (const auto& [name, frame] : sheet["frames"].asDictionary()) {
        const Rect rect(frame["x"].asFloat(), frame["y"].asFloat(), frame["width"].asFloat(),
                        frame["height"].asFloat());
        const Vec2 offset(frame["left"].asFloat(), frame["bottom"].asFloat());
        // A picture 60 wide with 10 cut off on the left and 30 on the right has a full width of
        // 100.
        const Size fullSize(offset.x + rect.width + frame["right"].asFloat(),
                            offset.y + rect.height + frame["top"].asFloat());
        const TextureRegion region{texture, rect, frame["rotated"].asBool()};
        // An entry of the same name is replaced, but sprites that show the old frame hold their
        // own reference and keep it.
        m_frames[name] = Handle<SpriteFrame>::adopt(new SpriteFrame(region, offset, fullSize));
    }
    return true;
}

void SpriteFrameCache::add(const std::string& name, SpriteFrame* frame) {
    if (frame)
        m_frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    const auto entry = m_frames.find(name);
    return entry != m_frames.end() ? entry->second.get() : nullptr;
}

void SpriteFrameCache::removeUnused() {
    // A count of 1 is the table's own reference. A pointer from `find` adds none, so it must not
    // be kept across this call without a handle.
    std::erase_if(m_frames, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

} // namespace vellora
