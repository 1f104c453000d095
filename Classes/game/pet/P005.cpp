/*
 * Runs the egg-building and feeding scene as a chain of steps, in which m_step decides which list
 * is on offer and what a chosen item does. The end of the talk starts the egg's jump, and that
 * leads to the ears; the step button then goes through feet, tail and wings to the hatching, and
 * the pet's callbacks carry a formed pet on to potion and food. The wish is the tag of the chosen
 * ears while the egg is built, and later the number kept on the bubble's picture. Step and wish
 * must be set before a list is shown, since the panel reads both.
 */
#include "game/pet/P005.h"

#include "common/Common.h"
#include "common/rewards/ProgressBar.h"
#include "common/saves/GameManager.h"
#include "common/scene/PLoader.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVButton.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/QVScrollLayer.h"

namespace vellora {

namespace {

constexpr const char* kPictures = "game/03_minigame/P005/";
constexpr Vec2 kShellSweep{1500, 0};
constexpr float kFadeSeconds = 0.5f;
constexpr float kTreatScaleInBubble = 0.9f;
constexpr float kPartChosen = 1;

const PLoader kLoader(GameNumber::PetHatching, &P005::createScene);

} // namespace

bool P005::init() {
    if (!PBase::init())
        return false;
    // The layout must be loaded first: initScroll and initEggSkeleton look up their nodes in
    // m_sceneLayout.
    initSceneJson("game/json/p005.json");
    initScroll();
    initProgressBar();
    initEggSkeleton();
    initPlayNpcAni();
    return true;
}

void P005::initEggSkeleton() {
    // The layout's egg only marks the spot: the pet takes over its position and drawing order, and
    // the egg itself is hidden.
    QVSprite* place = m_sceneLayout->getSubSprite("egg");
    m_pet = Pet::create();
    m_pet->setPosition(place->getPosition());
    m_pet->setEggJumpEndCallBack([this](QVSkeletonAnimation*) { onPetEggJumpEnded(); });
    m_pet->setChangeEndCallBack([this](bool formed) { onPetChangeEnd(formed); });
    m_pet->setPetDrinkOrEatEndCallBack(
        [this](QVSkeletonAnimation*, Pet::Meal meal, bool liked) { onPetDrinkOrEatEnded(meal, liked); });
    place->getParent()->addChild(m_pet, place->getLocalZOrder());
    place->setVisible(false);

    m_bubble = m_sceneLayout->getSubSprite("bubble");
    m_bubblePicture = m_sceneLayout->getSubSprite("parts");
    m_bubble->setVisible(false);
    playBubbleEffect(m_bubble);
}

void P005::onNpcTalkEndCallBack() {
    PBase::onNpcTalkEndCallBack();
    m_pet->playEggJumpAni();
    Common::sound.play("P005:0001");
}

void P005::onPetEggJumpEnded() {
    const auto offerEars = [this] {
        m_step = Step::Ears;
        setSelectPartsScrollItemVisible();
        onScrollLayerMoveIn();
    };
    m_sceneLayout->getSubSprite("eggchip")->runAction(sequence(backIn(moveBy(0.5f, kShellSweep)), call(offerEars)));
}

void P005::changePetsPartsFromType(QVSprite* item) {
    switch (m_step) {
    case Step::Ears:
        m_earPet = item->getTag();
        m_pet->changeEarSkeleton(item);
        break;
    case Step::Feet:
        m_pet->changeFeetSkeleton(item);
        break;
    case Step::Tail:
        m_pet->changeTailSkeleton(item);
        break;
    case Step::Wings:
        m_pet->changeWingSkeleton(item);
        break;
    case Step::Potion:
        // The step changes before the pet drinks, so no second potion counts meanwhile, and
        // dropOnPet can tell by it that the copy is to be left alone. Drinking lies past Hatching,
        // so wish() still reads the bubble.
        m_step = Step::Drinking;
        m_pet->playDrinkAni(item, item->getTag() == wish());
        onScrollLayerMoveBack();
        return;
    case Step::Food:
        m_step = Step::Eating;
        m_pet->playEatFoodAni(item, item->getTag() == wish());
        finishEatFood();
        return;
    default:
        return;
    }
    setPartChosen(true);
}

void P005::setPartChosen(bool chosen) {
    // The choice is kept in the tag as well as in the visibility, because a snapshot hides the
    // button and onSnapshotClosed needs to know whether to show it again.
    m_stepButton->setUserTag(chosen ? kPartChosen : 0);
    m_stepButton->setVisible(chosen);
}

void P005::onClickNextStepButton() {
    Common::sound.play("Common:button");
    setPartChosen(false);
    // The part steps are two apart, so adding 2 leads from Ears 1 to Feet 3, Tail 5, Wings 7 and
    // at last Hatching 9, where isBuildingEgg() turns false and the egg changes.
    m_step = static_cast<Step>(static_cast<int>(m_step) + 2);
    m_bubble->setVisible(isBuildingEgg());
    if (isBuildingEgg()) {
        movePartsScrollBackAndMoveIn(0);
        replaceBubblePartsSprite();
    } else {
        onScrollLayerMoveBack();
        m_pet->changePetsFromEgg();
    }
}

void P005::onPetChangeEnd(bool formed) {
    if (formed) {
        m_progressBar->setProgressStarNum(2);
        runActionDelay(0.8f, [this] { showWaterMoveIn(); });
    } else {
        m_stepButton->runActionFadeOut(kFadeSeconds);
        m_bubble->runActionFadeOut(kFadeSeconds);
        m_progressBar->setProgressStarNum(1);
        runActionDelay(2, [this] { showNextButton(); });
    }
    playItemBounceEffect(m_pet, kBounceStep);
}

void P005::showWaterMoveIn() {
    m_step = Step::Potion;
    m_bubble->setVisible(true);
    onScrollLayerMoveIn();
    // This draws the new wish, so it has to come before the lists are set up, which mark the item
    // whose tag equals wish().
    replaceBubbleWaterOrFoodSprite(std::string(kPictures) + "mgPotion", kTreatCount);
    setSelectPartsScrollItemVisible();
}

void P005::onPetDrinkOrEatEnded(Pet::Meal meal, bool liked) {
    // Food follows the potion whether or not the pet liked it; only a liked meal earns the third
    // star.
    if (meal == Pet::kDrink) {
        m_step = Step::Food;
        LeavePetDrinkWaterIntoEat();
        return;
    }
    if (liked)
        m_progressBar->setProgressStarNum(3);
    showNextButton();
}

void P005::LeavePetDrinkWaterIntoEat() {
    m_sceneLayout->getSubScrollLayer("water")->setEnabled(false);
    replaceBubbleWaterOrFoodSprite(std::string(kPictures) + "food", kTreatCount);
    setSelectPartsScrollItemVisible();
    onScrollLayerMoveIn();
}

void P005::finishEatFood() {
    m_bubble->runActionFadeOut(kFadeSeconds);
    onScrollLayerMoveBack();
}

void P005::replaceBubblePartsSprite() {
    Common::sound.play("P005:0013");
    // The picture is numbered after the pet whose ears were chosen, so the bubble asks for the
    // matching part.
    const char* part = m_step == Step::Feet ? "UI/feet" : m_step == Step::Tail ? "UI/tail" : "UI/wing";
    m_bubblePicture->loadSpriteTexture(QVUtils::stringAddInt(std::string(kPictures) + part, m_earPet, 3) + ".png");
}

void P005::replaceBubbleWaterOrFoodSprite(const std::string& prefix, int count) {
    Common::sound.play("P005:0013");
    // Item tags start at 1, so the draw is shifted by one to be comparable with them in wish().
    const int number = QVUtils::randomInt(count) + 1;
    m_bubblePicture->setUserTag(static_cast<float>(number));
    m_bubblePicture->loadSpriteTexture(QVUtils::stringAddInt(prefix, number, 2) + ".png");
    m_bubblePicture->setScale(kTreatScaleInBubble);
}

int P005::wish() const {
    return isBuildingEgg() ? m_earPet : static_cast<int>(m_bubblePicture->getUserTag());
}

void P005::saveNodeIntoAtlas() {
    const int number = m_pet->getPetNo();
    if (number > Pet::kLastMagicPet)
        return;
    GameManager::sharedGameManager()->setPetsUnLock(number);
    setNodeIntoAtlas(AtlasType::Pet, number);
}

void P005::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    m_panel->setVisible(false);
    m_stepButton->setVisible(false);
    m_bubble->setVisible(false);
}

void P005::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    // The pet may have hatched or eaten behind the snapshot, so the present step decides what comes back.
    m_panel->setVisible(true);
    m_stepButton->setVisible(m_stepButton->getUserTag() == kPartChosen);
    // Waiting 0 and Ears 1 come before there is a wish to show. Drinking 11 does show the bubble,
    // as it is the food, not the potion, that fades it out.
    m_bubble->setVisible(m_step > Step::Ears && m_step != Step::Hatching && m_step != Step::Eating);
}

} // namespace vellora
