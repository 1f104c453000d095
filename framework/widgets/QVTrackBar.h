#pragma once

#include "framework/nodes/QVLayer.h"

namespace vellora {

/// A row of page dots, placed by its centre. A highlight takes the place of the selected dot.
class QVTrackBar : public QVLayer {
public:
    static QVTrackBar* create() { return make<QVTrackBar>(); }
    bool init() override;

    /// The pictures of a dot and of the highlight, their scale and the gap between dots.
    void setSpriteFile(const std::string& normalFile, const std::string& selectedFile, float scale = 1,
                       float spacing = 0);
    /// Also selects the second dot. A count below 1 is ignored.
    void setCount(int count);
    int getCount() const { return m_count; }
    /// An index without a dot is ignored.
    void setSelectIndex(int index);
    /// -1 for none.
    int getSelectedIndex() const { return m_selectedIndex; }
    /// Builds the dots anew, with the highlight hidden.
    void recreateSprites();

    QVTrackBar* clone(bool withTouch, bool copyPlain) override;

private:
    Node* addDot(const std::string& file, int z, int tag);

    int m_selectedIndex = -1;
    int m_count = 0;
    std::string m_normalFile;
    std::string m_selectedFile;
    float m_dotScale = 1;
    float m_spacing = 0;
    Weak<Node> m_highlight;
};

} // namespace vellora
