/*
 * Installs itself as the host on construction, then gathers the calls it receives into one text
 * record and answers questions from a table that the test fills.
 */
#pragma once

#include "framework/host/Host.h"

#include <map>
#include <utility>

namespace vellora {

/// Writes each request down as "<channel><action> <payload>;".
class RecordingHost : public Host {
public:
    RecordingHost() { install(this); }
    void tell(int action, const std::string& payload) override { note("V", action, payload); }
    void request(int action, int number, const std::string& payload) override {
        note("C", action, "#" + std::to_string(number) + " " + payload);
    }
    std::string ask(int action, const std::string& payload) override {
        note("R", action, payload);
        // An action without an entry gets an empty one here, so the answer is then an empty
        // string.
        return answers[action];
    }
    // Reading also empties the record, so the next call returns only what came later.
    std::string take() { return std::exchange(m_record, ""); }

    std::map<int, std::string> answers;

private:
    void note(const char* channel, int action, const std::string& payload) {
        m_record += channel + std::to_string(action) + " " + payload + ";";
    }

    std::string m_record;
};

} // namespace vellora
