#pragma once

#include "common/saves/AtlasType.h"
#include "framework/layout/QVLayerJson1x.h"

namespace vellora {

class RenderTarget;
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
    void initEvent();
    bool initSaveNodeRender(Node& node, int width, int height);
    void setRenderScale();
    bool initSkeleton(int index);
    bool initPet(int number);
    bool initPony();
    bool initDress();
    RenderTarget* initSkeletonRender(bool hasWings);

    void onClickSavePhotoButton();
    bool keepCreation();
    void onClickSaveButton() { closeAs(true); }
    void onClickNotSaveButton() { closeAs(false); }
    void closeAs(bool saved);

    AtlasType m_atlasType = AtlasType::None;
    const AtlasTemplate* m_album = nullptr;
    Node* m_photo = nullptr; ///< Marks the creation's place.
    RenderTarget* m_renderTarget = nullptr;
    QVSkeletonAnimation* m_diyPrincess = nullptr;
    CloseEndCallBack m_closeEndCallBack;
    bool m_closed = false;
};

} // namespace vellora
