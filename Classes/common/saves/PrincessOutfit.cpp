/*
 * Keeps one item number per kind in Settings and checks it when it is read, not when it is saved.
 */
#include "common/saves/PrincessOutfit.h"

#include "engine/storage/Settings.h"

namespace vellora {

namespace {

// In the enum's order, which getItemPrefix relies on.
constexpr const char* kPrefixes[PrincessOutfit::kKindCount] = {"hair", "crown", "dress", "glove", "cappa", "acc"};

std::string keyOf(PrincessMakeupKind kind) {
    return "P002_" + PrincessOutfit::getItemPrefix(kind);
}

} // namespace

std::string PrincessOutfit::getItemPrefix(PrincessMakeupKind kind) {
    const int index = static_cast<int>(kind);
    return index >= 0 && index < kKindCount ? kPrefixes[index] : "";
}

void PrincessOutfit::saveMakeupItem(PrincessMakeupKind kind, int item) {
    Settings::instance().setInt(keyOf(kind), item);
}

int PrincessOutfit::getSavedMakeupItem(PrincessMakeupKind kind) {
    const bool optional = kind == PrincessMakeupKind::Glove || kind == PrincessMakeupKind::Cappa;
    const int first = optional ? kNoItem : 0;
    const int item = Settings::instance().getInt(keyOf(kind), first);
    // Items may run to 24, which is 10 + 15 - 1, for every kind; 25 gives 0 for a dress and -1 for
    // a glove.
    const bool damaged = item < first || item >= kFirstDesign + kDesignCount;
    return damaged ? first : item;
}

} // namespace vellora
