#pragma once

#include "common/scene/Staging.h"
#include "engine/scene/Scene.h"
#include "framework/layout/QVLayerJson1x.h"

namespace vellora {

/// A new scene that holds a new `Screen`, or nothing when its `init` fails.
template <class Screen>
Scene* sceneOf() {
    Scene* scene = Scene::create();
    if (Screen* screen = make<Screen>())
        scene->addChild(screen);
    return scene;
}

/// Adds a layout to the middle of a layer; null when the file cannot be read.
inline QVLayerJson1x* addCentredLayout(Layer& screen, const std::string& file) {
    constexpr int kLayoutZ = 10;
    QVLayerJson1x* layout = QVLayerJson1x::create(file);
    if (!layout)
        return nullptr;
    centreAt(layout, screen.getContentSize().center());
    screen.addChild(layout, kLayoutZ);
    return layout;
}

} // namespace vellora
