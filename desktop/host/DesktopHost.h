#pragma once

#include "desktop/Opener.h"
#include "desktop/Places.h"
#include "framework/host/Host.h"

#include <deque>

namespace vellora {

/// The host on a desktop computer. Its players are children: it has no advertising, analytics or network, and says
/// so; and it leaves the game for another program only with a grown-up's yes.
class DesktopHost : public Host {
public:
    /// Installs itself, and shows the launch screen.
    explicit DesktopHost(Places places);

    void tell(int action, const std::string& payload) override;
    /// A yes is answered with 1 and a no with 0; one of three buttons with its index.
    void request(int action, int number, const std::string& payload) override;
    std::string ask(int action, const std::string& payload) override;

    /// Delivers the answers that are due. The main loop calls it, also while the frame loop is stopped.
    void serve();

private:
    struct Answer {
        int result;
        std::string data;
        int action;
    };

    void showBox(int action, const std::string& payload);
    void openAddress(const std::string& address);
    void sendMail(const std::string& payload);
    void sharePhoto(const std::string& payload);
    void openIfAllowed(const std::string& question, const Opener::Command& command);
    bool isOwnFile(const std::string& file);

    Places m_places;
    TemporaryFolder m_temporary;
    Opener m_opener;
    std::deque<Answer> m_answers;
};

} // namespace vellora
