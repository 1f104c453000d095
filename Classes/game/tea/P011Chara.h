#pragma once

#include "common/characters/ModelBase.h"
#include "framework/widgets/QVScrollItem.h"

namespace vellora {

class P011Chair;
class QVSprite;

/// Somebody who can come to tea: a model, its item in the list, its chair and its manners. It is never on the stage.
///
/// Left alone, a seated character loops its idle clip and does something else every five seconds.
class P011Chara : public Node {
public:
    static constexpr int kSeatedZ = 12;

    static P011Chara* create(ModelBase* model, QVSprite* avatar, float scaleFactor, P011Chair* chair) {
        return autoNew<P011Chara>(model, avatar, scaleFactor, chair);
    }
    P011Chara(ModelBase* model, QVSprite* avatar, float scaleFactor, P011Chair* chair)
        : m_model(model), m_chair(chair), m_avatar(avatar), m_scaleFactor(scaleFactor) {}

    ModelBase* getModel() const { return m_model; }
    void setModel(ModelBase* model) { m_model = model; }
    /// Null while the character waits in the list.
    P011Chair* getChair() const { return m_chair; }
    void setChair(P011Chair* chair) { m_chair = chair; }
    /// The picture in the list; the princess has none, and no item either.
    QVSprite* getAvatar() const { return m_avatar; }
    void setAvatar(QVSprite* avatar) { m_avatar = avatar; }
    float getScaleFactor() const { return m_scaleFactor; }
    void setScaleFactor(float factor) { m_scaleFactor = factor; }
    QVScrollItem* getScrollItem() const { return m_scrollItem; }
    void setScrollItem(QVScrollItem* item) { m_scrollItem = item; }
    /// Eating, drinking or answering a tap, and so not to be disturbed.
    bool getIsBusying() const { return m_isBusying; }
    void setIsBusying(bool busy) { m_isBusying = busy; }
    const std::string& getIdleSound() const { return m_idleSound; }
    void setIdleSound(std::string key) { m_idleSound = std::move(key); }
    const std::string& getSitSound() const { return m_sitSound; }
    void setSitSound(std::string key) { m_sitSound = std::move(key); }
    /// Each appends the first `count` names.
    void setIdleAniNames(const char* const* names, int count);
    void setClickAniNames(const char* const* names, int count);

    bool isPrincess() const;
    bool isMaleGuest() const;
    bool isFemaleGuest() const;
    bool isDog() const;
    bool isCat() const;
    bool isPet() const { return isCat() || isDog(); }
    /// In world space.
    Vec2 getMouthPosition() const;

    /// Takes the chair from whoever has it, and moves the model there.
    void putToChair(P011Chair* chair);

    /// Begins to idle in the next frame.
    void startIdleAnimations();
    /// Plays one of the idle clips after a pause.
    void playIdleAnimations();
    void stopIdleAnimations();
    /// Stops the model's actions, and with them the idling.
    void stopAllActions();
    /// Loops the plain idle clip, or plays it once.
    void playIdleClip(bool loop);
    /// Interrupts the idling for one clip, after which `onEnd` runs and the character idles again.
    void perform(const std::string& clip, std::function<void()> onEnd = {});
    /// Performs one of the answers to a tap, and is then no longer busy.
    void playClickAnimation();

    void playClickSound() const;
    void playEatingSound() const;
    void playDrinkingSound() const;
    void playEatDrinkOverSound() const;

private:
    Handle<ModelBase> m_model;
    P011Chair* m_chair;
    QVSprite* m_avatar;
    float m_scaleFactor;
    Handle<QVScrollItem> m_scrollItem;
    bool m_isBusying = false;
    std::string m_idleSound;
    std::string m_sitSound;
    bool m_idleStopped = false;
    std::vector<const char*> m_idleAniNames;
    std::vector<const char*> m_clickAniNames;
};

} // namespace vellora
