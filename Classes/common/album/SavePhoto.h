#pragma once

#include "common/saves/AtlasType.h"
#include "engine/render/RenderTarget.h"
#include "framework/layout/QVLayerJson1x.h"

namespace vellora {

struct AtlasTemplate;

/// The page that shows a finished creation and asks whether the album is to keep it.
class SavePhoto : public QVLayerJson1x {
public:
    using CloseEndCallBack = std::function<void(bool saved)>;

    /// For a picture of the node; a size of 0 is the album's own. Null when the page cannot be built.
    static SavePhoto* create(Node* node, AtlasType type, int width = 0, int height = 0);
    /// For the dress or the pony being made, or the pet of number `index`. Null when the page cannot be built.
    static SavePhoto* create(AtlasType type, int index);

    /// Called once, when the page begins to close.
    void setCloseEndCallBack(CloseEndCallBack callback) { m_closeEndCallBack = std::move(callback); }
    /// Opens the page in a modal dialog.
    void show(Node* parent, int z);
    void onEnterTransitionDidFinish() override;

private:
    bool initPage(AtlasType type);
    void initProperty();
    void initEvent();
    void initRenderSize(const Node& node, int width, int height);
    bool initSaveNodeRender(Node& node);
    void setRenderScale();
    bool initSkeleton(int index);
    bool initPet(int number);
    bool initPony();
    bool initDress();
    /// Captures the dress's icon, which is shown nowhere and is dropped again once it has been written.
    void initSkeletonRender(bool hasWings);
    void initSaveSkeletonRender();
    void releaseClothAtlasRender() { m_renderTarget = nullptr; }

    void onClickSavePhotoButton();
    bool keepCreation();
    bool keepDress();
    bool saveDiyIntoAtlas(const std::function<void()>& alongside = {});
    void onClickSaveButton() { closeAs(true); }
    void onClickNotSaveButton() { closeAs(false); }
    void closeAs(bool saved);
    void doEventCloseEndCallBack(bool saved);

    // A pet's page asks nothing: it closes after a while, or at a tap.
    void closePhoto();
    void onClosePhotoTimer() { onClickSaveButton(); }
    void onClickSavePhotoPet();

    AtlasType m_atlasType = AtlasType::None;
    const AtlasTemplate* m_album = nullptr;
    Node* m_photo = nullptr; ///< Marks the creation's place.
    int m_renderWidth = 0;   ///< Pixels.
    int m_renderHeight = 0;
    Handle<RenderTarget> m_renderTarget;
    QVSkeletonAnimation* m_diyPrincess = nullptr;
    CloseEndCallBack m_closeEndCallBack;
    bool m_closed = false;
};

} // namespace vellora
