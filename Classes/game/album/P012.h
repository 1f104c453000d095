#pragma once

#include "common/scene/PBase.h"
#include "common/scene/RunStatics.h"

namespace vellora {

class AtlasItem;

/// The album room: a gallery with an exhibit for each album.
class P012 : public PBase {
public:
    static Scene* createScene(void* data) { return sceneWith<P012>(data); }
    /// Starts loading the pony for its album.
    static bool asyncLoadSceneResource();

    bool init() override;
    void onEnterTransitionDidFinish() override;
    GameNumber getGameNumber() const override { return GameNumber::Album; }

private:
    void initAtlas();
    void replaceAtlasNode(const char* name, AtlasType type, bool animated);
    void doEventPetSkeleton(AtlasItem* item);
    void onPlayAtlasItemAni();

    static inline bool s_firstShowing = true;
    static inline const bool s_firstShowingTracked = RunStatics::track(s_firstShowing);

    /// Those that take turns to draw attention to themselves.
    std::vector<AtlasItem*> m_animatedItems;
};

} // namespace vellora
