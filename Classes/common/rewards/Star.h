#pragma once

#include "framework/layout/QVLayerJson1x.h"

namespace vellora {

/// The player's stars, and the counter that shows them.
class Star : public QVLayerJson1x {
public:
    /// Posted after every change of the total.
    static constexpr const char* kChangedNotification = "heartChanged";

    static int getTotalStar();
    /// Both save at once; the total never goes below 0.
    static void addStar(int count);
    static void subStar(int count);

    /// Null when the layout cannot be built.
    static Star* create();
    bool initFromJsonFile(const std::string& file) override;
    void onEnter() override;
    void onExit() override;

    /// A burst of hearts.
    void playParticle();
    /// Shows the present total.
    void starChangedNotification();

private:
    Label* m_number = nullptr;
};

} // namespace vellora
