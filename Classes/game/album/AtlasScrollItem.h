#pragma once

#include "common/saves/AtlasType.h"
#include "framework/nodes/QVLayer.h"

namespace vellora {

class QVLayerJson1x;

/// One page of an album: a creation, a flower or two pets, in the entry template of the album's layout.
class AtlasScrollItem : public QVLayer {
public:
    static constexpr int kNoPet = -1;

    /// Null when there is nothing to show. Dresses count from 0, everything else from 1.
    static AtlasScrollItem* create(AtlasType type, int index) { return make<AtlasScrollItem>(type, index); }
    static AtlasScrollItem* create(AtlasType type, int firstPet, int secondPet) {
        return make<AtlasScrollItem>(type, firstPet, secondPet);
    }
    using QVLayer::init;
    bool init(AtlasType type, int index);
    bool init(AtlasType type, int firstPet, int secondPet);

private:
    bool initJson();
    bool initFlower(int flower);
    bool initPony(int index);
    bool initPicture(int slot);
    bool creatDiyCloth(int index);
    void initPetsItem(int number, const char* place, const char* name, const char* word);
    bool replaceNodeIntoItemJson(const char* name, Node* node);

    QVLayerJson1x* m_itemJson = nullptr;
    AtlasType m_atlasType = AtlasType::None;
};

} // namespace vellora
