/*
 * Builds the talk before it is shown. `init` draws a conversation, creates both speakers, hides
 * their doubles in the scene, paints the blurred still and prepares the first subtitle. The order
 * matters: the row names the guest, the guest decides who is hidden, and the hiding must be done
 * before the still is painted.
 */
#include "common/Common.h"
#include "common/characters/GuestModel.h"
#include "common/characters/PrincessModel.h"
#include "common/scene/PBase.h"
#include "common/scene/Staging.h"
#include "common/talk/NpcTalking.h"
#include "engine/render/ProgramState.h"
#include "engine/render/RenderTarget.h"
#include "engine/text/Label.h"
#include "framework/nodes/QVButton.h"
#include "framework/nodes/QVSpriteShaderBlur.h"
#include "framework/skeleton/QVSkeletonAnimation.h"
#include "framework/utils/QVUtils.h"
#include "tables/AnimeTemplate.h"
#include "tables/ModelTemplate.h"

namespace vellora {

namespace {

// These heights keep the still behind the speakers, and the skip button and the dialogue in front
// of them.
constexpr int kBackdropZ = 10;
constexpr int kSpeakerZ = 20;
constexpr int kSkipZ = 100;
constexpr int kDialogueZ = 1000;
constexpr int kTalksPerGame = 3;
constexpr int kPrincessModelNo = 1;
constexpr float kSpeakerOffset = 200;
constexpr float kLongLineWidth = 1024;
constexpr float kSystemFontSize = 40;

/// A picture of the design size with `subject` painted in its middle.
RenderTarget* paintCentred(Node& subject) {
    RenderTarget* target =
        RenderTarget::create(static_cast<int>(kDesignSize.width), static_cast<int>(kDesignSize.height));
    const Vec2 position = subject.getPosition();
    // The subject is moved only for the painting and put back afterwards, so the live scene keeps
    // its place.
    subject.setPosition(kDesignSize.center());
    target->beginWithClear();
    target->paint(subject);
    target->end();
    subject.setPosition(position);
    return target;
}

void useSystemFont(QVLayerJson1x& layout, const std::string& name) {
    // The old label's box and alignment are copied before the replacement. The new label takes
    // over the name, so later lookups by name find it.
    const Label* old = layout.getSubLabel(name);
    Label* label = Label::createWithSystemFont("", "Consolas", kSystemFontSize);
    label->setDimensions(old->getDimensions());
    label->setHorizontalAlignment(old->getHorizontalAlignment());
    label->setVerticalAlignment(old->getVerticalAlignment());
    layout.replaceSubNode(name, label);
}

} // namespace

std::string NpcTalking::getAnimalKeyFromGameNumber(GameNumber game) {
    // The draw of 0 to 2 becomes a number from 1 to 3.
    const std::string number = ":" + std::to_string(QVUtils::randomInt(kTalksPerGame) + 1);
    const std::string key = Common::getGameGroup(game) + number;
    // A game without this conversation borrows the bedroom's of the same number, so the bedroom
    // needs rows 1 to 3.
    return findRow<AnimeTemplate>(key) ? key : Common::getGameGroup(GameNumber::Bedroom) + number;
}

const AnimeTemplate& NpcTalking::row() const {
    // Valid only once `init` has chosen the key, and only while the table has that row.
    return *findRow<AnimeTemplate>(m_rowKey);
}

bool NpcTalking::init(QVLayerJson1x* sceneLayout, GameNumber game) {
    if (!QVLayer::init())
        return false;
    setName("talk");
    setContentSize(kDesignSize);
    // Moves the anchor to the middle but keeps the position's value, which from now on means the
    // centre.
    centreAt(this, getPosition());
    QVUtils::randomize();
    m_rowKey = getAnimalKeyFromGameNumber(game);
    const int guestNo = row().guestModelNo;
    if (auto* scene = dynamic_cast<PBase*>(sceneLayout->getParent()))
        scene->setNpcGuest(guestNo);

    QVLayer* blocker = QVLayer::create();
    blockTouches(blocker);
    addChild(blocker);
    initSkipButton();

    m_princess = PrincessModel::create(true);
    addSpeaker(m_princess, kPrincessModelNo, -kSpeakerOffset);
    m_guest = GuestModel::create(guestNo, true);
    addSpeaker(m_guest, guestNo, kSpeakerOffset);
    // Compares with the guest's model number, so `m_guest` must exist by now.
    sendOffStage(*sceneLayout);
    shaderBlur(*sceneLayout);
    initSpeakFonts();
    return true;
}

void NpcTalking::initSkipButton() {
    QVButton* skip = QVButton::create("game/01_common/skip.png");
    skip->setName("skip");
    skip->setNormalAniType(QVButton::NormalAniType::Squash)->setClickAniType(QVButton::ClickAniType::Bounce);
    // Moved elsewhere, the button may outlive the talk.
    skip->setOnClick([talk = Weak<NpcTalking>(this)](Node*, QVTouchEvent*) {
        if (talk)
            talk->onClickSkipButton();
    });
    skip->setOpacity(0);
    addChild(skip, kSkipZ);
    m_skipButton = skip;
}

void NpcTalking::addSpeaker(ModelBase* speaker, int modelNo, float offsetX) {
    const ModelTemplate* model = findRow<ModelTemplate>(QVUtils::stringAddInt("model", modelNo, 1));
    speaker->setPosition(kDesignSize.width / 2 + offsetX, model->talkY);
    // The speakers and the skip button start invisible, and `fadeInNpcAndFonts` shows them after
    // the transition.
    speaker->getSkeleton()->setOpacity(0);
    addChild(speaker, kSpeakerZ);
}

void NpcTalking::sendOffStage(Node& sceneLayout) {
    // A hidden branch is passed over whole, so a character that was already hidden is not listed
    // and later shown by mistake.
    if (!sceneLayout.isVisible())
        return;
    if (auto* model = dynamic_cast<ModelBase*>(&sceneLayout);
        model && (model->getModelNo() == kPrincessModelNo || model->getModelNo() == m_guest->getModelNo())) {
        // The opacity is saved now because the return starts from 0 and needs a value to fade to.
        m_offStage.emplace_back(model, model->getSkeleton()->getOpacity());
        model->setVisible(false);
        return;
    }
    for (const Handle<Node>& child : sceneLayout.getChildren())
        sendOffStage(*child);
}

RenderTarget* NpcTalking::paintStill(Node& sceneLayout) {
    // Works in two passes: the scene is painted sharp, and that picture is then painted through
    // the blur into a second one. The result is a plain picture that needs no blur program when
    // shown.
    RenderTarget* sharp = paintCentred(sceneLayout);
    // Without the program the still is merely sharp, and the talk goes on.
    if (ProgramState* blur = ProgramState::create(QVSpriteShaderBlurQuick::getShader())) {
        // The uniform gets the reciprocal of the size, the share of one pixel: a width of 1000
        // would give 0.001.
        blur->setUniform("resolution", 1.0f / kDesignSize.toVec2());
        sharp->getSprite()->setProgram(blur);
    }
    return paintCentred(*sharp);
}

void NpcTalking::shaderBlur(Node& sceneLayout) {
    m_backdrop = paintStill(sceneLayout);
    m_backdrop->setPosition(kDesignSize.center());
    addChild(m_backdrop, kBackdropZ);
}

void NpcTalking::initSpeakFonts() {
    m_dialogue = QVLayerJson1x::create("game/json/dia.json");
    centreAt(m_dialogue, kDesignSize.center());
    addChild(m_dialogue, kDialogueZ);
    m_dialogue->getSubLabel("talk_02")->setMaxLineWidth(kLongLineWidth);
    if (ConfigLanguageSetting::instance()->getCurLanguage() != LanguageType::English) {
        useSystemFont(*m_dialogue, "talk_02");
        useSystemFont(*m_dialogue, "talk");
    }
    // This comes last because `resetTalk` keeps a pointer to the label it finds, which must be the
    // replacement and not the label it replaced.
    resetTalk(true);
}

} // namespace vellora
