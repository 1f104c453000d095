#include "framework/utils/QVUtils.h"

#include "engine/nodes/ParallaxNode.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "framework/canvas/QVGraphics.h"
#include "framework/host/HostAction.h"

namespace vellora {

Vec2 QVUtils::s_isCaptureScreenOffset{0, 0};

namespace {

constexpr const char* kTextureKey = "_K_QV_SC";
/// Keeps a side that is whole but for rounding from losing a pixel.
constexpr float kRoundingSlack = 0.001f;

// At most one of the two is set.
Image last_screenshot_image;
std::string last_screenshot_fromfilename;

TextureCache& textures() {
    return Director::instance().textures();
}

const char* extensionOf(bool jpg) {
    return jpg ? ".jpg" : ".png";
}

/// Draws the node with the point `corner` of its scaled content at the target's corner, and puts it back.
void paintShifted(RenderTarget& target, Node& node, Vec2 corner, Vec2 zoom) {
    const Vec2 scale(node.getScaleX(), node.getScaleY());
    const Vec2 position = node.getPosition();
    const Vec2 anchor = node.getAnchorPoint();
    node.setScale(scale.x * zoom.x, scale.y * zoom.y);
    node.setAnchorPoint({0, 0});
    node.setPosition(-corner * zoom);

    QVUtils::s_isCaptureScreen = true;
    QVUtils::s_isCaptureScreenOffset = node.getPosition();
    ParallaxNode::setVisitOffset(-node.getPosition());
    target.beginWithClear();
    target.paint(node);
    target.end();
    ParallaxNode::setVisitOffset({0, 0});
    QVUtils::s_isCaptureScreen = false;

    node.setAnchorPoint(anchor);
    node.setPosition(position);
    node.setScale(scale.x, scale.y);
}

} // namespace

Texture* QVUtils::captureScreen(Node* node, Rect rect, bool frameSize) {
    Director& director = Director::instance();
    if (rect.width == 0)
        rect = {director.visibleOrigin(), director.visibleSize()};
    const Vec2 zoom = frameSize ? Vec2(director.view().scaleX(), director.view().scaleY()) : Vec2(1, 1);
    const Vec2 pixels = rect.size().toVec2() * zoom + kRoundingSlack;
    RenderTarget* target = RenderTarget::create(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    if (!node || !target)
        return captureScreenFromRender(nullptr);

    s_isCaptureScreenFrameSize = frameSize;
    paintShifted(*target, *node, rect.origin(), zoom);
    return captureScreenFromRender(target);
}

Texture* QVUtils::captureScreenFromRender(RenderTarget* render) {
    releaseLastScreenShot();
    if (render)
        last_screenshot_image = render->readImage();
    return getLastScreenShotTexture();
}

Texture* QVUtils::captureScreenFromFile(Text file) {
    releaseLastScreenShot();
    last_screenshot_fromfilename = file;
    return getLastScreenShotTexture();
}

void QVUtils::releaseLastScreenShot() {
    last_screenshot_image = {};
    textures().remove(kTextureKey);
    if (!last_screenshot_fromfilename.empty())
        textures().remove(std::exchange(last_screenshot_fromfilename, {}));
}

Texture* QVUtils::getLastScreenShotTexture() {
    if (!last_screenshot_fromfilename.empty())
        return textures().load(last_screenshot_fromfilename);
    if (last_screenshot_image.empty())
        return nullptr;
    const Handle<Texture> cached = textures().find(kTextureKey);
    return cached ? cached.get() : textures().add(last_screenshot_image, kTextureKey);
}

const Image* QVUtils::getLastScreenShotImage() {
    return last_screenshot_image.empty() ? nullptr : &last_screenshot_image;
}

bool QVUtils::saveLastScreenShot(Text path, bool jpg, bool unpremultiply) {
    if (!last_screenshot_image.empty()) {
        Image copy = last_screenshot_image;
        if (unpremultiply)
            QVGraphics::unblendAlpha(copy);
        return copy.save(path, !jpg);
    }
    if (last_screenshot_fromfilename.empty())
        return false;
    if (!jpg || !endWith(last_screenshot_fromfilename, ".png"))
        return copyFile(last_screenshot_fromfilename, path);
    const Image image = Image::load(last_screenshot_fromfilename);
    return !image.empty() && image.save(path, false);
}

std::string QVUtils::saveLastScreenShot(bool jpg, bool unpremultiply) {
    const std::string folder = getTemporaryFolderPath();
    const std::string path = folder + "screenshot" + extensionOf(jpg);
    return !folder.empty() && saveLastScreenShot(path, jpg, unpremultiply) ? path : "";
}

bool QVUtils::saveLastScreenShotToSystemAlbum(Text prefix, bool jpg, bool unpremultiply) {
    std::string path = callaction_retstr(HostAction::AlbumFolder, prefix);
    if (path.empty())
        return false;
    if (!endWith(path, "/"))
        path += '/';
    path += replaceAll(prefix.c_str(), "/", "") + getSystemYMDHMS() + extensionOf(jpg);
    if (!saveLastScreenShot(path, jpg, unpremultiply))
        return false;
    callaction_void(HostAction::PictureSaved, path);
    callaction_void(HostAction::AnnouncePictureSaved);
    return true;
}

} // namespace vellora
