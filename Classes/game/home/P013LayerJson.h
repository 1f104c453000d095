/*
 * Makes every node named in FurnItem::kNames a FurnItem, whatever kind and files the layout gives
 * for it, and leaves the rest to ZoomLayer. P013::playFurnItemAni later finds these items by the
 * same names.
 */
#pragma once

#include "game/home/FurnItem.h"
#include "game/home/ZoomLayer.h"

#include <algorithm>

namespace vellora {

/// The home map's layout, whose decorations are `FurnItem`s.
class P013LayerJson : public ZoomLayer {
public:
    Node* createJsonNodeByType(const std::string& name, JsonNodeType kind, const std::string& file1,
                               const std::string& file2, bool horizontal) override {
        if (std::ranges::count(FurnItem::kNames, name) > 0)
            return FurnItem::create();
        return ZoomLayer::createJsonNodeByType(name, kind, file1, file2, horizontal);
    }
};

} // namespace vellora
