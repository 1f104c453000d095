/*
 * Keeps one record per game in a map that fills as the records' constructors run, so that
 * `getLoader` can find a scene's functions by game number.
 */
#include "common/scene/PLoader.h"

#include <map>

namespace vellora {

namespace {

// Made on first use, because the records are statics of other files.
std::map<GameNumber, PLoader>& loaderMap() {
    static std::map<GameNumber, PLoader> s_loaderMap;
    return s_loaderMap;
}

} // namespace

PLoader::PLoader(GameNumber game, CreateScene createScene, AsyncLoadScene asyncLoadScene)
    : m_game(game), m_createScene(createScene), m_asyncLoadScene(asyncLoadScene) {
    // Stores a copy, so even a temporary record leaves a lasting entry; for a duplicate game the
    // first one stays.
    loaderMap().try_emplace(game, *this);
}

const PLoader* PLoader::getLoader(GameNumber game) {
    const auto found = loaderMap().find(game);
    return found == loaderMap().end() ? nullptr : &found->second;
}

PLoader::StandIn::StandIn(GameNumber game, CreateScene createScene, AsyncLoadScene asyncLoadScene)
    : m_game(game), m_registered(!getLoader(game)) {
    PLoader(game, createScene, asyncLoadScene);
}

PLoader::StandIn::~StandIn() {
    if (m_registered)
        loaderMap().erase(m_game);
}

} // namespace vellora
