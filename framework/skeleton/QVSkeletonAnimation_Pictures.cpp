/*
 * Replaces the picture that a slot shows, or overwrites its pixels. The setSlotTexture calls lead
 * through showPicture to withPicture, which writes a one-region atlas text, parses it and puts the
 * region into a copy of a model attachment; m_slotAttachments records these copies. A texture
 * given as an object is first registered under a temporary key, since showPicture works by page
 * name. setSlotAttachmentTexture instead writes into the texture that the region already uses.
 */
#include "framework/skeleton/QVSkeletonAnimation.h"

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace vellora {

using namespace skeleton;

namespace {

constexpr const char* kRegionName = "qvattachment";
constexpr const char* kTextureKey = "_slotTextureKey_";

/// Whole pixels with six decimals, spelt the same in every locale.
std::string decimal(int pixels) {
    return std::to_string(pixels) + ".000000";
}

/// An atlas whose one region is its whole page.
std::string atlasText(const std::string& page, const std::string& format, const Texture& texture, bool flipY) {
    const std::string width = decimal(texture.width());
    // Flipping negates the original height and the offset but not the size: a 64 by 32 page keeps
    // size 64, 32 and gets orig 64, -32 and offset 0, -32.
    const std::string signedHeight = decimal(flipY ? -texture.height() : texture.height());
    const std::string lines[] = {
        "",
        page,
        "format: " + format,
        "filter: Linear,Linear",
        "repeat: none",
        kRegionName,
        "  rotate: false",
        "  xy: 0, 0",
        "  size: " + width + ", " + decimal(texture.height()),
        "  orig: " + width + ", " + signedHeight,
        "  offset: 0, " + (flipY ? signedHeight : "0"),
        "  index: -1",
    };
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

/// Shows only `part` of the region's page, scaled alike both ways to fit `box`, centred across and at its top.
void fitPart(Region& region, const Rect& part, Size box) {
    // A 40 by 20 part in a 100 by 100 box gets scale 2.5, an uncut size of 40 by 40 and cut-offs
    // of 0 and 20, so the empty space lies below it.
    const float scale = std::min(box.width / part.width, box.height / part.height);
    region.corner = part.origin();
    region.size = part.size();
    region.uncutSize = {box.width / scale, box.height / scale};
    region.cutOff = {(region.uncutSize.width - part.width) / 2, region.uncutSize.height - part.height};
}

/// An attachment in the place and size of `model` that shows another picture, or a part of it; null when that cannot
/// be loaded.
SharedAttachment withPicture(const Attachment& model, const std::string& image, const std::string& format, bool flipY,
                             const Rect& part) {
    const Handle<Texture> texture = image.empty() ? nullptr : pageTexture(image);
    if (!texture)
        return nullptr;
    const std::shared_ptr<const Atlas> atlas = Atlas::parse(atlasText(image, format, *texture, flipY), "");
    const Region* region = atlas ? atlas->findRegion(kRegionName) : nullptr;
    if (!region)
        return nullptr;
    // The copy keeps the model's placement and size, and changing its region leaves the model
    // itself untouched.
    const auto picture = std::make_shared<Attachment>(model);
    picture->name = kRegionName;
    picture->region = *region;
    // An empty part, or one wholly outside the page, leaves the whole picture in use; one partly
    // outside is clipped to the page.
    if (const Rect within = part.intersection({Vec2(0, 0), region->size}); within.width > 0 && within.height > 0)
        fitPart(picture->region, within, model.size);
    return picture;
}

} // namespace

void QVSkeletonAnimation::setSlotTexture(const std::string& slot, const std::string& image,
                                         const std::string& pageFormat, bool flipY) {
    showPicture(slot, image, pageFormat, flipY, {});
}

void QVSkeletonAnimation::setSlotTexture(const std::string& slot, Texture* texture, bool flipY) {
    showTexture(slot, texture, flipY, {});
}

void QVSkeletonAnimation::setSlotTexturePart(const std::string& slot, const Image& image, const Rect& part) {
    showTexture(slot, image.empty() ? nullptr : Texture::create(image), false, part);
}

void QVSkeletonAnimation::showPicture(const std::string& slot, const std::string& image, const std::string& pageFormat,
                                      bool flipY, const Rect& part) {
    Slot* found = requireSlot(slot);
    if (!found)
        return;
    const SharedAttachment setup = getPose().setupAttachment(*found);
    // The setup attachment is preferred to the current one, so that repeated replacements keep
    // taking their place and size from the skeleton's own picture.
    const SharedAttachment model = setup ? setup : found->attachment;
    if (!model || !model->isRegion())
        return;
    // This must come while the slot still points at the old attachment. If the new picture then
    // fails to load, the slot stays empty.
    disposeSlotAttachment(*found);
    found->attachment = withPicture(*model, image, pageFormat, flipY, part);
    if (found->attachment)
        m_slotAttachments.push_back(found->attachment);
}

void QVSkeletonAnimation::showTexture(const std::string& slot, Texture* texture, bool flipY, const Rect& part) {
    // An empty name makes withPicture return null, so a null texture empties a slot that has a
    // region to replace.
    if (!texture)
        return showPicture(slot, std::string(), "RGBA8888", false, {});
    // One key serves all calls, so the texture is registered just before showPicture looks the
    // page up and removed right after, leaving the key free for the next texture.
    _addSlotAttachmentTexture(kTextureKey, texture);
    showPicture(slot, kTextureKey, "RGBA8888", flipY, part);
    _removeSlotAttachmentTexture(kTextureKey);
}

void QVSkeletonAnimation::clearSlotTexture(const std::string& slot) {
    if (Slot* found = requireSlot(slot))
        disposeSlotAttachment(*found);
}

void QVSkeletonAnimation::disposeSlotAttachment(Slot& slot) {
    // The list entry is found through the slot's own pointer, so it must go before that pointer is
    // cleared. An attachment that is not listed is simply let go.
    std::erase(m_slotAttachments, slot.attachment);
    slot.attachment = nullptr;
}

// The first attachment present decides, in the order named, shown, setup. If that one is not a
// region the result is null; the next is not tried.
SharedAttachment QVSkeletonAnimation::chooseRegion(const std::string& slot, const std::string& attachment) {
    const Slot* found = requireSlot(slot);
    if (!found)
        return nullptr;
    for (const SharedAttachment& candidate :
         {getPose().findAttachment(*found, attachment), found->attachment, getPose().setupAttachment(*found)})
        if (candidate)
            return candidate->isRegion() ? candidate : nullptr;
    return nullptr;
}

// Writes over the picture's area in its texture, so whatever else draws that area of the same
// texture changes too. A null image writes the patch just as it was constructed.
bool QVSkeletonAnimation::setSlotAttachmentTexture(const std::string& slot, const std::string& attachment,
                                                   const Image* image) {
    const SharedAttachment picture = chooseRegion(slot, attachment);
    if (!picture || !picture->region.texture)
        return false;
    const Region& region = picture->region;
    Image patch(static_cast<int>(region.size.width), static_cast<int>(region.size.height));
    if (image) {
        // A larger image is cropped and a smaller one refused: a 64 by 32 region takes the first
        // 64 columns and 32 rows of a 100 by 50 image, but rejects one of 64 by 31.
        if (image->width() < patch.width() || image->height() < patch.height())
            return false;
        for (int y = 0; y < patch.height(); ++y)
            for (int x = 0; x < patch.width(); ++x)
                patch.at(x, y) = image->at(x, y);
    }
    return region.texture->setPixels(static_cast<int>(region.corner.x), static_cast<int>(region.corner.y), patch);
}

bool QVSkeletonAnimation::setSlotAttachmentTexture(const std::string& slot, const std::string& attachment,
                                                   const std::string& file) {
    const Image image = Image::load(file);
    // A file that yields no image leaves the texture as it was.
    return !image.empty() && setSlotAttachmentTexture(slot, attachment, &image);
}

} // namespace vellora
