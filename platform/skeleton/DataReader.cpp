#include "skeleton/DataReader.h"

#include "engine/storage/Json.h"

#include <algorithm>

namespace vellora::skeleton {

std::string DataReader::read(const Json& document) {
    for (const Json& bone : document["bones"])
        readBone(bone);
    if (m_data.bones.empty())
        return "it has no bones";

    for (const Json& slot : document["slots"])
        readSlot(slot);
    for (const Json& skin : document["skins"])
        readSkin(skin);
    for (std::size_t slot = 0; slot < m_data.slots.size(); ++slot) {
        m_place = "slot " + m_data.slots[slot].name;
        checkAttachment(slot, m_data.slots[slot].setupAttachment);
    }
    for (const Json& clip : document["clips"])
        readClip(clip);
    return m_error;
}

void DataReader::readBone(const Json& json) {
    BoneData bone{json["name"].asString()};
    m_place = "bone " + bone.name;
    if (bone.name.empty() || m_data.findBone(bone.name))
        fail("it needs a name of its own");
    if (!json["parent"].isNull())
        bone.parent = boneIndex(json["parent"].asString());
    bone.setup = readPlacement(json);
    m_data.bones.push_back(std::move(bone));
}

void DataReader::readSlot(const Json& json) {
    SlotData slot{json["name"].asString()};
    m_place = "slot " + slot.name;
    if (slot.name.empty() || m_data.findSlot(slot.name))
        fail("it needs a name of its own");
    slot.bone = boneIndex(json["bone"].asString());
    slot.setupAttachment = json["shows"].asString();
    if (json["tint"].exists())
        slot.tint = colour(json["tint"]);
    slot.alpha = std::clamp(json["alpha"].asFloat(1), 0.0f, 1.0f);
    slot.additive = json["additive"].asBool();
    m_data.slots.push_back(std::move(slot));
}

void DataReader::readSkin(const Json& json) {
    Skin skin{json.key()};
    skin.attachments.resize(m_data.slots.size());
    for (const Json& attachments : json) {
        m_place = "skin " + skin.name + ", slot " + attachments.key();
        const std::size_t slot = slotIndex(attachments.key());
        for (const Json& attachment : attachments) {
            if (m_error.empty())
                skin.attachments[slot].push_back(std::make_shared<Attachment>(readAttachment(attachment)));
        }
    }
    m_data.skins.push_back(std::move(skin));
}

Attachment DataReader::readAttachment(const Json& json) {
    Attachment attachment;
    attachment.name = json.key();
    if (attachment.name.empty())
        fail("an attachment needs a name");

    if (const Json* outline = json.find("outline")) {
        attachment.kind = Attachment::Kind::Polygon;
        for (const Json& point : *outline)
            attachment.outline.push_back(pair(point, {}) * m_scale);
        if (attachment.outline.size() < 3)
            fail("an outline needs three points");
        return attachment;
    }

    const std::string picture = json["picture"].asString(attachment.name);
    if (const Region* region = m_atlas.findRegion(picture))
        attachment.region = *region;
    else
        fail("the atlas has no region " + picture);
    attachment.placement = readPlacement(json);
    const Vec2 size = pair(json["size"], attachment.region.uncutSize.toVec2()) * m_scale;
    attachment.size = {size.x, size.y};
    return attachment;
}

Placement DataReader::readPlacement(const Json& json) {
    return {pair(json["at"], {0, 0}) * m_scale, json["turn"].asFloat(), pair(json["scale"], {1, 1})};
}

float DataReader::number(const Json& json) {
    if (!json.isNumber())
        fail("a number is missing");
    return json.asFloat();
}

Vec2 DataReader::pair(const Json& json, Vec2 whenAbsent) {
    if (!json.exists())
        return whenAbsent;
    return json.isNumber() ? Vec2(json.asFloat()) : Vec2(number(json.at(0)), number(json.at(1)));
}

Vec3 DataReader::colour(const Json& json) {
    return {number(json.at(0)), number(json.at(1)), number(json.at(2))};
}

std::size_t DataReader::boneIndex(const std::string& name) {
    if (const BoneData* bone = m_data.findBone(name))
        return static_cast<std::size_t>(bone - m_data.bones.data());
    fail("there is no bone \"" + name + "\" before it");
    return 0;
}

std::size_t DataReader::slotIndex(const std::string& name) {
    if (const SlotData* slot = m_data.findSlot(name))
        return static_cast<std::size_t>(slot - m_data.slots.data());
    fail("there is no slot \"" + name + "\"");
    return 0;
}

void DataReader::checkAttachment(std::size_t slot, const std::string& name) {
    if (name.empty() || !m_error.empty())
        return;
    if (std::ranges::none_of(m_data.skins, [&](const Skin& skin) { return skin.find(slot, name) != nullptr; }))
        fail("no skin has the attachment \"" + name + "\"");
}

void DataReader::fail(const std::string& reason) {
    if (m_error.empty())
        m_error = m_place + ": " + reason;
}

} // namespace vellora::skeleton
