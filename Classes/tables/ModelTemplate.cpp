/*
 * Builds the character rows from a fixed array whose order gives the ids and keys. Short names are
 * expanded to pairs of .json and .atlas paths under one folder, and the pet flag follows from the
 * kind.
 */
#include "tables/ModelTemplate.h"

namespace vellora {
namespace {

// Unscoped, so that a kind converts to the row's int without a cast.
enum Kind { Princess = 1, MaleGuest, FemaleGuest, Cat, Dog };

struct Model {
    Kind kind;
    float talkY;
    const char* skeleton;
    const char* skin;
    const char* walk;
};

// In the order of the model numbers.
constexpr Model kModels[] = {
    {Princess, -50, "princess/princess", "hair10", "mguest_walk/mguest_walk"},
    {MaleGuest, 50, "mguest/mguest", "a", "mguest_walk/mguest_walk"},
    {MaleGuest, 50, "mguest/mguest", "b", "mguest_walk/mguest_walk"},
    {FemaleGuest, 50, "fguest/fguest4", "a", "fguest_walk/fguest"},
    {FemaleGuest, 50, "fguest/fguest4", "b", "fguest_walk/fguest"},
    {FemaleGuest, 50, "fguest/fguest4", "c", "fguest_walk/fguest"},
    {Dog, 50, "dog/dog", "a", "dog/cemian"},
    {Cat, 50, "cat/cat", "a", "cat/catwalk"},
};

} // namespace

void ModelTemplate::InitData() {
    using Table = ConfigDataTemplate<ModelTemplate>;
    if (!Table::beginBuild()) {
        return;
    }
    const std::string folder = "game/skeleton/";
    int id = 0;
    for (const Model& model : kModels) {
        // The first model gets id 1 and the key model1. The opening talks name their guests by
        // this number, so a new model belongs at the end of the array.
        ++id;
        Table::add({.key = "model" + std::to_string(id),
                    .id = id,
                    .kind = model.kind,
                    .isPet = model.kind == Cat || model.kind == Dog,
                    .talkY = model.talkY,
                    .skeletonJson = folder + model.skeleton + ".json",
                    .skeletonAtlas = folder + model.skeleton + ".atlas",
                    .skin = model.skin,
                    .walkJson = folder + model.walk + ".json",
                    .walkAtlas = folder + model.walk + ".atlas"});
    }
}

} // namespace vellora
