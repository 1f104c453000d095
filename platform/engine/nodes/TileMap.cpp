/*
 * Builds a node from an XML map file, with one child node per layer that draws its tiles as
 * textured quads. init reads the file, checks the measures of the grid and loads the shared
 * picture, then hands the layer elements to readLayer, which turns their lists of numbers into
 * quads. The measures must be stored before that, because readLayer asks the map for them. A
 * failed check logs a line and makes init return false.
 */
#include "engine/nodes/TileMap.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TextureRegion.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"

#include <tinyxml2.h>

#include <algorithm>
#include <sstream>

namespace vellora {

namespace {

class TileLayer : public Node {
public:
    TileLayer(Texture* tiles, std::vector<Quad> quads) : m_tiles(tiles), m_quads(std::move(quads)) {}

    void draw(Renderer& renderer, const Mat4& transform) override {
        // Worked out again at every draw, so that a change of the node's colour or opacity shows
        // without rebuilding the quads.
        const Rgba color = m_tiles->tint(getDisplayedColor(), getDisplayedOpacity());
        for (Quad& quad : m_quads)
            quad.bottomLeft.color = quad.bottomRight.color = quad.topLeft.color = quad.topRight.color = color;
        renderer.addQuads(getGlobalZOrder(), {m_tiles, m_tiles->naturalBlend(), getProgram()}, m_quads, transform);
    }

private:
    Handle<Texture> m_tiles;
    std::vector<Quad> m_quads;
};

/// Null when the numbers do not fill the map exactly, or one names no tile.
Node* readLayer(const tinyxml2::XMLElement& element, const TileMap& map, Texture* tiles) {
    const Size tile = map.tileSize();
    const int tilesAcross = static_cast<int>(tiles->size().width / tile.width);
    const int tileCount = tilesAcross * static_cast<int>(tiles->size().height / tile.height);
    const auto cell = [tile](int column, int row) { return Rect(Vec2(column, row) * tile.toVec2(), tile); };

    std::istringstream numbers(element.GetText() ? element.GetText() : "");
    std::vector<Quad> quads;
    // The list starts with the top row, while row 0 lies at the bottom of the map, so rows are
    // filled from the highest down.
    for (int row = map.rows() - 1; row >= 0; --row) {
        for (int column = 0; column < map.columns(); ++column) {
            int number = 0;
            // The upper bound also protects the division below: a tile wider than the picture
            // makes tilesAcross and tileCount 0, so a number above 0 is refused here.
            if (!(numbers >> number) || number < 0 || number > tileCount)
                return nullptr;
            if (number == 0)
                continue;
            // Numbers count from 1, as 0 leaves a cell empty. With 4 tiles across, number 6 is
            // column 5 % 4 = 1 of row 5 / 4 = 1.
            const TextureRegion region{tiles, cell((number - 1) % tilesAcross, (number - 1) / tilesAcross)};
            quads.push_back(region.quad(cell(column, row), {}));
        }
    }
    if (std::string rest; numbers >> rest)
        return nullptr;

    Node* layer = autoNew<TileLayer>(tiles, std::move(quads));
    layer->setName(element.Attribute("name") ? element.Attribute("name") : "");
    // Clamped before the cast, which would otherwise wrap 300 round to 44.
    layer->setOpacity(static_cast<uint8_t>(std::clamp(element.IntAttribute("opacity", 255), 0, 255)));
    layer->setVisible(element.BoolAttribute("visible", true));
    layer->setContentSize(map.getContentSize());
    return layer;
}

bool fail(const std::string& file, const char* problem) {
    Log::error("TileMap", file + ": " + problem);
    return false;
}

} // namespace

TileMap* TileMap::create(const std::string& file) {
    return make<TileMap>(file);
}

bool TileMap::init(const std::string& file) {
    const std::optional<std::string> text = Files::instance().read(file);
    if (!text) {
        Log::missing("file", file);
        return false;
    }
    tinyxml2::XMLDocument document;
    document.Parse(text->data(), text->size());
    const tinyxml2::XMLElement* root = document.FirstChildElement("tilemap");
    // The picture attribute must be present, since it is appended to a string below and a null
    // pointer may not be.
    if (document.Error() || !root || !root->Attribute("picture"))
        return fail(file, "not a tile map");

    m_columns = root->IntAttribute("columns");
    m_rows = root->IntAttribute("rows");
    // A missing attribute reads as 0 and so fails the check that follows.
    const Vec2 tile(root->IntAttribute("tileWidth"), root->IntAttribute("tileHeight"));
    if (m_columns < 1 || m_rows < 1 || tile.x < 1 || tile.y < 1)
        return fail(file, "the map or its tiles have no size");
    m_tileSize = {tile.x, tile.y};
    setContentSize({tile.x * static_cast<float>(m_columns), tile.y * static_cast<float>(m_rows)});

    Texture* tiles = Director::instance().textures().load(Files::folderOf(file) + root->Attribute("picture"));
    if (!tiles)
        return fail(file, "its picture cannot be loaded");
    for (auto* element = root->FirstChildElement("layer"); element; element = element->NextSiblingElement("layer")) {
        Node* layer = readLayer(*element, *this, tiles);
        if (!layer)
            return fail(file, "a layer needs one tile number for each cell");
        addChild(layer);
    }
    return true;
}

} // namespace vellora
