#pragma once

#include "common/scene/GameNumber.h"

namespace vellora {

class Scene;

/// Tells the loading screen how to make one game's scene. Each scene's source file holds its own:
///
///     const PLoader kLoader(GameNumber::Crown, &P007::createScene);
class PLoader {
public:
    /// Gets the data of the request, and gives an autoreleased scene.
    using CreateScene = Scene* (*)(void* data);
    /// True when it has started background loads that the loading screen must wait for.
    using AsyncLoadScene = bool (*)();

    /// Registers the record for good, unless the game has one already.
    PLoader(GameNumber game, CreateScene createScene, AsyncLoadScene asyncLoadScene = nullptr);

    /// Null for a game that nobody has registered.
    static const PLoader* getLoader(GameNumber game);

    /// Registers a record while it lives, unless the game has one already, as a test does for a room that its program
    /// lacks; then the game has none again.
    class StandIn {
    public:
        StandIn(GameNumber game, CreateScene createScene, AsyncLoadScene asyncLoadScene = nullptr);
        ~StandIn();
        StandIn(const StandIn&) = delete;
        StandIn& operator=(const StandIn&) = delete;

    private:
        GameNumber m_game;
        bool m_registered;
    };

    GameNumber getGameNumber() const { return m_game; }
    CreateScene getCreateSceneSelector() const { return m_createScene; }
    AsyncLoadScene getAsyncLoadSceneSelector() const { return m_asyncLoadScene; }

private:
    GameNumber m_game;
    CreateScene m_createScene;
    AsyncLoadScene m_asyncLoadScene;
};

} // namespace vellora
