#pragma once

#include "common/scene/PBase.h"
#include "game/potion/Potion.h"

namespace vellora {

class P003_frame;

/// The library. Once the potion is bottled the player picks a spell book, and the spell turns the bottle into a magic
/// pet, a monster or the witch. Its data is a `Potion`.
class P003_002 : public PBase {
public:
    static Scene* createScene(void* data) { return sceneWith<P003_002>(data); }
    static bool asyncLoadSceneResource();

    bool init() override;
    void onExit() override;
    GameNumber getGameNumber() const override { return GameNumber::PotionDrinking; }

    // For a bottle that is to be carried to the princess before the books come. The game does not ask for that.

    /// Points from the bottle to her mouth.
    void judgeDrinkMedUpdate();
    bool onBottleTouchAble(Node*, QVTouchEvent*) { return true; }
    /// Once the bottle is at her mouth, lowers the book shelf by the window's height and starts the book hint.
    bool onBottleWillMoveTo(Node* bottle, QVTouchEvent* event);

protected:
    void initSceneJson(const std::string& file) override;
    void saveNodeIntoAtlas() override;

private:
    Potion brewed() const { return Potion::fromArgument(m_sceneData); }
    QVSprite* book(int number) const;
    /// In the layout, halfway up the window and this far to the right of its right edge.
    Vec2 shelfPlace(float beyondEdge) const;

    void initScenePosition();
    void initScene();
    void starNotification(void* bottleNumber);

    void bookAnimaCallBack();
    void bookAnimaEndCallBack() { bookAnimaCallBack(); }
    void bookClickUpdate() { m_bookHintStopped = true; }
    void bookClick(Node* picked);
    void openSpell(int number);
    void onOKDialog();
    void onCloseDialog();
    void removeSpellParticle();

    void gameOverCallBack();
    void appearPet();
    void showLight();
    /// The princess greets a pet, or is sorry about a mishap.
    void startPlayAnimationUpdate() { exclaim("P003:0031_princesss"); }
    void faillAnimUpdate() { exclaim("P003:0032_princesss"); }
    void exclaim(const char* voice);

    QVLayer* m_potionBottle = nullptr;
    int m_lastHintedBook = 0;
    bool m_bookHintStopped = false;
    PrincessModel* m_princess = nullptr;
    P003_frame* m_frame = nullptr;
    Node* m_spellParticle = nullptr; ///< While a book is open.
};

} // namespace vellora
