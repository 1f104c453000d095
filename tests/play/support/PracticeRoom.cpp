/*
 * Runs a small game on the shared room, menu, lock and progress-bar code, and keeps a diary of
 * what its callbacks report. Opening it replaces the scene, and the room's init then makes the
 * menu and one of two progress bars. The menu reports a choice to the room through m_onOwnerClick,
 * where it becomes a diary entry, a star and a next button.
 */
#include "play/PracticeRoom.h"

#include "common/Common.h"
#include "common/menus/LockHelper.h"
#include "common/rewards/ProgressBar.h"
#include "engine/scene/Director.h"
#include "framework/nodes/QVSprite.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/QVScrollLayer.h"
#include "rig/RecordingAudio.h"

namespace vellora {

namespace {

constexpr float kCell = 130;
constexpr const char* kGiftFile = "game/02_main/ui/gift.png";

// Gives categories and items the same look from one template. The base depends on the template
// parameter, so its members are reached through this->.
template <class Button>
class Framed : public Button {
    void loadBackgroundSprite() override {
        this->addBackgrounds("game/03_minigame/01_common/ui/frame007.png",
                             "game/03_minigame/01_common/ui/frame007_l.png");
    }
    void loadIconSprite() override {
        this->addIcon(kGiftFile);
        this->m_icon->setScale(0.35f);
    }
};

QVScrollItem* entry(TwoDimMenuButton* button, const std::string& kind) {
    button->setName(kind + std::to_string(button->getIndex()));
    button->setAnchorIgnoredForPosition(false);
    button->setAnchorPoint({0, 0});
    return QVScrollItem::create(button, kCell, kCell);
}

} // namespace

class PracticeMenu : public TwoDimMenuLayer {
public:
    using TwoDimMenuLayer::init;
    // The room is stored before the base init runs, so that the overrides below find it whenever
    // the base calls them.
    bool init(PracticeRoom* room) {
        m_room = room;
        m_onOwnerClick = [room](Node* item, QVTouchEvent*) { room->onChoice(item->getTag()); };
        m_onOwnerCancel = [room](Node* item, QVTouchEvent*) {
            room->diary += formatText("cancelled %d;", item->getTag());
        };
        return init(room, "", 0);
    }

private:
    QVScrollLayer* showList(QVScrollLayer* list, QVScrollItems items, const Rect& window, TouchCallback onClick) {
        list->initWithItems(std::move(items), window);
        list->setOnItemClick(std::move(onClick));
        addChild(list);
        return list;
    }
    void initCategoryScroll() override {
        QVScrollItems items;
        for (int index = 0; index < 2; ++index)
            items.emplace_back(entry(make<Framed<TwoDimMenuCategory>>(index), "category"));
        m_categoryScroll = showList(QVVScrollLayer::create(), items, {10, 200, kCell, 2 * kCell},
                                    [this](Node* node, QVTouchEvent* event) { onCategoryClick(node, event); });
    }
    void initItemScroll(int category) override {
        removeItemScroll();
        m_selectedCategory = category;
        // Has to be set before the buttons are made, as each item takes it as an argument.
        m_multipleSelection = category == 1;
        QVScrollItems items;
        for (int index = 0; index < 6; ++index)
            items.emplace_back(
                entry(make<Framed<TwoDimMenuItem>>(category, index, false, m_multipleSelection), "item"));
        // Six cells side by side take 780, but the window is 552.5 wide: item 4 shows only a
        // quarter of itself, and item 5 has to be scrolled to.
        m_itemScroll = showList(QVHScrollLayer::create(), items, {150, 10, 4.25f * kCell, kCell},
                                [this](Node* node, QVTouchEvent* event) { onItemClick(node, event); });
        if (category == 0)
            LockHelper::initLockOnScrollLayer(LockCategory::Bed, m_itemScroll);
    }
    bool isItemAvailable(Node* node, QVTouchEvent* event) override {
        // In category 1 the lock is not consulted at all. In category 0 the lock helper decides,
        // and gets a callback that sends the item through onItemClick again.
        return m_multipleSelection ||
               LockHelper::onLockItemClick(node, event, LockCategory::Bed, node->getTag(), m_room, true,
                                           [this](Node* item, QVTouchEvent* copy) { onItemClick(item, copy); });
    }

    PracticeRoom* m_room = nullptr;
};

PracticeRoom* PracticeRoom::open(Player& player, Setup setup) {
    QVUtils::start();
    Common::loadCommonEffect();
    Director::instance().replaceScene(createScene(&setup));
    player.wait(0.1f);
    return player.find<PracticeRoom>();
}

bool PracticeRoom::init() {
    // Copied, since the data may be a local of the caller, as in open(). It comes before the base
    // init because getGameNumber answers from it; without data the default Setup stays, with its
    // talk.
    if (m_sceneData)
        m_setup = *static_cast<Setup*>(m_sceneData);
    if (!PBase::init())
        return false;
    initSceneJson("game/json/load.json");
    m_creation = QVSprite::create(kGiftFile);
    m_creation->setPosition(kDesignSize.center());
    m_sceneLayout->addChild(m_creation);
    menu = make<PracticeMenu>(this);
    addChild(menu);

    // Either branch has to leave a progress bar behind, because onChoice adds its star there
    // without a check.
    if (m_setup.hasFill) {
        initProgressBar2();
        m_progressBar->setProgressVisible();
    } else {
        initProgressBar();
    }
    if (m_setup.talks)
        initPlayNpcAni();
    return true;
}

void PracticeRoom::onNpcTalkEndCallBack() {
    PBase::onNpcTalkEndCallBack();
    diary += "talked;";
}

void PracticeRoom::onChoice(int item) {
    diary += formatText("chose %d;", item);
    m_progressBar->setProgressStarNum(m_progressBar->getStarNum() + 1);
    showNextButton();
}

int PracticePlayer::timesHeard(const std::string& key) const {
    return audio().timesPlayed(Common::sound.getSoundFilePath(key));
}

} // namespace vellora
