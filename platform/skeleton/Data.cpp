#include "skeleton/Data.h"

#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "skeleton/DataReader.h"

#include <algorithm>

namespace vellora::skeleton {

namespace {

template <typename T>
const T* findNamed(const std::vector<T>& items, std::string_view name) {
    const auto item = std::ranges::find(items, name, &T::name);
    return item == items.end() ? nullptr : &*item;
}

} // namespace

SharedAttachment Skin::find(std::size_t slot, std::string_view attachment) const {
    for (const SharedAttachment& candidate : attachments[slot]) {
        if (candidate->name == attachment)
            return candidate;
    }
    return nullptr;
}

std::shared_ptr<const Data> Data::load(const std::string& file, const Atlas& atlas, float scale, std::string* error) {
    auto data = std::make_shared<Data>();
    data->file = file;
    const std::unique_ptr<Json> document = Json::load(file);
    const std::string reason = document ? DataReader(*data, atlas, scale).read(*document) : "no JSON document";
    if (reason.empty())
        return data;

    if (document)
        Log::error("Skeleton", file + ": " + reason);
    if (error)
        *error = reason;
    return nullptr;
}

std::shared_ptr<const Data> Data::load(const std::string& file, const std::string& atlasFile, float scale) {
    const std::shared_ptr<const Atlas> atlas = Atlas::load(atlasFile);
    return atlas ? load(file, *atlas, scale) : nullptr;
}

const BoneData* Data::findBone(std::string_view name) const {
    return findNamed(bones, name);
}

const SlotData* Data::findSlot(std::string_view name) const {
    return findNamed(slots, name);
}

const Skin* Data::findSkin(std::string_view name) const {
    return findNamed(skins, name);
}

const Clip* Data::findClip(std::string_view name) const {
    return findNamed(clips, name);
}

const Event* Data::findEvent(std::string_view name) const {
    for (const Clip& clip : clips) {
        if (const Event* event = findNamed(clip.events, name))
            return event;
    }
    return nullptr;
}

} // namespace vellora::skeleton
