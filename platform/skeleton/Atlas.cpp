/*
 * Parses the text form of an atlas into a map of named regions. A Reader takes the text line by
 * line: the first line, and the first after a blank one, names a page, a line without a colon
 * opens a region, and lines with one fill in the open region. A region is stored when the next
 * one, a blank line or the end of the text closes it. The first error stops the reading, is logged
 * with the source, and makes the result null.
 */
#include "skeleton/Atlas.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Numbers.h"

namespace vellora::skeleton {

namespace {

std::optional<Vec2> parsePair(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const std::optional<double> first = parseNumber(text.substr(0, comma));
    const std::optional<double> second = parseNumber(text.substr(comma + 1));
    if (!first || !second)
        return std::nullopt;
    return Vec2(saturatedFloat(*first), saturatedFloat(*second));
}

} // namespace

class Atlas::Reader {
public:
    Reader(std::string folder, const PageHook& hook) : m_folder(std::move(folder)), m_hook(hook) {}

    std::shared_ptr<const Atlas> read(std::string_view text, const std::string& source) {
        // The loop below relies on this: without a final line feed, find would return npos, `end +
        // 1` would wrap to 0 and the text would never shrink. Empty text fails here as well.
        if (!text.ends_with('\n'))
            fail("it does not end with a line feed");
        while (m_error.empty() && !text.empty()) {
            const std::size_t end = text.find('\n');
            readLine(trimmed(text.substr(0, end)));
            text.remove_prefix(end + 1);
        }
        // The last region may have no blank line after it, so it is closed here.
        finishRegion();
        if (m_error.empty())
            return m_atlas;
        Log::error("Atlas", source + ": " + m_error);
        return nullptr;
    }

private:
    void readLine(std::string_view line) {
        const std::size_t colon = line.find(':');
        if (line.empty()) {
            finishRegion();
            m_expectsPage = true;
        } else if (m_expectsPage) {
            startPage(m_folder + std::string(line));
        } else if (colon == std::string_view::npos) {
            startRegion(line);
        } else if (m_region) {
            readRegionKey(trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1)));
        }
    }

    void startPage(const std::string& path) {
        m_expectsPage = false;
        m_page = m_hook ? m_hook(path) : nullptr;
        if (m_hook && !m_page)
            fail("its page " + path + " is not available");
    }

    void startRegion(std::string_view name) {
        finishRegion();
        m_regionName = name;
        m_region = Region{m_page};
    }

    void readRegionKey(std::string_view key, std::string_view value) {
        if (key == "rotate" && value != "false")
            fail("the region " + m_regionName + " is rotated");
        else if (key == "xy")
            m_region->corner = pairOf(value);
        else if (key == "offset")
            m_region->cutOff = pairOf(value);
        else if (key == "size")
            m_region->size = sizeOf(value);
        else if (key == "orig")
            m_region->uncutSize = sizeOf(value);
    }

    Vec2 pairOf(std::string_view value) {
        const std::optional<Vec2> pair = parsePair(value);
        if (!pair)
            fail("\"" + std::string(value) + "\" in the region " + m_regionName + " is not two numbers");
        return pair.value_or(Vec2(0, 0));
    }

    Size sizeOf(std::string_view value) {
        const Vec2 pair = pairOf(value);
        return {pair.x, pair.y};
    }

    void finishRegion() {
        if (!m_region)
            return;
        if (m_region->size.width <= 0 || m_region->size.height <= 0)
            fail("the region " + m_regionName + " has no size");
        if (m_region->uncutSize.width == 0 || m_region->uncutSize.height == 0)
            m_region->uncutSize = m_region->size;
        m_atlas->m_regions.emplace(m_regionName, *m_region);
        m_region.reset();
    }

    void fail(const std::string& reason) {
        if (m_error.empty())
            m_error = reason;
    }

    std::string m_folder;
    const PageHook& m_hook;
    std::shared_ptr<Atlas> m_atlas = std::make_shared<Atlas>();
    bool m_expectsPage = true;
    Handle<Texture> m_page;
    std::string m_regionName;
    std::optional<Region> m_region;
    std::string m_error;
};

std::shared_ptr<const Atlas> Atlas::load(const std::string& file, const PageHook& hook) {
    const std::optional<std::string> text = Files::instance().read(file);
    if (!text) {
        Log::error("Atlas", file + ": cannot be read");
        return nullptr;
    }
    return Reader(Files::folderOf(file), hook).read(*text, file);
}

std::shared_ptr<const Atlas> Atlas::parse(std::string_view text, const std::string& folder, const PageHook& hook) {
    return Reader(folder, hook).read(text, "an atlas in memory");
}

const Region* Atlas::findRegion(std::string_view name) const {
    const auto entry = m_regions.find(name);
    return entry == m_regions.end() ? nullptr : &entry->second;
}

} // namespace vellora::skeleton
