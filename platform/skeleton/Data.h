#pragma once

#include "skeleton/Attachment.h"
#include "skeleton/Clip.h"

#include <optional>

namespace vellora::skeleton {

struct BoneData {
    std::string name;
    std::optional<std::size_t> parent; ///< The index of an earlier bone.
    Placement setup;
};

struct SlotData {
    std::string name;
    std::size_t bone = 0;
    std::string setupAttachment; ///< Empty when the slot starts empty.
    Vec3 tint{1, 1, 1};
    float alpha = 1;
    bool additive = false;
};

/// A set of attachments, each for one slot.
struct Skin {
    std::string name;
    std::vector<std::vector<SharedAttachment>> attachments; ///< By slot index.

    /// This skin's own attachment of that name for the slot, or null.
    SharedAttachment find(std::size_t slot, std::string_view attachment) const;
};

/// Everything a skeleton file says (see docs/formats.md), shared by all poses of it. It holds the textures it shows.
struct Data {
    std::string file;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots; ///< In drawing order.
    std::vector<Skin> skins;
    std::vector<Clip> clips;

    /// Reads a file with all lengths times `scale`, on any thread; the atlas is not needed afterwards.
    /// On failure gives null, logs a line naming the file and puts the reason in `error`.
    static std::shared_ptr<const Data> load(const std::string& file, const Atlas& atlas, float scale = 1,
                                            std::string* error = nullptr);
    /// Reads the atlas file too.
    static std::shared_ptr<const Data> load(const std::string& file, const std::string& atlasFile, float scale = 1);

    /// Each gives null for an unknown name.
    const BoneData* findBone(std::string_view name) const;
    const SlotData* findSlot(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;
    const Clip* findClip(std::string_view name) const;
    /// The first event of that name in any clip, or null.
    const Event* findEvent(std::string_view name) const;
    /// The skin that look-ups fall back to, or null.
    const Skin* defaultSkin() const { return findSkin("default"); }
};

} // namespace vellora::skeleton
