#pragma once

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

/// Adds a layout to the middle of a window-sized layer; null when the file cannot be read.
inline QVLayerJson1x* addCentredLayout(Layer& screen, const std::string& file) {
    constexpr int kLayoutZ = 10;
    QVLayerJson1x* layout = QVLayerJson1x::create(file);
    if (!layout)
        return nullptr;
    layout->setAnchorIgnoredForPosition(false);
    layout->setAnchorPoint(kAnchorMiddle);
    layout->setPosition(screen.getContentSize().center());
    screen.addChild(layout, kLayoutZ);
    return layout;
}

} // namespace vellora
