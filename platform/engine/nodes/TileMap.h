#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace vellora {

/// A grid of tiles read from a map file, anchored at its bottom left. Each layer is a child with the layer's name.
class TileMap : public Node {
public:
    /// Null, with a log line, when the map or one of its pictures cannot be loaded.
    static TileMap* create(const std::string& file);

    using Node::init;
    bool init(const std::string& file);

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    Size tileSize() const { return m_tileSize; }

private:
    int m_columns = 0;
    int m_rows = 0;
    Size m_tileSize;
};

} // namespace vellora
