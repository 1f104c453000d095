#pragma once

#include <string>

namespace vellora::faults {

/// While it lives, the desktop's opener is a stand-in that only notes what it was asked to open, in `openedList()`:
/// rough hands may say yes to a grown-up's question.
class StubbedDesktop {
public:
    StubbedDesktop();
    ~StubbedDesktop();
    StubbedDesktop(const StubbedDesktop&) = delete;

    static std::string openedList();

private:
    std::string m_path;
};

} // namespace vellora::faults
