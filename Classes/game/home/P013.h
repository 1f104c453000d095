#pragma once

#include "common/scene/PBase.h"

namespace vellora {

class Carriage;

/// The home map: the castle and its grounds, whose eleven rooms open the games. A finished game's rewards are handed
/// out here, and when the title screen opens the map the princess first arrives in her carriage.
class P013 : public PBase {
public:
    static Scene* createScene(void* data);

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    GameNumber getGameNumber() const override { return GameNumber::Home; }
    PrincessModel* getPrincessModel() const override { return m_princess; }

protected:
    void initSceneJson(const std::string& file) override;
    void initStar(Vec2 point) override;
    Scene* createTitleScene() override;

private:
    bool isFromTitle() const;
    void initClickEvent();
    void setRoomClickEvent(const std::string& name);
    void initModel();
    void initBubble();
    void playCompletedMinGameAni();
    void onClickRoom(Node* node, QVTouchEvent* event);
    void onClickBubbleSprite(Node* node, QVTouchEvent* event);
    static void cleanPreSound();

    // P013_Decorations.cpp
    void playLightAni();
    void initFurnItem();
    void initGrass(const std::string& name);
    void playRainBowAni();
    void playFurnItemAni();

    // P013_Arrival.cpp
    void initCarriage();
    void playCarriageAni();
    void onCarriageMoveLeftOutSide();
    void onCarriageMoveIntoPrincess();
    void onPrincessArrivedHome();
    void showPrincessModelBubbleTimer(float seconds);
    static void stopCarriageSound();

    QVLayerJson1x* m_bubbleLayout = nullptr;
    PrincessModel* m_princess = nullptr;
    std::vector<Handle<QVLayer>> m_fadeInRooms; ///< The rooms that wait for the carriage.
    std::string m_bubbleGameName;               ///< The icon in the bubble, "game01" to "game12".
    Weak<Carriage> m_carriage;
};

} // namespace vellora
