/*
 * Holds closures in a list that is made on first use; `add` appends one, and `putBack` runs them
 * in that order.
 */
#include "common/scene/RunStatics.h"

#include <vector>

namespace vellora {
namespace {

std::vector<std::function<void()>>& putters() {
    static std::vector<std::function<void()>> all;
    return all;
}

} // namespace

bool RunStatics::add(std::function<void()> putBack) {
    putters().push_back(std::move(putBack));
    return true;
}

void RunStatics::putBack() {
    for (const std::function<void()>& putBack : putters())
        putBack();
}

} // namespace vellora
