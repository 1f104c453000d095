#pragma once

#include "skeleton/Data.h"

namespace vellora {

class Json;

namespace skeleton {

/// Fills skeleton data from its document. It reads on past a fault with harmless values, and keeps the first reason.
class DataReader {
public:
    DataReader(Data& data, const Atlas& atlas, float scale) : m_data(data), m_atlas(atlas), m_scale(scale) {}

    /// Gives the reason why the data is unusable; empty when it is sound.
    std::string read(const Json& document);

private:
    void readBone(const Json& json);
    void readSlot(const Json& json);
    void readSkin(const Json& json);
    Attachment readAttachment(const Json& json);
    Placement readPlacement(const Json& json);

    void readClip(const Json& json);
    Channel readChannel(const Json& json);
    Key readKey(const Json& json, const Channel& channel);
    Ease readEase(const Json& json);

    float number(const Json& json);
    Vec2 pair(const Json& json, Vec2 whenAbsent);
    Vec3 colour(const Json& json);
    std::size_t boneIndex(const std::string& name);
    std::size_t slotIndex(const std::string& name);
    void checkAttachment(std::size_t slot, const std::string& name);
    void fail(const std::string& reason);

    Data& m_data;
    const Atlas& m_atlas;
    float m_scale;
    std::string m_place; ///< What is being read, for the reason.
    std::string m_error;
};

} // namespace skeleton

} // namespace vellora
