/*
 * Renders nodes to textures, loads numbered pictures as animations and draws progress bars. An
 * animation is counted first, by probing names from 0 upwards; each name is then taken from the
 * sprite frame cache or, failing that, from a texture used as one whole frame. Finished lists stay
 * in one shared map, so later calls for a name reuse them.
 */
#include "game/kit/UTPictures.h"

#include "engine/nodes/DrawNode.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/utils/QVUtils.h"
#include "game/kit/UTValues.h"

#include <algorithm>
#include <map>

namespace vellora {
namespace {

std::map<std::string, UTFrameAnimation::Frames> s_animations;

std::string frameName(const std::string& name, int index) {
    return UTString::strAddInt(name, index, "_") + ".png";
}

SpriteFrame* loadFrame(const std::string& name) {
    if (SpriteFrame* frame = SpriteFrameCache::instance().find(name))
        return frame;
    Texture* texture = UTTexture2D::Texture2DWithName(name);
    return texture ? SpriteFrame::create(texture, Rect({0, 0}, texture->size())) : nullptr;
}

} // namespace

Texture* UTTexture2D::createTexture2D(Node* node, float scale) {
    if (!node)
        return nullptr;
    const Size size = node->getContentSize() * scale;
    RenderTarget* target = RenderTarget::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!target)
        return nullptr;
    const Vec2 position = node->getPosition();
    // Centres the node on the canvas for the painting; its own position is put back afterwards.
    node->setPosition(target->getTexture()->size().center());
    target->beginWithClear();
    target->paint(*node);
    target->end();
    node->setPosition(position);
    return Texture::create(target->readImage());
}

Texture* UTTexture2D::Texture2DWithName(const std::string& name) {
    TextureCache& textures = Director::instance().textures();
    const Handle<Texture> cached = textures.find(name);
    return cached ? cached.get() : textures.load(name);
}

int UTFrameAnimation::GetAnimationFrameCount(const std::string& name) {
    int count = 0;
    // Stops at the first gap: with the numbers 0, 1 and 3 the count is 2.
    while (SpriteFrameCache::instance().find(frameName(name, count)) || QVUtils::fileExists(frameName(name, count)))
        ++count;
    return count;
}

const UTFrameAnimation::Frames& UTFrameAnimation::GetAnimation(const std::string& name) {
    // The map is empty until the first request, so the clearing is registered before the line
    // below adds an entry. The frames are thus let go at the engine's shutdown and not left to
    // static destruction.
    if (s_animations.empty())
        Director::instance().atShutDown([] { s_animations.clear(); });
    Frames& frames = s_animations[name];
    // A name that gave no frames is looked up again on the next call.
    if (frames.empty()) {
        for (int index = 0, count = GetAnimationFrameCount(name); index < count; ++index)
            frames.emplace_back(loadFrame(frameName(name, index)));
        // Frames that failed to load are dropped, so the list can be shorter than the count.
        std::erase(frames, nullptr);
    }
    return frames;
}

void UTDrawNode::DrawSimpleBar(DrawNode* node, int value, int max, Rgba fill, Rgba border, Rgba background) {
    const Size size = node->getContentSize();
    // A `max` of 0 or less gives an empty bar instead of a division by zero; 30 of 120 gives 0.25,
    // and 150 of 120 is held at 1.
    const float share = max > 0 ? std::clamp(static_cast<float>(value) / static_cast<float>(max), 0.0f, 1.0f) : 0;
    const Vec2 corners[] = {{0, 0}, {size.width, 0}, size.toVec2(), {0, size.height}};
    node->clear();
    node->drawSolidRect(Rect({0, 0}, size), background);
    node->drawSolidRect({0, 0, size.width * share, size.height}, fill);
    node->drawPolygon(corners, {}, 1, border);
}

} // namespace vellora
