#pragma once

namespace vellora {

class Node;
class ZBModalDialog;

/// The parents' dialog, with the maker's page, a feedback e-mail and the rating prompt.
class InfoDialog {
public:
    InfoDialog() = delete;

    static constexpr const char* kRatingMessage =
        "If you like this game please rate it to keep free updates coming. Thanks!";

    /// False on the stores that forbid links to the outside.
    static bool isAllowedByStore();
    /// Pops the dialog up over `parent`; null when its layout cannot be built.
    static ZBModalDialog* show(Node* parent, int z);
};

} // namespace vellora
