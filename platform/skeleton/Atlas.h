#pragma once

#include "engine/core/Geometry.h"
#include "skeleton/PageTextures.h"

#include <functional>
#include <map>
#include <memory>
#include <string_view>

namespace vellora::skeleton {

/// One picture of an atlas page. Lengths are pixels.
struct Region {
    Handle<Texture> texture; ///< Its page, held; null in an atlas read without a page hook.
    Vec2 corner{0, 0};       ///< The top left corner in the page, y down.
    Size size;               ///< In the page.
    Size uncutSize;          ///< Before transparent edges were cut off.
    Vec2 cutOff{0, 0};       ///< How much was cut off at the left and at the bottom.
};

/// Named pictures on one or more pages; see docs/formats.md.
class Atlas {
public:
    /// Gives the texture of a page's path. An empty hook reads an atlas without textures, which needs no GL.
    using PageHook = std::function<Handle<Texture>(const std::string& path)>;

    /// Reads a file through the search paths; null, with a log line naming it, when it or a page is unusable.
    static std::shared_ptr<const Atlas> load(const std::string& file, const PageHook& hook = pageTexture);
    /// The same from text, whose page names are appended to `folder` (empty, or ending in "/").
    static std::shared_ptr<const Atlas> parse(std::string_view text, const std::string& folder,
                                              const PageHook& hook = pageTexture);

    /// The first region of that name, or null.
    const Region* findRegion(std::string_view name) const;

private:
    class Reader;

    std::map<std::string, Region, std::less<>> m_regions;
};

} // namespace vellora::skeleton
